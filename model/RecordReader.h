#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <wx/string.h>

#include "model/RecordWriter.h"

// Reads records from bytes held in memory. No read goes past the end: a read that would returns
// false and leaves the position where it was.
class RecordReader
{
public:
    // The longest text a record may hold; a longer one is taken for a damaged file. The writer
    // refuses longer ones by the same measure.
    static constexpr size_t kDefaultTextLimit = RecordWriter::kTextLimit;

    RecordReader(const unsigned char* data, size_t size) : data(data), size(size) {}
    explicit RecordReader(const std::vector<unsigned char>& bytes)
        : data(bytes.data()), size(bytes.size()) {}

    bool ReadInt32(std::int32_t& value);
    bool ReadBool(bool& value);
    // IEEE-754 binary64, little-endian.
    bool ReadDouble(double& value);
    // Bytes up to the next 0x01 (not kept), decoded as UTF-8 or Windows-1252.
    bool ReadText(wxString& text, size_t limit = kDefaultTextLimit);
    // The same, leaving the bytes undecoded.
    bool ReadRawText(std::string& bytes, size_t limit = kDefaultTextLimit);
    // The same, the bytes left where they lie: the view holds while the reader's bytes do.
    bool ReadTextBytes(std::string_view& bytes, size_t limit = kDefaultTextLimit);
    bool ReadBytes(void* out, size_t length);
    // Every element in order; false as soon as one cannot be read.
    template <size_t N>
    bool ReadInt32s(std::int32_t (&values)[N])
    {
        for (std::int32_t& value : values)
            if (!ReadInt32(value))
                return false;
        return true;
    }
    template <size_t N>
    bool ReadBools(bool (&values)[N])
    {
        for (bool& value : values)
            if (!ReadBool(value))
                return false;
        return true;
    }

    size_t GetPosition() const { return pos; }
    size_t GetRemaining() const { return size - pos; }
    bool AtEnd() const { return pos >= size; }

private:
    // The length of the text at the position, up to its terminator; false when no terminator
    // comes within limit bytes.
    bool FindText(size_t limit, size_t& length) const;

    const unsigned char* data;
    size_t size;
    size_t pos = 0;
};
