/*
 * Reads a BMP's width and height: after the 14-byte file header, the information header's own size
 * picks 16-bit fields (size 12) or signed 32-bit ones.
 */
#include "images/BmpHeader.h"

#include <cstdint>
#include <cstdlib>

#include "images/PictureHeaderReader.h"

namespace BmpHeader
{
bool ReadSize(PictureHeaderReader& file, wxSize& size)
{
    std::uint32_t headerSize = 0;
    if (!file.Skip(14) || !file.LittleEndian32(headerSize))
        return false;
    long long w = 0, h = 0;
    if (headerSize == 12)
    {
        unsigned w16 = 0, h16 = 0;
        if (!file.LittleEndian16(w16) || !file.LittleEndian16(h16))
            return false;
        w = w16;
        h = h16;
    }
    else
    {
        std::uint32_t w32 = 0, h32 = 0;
        if (!file.LittleEndian32(w32) || !file.LittleEndian32(h32))
            return false;
        w = static_cast<std::int32_t>(w32);
        // A negative height is a picture stored top row first.
        h = std::llabs(static_cast<long long>(static_cast<std::int32_t>(h32)));
    }
    // The long long lets a height of -2^31 become 2^31 and be refused here instead of overflowing
    // int; a negative width is refused as well.
    if (w <= 0 || h <= 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        return false;
    size = wxSize(static_cast<int>(w), static_cast<int>(h));
    return true;
}
}
