#include "model/FontDescription.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include <wx/tokenzr.h>

#include "model/NumberParser.h"
#include "model/TextConversion.h"

namespace
{
// Fields of the Windows form: version, height, width, escapement, orientation, weight, italic,
// underline, strike-out, charset, out precision, clip precision, quality, pitch and family, face.
constexpr size_t kWindowsFields = 15;
constexpr int kDefaultPoints = 12;
// Larger fonts than this come only from damaged files.
constexpr int kMaxPoints = 400;

bool ParseWindowsForm(const wxString& text, wxFont& font)
{
    std::vector<wxString> parts;
    wxStringTokenizer tokens(text, ";", wxTOKEN_RET_EMPTY_ALL);
    while (tokens.HasMoreTokens() && parts.size() < kWindowsFields - 1)
        parts.push_back(tokens.GetNextToken());
    if (parts.size() != kWindowsFields - 1 || !tokens.HasMoreTokens())
        return false;
    const wxString face = tokens.GetString();
    std::vector<int> values;
    for (const wxString& part : parts)
    {
        int value = 0;
        if (!NumberParser::ParseInt(part, value))
            return false;
        values.push_back(value);
    }
    if (values[0] != 0)
        return false;
    // The height is in pixels of the saving screen; a negative height is the character height.
    // Taken in 64 bits: the magnitude of the lowest int32 does not fit in one.
    const long long pixels = std::llabs(static_cast<long long>(values[1]));
    int points = kDefaultPoints;
    if (pixels > 0 && pixels <= kMaxPoints * 2)
        points = static_cast<int>(std::llround(pixels * 72.0 / 96.0));
    if (points < 1 || points > kMaxPoints)
        points = kDefaultPoints;
    wxFontFamily family = wxFONTFAMILY_DEFAULT;
    switch (values[13] & 0xF0)
    {
    case 0x10: family = wxFONTFAMILY_ROMAN; break;
    case 0x20: family = wxFONTFAMILY_SWISS; break;
    case 0x30: family = wxFONTFAMILY_MODERN; break;
    case 0x40: family = wxFONTFAMILY_SCRIPT; break;
    case 0x50: family = wxFONTFAMILY_DECORATIVE; break;
    default: break;
    }
    const wxFontWeight weight = values[5] >= 600 ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL;
    const wxFontStyle style = values[6] ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL;
    font = wxFont(points, family, style, weight, values[7] != 0, face);
    return font.IsOk();
}

wxFont ParseUncached(const std::string& description)
{
    // Decoded as every stored text is: the toolkit's own decoder takes bytes it cannot encode again.
    const wxString text = TextConversion::FromFileBytes(description);
    wxFont font;
    if (ParseWindowsForm(text, font))
        return font;
    wxFont native;
    if (!text.empty() && native.SetNativeFontInfo(text) && native.IsOk() && native.GetPointSize() > 0 &&
        native.GetPointSize() <= kMaxPoints)
        return native;
    return wxFont();
}
}

namespace FontDescription
{
wxFont Parse(const std::string& description)
{
    if (description.empty())
        return wxFont();
    // Records of one file mostly share one description, and a question bank reads a hundred
    // thousand of them: the toolkit's parse is the slow part. Fonts are shared until changed.
    static std::string lastDescription;
    static wxFont lastFont;
    if (description == lastDescription)
        return lastFont;
    lastFont = ParseUncached(description);
    lastDescription = description;
    return lastFont;
}

std::string Describe(const wxFont& font)
{
    if (!font.IsOk())
        return std::string();
    return std::string(font.GetNativeFontInfoDesc().utf8_str());
}
}
