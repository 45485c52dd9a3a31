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
}

int WidestText::CharacterWidth(wxUniChar c)
{
    const wxUniChar::value_type value = c.GetValue();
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
        if (static_cast<unsigned char>(c) >= 0x80)
        {
            Add(row, wxString::FromUTF8(utf8.data(), utf8.size()));
            return;
        }
        estimate += CharacterWidth(wxUniChar(c));
    }
    AddEstimate(row, estimate);
}

int WidestText::Widest(const std::function<wxString(size_t row)>& text)
{
    const size_t whole = std::min(kMeasuredWhole, estimates.size());
    std::partial_sort(estimates.begin(), estimates.begin() + static_cast<long>(whole), estimates.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    int widest = 0;
    for (size_t k = 0; k < whole; ++k)
        widest = std::max(widest, measure(text(estimates[k].second)));
    return widest;
}
