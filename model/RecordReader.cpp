/*
 * Reads fixed-width little-endian fields and 0x01-terminated texts from a byte range, advancing
 * the position only once a field is known to fit; the three text readers share FindText, so they
 * agree on the limit and on skipping the terminator.
 */
#include "model/RecordReader.h"

#include <cstring>

#include "model/TextConversion.h"

bool RecordReader::ReadInt32(std::int32_t& value)
{
    // Checked before any byte is read, so a short tail leaves the position unchanged.
    if (GetRemaining() < 4)
        return false;
    std::uint32_t v = 0;
    // Byte i supplies bits 8i..8i+7: bytes 01 00 00 80 give 0x80000001, read as -2147483647.
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(data[pos + i]) << (8 * i);
    pos += 4;
    value = static_cast<std::int32_t>(v);
    return true;
}

bool RecordReader::ReadDouble(double& value)
{
    if (GetRemaining() < 8)
        return false;
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= static_cast<std::uint64_t>(data[pos + i]) << (8 * i);
    pos += 8;
    // memcpy reinterprets the bits without an aliasing cast.
    std::memcpy(&value, &v, sizeof value);
    return true;
}

bool RecordReader::ReadBool(bool& value)
{
    std::int32_t v = 0;
    if (!ReadInt32(v))
        return false;
    value = v != 0;
    return true;
}

bool RecordReader::FindText(size_t limit, size_t& length) const
{
    // Up to limit+1 bytes are searched so a text of exactly limit bytes still finds its
    // terminator: with limit 3 and bytes 'abc',0x01 the length is 3.
    const size_t searchable = std::min(GetRemaining(), limit + 1);
    const void* end = searchable ? std::memchr(data + pos, TextConversion::kTerminator, searchable) : nullptr;
    if (!end)
        return false;
    length = static_cast<size_t>(static_cast<const unsigned char*>(end) - (data + pos));
    return true;
}

bool RecordReader::ReadRawText(std::string& bytes, size_t limit)
{
    size_t length = 0;
    if (!FindText(limit, length))
        return false;
    bytes.assign(reinterpret_cast<const char*>(data + pos), length);
    pos += length + 1;
    return true;
}

bool RecordReader::ReadTextBytes(std::string_view& bytes, size_t limit)
{
    size_t length = 0;
    if (!FindText(limit, length))
        return false;
    bytes = std::string_view(reinterpret_cast<const char*>(data + pos), length);
    pos += length + 1;
    return true;
}

bool RecordReader::ReadText(wxString& text, size_t limit)
{
    // Decoded where the bytes lie, and handed over whole: a copy of the bytes first, or of the
    // decoded text (the toolkit's strings are copied, never moved), would each be one more block
    // for every text.
    size_t length = 0;
    if (!FindText(limit, length))
        return false;
    wxString decoded = TextConversion::FromFileBytes(reinterpret_cast<const char*>(data + pos), length);
    text.swap(decoded);
    pos += length + 1;
    return true;
}

bool RecordReader::ReadBytes(void* out, size_t length)
{
    // A read of length zero succeeds and leaves the position as it was; memcpy is skipped then, so
    // out may be null.
    if (GetRemaining() < length)
        return false;
    if (length)
        std::memcpy(out, data + pos, length);
    pos += length;
    return true;
}
