#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <wx/string.h>

// The width of the widest of many texts, found without measuring each text whole:
// lists of a hundred thousand rows size their columns to it. Each text's width is estimated as
// the sum of its characters' widths (each character measured once); only the few texts
// estimated widest are measured whole, which allows for kerning.
class WidestText
{
public:
    // measure: the width of a text as it is shown (a list measures in its own font, on the
    // screen).
    explicit WidestText(std::function<int(const wxString&)> measure);

    // The width of one character.
    int CharacterWidth(wxUniChar c);
    // Notes the text of a row by its estimated width.
    void Add(size_t row, const wxString& text);
    // The same for a text in UTF-8: a plain ASCII one (nearly every one) is estimated from its
    // bytes, without being made into a text.
    void AddUtf8(size_t row, std::string_view utf8);
    // Notes a row whose estimate the caller made from CharacterWidth.
    void AddEstimate(size_t row, int estimate);
    // The widest of the rows noted, text giving a row's text; 0 when none was noted.
    int Widest(const std::function<wxString(size_t row)>& text);

private:
    std::function<int(const wxString&)> measure;
    // Widths of the first 256 characters in an array, of the rest in a map; -1 until measured.
    std::vector<int> latinWidths;
    std::unordered_map<wxUniChar::value_type, int> otherWidths;
    // The rows estimated widest so far, with their estimates, in no order: only the few that are
    // measured whole are kept, however many rows were noted.
    std::vector<std::pair<int, size_t>> widest;
};
