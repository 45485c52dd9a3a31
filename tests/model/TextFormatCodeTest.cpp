/*
 * Checks the inline format codes: each is a mark character followed by a letter that turns a style
 * on, or by a slash and the letter that turns it off. At reports the length, letter and direction
 * of a code at a position, and Strip removes codes to leave the plain text.
 */
#include <gtest/gtest.h>

#include "model/TextFormatCode.h"

TEST(TextFormatCodeTest, CodesAreTheMarkAndTheLetter)
{
    EXPECT_EQ(wxString("\x02") + "b", TextFormatCode::On('b'));
    EXPECT_EQ(wxString("\x02") + "/u", TextFormatCode::Off('u'));
    EXPECT_EQ(wxString("\x02") + "bAdd.\x02" + "/b", TextFormatCode::Bold("Add."));
}

TEST(TextFormatCodeTest, FindsCodesWithoutReadingPastTheEnd)
{
    const wxString mark("\x02");
    const struct
    {
        wxString text;
        size_t pos;
        size_t length;
        wxUniChar letter;
        bool on;
    } cases[] = {
        {"ab", 0, 0, 0, true},
        {mark + "b", 0, 2, 'b', true},
        {mark + "/i", 0, 3, 'i', false},
        {"x" + mark + "q", 1, 2, 'q', true},   // unknown letters are consumed too
        {"x" + mark, 1, 1, 0, true},           // cut off after the mark
        {"x" + mark + "/", 1, 2, 0, false},    // cut off after the slash
        {mark + mark + "b", 0, 2, 0x02, true},
        {"ab", 5, 0, 0, true},
    };
    for (const auto& c : cases)
    {
        const TextFormatCode::Code code = TextFormatCode::At(c.text, c.pos);
        EXPECT_EQ(c.length, code.length) << c.text;
        // A length of zero means no code at that position, including a position past the end, so
        // letter and on are not checked then.
        if (code.length == 0)
            continue;
        EXPECT_EQ(c.letter, code.letter) << c.text;
        EXPECT_EQ(c.on, code.on) << c.text;
    }
}

TEST(TextFormatCodeTest, StripLeavesThePlainText)
{
    const wxString coded = TextFormatCode::Bold("True") + " or " + TextFormatCode::On('i') + "False" +
                           TextFormatCode::Off('i') + "?\x02";
    // The bare mark at the end, a code cut off after its mark, is removed as well.
    EXPECT_EQ("True or False?", TextFormatCode::Strip(coded));
    EXPECT_EQ("plain", TextFormatCode::Strip("plain"));
}
