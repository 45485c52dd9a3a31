#include "model/LineBreaks.h"

#include <algorithm>
#include <memory>

#include "model/TextMeasure.h"
#include "model/WordWidths.h"

namespace
{
// A line whose candidate is this much short of maxWidth or less ends at its next blank.
constexpr int kBlankRoom = 30;
// The first step of the search within a word: a usual word is measured whole at once.
constexpr size_t kWordStep = 24;

wxString TrimmedRight(wxString text)
{
    text.Trim(true);
    return text;
}

// A width on which a break was decided: that of the text from start to end.
struct Decision
{
    size_t start;
    size_t end;
    int width;
};

// The first end in [low, high] that passes the test, or high + 1 when none does, for a test that
// every later end passes once one has (a candidate only grows). Looked for from low on in steps
// that double from firstStep, then halved back between the last end that failed and the first
// that passed: no end is looked at past about twice the distance to the answer, or the first
// step.
template <typename Passes>
size_t FirstPassing(size_t low, size_t high, size_t firstStep, Passes passes)
{
    if (low > high)
        return high + 1;
    // Every end before this one fails.
    size_t failed = low;
    size_t step = firstStep;
    size_t probe = std::min(high, low + firstStep - 1);
    while (!passes(probe))
    {
        if (probe == high)
            return high + 1;
        failed = probe + 1;
        step *= 2;
        probe = std::min(high, probe + step);
    }
    size_t passed = probe;
    while (failed < passed)
    {
        const size_t middle = failed + (passed - failed) / 2;
        if (passes(middle))
            passed = middle;
        else
            failed = middle + 1;
    }
    return passed;
}

// The first blank at or after a position, for positions that never move back: each character is
// looked at once, however many lines ask.
class BlankAhead
{
public:
    explicit BlankAhead(const wxString& text) : text(text) {}

    // Where the first blank at or after position stands, or the text's length when none does.
    size_t From(size_t position)
    {
        if (!known || position > next)
        {
            next = position;
            while (next < text.length() && text[next] != ' ')
                ++next;
            known = true;
        }
        return next;
    }

private:
    const wxString& text;
    size_t next = 0;
    bool known = false;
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

// The wrapping with every candidate it looks at measured whole on the measuring context, for any
// text. Nothing is decided while the candidate stays within maxWidth - 30; from the end where it
// passes that, the line ends at the first blank, unless the candidate reaches maxWidth before.
std::vector<wxString> MeasuredLines(const wxString& text, int maxWidth, const wxFont& font)
{
    std::vector<wxString> result;
    const size_t length = text.length();
    BlankAhead blanks(text);
    size_t start = 0;
    auto width = [&](size_t end) {
        return TextMeasure::UnkeptWidth(TrimmedRight(text.Mid(start, end - start)), font);
    };
    for (size_t end = 1; end <= length;)
    {
        const size_t near =
            FirstPassing(end, length, 1, [&](size_t at) { return width(at) > maxWidth - kBlankRoom; });
        if (near > length)
            break;
        // The first end after a blank from there, or one past the text's.
        const size_t blankEnd = blanks.From(near - 1) + 1;
        const size_t reached = FirstPassing(near, std::min(blankEnd - 1, length), 1,
                                            [&](size_t at) { return width(at) >= maxWidth; });
        if (reached < blankEnd)
        {
            start = BreakReached(text, start, reached, TrimmedRight(text.Mid(start, reached - start)), result);
            end = reached + 1;
        }
        else if (blankEnd <= length)
        {
            result.push_back(TrimmedRight(text.Mid(start, blankEnd - start)));
            start = blankEnd;
            end = blankEnd + 1;
        }
        else
            break;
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

// The same wrapping as MeasuredLines with the widths composed from the words, each end after a
// blank looked at in turn. Within a word the candidate only grows, so the ends inside a word that
// stays short of maxWidth are passed over at once, and where a word reaches it, the first end
// that does is searched for. The widths each break turned on are handed back.
std::vector<wxString> ComposedLines(const wxString& text, int maxWidth, WordWidths& widths,
                                    std::vector<Decision>& decisions)
{
    std::vector<wxString> result;
    const size_t length = text.length();
    size_t start = 0;
    // One past the last character that is not a blank, among the ends looked at so far.
    size_t solidEnd = 0;
    // One past the word that holds the end: a word longer than a line holds the ends of many.
    size_t wordEnd = 0;
    std::unique_ptr<LineWidths> line(new LineWidths(text, widths, start));
    size_t end = 1;
    while (end <= length)
    {
        if (text[end - 1] == ' ')
        {
            const size_t candidateEnd = std::max(start, solidEnd);
            const int w = line->To(candidateEnd);
            if (w > maxWidth - kBlankRoom)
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
        if (wordEnd < end)
        {
            wordEnd = end;
            while (wordEnd < length && text[wordEnd] != ' ')
                ++wordEnd;
        }
        size_t wordStart = end - 1;
        while (wordStart > start && text[wordStart - 1] != ' ')
            --wordStart;
        solidEnd = wordEnd;
        const size_t reached = FirstPassing(end, wordEnd, kWordStep, [&](size_t at) {
            const int w = at == wordEnd ? line->To(wordEnd) : line->Within(wordStart, at);
            decisions.push_back({start, at, w});
            return w >= maxWidth;
        });
        if (reached > wordEnd)
        {
            end = wordEnd + 1;
            continue;
        }
        solidEnd = reached;
        start = BreakReached(text, start, reached, text.Mid(start, reached - start), result);
        line.reset(new LineWidths(text, widths, start));
        end = reached + 1;
    }
    if (start < length)
        result.push_back(TrimmedRight(text.Mid(start)));
    return result;
}
}

namespace LineBreaks
{
std::vector<wxString> Of(const wxString& text, int maxWidth, const wxFont& font)
{
    if (text.empty())
        return {wxString()};
    // Composed from the font's word widths where they give exactly what the measuring context
    // gives: measuring the candidates anew costs a text layout each.
    if (WordWidths::Composes(text))
        if (WordWidths* widths = WordWidths::For(font))
        {
            std::vector<Decision> decisions;
            std::vector<wxString> lines = ComposedLines(text, maxWidth, *widths, decisions);
            bool confirmed = true;
            for (size_t k = 0; confirmed && k < decisions.size() && widths->Checking(); ++k)
                confirmed = widths->Confirm(text.Mid(decisions[k].start, decisions[k].end - decisions[k].start),
                                            decisions[k].width);
            if (confirmed)
                return lines;
        }
    return MeasuredLines(text, maxWidth, font);
}
}
