#pragma once

#include <wx/gdicmn.h>

class PictureHeaderReader;

// The size a JPEG file gives in its frame header, found by walking its markers.
namespace JpegHeader
{
// The width and height; false when the file ends, or its image data starts, before a frame header.
bool ReadSize(PictureHeaderReader& file, wxSize& size);
}
