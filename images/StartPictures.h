#pragma once

#include <wx/bitmap.h>

// The pictures of the start-up and the start prompt that carry words: the SVG renderer draws no
// text, so the words are written on the rendered drawing.
namespace StartPictures
{
// 558 by 336: the program's name and version on a slate board.
wxBitmap Splash();
// 300 by 64: the start prompt's greeting.
wxBitmap Welcome();
}
