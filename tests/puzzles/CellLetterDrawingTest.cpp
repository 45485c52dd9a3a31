/*
 * Draws each letter byte in the table with a crossword cell and with a word-search cell on a
 * fixed-metrics drawing context, and checks that the text drawn is the character the Windows-1252
 * table gives for that byte. The recorded texts are cleared before each draw, so the last one
 * recorded belongs to that cell alone.
 */
#include <gtest/gtest.h>

#include "model/FixedMetricsDC.h"
#include "model/TextMeasure.h"
#include "puzzles/CrosswordCell.h"
#include "puzzles/WordSearchCell.h"
#include "support/Windows1252Table.h"

namespace
{
// A cell letter is one stored byte; a hand-made or damaged file may hold any byte there.
const unsigned char kLetters[] = {'A', 'z', 0x80, 0x8A, 0x93, 0x97, 0x9F, 0x81, 0x9D, 0xA0, 0xE9, 0xFF};

wxString LastText(FixedMetricsDC& dc)
{
    const auto& drawn = dc.GetDrawnTexts();
    // Only the most recent text counts; when nothing was drawn the result is an empty string, so a
    // cell that draws nothing fails the comparison instead of reading past the end.
    return drawn.empty() ? wxString() : drawn.back().text;
}

TEST(CellLetterDrawingTest, EveryLetterByteIsDrawnAsItsWindows1252Character)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    FixedMetricsDC& dc = fixed.GetDC();
    for (unsigned char byte : kLetters)
    {
        const wxString expected(wxUniChar(Windows1252Character(byte)));
        const char letter = static_cast<char>(byte);

        dc.ClearDrawnTexts();
        CrosswordCell crossword(0, 0, false, letter);
        crossword.Draw(dc, 1.0, 0, 0, true);
        EXPECT_EQ(expected, LastText(dc)) << "crossword cell, byte " << std::hex << unsigned{byte};

        dc.ClearDrawnTexts();
        WordSearchCell wordSearch(0, 0, letter);
        wordSearch.Draw(dc, 1.0, 0, 0);
        EXPECT_EQ(expected, LastText(dc)) << "word-search cell, byte " << std::hex << unsigned{byte};
    }
}
}
