#include "model/Label.h"

#include <algorithm>
#include <wx/dc.h>

#include "model/PageFont.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TextFormatCode.h"
#include "model/TextInputBox.h"
#include "model/TextMeasure.h"

wxIMPLEMENT_DYNAMIC_CLASS(Label, Question);

namespace
{
wxString TrimmedRight(wxString text)
{
    text.Trim(true);
    return text;
}

// The context's font with one attribute switched, rebuilt as a sans-serif font of the same size.
// A context with no font yet starts from the measuring default.
void SwitchFont(wxDC& dc, char letter, bool on)
{
    if (letter != 'b' && letter != 'i' && letter != 'u')
        return;
    const wxFont current = dc.GetFont().IsOk() ? dc.GetFont() : TextMeasure::DefaultFont();
    wxFontWeight weight = current.GetWeight();
    wxFontStyle style = current.GetStyle();
    bool underlined = current.GetUnderlined();
    if (letter == 'b')
        weight = on ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL;
    else if (letter == 'i')
        style = on ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL;
    else
        underlined = on;
    dc.SetFont(PageFont::Make(current.GetPointSize(), wxFONTFAMILY_SWISS, style, weight, underlined));
}

char CodeLetter(wxUniChar letter)
{
    return letter.IsAscii() ? static_cast<char>(letter.GetValue()) : '\0';
}
}

Label::Label()
{
    questionType = QT_LABEL;
    width = 770;
    height = 20;
    questionNumber = 0;
    font = PageFont::Make(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD);
    isSelectable = true;
    canRegenerate = false;
    leeway = 0;
}

Label::Label(wxString const& newText, wxFont newFont, wxSize const& size)
{
    questionType = QT_LABEL;
    questionNumber = -1;
    width = size.GetWidth();
    SetFont(newFont);
    leeway = 0;
    isSelectable = !TrimmedRight(newText).empty();
    doLayout = false;
    canRegenerate = false;
    SetText(newText);
    // Measured where the program selects no font, in the one font chosen for that.
    wxDC& dc = TextMeasure::Context(TextMeasure::DefaultFont());
    height = DrawText(dc, lines, 1.0, 0, 0, true) + 5;
}

void Label::SetText(wxString const& newText)
{
    text = newText;
    lines = SetLines(text, width - 10,
                     PageFont::Sans(12, wxFONTWEIGHT_BOLD));
}

std::vector<wxString> Label::SetLines(wxString const& text, int maxWidth, wxFont const& font)
{
    std::vector<wxString> result;
    const size_t length = text.length();
    if (length == 0)
    {
        result.push_back(wxString());
        return result;
    }
    size_t start = 0;
    for (size_t end = 1; end <= length; ++end)
    {
        const wxString candidate = TrimmedRight(text.Mid(start, end - start));
        const int w = TextMeasure::Width(candidate, font);
        if (w > maxWidth - 30 && text[end - 1] == ' ')
        {
            result.push_back(candidate);
            start = end;
        }
        else if (w >= maxWidth)
        {
            // Break at the last blank within the candidate or right after it. The position after
            // the candidate lies past the text on the last pass and is not looked at then.
            bool broken = false;
            for (size_t i = std::min(end, length - 1) + 1; i-- > start;)
            {
                if (text[i] == ' ')
                {
                    result.push_back(text.Mid(start, i - start));
                    start = i + 1;
                    broken = true;
                    break;
                }
            }
            if (!broken)
            {
                result.push_back(candidate);
                start = end;
            }
        }
    }
    // Whatever the last break left over is the last line, even when the text reached the limit
    // exactly at its last character.
    if (start < length)
        result.push_back(TrimmedRight(text.Mid(start)));
    return result;
}

int Label::DrawText(wxDC& dc, std::vector<wxString> const& lines, double scale, int x, int y,
                    bool formatted)
{
    if (lines.empty())
        return kLineSpacing;
    int h = 0;
    for (size_t k = 0; k < lines.size(); ++k)
    {
        const int lineY = y + kLineSpacing * static_cast<int>(k);
        if (formatted)
            DrawLine(dc, lines[k], scale, x, lineY);
        else
            dc.DrawText(lines[k], x, lineY);
        wxCoord lineWidth = 0, lineHeight = 0;
        dc.GetTextExtent(lines[k], &lineWidth, &lineHeight);
        h += (k == 0) ? lineHeight : lineHeight + 5;
    }
    return std::max(h, kLineSpacing);
}

void Label::DrawLine(wxDC& dc, wxString const& line, double scale, int x, int y)
{
    // Each run between codes is drawn whole: characters drawn one by one, each placed at the
    // rounded width of the ones before, spread unevenly on a scaled context (the print preview)
    // and lose their kerning everywhere.
    int runningX = x;
    wxString run;
    auto drawRun = [&] {
        if (run.empty())
            return;
        dc.DrawText(run, runningX, y);
        wxCoord w = 0, h = 0;
        dc.GetTextExtent(run, &w, &h);
        runningX += w;
        run.clear();
    };
    for (size_t i = 0; i < line.length();)
    {
        const TextFormatCode::Code code = TextFormatCode::At(line, i);
        if (code.length > 0)
        {
            drawRun();
            const char letter = CodeLetter(code.letter);
            if (code.on)
                BeginTextFormat(dc, letter, scale);
            else
                StopTextFormat(dc, letter, scale);
            i += code.length;
            continue;
        }
        run += line[i];
        ++i;
    }
    drawRun();
}

void Label::BeginTextFormat(wxDC& dc, char const& letter, double)
{
    SwitchFont(dc, letter, true);
}

void Label::StopTextFormat(wxDC& dc, char const& letter, double)
{
    SwitchFont(dc, letter, false);
}

void Label::Draw(wxDC& dc, double scale, int px, int py)
{
    dc.SetTextForeground(*wxBLACK);
    DrawText(dc, lines, scale, px, py, true);
}

bool Label::Save(RecordWriter& file)
{
    SaveBase(file);
    file.WriteText(text);
    return true;
}

bool Label::Read(RecordReader& file)
{
    if (!ReadBase(file))
        return false;
    wxString newText;
    if (!file.ReadText(newText))
        return false;
    SetText(newText);
    return true;
}

Question* Label::Regenerate(bool)
{
    return new Label(text, font, wxSize(width, height));
}

Question* Label::ShowEditDialog(wxWindow* parent)
{
    TextInputBox dialog(parent, "Edit Instructions", "Enter instructions text here.");
    dialog.SetText(text);
    if (dialog.ShowModal() == wxID_OK)
    {
        const wxString edited = dialog.GetText();
        wxString trimmed = edited;
        trimmed.Trim(true).Trim(false);
        if (!trimmed.empty())
            return new Label(edited, PageFont::Sans(12),
                             wxSize(770, 30));
    }
    return this;
}
