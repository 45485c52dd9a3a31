/*
 * Finds a JPEG's size by first checking the 0xFF 0xD8 start, then walking its marker segments.
 * Each segment other than a frame header is skipped by its stated length until a start-of-frame
 * header gives the height and width.
 */
#include "images/JpegHeader.h"

#include "images/PictureHeaderReader.h"

namespace JpegHeader
{
bool ReadSize(PictureHeaderReader& file, wxSize& size)
{
    unsigned first = 0, second = 0;
    if (!file.Byte(first) || !file.Byte(second) || first != 0xFF || second != 0xD8)
        return false;
    for (;;)
    {
        unsigned marker = 0;
        // Each segment must begin with 0xFF; any further 0xFF bytes are fill before the marker
        // code.
        if (!file.Byte(marker) || marker != 0xFF)
            return false;
        while (marker == 0xFF)
            if (!file.Byte(marker))
                return false;
        // Markers that stand alone, without a length.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;
        // The image data or its end before any frame header: nothing to decode.
        if (marker == 0xD9 || marker == 0xDA)
            return false;
        unsigned length = 0;
        // The length counts its own two bytes, so a value under 2 means a damaged file.
        if (!file.BigEndian16(length) || length < 2)
            return false;
        // 0xC4, 0xC8 and 0xCC fall inside 0xC0 to 0xCF but are not frame headers.
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (!frameHeader)
        {
            if (!file.Skip(length - 2))
                return false;
            continue;
        }
        unsigned precision = 0, h = 0, w = 0;
        // The frame header stores the sample precision, then the height before the width.
        if (!file.Byte(precision) || !file.BigEndian16(h) || !file.BigEndian16(w) || w == 0 || h == 0)
            return false;
        size = wxSize(static_cast<int>(w), static_cast<int>(h));
        return true;
    }
}
}
