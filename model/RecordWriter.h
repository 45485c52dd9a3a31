#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <wx/string.h>

// Collects the bytes of records in memory (32-bit little-endian integers, terminated strings,
// raw bytes); the document is written to disk in one checked step by SafeFileWriter.
class RecordWriter
{
public:
    void WriteInt32(std::int32_t value);
    void WriteBool(bool value) { WriteInt32(value ? 1 : 0); }
    // IEEE-754 binary64, little-endian.
    void WriteDouble(double value);
    // The text's bytes (see TextConversion) followed by the terminator 0x01. False when the
    // text is longer than the reader takes (RecordReader::kDefaultTextLimit): the record is
    // written, but no reader would take it back.
    bool WriteText(const wxString& text);
    // A text already held as file bytes (a kept font description); 0x01 bytes are dropped. False,
    // as above, when more than limit bytes were written.
    bool WriteRawText(const std::string& bytes, size_t limit = kTextLimit);

    // The longest text the reader takes back.
    static constexpr size_t kTextLimit = size_t(1) << 20;
    void WriteBytes(const void* data, size_t length);

    const std::vector<unsigned char>& GetBytes() const { return bytes; }
    size_t GetSize() const { return bytes.size(); }
    void Clear() { bytes.clear(); }

private:
    std::vector<unsigned char> bytes;
};
