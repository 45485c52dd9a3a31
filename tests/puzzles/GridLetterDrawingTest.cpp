// A grid letter read from a file may be any byte: it is drawn as the Latin-1 character of that
// byte, never converted through the locale (where a byte above 0x7F is no character and the
// toolkit asserts).
#include <gtest/gtest.h>

#include "model/FixedMetricsDC.h"
#include "puzzles/CrosswordCell.h"
#include "puzzles/WordSearchCell.h"

TEST(GridLetterDrawingTest, EveryByteIsDrawnAsItsLatin1Character)
{
    for (const unsigned byte : {0x61u, 0x7Fu, 0x80u, 0xA0u, 0xE9u, 0xFFu})
    {
        SCOPED_TRACE(byte);
        const char letter = static_cast<char>(byte);
        const wxString expected(wxUniChar(static_cast<wxUniChar::value_type>(byte)));

        FixedMetricsDC searchDC(8, 16);
        WordSearchCell searchCell(0, 0, letter);
        searchCell.Draw(searchDC, 1.0, 0, 0);
        ASSERT_EQ(1u, searchDC.GetDrawnTexts().size());
        EXPECT_EQ(expected, searchDC.GetDrawnTexts()[0].text);

        FixedMetricsDC crosswordDC(8, 16);
        CrosswordCell crosswordCell(0, 0, false, letter);
        crosswordCell.Draw(crosswordDC, 1.0, 0, 0, true);
        ASSERT_FALSE(crosswordDC.GetDrawnTexts().empty());
        EXPECT_EQ(expected, crosswordDC.GetDrawnTexts().back().text);
    }
}
