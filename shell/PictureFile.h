#pragma once

#include <cstddef>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxImage;

// The picture files a worksheet accepts (BMP, GIF, PNG, JPEG), told apart by their first bytes,
// whatever their name says. A picture is measured from its header before it is decoded: one too
// large to keep in memory is refused without reading its pixels.
namespace PictureFile
{
// The file dialog's filter.
extern const char* const kWildcard;

// The largest picture taken, in pixels either way, and the most memory its decoded pixels
// (colour and transparency, 4 bytes a pixel, every frame of a GIF) may take.
constexpr long kMaxSide = 10000;
constexpr unsigned long long kMaxDecodedBytes = 256ull * 1024 * 1024;

// The format the first bytes of a file show; wxBITMAP_TYPE_INVALID for anything else.
wxBitmapType FormatOf(const unsigned char* start, size_t size);

// The size of the picture the file holds, read from its header (for a GIF, the largest of its
// frames) with the pixels the decoder would make of it (for a GIF, all frames together). False
// when the header is damaged or cut short.
bool ReadSize(const wxString& path, wxBitmapType format, wxSize& size, unsigned long long& pixels);

// Whether a picture of that size, making that many pixels, is too large to take.
bool IsTooLarge(const wxSize& size, unsigned long long pixels);
// What the user is told when a picture of that size is refused.
wxString TooLargeMessage(const wxSize& size);

enum LoadResult
{
    LOADED,
    NOT_SUPPORTED,   // no picture of a known format, or one that cannot be decoded
    TOO_LARGE        // refused by its size before it was decoded
};

// Reads the picture, decoding it by its content. size is the picture's size as its header gives
// it (also when it is refused for it).
LoadResult Load(const wxString& path, wxImage& picture, wxSize& size);
}
