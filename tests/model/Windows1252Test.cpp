#include <gtest/gtest.h>

#include "model/TextConversion.h"

TEST(Windows1252Test, KeepsWhatTheEncodingHoldsAndMarksTheRest)
{
    struct Case
    {
        const char* utf8;
        std::string expected;
    };
    const Case cases[] = {
        {"Add. 3 + 4 = ?", "Add. 3 + 4 = ?"},
        {"caf\xC3\xA9 \xC3\xBF", "caf\xE9 \xFF"},                         // Latin-1 letters stay
        {"\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xE2\x80\x94", "\x80 \x93x\x94 \x97"}, // euro, quotes, dash
        {"\xC5\xA0\xC5\xBE\xC5\xB8", "\x8A\x9E\x9F"},
        {"\xCF\x80 \xE2\x88\x9A \xE4\xB8\xAD", "? ? ?"},                   // pi, root sign, a CJK character
        {"a\tb\x7F" "c", "a?b?c"},                                         // control characters
        {"\xC2\x81", "?"},                                                 // unassigned in the encoding
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, TextConversion::ToWindows1252(wxString::FromUTF8(c.utf8))) << c.utf8;
}
