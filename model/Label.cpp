#include "model/Label.h"

#include <algorithm>
#include <memory>
#include <wx/dc.h>
#include <wx/math.h>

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

// A width on which a break was decided: that of the text from start to end.
struct Decision
{
    size_t start;
    size_t end;
    int width;
};

// The break once the candidate from start to end (without its trailing blanks) reached the
// limit: at the last blank within the candidate or right after it, the blank dropped, or, with
// none, after the candidate itself. The position after the candidate lies past the text on the
// last pass and is not looked at then. Returns where the next line starts.
size_t BreakReached(const wxString& text, size_t start, size_t end, const wxString& candidate,
                    std::vector<wxString>& result)
{
    for (size_t i = std::min(end, text.length() - 1) + 1; i-- > start;)
        if (text[i] == ' ')
        {
            result.push_back(text.Mid(start, i - start));
            return i + 1;
        }
    result.push_back(candidate);
    return end;
}

// The wrapping, measuring every candidate line on the measuring context. A candidate is the text
// from the line's start to the current end without its trailing blanks; a line breaks at a blank
// once the candidate passes maxWidth - 30, and at the last blank within the candidate (or right
// after it) once it reaches maxWidth.
std::vector<wxString> MeasuredLines(const wxString& text, int maxWidth, const wxFont& font)
{
    std::vector<wxString> result;
    const size_t length = text.length();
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
            start = BreakReached(text, start, end, candidate, result);
    }
    // Whatever the last break left over is the last line, even when the text reached the limit
    // exactly at its last character.
    if (start < length)
        result.push_back(TrimmedRight(text.Mid(start)));
    return result;
}

// The widths of the candidates of one line, composed word by word from its start.
class LineWidths
{
public:
    LineWidths(const wxString& text, WordWidths& widths, size_t start)
        : text(text), widths(widths), start(start), frontier(start)
    {
    }

    // The width of the text from the line's start to end, which ends a word or a blank.
    int To(size_t end)
    {
        Extend(end);
        return widths.Rounded(sum, text, start, end);
    }

    // The width to end, inside the word that begins at wordStart (at or after the line's start).
    int Within(size_t wordStart, size_t end)
    {
        double before = sumAtLastWord;
        if (frontier <= wordStart)
        {
            Extend(wordStart);
            before = sum;
        }
        else if (lastWordStart != wordStart)
        {
            LineWidths again(text, widths, start);
            again.Extend(wordStart);
            before = again.sum;
        }
        double width = before + widths.Word(text.Mid(wordStart, end - wordStart));
        if (wordStart > start)
            width += widths.Kerning(text[wordStart - 1], text[wordStart]);
        return widths.Rounded(width, text, start, end);
    }

private:
    // Adds the blanks and whole words from the frontier up to end.
    void Extend(size_t end)
    {
        while (frontier < end)
        {
            if (text[frontier] == ' ')
            {
                sum += widths.Blank();
                if (frontier > start)
                    sum += widths.Kerning(text[frontier - 1], ' ');
                ++frontier;
                continue;
            }
            size_t wordEnd = frontier;
            while (wordEnd < end && text[wordEnd] != ' ')
                ++wordEnd;
            sumAtLastWord = sum;
            lastWordStart = frontier;
            sum += widths.Word(text.Mid(frontier, wordEnd - frontier));
            if (frontier > start)
                sum += widths.Kerning(' ', text[frontier]);
            frontier = wordEnd;
        }
    }

    const wxString& text;
    WordWidths& widths;
    size_t start;
    size_t frontier;
    double sum = 0;
    // Where the last word added begins, and the sum there.
    size_t lastWordStart = 0;
    double sumAtLastWord = 0;
};

// The same wrapping as MeasuredLines with the widths composed from the words. Within a word
// the candidate only grows, so the ends inside a word that stays short of maxWidth are passed
// over at once, and where a word reaches it, the first end that does is searched for. The
// widths each break turned on are handed back.
std::vector<wxString> ComposedLines(const wxString& text, int maxWidth, WordWidths& widths,
                                    std::vector<Decision>& decisions)
{
    std::vector<wxString> result;
    const size_t length = text.length();
    size_t start = 0;
    // One past the last character that is not a blank, among the ends looked at so far.
    size_t solidEnd = 0;
    std::unique_ptr<LineWidths> line(new LineWidths(text, widths, start));
    size_t end = 1;
    while (end <= length)
    {
        if (text[end - 1] == ' ')
        {
            const size_t candidateEnd = std::max(start, solidEnd);
            const int w = line->To(candidateEnd);
            if (w > maxWidth - 30)
            {
                decisions.push_back({start, candidateEnd, w});
                result.push_back(text.Mid(start, candidateEnd - start));
                start = end;
                line.reset(new LineWidths(text, widths, start));
            }
            ++end;
            continue;
        }
        // The word holding the end, and where it begins on this line.
        size_t wordEnd = end;
        while (wordEnd < length && text[wordEnd] != ' ')
            ++wordEnd;
        size_t wordStart = end - 1;
        while (wordStart > start && text[wordStart - 1] != ' ')
            --wordStart;
        solidEnd = wordEnd;
        const int whole = line->To(wordEnd);
        if (whole < maxWidth)
        {
            end = wordEnd + 1;
            continue;
        }
        // The first end within the word whose candidate reaches maxWidth.
        size_t reached = wordEnd;
        int reachedWidth = whole;
        if (end < wordEnd)
        {
            const int shorter = line->Within(wordStart, wordEnd - 1);
            if (shorter >= maxWidth)
            {
                size_t low = end, high = wordEnd - 1;
                reachedWidth = shorter;
                while (low < high)
                {
                    const size_t middle = low + (high - low) / 2;
                    const int w = line->Within(wordStart, middle);
                    if (w >= maxWidth)
                    {
                        high = middle;
                        reachedWidth = w;
                    }
                    else
                        low = middle + 1;
                }
                reached = low;
            }
            else
                decisions.push_back({start, wordEnd - 1, shorter});
        }
        decisions.push_back({start, reached, reachedWidth});
        solidEnd = reached;
        start = BreakReached(text, start, reached, text.Mid(start, reached - start), result);
        line.reset(new LineWidths(text, widths, start));
        end = reached + 1;
    }
    if (start < length)
        result.push_back(TrimmedRight(text.Mid(start)));
    return result;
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
    if (text.empty())
        return {wxString()};
    // Composed from the font's word widths where they give exactly what the measuring context
    // gives: measuring every candidate anew costs a text layout per character.
    if (WordWidths::Composes(text))
        if (WordWidths* widths = WordWidths::For(font))
        {
            std::vector<Decision> decisions;
            std::vector<wxString> lines = ComposedLines(text, maxWidth, *widths, decisions);
            bool confirmed = true;
            for (const Decision& decision : decisions)
                confirmed = confirmed && widths->Confirm(text.Mid(decision.start, decision.end - decision.start),
                                                         decision.width);
            if (confirmed)
                return lines;
        }
    return MeasuredLines(text, maxWidth, font);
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
