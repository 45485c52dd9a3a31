/*
 * Appends each value to one growing byte vector in the order called, integers and doubles low byte
 * first so RecordReader reads them back; nothing leaves memory here.
 */
#include "model/RecordWriter.h"

#include <cstring>

#include "model/TextConversion.h"

void RecordWriter::WriteInt32(std::int32_t value)
{
    const std::uint32_t v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>((v >> shift) & 0xFF));
}

void RecordWriter::WriteDouble(double value)
{
    std::uint64_t v;
    std::memcpy(&v, &value, sizeof v);
    for (int shift = 0; shift < 64; shift += 8)
        bytes.push_back(static_cast<unsigned char>((v >> shift) & 0xFF));
}

bool RecordWriter::WriteText(const wxString& text)
{
    return WriteRawText(TextConversion::ToFileBytes(text));
}

bool RecordWriter::WriteRawText(const std::string& text, size_t limit)
{
    const size_t start = bytes.size();
    // 0x01 bytes in the text are dropped so none can end it early; only the bytes kept count
    // toward the limit.
    for (char c : text)
        if (c != TextConversion::kTerminator)
            bytes.push_back(static_cast<unsigned char>(c));
    const size_t length = bytes.size() - start;
    bytes.push_back(static_cast<unsigned char>(TextConversion::kTerminator));
    // Written either way; false only reports that the text is too long.
    return length <= limit;
}

void RecordWriter::WriteBytes(const void* data, size_t length)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    bytes.insert(bytes.end(), p, p + length);
}
