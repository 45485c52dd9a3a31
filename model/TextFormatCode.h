#pragma once

#include <cstddef>
#include <wx/string.h>

// The markup kept inside stored texts: the byte 0x02 followed by "b", "i" or "u" switches bold,
// italic or underline on; 0x02 followed by "/" and the same letter switches it off. Codes do not
// nest or count. 0x02 followed by any other byte (or "/" and any other byte) is consumed the same
// way and changes nothing; so is a code cut off by the end of a text.
//
// In C++ write the mark and the letter as two literals ("\x02" "b"): "\x02b" is the one byte 0x2B.
namespace TextFormatCode
{
constexpr wxUniChar::value_type kMark = 0x02;

// One code found in a text.
struct Code
{
    size_t length = 0;   // characters the code takes (1 to 3); 0 where there is no code
    wxUniChar letter;    // the code's letter; 0 when the code was cut off by the end of the text
    bool on = true;      // false for a "/" (off) code
};

// The code that begins at pos, or a Code of length 0 when text[pos] is not the mark.
Code At(const wxString& text, size_t pos);

// The codes that switch a letter on and off ("\x02" "b", "\x02" "/b").
wxString On(char letter);
wxString Off(char letter);

// The text wrapped in bold codes, as directions and bold texts are stored.
wxString Bold(const wxString& text);

// The text with every code removed (for places that show a stored text plainly).
wxString Strip(const wxString& text);
}
