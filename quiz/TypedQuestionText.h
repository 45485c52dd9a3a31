#pragma once

#include <vector>
#include <wx/font.h>
#include <wx/string.h>

class wxDC;

// What the typed test questions (open-ended, true/false, multiple choice, matching) share in how
// they wrap, measure and draw their texts.
namespace TypedQuestionText
{
// The most characters a text of a typed question may hold where it is typed (question, answer,
// choice, description). Records of texts this long read back: the reader takes a million bytes a
// text, and even an answer of this many empty lines stays far below the tallest height it takes.
constexpr int kMaxTextLength = 20000;

// Texts wrap as if bold, whatever font they are drawn in: a bold run never outgrows its line.
wxFont WrapFont();
// The text broken into lines no wider than maxWidth in the wrapping font.
std::vector<wxString> Wrap(const wxString& text, int maxWidth);
// The same lines, unless one of them would be drawn in drawFont wider than the room it has (a
// word cut where it reached maxWidth can be): then the text wrapped just narrow enough.
std::vector<wxString> WrapWithin(const wxString& text, int maxWidth, int room, const wxFont& drawFont,
                                 bool formatted);
// The height of the lines as drawn, measured where heights are measured, without drawing.
int Height(const std::vector<wxString>& lines, bool formatted);
// The context heights are measured on when a question is built: the one of the program's
// measuring service, in the font selected where the program selects none.
wxDC& MeasuringContext();
// The 12-point sans-serif font of answers and choices, normal or bold.
wxFont ChoiceFont(bool bold);
// Every kind's question text starts this far right of its number.
constexpr int kTextIndent = 35;
// Choices stand below a question in two columns, the same in every kind that has them: their
// letter ("A) ") this far right of the question's left edge, their text further right.
constexpr int kChoiceLabelIndent = 55;
constexpr int kChoiceTextIndent = 85;
// The first choice's row starts this far below the question text, and each row this far below
// the one above it (besides that row's own height).
constexpr int kChoicesBelowText = 10;
constexpr int kChoiceGap = 6;
// Draws one choice's row from top: its letter and its lines, plain, in the context's font and
// colour. Returns the height of the lines, to which the next row's top adds kChoiceGap.
int DrawChoice(wxDC& dc, const wxString& label, const std::vector<wxString>& lines, double scale, int x, int top);
// The question number as "n)" at the question's top left, in the context's current font.
void DrawNumber(wxDC& dc, int number, int x, int y);
}
