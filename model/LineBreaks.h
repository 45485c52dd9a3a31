#pragma once

#include <vector>
#include <wx/font.h>
#include <wx/string.h>

// Where a text's lines end when it is wrapped at a width. A candidate line is the text from the
// line's start to an end, without its trailing blanks; the line ends at a blank once its candidate
// passes maxWidth - 30, and at the last blank within the candidate (or right after it) once the
// candidate reaches maxWidth; a run with no blank is cut where it reaches maxWidth.
//
// A candidate only grows as its end moves on, so the ends where nothing can happen are passed
// over: the end where a line is decided is searched outward from where the line stands, doubling
// the step, and then halved back, and a run is never measured past about twice the line it
// fills. Wrapping costs about the text's length, however long its runs without a blank are.
namespace LineBreaks
{
// The text's lines at maxWidth in the font (codes counted as characters); an empty text gives
// one empty line.
std::vector<wxString> Of(const wxString& text, int maxWidth, const wxFont& font);
}
