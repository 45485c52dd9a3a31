#include "model/TextConversion.h"

#include <cstdint>
#include <cstring>
#include <wx/strconv.h>

namespace
{
// The characters Windows-1252 puts at 0x80 to 0x9F, where ISO-8859-1 has control codes;
// 0 marks the five unassigned places.
constexpr wchar_t kWindows1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

char ToWindows1252Byte(wxUniChar c)
{
    const auto code = c.GetValue();
    if ((code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (int i = 0; i < 32; ++i)
        if (kWindows1252High[i] != 0 && static_cast<std::uint32_t>(kWindows1252High[i]) == static_cast<std::uint32_t>(code))
            return static_cast<char>(0x80 + i);
    return '?';
}
}

namespace TextConversion
{
std::string ToFileBytes(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::string out;
    out.reserve(utf8.length());
    for (size_t i = 0; i < utf8.length(); ++i)
    {
        const char c = utf8.data()[i];
        if (c == '\0')
            break;
        if (c != kTerminator)
            out.push_back(c);
    }
    return out;
}

wxString FromFileBytes(const char* bytes, size_t length)
{
    // A text ends at its first NUL, as it does when written: otherwise two texts that differ only
    // after a NUL would be told apart in memory and saved as one.
    if (const void* nul = std::memchr(bytes, '\0', length))
        length = static_cast<size_t>(static_cast<const char*>(nul) - bytes);
    if (length == 0)
        return wxString();
    wxString text = wxString::FromUTF8(bytes, length);
    if (text.empty())
        text = wxString(bytes, wxConvISO8859_1, length);
    return text;
}

std::string ToWindows1252(const wxString& text)
{
    std::string out;
    out.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
        out.push_back(ToWindows1252Byte(*it));
    return out;
}
}
