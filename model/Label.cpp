#include "model/Label.h"

#include <algorithm>
#include <memory>
#include <wx/dc.h>
#include <wx/math.h>

#include "model/LineBreaks.h"
#include "model/PageFont.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TextFormatCode.h"
#include "model/TextMeasure.h"
#include "model/WordWidths.h"

wxIMPLEMENT_DYNAMIC_CLASS(Label, Question);

namespace
{
wxString TrimmedRight(wxString text)
{
    text.Trim(true);
    return text;
}

// The font with one attribute switched, rebuilt as a sans-serif font of the same size.
wxFont Switched(const wxFont& current, char letter, bool on)
{
    wxFontWeight weight = current.GetWeight();
    wxFontStyle style = current.GetStyle();
    bool underlined = current.GetUnderlined();
    if (letter == 'b')
        weight = on ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL;
    else if (letter == 'i')
        style = on ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL;
    else
        underlined = on;
    return PageFont::Make(current.GetPointSize(), wxFONTFAMILY_SWISS, style, weight, underlined);
}

bool IsCodeLetter(char letter)
{
    return letter == 'b' || letter == 'i' || letter == 'u';
}

// The context's font with one attribute switched. A context with no font yet starts from the
// measuring default.
void SwitchFont(wxDC& dc, char letter, bool on)
{
    if (!IsCodeLetter(letter))
        return;
    dc.SetFont(Switched(dc.GetFont().IsOk() ? dc.GetFont() : TextMeasure::DefaultFont(), letter, on));
}

char CodeLetter(wxUniChar letter)
{
    return letter.IsAscii() ? static_cast<char>(letter.GetValue()) : '\0';
}

// Where lines drawn 20 apart put ink, from the first line's top: each run between codes in the
// font the codes before it chose, from the font the lines start in. A line's height is the
// font's, but stacked accents and some scripts reach above or below it.
struct InkSpan
{
    bool any = false;
    int top = 0;
    int bottom = 0;

