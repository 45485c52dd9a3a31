#include "model/TextConversion.h"

#include <wx/strconv.h>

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
    if (length == 0)
        return wxString();
    wxString text = wxString::FromUTF8(bytes, length);
    if (text.empty())
        text = wxString(bytes, wxConvISO8859_1, length);
    return text;
}
}
