#include "model/TextConversion.h"

#include <cstring>
#include <vector>
#include <glib.h>

namespace
{
// The characters Windows-1252 puts at 0x80 to 0x9F, where ISO-8859-1 has control codes; 0 marks
// the five places it leaves undefined, which keep their ISO-8859-1 meaning.
constexpr wchar_t kWindows1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// The characters of strictly valid UTF-8 bytes, decoded into out (room for length characters);
// false, with out partly written, as soon as the bytes are not UTF-8 as the standard defines it:
// no code point above U+10FFFF, no surrogate halves, no overlong forms, no byte that cannot stand
// where it does. NUL bytes are characters of their own. One pass, as most stored texts are short
// and plain, and reading back a large sheet reads hundreds of thousands of them.
bool DecodeStrictUtf8(const unsigned char* bytes, size_t length, wchar_t* out, size_t& count)
{
    auto continuation = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    size_t i = 0;
    count = 0;
    while (i < length)
    {
        const unsigned lead = bytes[i];
        if (lead < 0x80)
        {
            out[count++] = static_cast<wchar_t>(lead);
            ++i;
            continue;
        }
        // The second byte's range for each lead byte excludes the overlong forms (E0, F0), the
        // surrogates (ED) and what lies above U+10FFFF (F4).
        size_t more = 0;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        unsigned point = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
        {
            more = 1;
            point = lead & 0x1F;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            more = 2;
            point = lead & 0x0F;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            more = 3;
            point = lead & 0x07;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        else
            return false;
        if (length - i <= more || bytes[i + 1] < low || bytes[i + 1] > high)
            return false;
        for (size_t k = 1; k <= more; ++k)
        {
            if (!continuation(bytes[i + k]))
                return false;
            point = (point << 6) | (bytes[i + k] & 0x3F);
        }
        out[count++] = static_cast<wchar_t>(point);
        i += more + 1;
    }
    return true;
}

// The toolkit's own decoder takes code points above U+10FFFF and surrogate halves, which it then
// cannot encode again (a save would write the text empty), and overlong forms, which it would
// write back as other bytes. Only what the standard calls UTF-8 is read as UTF-8.
wxString Decode(const char* bytes, size_t length)
{
    if (length == 0)
        return wxString();
    // Decoded where it stands when short, so that the text is the one block made.
    constexpr size_t kOnStack = 256;
    wchar_t onStack[kOnStack];
    std::vector<wchar_t> onHeap;
    wchar_t* out = onStack;
    if (length > kOnStack)
    {
        onHeap.resize(length);
        out = onHeap.data();
    }
    size_t count = 0;
    if (DecodeStrictUtf8(reinterpret_cast<const unsigned char*>(bytes), length, out, count))
        return wxString(out, count);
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
