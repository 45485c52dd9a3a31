#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "model/RandomSource.h"
#include "model/TextConversion.h"

TEST(TextConversionTest, WritesUtf8WithoutTerminatorsAndKeepsNuls)
{
    EXPECT_EQ("Caf\xC3\xA9", TextConversion::ToFileBytes(wxString::FromUTF8("Caf\xC3\xA9")));
    EXPECT_EQ("ab", TextConversion::ToFileBytes(wxString("a\x01" "b")));
    EXPECT_EQ(std::string("a\0b", 3), TextConversion::ToFileBytes(wxString("a\0b", 3)));
    EXPECT_EQ(std::string("\0\xC3\xA9\0", 4), TextConversion::ToFileBytes(wxString::FromUTF8("\0\xC3\xA9\0", 4)));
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
        // A NUL is a character of the text, as it is when written; so are the bytes after it.
        {std::string("ab\0cd", 5), wxString("ab\0cd", 5)},
        {std::string("\0\xE9", 2), wxString::FromUTF8("\0\xC3\xA9", 3)},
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

// Only UTF-8 as the standard defines it is read as UTF-8; the rest is Windows-1252, so every text
// read is one the writer can write back.
TEST(TextConversionTest, OnlyStrictUtf8IsReadAsUtf8)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"U+10FFFF, the last code point", "\xF4\x8F\xBF\xBF", true},
        {"U+D7FF, before the surrogates", "\xED\x9F\xBF", true},
        {"U+E000, after them", "\xEE\x80\x80", true},
        {"U+0080, the first two-byte form", "\xC2\x80", true},
        {"U+0800, the first three-byte form", "\xE0\xA0\x80", true},
        {"U+10000, the first four-byte form", "\xF0\x90\x80\x80", true},
        {"NUL between characters", std::string("a\0\xC3\xA9", 4), true},
        {"F4 92 9E 8D, above U+10FFFF", "\xF4\x92\x9E\x8D", false},
        {"U+110000", "\xF4\x90\x80\x80", false},
        {"a surrogate half", "\xED\xA0\x80", false},
        {"an overlong two-byte form", "\xC0\xAF", false},
        {"an overlong C1", "\xC1\xBF", false},
        {"an overlong three-byte form", "\xE0\x9F\xBF", false},
        {"an overlong four-byte form", "\xF0\x8F\xBF\xBF", false},
        {"a lone continuation byte", "\x80", false},
        {"a sequence cut short", "\xE2\x82", false},
        {"a sequence cut by NUL", std::string("\xE2\x82\0\xAC", 4), false},
        {"a five-byte form", "\xF8\x88\x80\x80\x80", false},
        {"FF", "\xFF", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.utf8, TextConversion::IsStrictUtf8(c.bytes.data(), c.bytes.size()));
        const wxString text = TextConversion::FromLineBytes(c.bytes.data(), c.bytes.size());
        if (!c.utf8)
        {
            ASSERT_EQ(c.bytes.size(), text.length()) << "one character a byte";
            for (size_t i = 0; i < c.bytes.size(); ++i)
                EXPECT_EQ(TextConversion::FromWindows1252(static_cast<unsigned char>(c.bytes[i])), text[i]);
        }
        // Whatever was read is written and read back as itself.
        const wxString first = TextConversion::FromFileBytes(c.bytes);
        EXPECT_EQ(first, TextConversion::FromFileBytes(TextConversion::ToFileBytes(first)));
        EXPECT_EQ(c.bytes.empty() || c.bytes[0] == '\0', first.empty());
    }
}

TEST(TextConversionTest, ALineKeepsItsNulsAndLosesItsTerminators)
{
    EXPECT_EQ(wxString("ok\tfi\0ne", 8), TextConversion::FromLineBytes("ok\tfi\0ne", 8));
    EXPECT_EQ(wxString("ab", 2), TextConversion::FromLineBytes("a\x01" "b", 3));
    EXPECT_EQ(wxString(L"\0\u00E9", 2), TextConversion::FromLineBytes("\0\xC3\xA9", 3));
}

namespace
{
// What a stored text reads as, by the rule as first written here: GLib's check of the standard's
// table, the toolkit's own UTF-8 decoder where it passes, one Windows-1252 character a byte where
// it does not.
wxString AsTheRuleReads(const std::string& bytes)
{
    if (bytes.empty())
        return wxString();
    if (TextConversion::IsStrictUtf8(bytes.data(), bytes.size()))
        return wxString::FromUTF8(bytes.data(), bytes.size());
    wxString text;
    for (char c : bytes)
        text += TextConversion::FromWindows1252(static_cast<unsigned char>(c));
    return text;
}
}

// The reader decodes every text of a record itself, in one pass, as an undo reads back a whole
// sheet of them: it must read every sequence of bytes as the rule does. Every sequence of one and
// two bytes, and every sequence of three and four made of the bytes where the table's ranges
// begin and end, and mixed texts built from those at random.
TEST(TextConversionTest, EveryByteSequenceReadsAsTheRuleReadsIt)
{
    const unsigned char edges[] = {0x00, 0x01, 0x41, 0x7F, 0x80, 0x81, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0,
                                   0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3,
                                   0xF4, 0xF5, 0xF7, 0xF8, 0xFE, 0xFF};
    size_t checked = 0;
    size_t differ = 0;
    auto check = [&](const std::string& bytes) {
        ++checked;
        // Read as a record's text is (the terminator a stored text cannot hold is dropped by both).
        const wxString read = TextConversion::FromFileBytes(bytes.data(), bytes.size());
        wxString expected = AsTheRuleReads(bytes);
        expected.Replace(wxString(wxUniChar(TextConversion::kTerminator)), wxString());
        if (read != expected && ++differ <= 10)
            ADD_FAILURE() << "bytes " << ::testing::PrintToString(bytes) << " read otherwise";
    };
    for (int a = 0; a < 256; ++a)
    {
        check(std::string(1, static_cast<char>(a)));
        for (int b = 0; b < 256; ++b)
            check(std::string{static_cast<char>(a), static_cast<char>(b)});
    }
    for (unsigned char a : edges)
        for (unsigned char b : edges)
            for (unsigned char c : edges)
            {
                check(std::string{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
                for (unsigned char d : edges)
                    check(std::string{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                                      static_cast<char>(d)});
            }
    // Texts of words, accents, signs and the odd stray byte, long enough to be decoded off the
    // stack as well.
    const std::vector<std::string> pieces = {"word ", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xED\x9F\xBF",
                                             std::string(1, '\0'), "\x80", "\xC3", "\xE2\x82", "\xF4\x90\x80\x80",
                                             "\xC0\xAF", "\x93quoted\x94", std::string(300, 'x')};
    RandomSource::Seed(61);
    for (int text = 0; text < 20000; ++text)
    {
        std::string bytes;
        const int count = RandomSource::Next() % 12;
        for (int i = 0; i < count; ++i)
            bytes += pieces[static_cast<size_t>(RandomSource::Next()) % pieces.size()];
        check(bytes);
    }
    EXPECT_EQ(0u, differ) << "of " << checked << " sequences";
}
