#pragma once

#include <cstddef>
#include <cstdint>
#include <wx/ffile.h>
#include <wx/string.h>

// Reads a picture file's header fields in order; every read fails once the file has ended, and a
// file that cannot be opened fails the first read.
class PictureHeaderReader
{
public:
    explicit PictureHeaderReader(const wxString& path);

    bool Bytes(unsigned char* out, size_t count);
    bool Byte(unsigned& value);
    bool LittleEndian16(unsigned& value) { return Number(2, false, value); }
    bool BigEndian16(unsigned& value) { return Number(2, true, value); }
    bool LittleEndian32(std::uint32_t& value) { return Number32(false, value); }
    bool BigEndian32(std::uint32_t& value) { return Number32(true, value); }
    bool Skip(size_t count);

private:
    bool Number32(bool bigEndian, std::uint32_t& value);
    bool Number(size_t bytes, bool bigEndian, unsigned& value);

    wxFFile file;
};
