#include <gtest/gtest.h>

#include "model/TextConversion.h"

TEST(TextConversionTest, WritesUtf8WithoutTerminatorsAndStopsAtNul)
{
    EXPECT_EQ("Caf\xC3\xA9", TextConversion::ToFileBytes(wxString::FromUTF8("Caf\xC3\xA9")));
    EXPECT_EQ("ab", TextConversion::ToFileBytes(wxString("a\x01" "b")));
    EXPECT_EQ("a", TextConversion::ToFileBytes(wxString("a\0b", 3)));
    EXPECT_EQ("", TextConversion::ToFileBytes(wxString()));
}

TEST(TextConversionTest, ReadsUtf8OrElseLatin1)
{
    struct Case
    {
        std::string bytes;
        wxString text;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"Caf\xC3\xA9", wxString::FromUTF8("Caf\xC3\xA9")},
        // Older files hold ISO-8859-1: é alone is no valid UTF-8.
        {"Caf\xE9", wxString::FromUTF8("Caf\xC3\xA9")},
        {"\xBD of \xA3" "5", wxString::FromUTF8("\xC2\xBD of \xC2\xA3" "5")},
        {"", ""},
        // A text ends at a NUL, as it does when written.
        {std::string("ab\0cd", 5), "ab"},
        {std::string("\0\xE9", 2), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, TextConversion::FromFileBytes(c.bytes)) << c.bytes;
}

TEST(TextConversionTest, Latin1TextSurvivesAWriteAndARead)
{
    const wxString text = TextConversion::FromFileBytes(std::string("\xC0 la \xFC" "ber \xDF"));
    EXPECT_EQ(text, TextConversion::FromFileBytes(TextConversion::ToFileBytes(text)));
    EXPECT_EQ(wxString::FromUTF8("\xC3\x80 la \xC3\xBC" "ber \xC3\x9F"), text);
}
