#pragma once

#include <wx/gdicmn.h>

class PictureHeaderReader;

// The size a BMP file gives in its information header, old (12 bytes) or newer.
namespace BmpHeader
{
// The width and height; false when the header is damaged or cut short.
bool ReadSize(PictureHeaderReader& file, wxSize& size);
}