    // Ink that rises above the first line's top would reach the item above: the lines come
    // down by as much.
    int Rise() const { return any ? std::max(0, -top) : 0; }
    // The height the ink needs once the lines have come down.
    int Height() const { return any ? Rise() + bottom : 0; }
};

InkSpan LinesInk(std::vector<wxString> const& lines, wxFont font, bool formatted)
{
    InkSpan span;
    for (size_t k = 0; k < lines.size(); ++k)
    {
        const int lineTop = Label::kLineSpacing * static_cast<int>(k);
        auto add = [&](const wxString& run) {
            const wxRect ink = TextMeasure::Ink(run, font);
            if (ink.IsEmpty())
                return;
            span.top = span.any ? std::min(span.top, lineTop + ink.y) : lineTop + ink.y;
            span.bottom = span.any ? std::max(span.bottom, lineTop + ink.GetBottom() + 1) : lineTop + ink.GetBottom() + 1;
            span.any = true;
        };
        const wxString& line = lines[k];
        if (!formatted)
        {
            add(line);
            continue;
        }
        wxString run;
        for (size_t i = 0; i < line.length();)
        {
            const TextFormatCode::Code code = TextFormatCode::At(line, i);
            if (code.length > 0)
            {
                add(run);
                run.clear();
                const char letter = CodeLetter(code.letter);
                if (IsCodeLetter(letter))
                    font = Switched(font, letter, code.on);
                i += code.length;
                continue;
            }
            run += line[i];
            ++i;
        }
        add(run);
    }
    return span;
}

// The font a context draws the first line in: a context with none starts from the measuring
// default, as SwitchFont does.
wxFont StartFont(wxDC& dc)
{
    return dc.GetFont().IsOk() ? dc.GetFont() : TextMeasure::DefaultFont();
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
    height = MeasureText(dc, lines, true) + 5;
}

void Label::SetText(wxString const& newText)
{
    text = newText;
    lines = SetLines(text, width - 10,
                     PageFont::Sans(12, wxFONTWEIGHT_BOLD));
}

std::vector<wxString> Label::SetLines(wxString const& text, int maxWidth, wxFont const& font)
{
    return LineBreaks::Of(text, maxWidth, font);
}

int Label::DrawText(wxDC& dc, std::vector<wxString> const& lines, double scale, int x, int y,
                    bool formatted)
{
    if (lines.empty())
        return kLineSpacing;
    const InkSpan ink = LinesInk(lines, StartFont(dc), formatted);
    const int rise = ink.Rise();
    int h = 0;
    for (size_t k = 0; k < lines.size(); ++k)
    {
        const int lineY = y + rise + kLineSpacing * static_cast<int>(k);
        if (formatted)
            DrawLine(dc, lines[k], scale, x, lineY);
        else
            dc.DrawText(lines[k], x, lineY);
        wxCoord lineWidth = 0, lineHeight = 0;
        dc.GetTextExtent(lines[k], &lineWidth, &lineHeight);
        h += (k == 0) ? lineHeight : lineHeight + 5;
    }
    return std::max({rise + h, ink.Height(), kLineSpacing});
}

int Label::MeasureText(wxDC& dc, std::vector<wxString> const& lines, bool formatted)
{
    if (lines.empty())
        return kLineSpacing;
    const InkSpan ink = LinesInk(lines, StartFont(dc), formatted);
    int h = 0;
    for (size_t k = 0; k < lines.size(); ++k)
    {
        // The extent is taken in the font the line leaves behind, as when it is drawn.
        if (formatted)
            for (size_t i = 0; i < lines[k].length();)
            {
                const TextFormatCode::Code code = TextFormatCode::At(lines[k], i);
                if (code.length > 0)
                {
                    SwitchFont(dc, CodeLetter(code.letter), code.on);
                    i += code.length;
                }
                else
                    ++i;
            }
        const int lineHeight = dc.GetTextExtent(lines[k]).y;
        h += (k == 0) ? lineHeight : lineHeight + 5;
    }
    return std::max({ink.Rise() + h, ink.Height(), kLineSpacing});
}

int Label::LineWidth(wxString const& line, wxFont const& font, bool formatted)
{
    if (!formatted)
        return WordWidths::Width(line, font);
    // Each run between codes whole, in the font the codes before it chose, as DrawLine draws it.
    wxFont current = font;
    int width = 0;
    wxString run;
    for (size_t i = 0; i < line.length();)
    {
        const TextFormatCode::Code code = TextFormatCode::At(line, i);
        if (code.length > 0)
        {
            const char letter = CodeLetter(code.letter);
            if (IsCodeLetter(letter))
            {
                if (!run.empty())
                    width += WordWidths::Width(run, current);
                run.clear();
                current = Switched(current, letter, code.on);
            }
            i += code.length;
            continue;
        }
        run += line[i];
        ++i;
    }
    if (!run.empty())
        width += WordWidths::Width(run, current);
    return width;
}

std::vector<wxString> Label::WrapWithin(wxString const& text, int maxWidth, wxFont const& wrapFont, int room,
                                        wxFont const& drawFont, bool formatted)
{
    constexpr int kStep = 5;
    constexpr int kNarrowest = 20;
    for (int wrapWidth = maxWidth;; wrapWidth -= kStep)
    {
        std::vector<wxString> lines = SetLines(text, wrapWidth, wrapFont);
        bool fits = true;
        for (const wxString& line : lines)
            fits = fits && LineWidth(line, drawFont, formatted) <= room;
        if (fits || wrapWidth - kStep < kNarrowest)
            return lines;
    }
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
    // The height is the one stored, measured from the lines' heights alone when the file was
    // written; where the text's ink reaches further (stacked accents), the label grows to hold
    // it, so it never draws onto the next item or past its page.
    height = std::max(height, LinesInk(lines, TextMeasure::DefaultFont(), true).Height() + 5);
    return true;
}

Question* Label::Regenerate()
{
    return new Label(text, font, wxSize(width, height));
}

Label* Label::Instructions(wxString const& text, wxFont const& font)
{
    return new Label(text, font, wxSize(kInstructionsWidth, 30));
}

wxString Label::RefusalOf(wxString const& text)
{
    const std::unique_ptr<Label> typed(Instructions(text, PageFont::Sans(12)));
    if (typed->FitsPage())
        return wxString();
    return "These instructions would not fit on one page. Shorten them, or split them over several instructions.";
}
