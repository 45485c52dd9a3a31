/*
 * Walks a GIF's blocks to find its largest frame and the pixels of all its frames. Colour tables
 * are skipped by the size their flags give, and extensions and image data are skipped by
 * SkipSubBlocks. SkipSubBlocks follows a chain of length-prefixed sub-blocks up to the zero length
 * that ends it.
 */
#include "images/GifHeader.h"

#include <algorithm>

#include "images/PictureHeaderReader.h"

namespace
{
// True at the zero-length terminator; false if the file ends before it.
bool SkipSubBlocks(PictureHeaderReader& file)
{
    for (;;)
    {
        unsigned length = 0;
        if (!file.Byte(length))
            return false;
        if (length == 0)
            return true;
        if (!file.Skip(length))
            return false;
    }
}
}

namespace GifHeader
{
bool ReadSize(PictureHeaderReader& file, wxSize& size, unsigned long long& pixels)
{
    unsigned screenW = 0, screenH = 0, flags = 0;
    if (!file.Skip(6) || !file.LittleEndian16(screenW) || !file.LittleEndian16(screenH) || !file.Byte(flags) ||
        !file.Skip(2))
        return false;
    // A set top bit means a colour table of 2^(n+1) three-byte entries follows, where n is the low
    // three bits; for example, flags 0x87 give 3 << 8 = 768 bytes.
    if ((flags & 0x80) && !file.Skip(3u << ((flags & 7) + 1)))
        return false;
    int widest = 0, tallest = 0;
    unsigned long long total = 0;
    bool anyFrame = false;
    for (;;)
    {
        unsigned block = 0;
        // A file cut short after its first frames still shows those.
        if (!file.Byte(block) || block == 0x3B)
            break;
        // 0x21 starts an extension: a label byte, then its sub-blocks.
        if (block == 0x21)
        {
            unsigned label = 0;
            if (!file.Byte(label) || !SkipSubBlocks(file))
                break;
            continue;
        }
        // Any byte other than an extension, an image descriptor (0x2C) or the trailer (0x3B) means
        // the blocks are damaged.
        if (block != 0x2C)
            return false;
        unsigned left = 0, top = 0, w = 0, h = 0, frameFlags = 0, codeSize = 0;
        if (!file.LittleEndian16(left) || !file.LittleEndian16(top) || !file.LittleEndian16(w) ||
            !file.LittleEndian16(h) || !file.Byte(frameFlags))
            break;
        widest = std::max(widest, static_cast<int>(w));
        tallest = std::max(tallest, static_cast<int>(h));
        // Each frame's area is at most 65535 * 65535, which is summed in 64 bits.
        total += static_cast<unsigned long long>(w) * h;
        anyFrame = true;
        if ((frameFlags & 0x80) && !file.Skip(3u << ((frameFlags & 7) + 1)))
            break;
        // The code size byte comes before the frame's compressed sub-blocks.
        if (!file.Byte(codeSize) || !SkipSubBlocks(file))
            break;
    }
    // Frames whose widths or heights are all zero leave nothing to show.
    if (!anyFrame || widest == 0 || tallest == 0)
        return false;
    size = wxSize(widest, tallest);
    pixels = total;
    return true;
}
}
