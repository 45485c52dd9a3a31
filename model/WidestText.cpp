/*
 * Estimates each row's width from per-character widths measured once, keeps the eight rows
 * estimated widest, and measures only those whole in Widest. The one measure function serves both
 * single characters and whole texts.
 */
#include "model/WidestText.h"

#include <algorithm>

namespace
{
// The texts estimated widest are measured whole.
constexpr size_t kMeasuredWhole = 8;
}

WidestText::WidestText(std::function<int(const wxString&)> measureText)
    : measure(std::move(measureText)), latinWidths(256, -1)
{
    widest.reserve(kMeasuredWhole);
}

int WidestText::CharacterWidth(wxUniChar c)
{
    const wxUniChar::value_type value = c.GetValue();
    // Values below 256 index the array; others get -1 in the map on first sight, and emplace
    // leaves an existing entry alone, so the reference reaches the stored width either way.
    int& width = value < latinWidths.size() ? latinWidths[value] : otherWidths.emplace(value, -1).first->second;
    if (width < 0)
        width = measure(wxString(c));
    return width;
}

void WidestText::Add(size_t row, const wxString& text)
{
    int estimate = 0;
    for (wxUniChar c : text)
        estimate += CharacterWidth(c);
    AddEstimate(row, estimate);
}

void WidestText::AddUtf8(size_t row, std::string_view utf8)
{
    int estimate = 0;
    for (char c : utf8)
    {
        // A byte from 0x80 up means the text is not ASCII: the partial sum is dropped and the
        // decoded text is estimated by characters.
        if (static_cast<unsigned char>(c) >= 0x80)
        {
            Add(row, wxString::FromUTF8(utf8.data(), utf8.size()));
            return;
        }
        estimate += CharacterWidth(wxUniChar(c));
    }
    AddEstimate(row, estimate);
}

void WidestText::AddEstimate(size_t row, int estimate)
{
    if (widest.size() < kMeasuredWhole)
    {
        widest.emplace_back(estimate, row);
        return;
    }
    // Of rows estimated alike, the earlier stays.
    const auto narrowest = std::min_element(widest.begin(), widest.end(),
                                            [](const auto& a, const auto& b) { return a.first < b.first; });
    if (estimate > narrowest->first)
        *narrowest = {estimate, row};
}

int WidestText::Widest(const std::function<wxString(size_t row)>& text)
{
    int width = 0;
    for (const auto& [estimate, row] : widest)
        width = std::max(width, measure(text(row)));
    return width;
}
