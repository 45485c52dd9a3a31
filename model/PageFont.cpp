#include "model/PageFont.h"

namespace
{
constexpr int kDefaultPoints = 12;
}

namespace PageFont
{
wxString FaceName(wxFontFamily family)
{
    switch (family)
    {
    case wxFONTFAMILY_ROMAN:
        return "Liberation Serif";
    case wxFONTFAMILY_MODERN:
    case wxFONTFAMILY_TELETYPE: // GTK reports a modern font as teletype
        return "Liberation Mono";
    default:
        return "Liberation Sans";
    }
}

wxFont Make(int points, wxFontFamily family, wxFontStyle style, wxFontWeight weight, bool underlined)
{
    // A zero or negative size (a tiny scale, a damaged file) would give the toolkit's default size.
    return wxFont(wxFontInfo(points > 0 ? points : 1)
                      .Family(family)
                      .FaceName(FaceName(family))
                      .Style(style)
                      .Weight(weight)
                      .Underlined(underlined));
}

wxFont InFace(const wxFont& font)
{
    if (!font.IsOk())
        return Make(kDefaultPoints);
    wxFont chosen = Make(font.GetPointSize(), font.GetFamily(), font.GetStyle(),
                         font.GetWeight() >= wxFONTWEIGHT_BOLD ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL,
                         font.GetUnderlined());
    // Keep a fractional size as it is.
    chosen.SetFractionalPointSize(font.GetFractionalPointSize());
    return chosen;
}
}
