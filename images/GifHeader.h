#pragma once

#include <wx/gdicmn.h>

class PictureHeaderReader;

// The size of a GIF file's frames, from the headers of its frames.
namespace GifHeader
{
// The size of the largest frame either way, with the pixels of all frames together: the toolkit
// decodes every frame of a GIF at once. A file cut short after its first frames still shows
// those; false when it holds no frame or its blocks are damaged.
bool ReadSize(PictureHeaderReader& file, wxSize& size, unsigned long long& pixels);
}
