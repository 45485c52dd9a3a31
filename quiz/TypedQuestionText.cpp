/*
 * Wraps, measures and draws typed question texts through the shared Label routines, so every kind
 * uses the same fonts and offsets; wrapping always uses the bold wrapping font, and heights come
 * from the measuring service's context.
 */
#include "quiz/TypedQuestionText.h"

#include <wx/dc.h>

#include "model/Label.h"
#include "model/PageFont.h"
#include "model/TextMeasure.h"

namespace TypedQuestionText
{
wxFont WrapFont()
{
    return PageFont::Sans(12, wxFONTWEIGHT_BOLD);
}

std::vector<wxString> Wrap(const wxString& text, int maxWidth)
{
    return Label::SetLines(text, maxWidth, WrapFont());
}

std::vector<wxString> WrapWithin(const wxString& text, int maxWidth, int room, const wxFont& drawFont,
                                 bool formatted)
{
    return Label::WrapWithin(text, maxWidth, WrapFont(), room, drawFont, formatted);
}

int Height(const std::vector<wxString>& lines, bool formatted)
{
    return Label::MeasureText(MeasuringContext(), lines, formatted);
}

wxDC& MeasuringContext()
{
    return TextMeasure::Context(TextMeasure::DefaultFont());
}

wxFont ChoiceFont(bool bold)
{
    return PageFont::Sans(12, bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
}

int DrawChoice(wxDC& dc, const wxString& label, const std::vector<wxString>& lines, double scale, int x, int top)
{
    dc.DrawText(label, x + kChoiceLabelIndent, top);
    // With x at 100 the letter stands at 155 and the lines at 185; only the lines' height is
    // returned, and the letter adds none.
    return Label::DrawText(dc, lines, scale, x + kChoiceTextIndent, top, false);
}

void DrawNumber(wxDC& dc, int number, int x, int y)
{
    dc.DrawText(wxString::Format("%d)", number), x, y);
}
}
