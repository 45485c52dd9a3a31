#pragma once

// Texts as teachers type them, of any length, shared by the tests of the largest content.
#include <wx/string.h>

namespace SampleTexts
{
// A text of exactly length characters made of ordinary words taken in turn from the seed's;
// widest uses the widest capitals instead, as a teacher typing in capitals would.
inline wxString Words(int length, bool widest = false, int seed = 0)
{
    static const char* const kWords[] = {"matching", "a", "photosynthesis", "the", "of", "Mississippi",
                                         "is", "temperature", "x", "reorganisation"};
    wxString text;
    for (int i = seed; static_cast<int>(text.length()) < length; ++i)
    {
        if (!text.empty())
            text += ' ';
        text += widest ? wxString('W', 9) : wxString(kWords[i % 10]);
    }
    return text.Left(static_cast<size_t>(length));
}
}
