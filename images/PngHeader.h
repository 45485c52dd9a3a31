#pragma once

#include <wx/gdicmn.h>

class PictureHeaderReader;

// The size a PNG file gives in its first chunk.
namespace PngHeader
{
// The 8 bytes every PNG file starts with.
constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The width and height; false when the header is damaged or cut short.
bool ReadSize(PictureHeaderReader& file, wxSize& size);
}
