#pragma once

#include <cstddef>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

struct _PangoContext;
struct _PangoLayout;
struct _PangoFontDescription;

// The one basis on which every text of a page is measured and drawn, whatever the output: Pango
// at the page's own 96 pixels an inch, in the page faces, with its font options set here rather
// than taken from the screen (no hinting, no scale, no resolution of the desktop's). Texts are laid
// out once in page pixels; the screen, the print preview at any zoom, the printer and the PDF
// only scale what was laid out, so a line ends at the same word and an item is as tall everywhere.
namespace PageText
{
constexpr double kResolution = 96.0;

// The context every page text is laid out on. Owned here, alive to the end of the program.
_PangoContext* Context();
// A new layout of the text in the font's page face on that context; unref it when done.
_PangoLayout* NewLayout(const wxString& text, const wxFont& font);
// Puts the text and the font on a layout made by NewLayout.
void SetUp(_PangoLayout* layout, const wxString& text, const wxFont& font);
// The text laid out in the font's page face, kept for the next time it is drawn: the layout is
// the program's, good until the next call here, and never to be changed.
_PangoLayout* LaidOut(const wxString& text, const wxFont& font);
// The font's description in its page face; free it when done.
_PangoFontDescription* Describe(const wxFont& font);

// The width of the text in page pixels, unrounded, so that the widths of parts add up.
double Width(const wxString& text, const wxFont& font);
// The extent of a one-line text in whole page pixels: its advance rounded and the font's line
// height (the same for every text in the font, empty or not).
wxSize Extent(const wxString& text, const wxFont& font);
// Where the one-line text puts ink, in whole page pixels from the point it is drawn at (the top
// left of its line): stacked accents and some scripts reach above or below the line's height.
// Empty for a text that draws nothing.
wxRect Ink(const wxString& text, const wxFont& font);
// Below the top of a line, its baseline, in page pixels.
double Baseline(const wxFont& font);
// Lets go of every text measured and laid out so far, as at the program's start: for measuring
// what a text costs the first time it is met.
void ForgetKept();
// How many characters have been laid out here since the program started, to be measured or
// drawn: what the texts of a page cost grows with. Tests and benchmarks hold it to the length of
// what was shown.
size_t CharactersLaidOut();
// The extent as a drawing context reports it: each result only where asked for; the descent is
// what lies below the baseline, and there is no external leading.
void Report(const wxString& text, const wxFont& font, int* width, int* height, int* descent, int* externalLeading);
}
