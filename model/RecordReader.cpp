#include "model/RecordReader.h"

#include <cstring>

#include "model/TextConversion.h"

bool RecordReader::ReadInt32(std::int32_t& value)
{
    if (GetRemaining() < 4)
        return false;
    std::uint32_t v = 0;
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

bool RecordReader::ReadRawText(std::string& bytes, size_t limit)
{
    const size_t searchable = std::min(GetRemaining(), limit + 1);
    const void* end = searchable ? std::memchr(data + pos, TextConversion::kTerminator, searchable) : nullptr;
    if (!end)
        return false;
    const size_t length = static_cast<const unsigned char*>(end) - (data + pos);
    bytes.assign(reinterpret_cast<const char*>(data + pos), length);
    pos += length + 1;
    return true;
}

bool RecordReader::ReadText(wxString& text, size_t limit)
{
    std::string bytes;
    if (!ReadRawText(bytes, limit))
        return false;
    text = TextConversion::FromFileBytes(bytes);
    return true;
}

bool RecordReader::ReadBytes(void* out, size_t length)
{
    if (GetRemaining() < length)
        return false;
    if (length)
        std::memcpy(out, data + pos, length);
    pos += length;
    return true;
}
