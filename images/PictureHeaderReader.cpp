/*
 * Reads a picture file's fields in order. Every read goes through Bytes, so a file that failed to
 * open, or a read that comes up short, fails the call.
 */
#include "images/PictureHeaderReader.h"

#include <algorithm>
#include <wx/log.h>

PictureHeaderReader::PictureHeaderReader(const wxString& path)
{
    // wxLogNull keeps a failed open from showing an error; the reader then fails on its first read
    // instead.
    wxLogNull quiet;
    file.Open(path, "rb");
}

bool PictureHeaderReader::Bytes(unsigned char* out, size_t count)
{
    return file.IsOpened() && file.Read(out, count) == count;
}

bool PictureHeaderReader::Byte(unsigned& value)
{
    unsigned char b = 0;
    if (!Bytes(&b, 1))
        return false;
    value = b;
    return true;
}

bool PictureHeaderReader::Skip(size_t count)
{
    // A fixed buffer read in parts of up to 4096 bytes lets a skip of any length work without a
    // large allocation, and it fails if the file ends first.
    unsigned char scratch[4096];
    while (count > 0)
    {
        const size_t part = std::min(count, sizeof(scratch));
        if (!Bytes(scratch, part))
            return false;
        count -= part;
    }
    return true;
}

bool PictureHeaderReader::Number32(bool bigEndian, std::uint32_t& value)
{
    unsigned v = 0;
    if (!Number(4, bigEndian, v))
        return false;
    value = v;
    return true;
}

bool PictureHeaderReader::Number(size_t bytes, bool bigEndian, unsigned& value)
{
    unsigned char b[4] = {};
    if (!Bytes(b, bytes))
        return false;
    value = 0;
    for (size_t i = 0; i < bytes; ++i)
        value |= static_cast<unsigned>(b[bigEndian ? i : bytes - 1 - i]) << (8 * (bytes - 1 - i));
    return true;
}
