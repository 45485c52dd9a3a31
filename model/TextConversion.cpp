#include "model/TextConversion.h"

#include <cstring>
#include <glib.h>

namespace
{
// The characters Windows-1252 puts at 0x80 to 0x9F, where ISO-8859-1 has control codes; 0 marks
// the five places it leaves undefined, which keep their ISO-8859-1 meaning.
constexpr wchar_t kWindows1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// The toolkit's own decoder takes code points above U+10FFFF and surrogate halves, which it then
// cannot encode again (a save would write the text empty), and overlong forms, which it would
// write back as other bytes. Only what the standard calls UTF-8 is read as UTF-8.
wxString Decode(const char* bytes, size_t length)
{
    if (length == 0)
        return wxString();
    if (TextConversion::IsStrictUtf8(bytes, length))
        return wxString::FromUTF8(bytes, length);
    wxString text;
    text.reserve(length);
    for (size_t i = 0; i < length; ++i)
        text += TextConversion::FromWindows1252(static_cast<unsigned char>(bytes[i]));
    return text;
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
        if (c != kTerminator)
            out.push_back(c);
    }
    return out;
}

bool IsStrictUtf8(const char* bytes, size_t length)
{
    // GLib's check is the standard's table; it refuses NUL bytes, which are taken here as
    // characters of their own, so the runs between them are checked one by one.
    while (length > 0)
    {
        const void* nul = std::memchr(bytes, '\0', length);
        const size_t run = nul ? static_cast<size_t>(static_cast<const char*>(nul) - bytes) : length;
        if (run > 0 && !g_utf8_validate_len(bytes, run, nullptr))
            return false;
        if (!nul)
            return true;
        bytes += run + 1;
        length -= run + 1;
    }
    return true;
}

wxString FromFileBytes(const char* bytes, size_t length)
{
    // Only the terminator ends a stored text, so a NUL inside one is a character like any other
    // and nothing after it is lost.
    return FromLineBytes(bytes, length);
}

wxString FromLineBytes(const char* bytes, size_t length)
{
    wxString text = Decode(bytes, length);
    // Nor does it hold a terminator, which the writer drops: a text read from a file saves and
    // reads back as itself.
    if (std::memchr(bytes, kTerminator, length))
        text.Replace(wxString(wxUniChar(kTerminator)), wxString());
    return text;
}

wxString DecodeEveryByte(const char* bytes, size_t length)
{
    return Decode(bytes, length);
}

wxUniChar FromWindows1252(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0 && kWindows1252High[byte - 0x80] != 0)
        return wxUniChar(static_cast<unsigned>(kWindows1252High[byte - 0x80]));
    return wxUniChar(static_cast<unsigned>(byte));
}
}
