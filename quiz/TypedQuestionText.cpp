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

wxDC& MeasuringContext()
{
    return TextMeasure::Context(TextMeasure::DefaultFont());
}

wxFont ChoiceFont(bool bold)
{
    return PageFont::Sans(12, bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
}

void DrawNumber(wxDC& dc, int number, int x, int y)
{
    dc.DrawText(wxString::Format("%d)", number), x, y);
}
}
