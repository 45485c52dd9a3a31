/*
 * Reads and builds the 0x02 format codes kept in stored texts. At decodes the one code at a
 * position, On, Off and Bold build codes, and Strip uses At to skip every code while copying the
 * rest.
 */
#include "model/TextFormatCode.h"

namespace TextFormatCode
{
Code At(const wxString& text, size_t pos)
{
    Code code;
    const size_t length = text.length();
    if (pos >= length || text[pos] != kMark)
        return code;
    // A code cut off by the end of the text is consumed with no effect: nothing past the end is
    // read.
    if (pos + 1 >= length)
    {
        code.length = 1;
        return code;
    }
    if (text[pos + 1] == '/')
    {
        code.on = false;
        if (pos + 2 >= length)
        {
            code.length = 2;
            return code;
        }
        // The letter is taken whatever it is, so "/" with a letter other than b, i or u is still
        // consumed as three characters.
        code.letter = text[pos + 2];
        code.length = 3;
        return code;
    }
    code.letter = text[pos + 1];
    code.length = 2;
    return code;
}

wxString On(char letter)
{
    wxString code(static_cast<wxUniChar>(kMark));
    code += letter;
    return code;
}

wxString Off(char letter)
{
    wxString code(static_cast<wxUniChar>(kMark));
    code += '/';
    code += letter;
    return code;
}

wxString Bold(const wxString& text)
{
    return On('b') + text + Off('b');
}

wxString Strip(const wxString& text)
{
    wxString plain;
    plain.reserve(text.length());
    // i moves on by each code's whole length, so "a", 0x02, "b", "c" gives "ac": 'a' is copied, At
    // at 1 gives length 2, and i jumps to 3.
    for (size_t i = 0; i < text.length();)
    {
        const Code code = At(text, i);
        if (code.length > 0)
        {
            i += code.length;
            continue;
        }
        plain += text[i];
        ++i;
    }
    return plain;
}
}
