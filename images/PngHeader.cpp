/*
 * Reads a PNG's width and height after the 8-byte signature, from the first chunk, which must be
 * IHDR.
 */
#include "images/PngHeader.h"

#include <cstdint>
#include <cstring>

#include "images/PictureHeaderReader.h"

namespace PngHeader
{
bool ReadSize(PictureHeaderReader& file, wxSize& size)
{
    unsigned char chunk[4];
    std::uint32_t length = 0, w = 0, h = 0;
    // The chunk length is only read past; the IHDR data starts with the big-endian width and then
    // the height.
    if (!file.Skip(sizeof(kSignature)) || !file.BigEndian32(length) || !file.Bytes(chunk, 4) ||
        std::memcmp(chunk, "IHDR", 4) != 0 || !file.BigEndian32(w) || !file.BigEndian32(h))
        return false;
    // The format allows 2^31 - 1 either way: anything beyond is no picture.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        return false;
    size = wxSize(static_cast<int>(w), static_cast<int>(h));
    return true;
}
}
