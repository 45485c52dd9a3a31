#include "model/WordWidths.h"

#include <cmath>
#include <map>
#include <memory>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/math.h>

#include "model/TextMeasure.h"

namespace
{
// Enough breaks to meet the common words of a language.
constexpr int kChecks = 24;
// Words kept a font before the store starts again: a document of long texts keeps far fewer.
constexpr size_t kMostWords = 200000;

bool Composable(wxUniChar c)
{
    const unsigned code = c.GetValue();
    // The format code byte shows as a box of its own width; other control characters, tabs and
    // line breaks among them, take widths that depend on where they stand, and the soft hyphen
    // shows only at the end of a line. Right-to-left and other scripts shaped by context are
    // laid out over whole lines.
    if (code < 0x20)
        return code == 0x02;
    if (code >= 0x7F && code < 0xA0)
        return false;
    return code != 0xAD && !(code >= 0x0590 && code < 0x0900);
}
}

WordWidths::WordWidths(const wxFont& font) : font(font), checksLeft(kChecks)
{
    blank = Measure(" ");
}

WordWidths* WordWidths::For(const wxFont& font)
{
    static std::map<wxString, std::unique_ptr<WordWidths>> known;
    static unsigned version = TextMeasure::MetricsVersion();
    if (version != TextMeasure::MetricsVersion())
    {
        known.clear();
        version = TextMeasure::MetricsVersion();
    }
    const wxFont measured = font.IsOk() ? font : TextMeasure::DefaultFont();
    std::unique_ptr<WordWidths>& widths = known[measured.GetNativeFontInfoDesc()];
    if (!widths)
        widths.reset(new WordWidths(measured));
    return widths->trusted ? widths.get() : nullptr;
}

bool WordWidths::Composes(const wxString& text)
{
    for (wxUniChar c : text)
        if (!Composable(c))
            return false;
    return true;
}

int WordWidths::Width(const wxString& text, const wxFont& font)
{
    WordWidths* widths = Composes(text) ? For(font) : nullptr;
    if (!widths)
        return TextMeasure::Width(text, font);
    double sum = 0;
    const size_t length = text.length();
    for (size_t k = 0; k < length;)
    {
        if (text[k] == ' ')
        {
            sum += widths->blank;
            if (k > 0)
                sum += widths->Kerning(text[k - 1], ' ');
            ++k;
            continue;
        }
        size_t end = k;
        while (end < length && text[end] != ' ')
            ++end;
        sum += widths->Word(text.Mid(k, end - k));
        if (k > 0)
            sum += widths->Kerning(' ', text[k]);
        k = end;
    }
    return widths->Rounded(sum, text, 0, length);
}

double WordWidths::Measure(const wxString& text) const
{
    // The context's own extent is this width rounded; unrounded widths add up exactly.
    return TextMeasure::ExactWidth(text, font);
}

double WordWidths::Word(const wxString& word)
{
    const auto found = words.find(word);
    if (found != words.end())
        return found->second;
    if (words.size() >= kMostWords)
        words.clear();
    const double width = Measure(word);
    words.emplace(word, width);
    return width;
}

double WordWidths::Kerning(wxUniChar left, wxUniChar right)
{
    wxString pair(left);
    pair += right;
    const auto found = kernings.find(pair);
    if (found != kernings.end())
        return found->second;
    const double kerning = Measure(pair) - Measure(wxString(left)) - Measure(wxString(right));
    kernings.emplace(pair, kerning);
    return kerning;
}

int WordWidths::Rounded(double width, const wxString& text, size_t start, size_t end) const
{
    // Half a pixel exactly is where the rounding could go either way: ask the context.
    if (std::fabs(width - std::floor(width) - 0.5) < 1e-6)
        return TextMeasure::UnkeptWidth(text.Mid(start, end - start), font);
    return wxRound(width);
}

bool WordWidths::Confirm(const wxString& text, int composed)
{
    if (!trusted)
        return false;
    if (checksLeft == 0)
        return true;
    --checksLeft;
    if (TextMeasure::UnkeptWidth(text, font) == composed)
        return true;
    trusted = false;
    return false;
}
