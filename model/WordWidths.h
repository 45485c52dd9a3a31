#pragma once

#include <unordered_map>
#include <wx/font.h>
#include <wx/hashmap.h>
#include <wx/string.h>

// The widths of a font's words (runs of characters without a blank), each measured once on the
// measuring context and kept, and of its blank and the kerning of a blank with each neighbour.
// The width of a run of text is composed from them exactly as the measuring context gives it:
// a word is shaped as a whole (kerning, ligatures), but nothing is shaped across a blank except
// the kerning of the blank with its neighbours. The
// measuring context lays out every text anew, which costs tens of microseconds; wrapping asks
// for the width of every candidate line.
//
// Texts holding characters whose width depends on where they stand (tabs, line breaks, other
// control characters) or scripts shaped across blanks are left to the measuring context. The
// first breaks worked out in each font are checked against the measuring context; one that
// differs makes that font measured anew every time from then on.
class WordWidths
{
public:
    // The widths of the font on the measuring context, kept while the same metrics are in force
    // (see TextMeasure::MetricsVersion); null once they proved untrustworthy.
    static WordWidths* For(const wxFont& font);

    // Whether the text's widths can be composed from its words.
    static bool Composes(const wxString& text);
    // The width the measuring context gives the text in the font, composed where it can be.
    static int Width(const wxString& text, const wxFont& font);

    // The width of the word (no blanks) as the context measures it, unrounded.
    double Word(const wxString& word);
    double Blank() const { return blank; }
    // The kerning between two neighbours of which one is the blank.
    double Kerning(wxUniChar left, wxUniChar right);
    // A composed width of the text from start to end as the measuring context rounds its
    // extents; that text is measured itself when the rounding could go either way.
    int Rounded(double width, const wxString& text, size_t start, size_t end) const;

    // Compares a composed width with the measuring context while the font is still being
    // checked; false (and the font distrusted from then on) when they differ.
    bool Confirm(const wxString& text, int composed);
    // Whether composed widths are still compared with the measuring context.
    bool Checking() const { return trusted && checksLeft > 0; }

    explicit WordWidths(const wxFont& font);

private:
    double Measure(const wxString& text) const;

    wxFont font;
    double blank;
    std::unordered_map<wxString, double, wxStringHash, wxStringEqual> words;
    std::unordered_map<wxString, double, wxStringHash, wxStringEqual> kernings;
    int checksLeft;
    bool trusted = true;
};
