#include "puzzles/WordRows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
std::vector<wxString> WordsOf(const WordRows& rows)
{
    std::vector<wxString> words;
    for (size_t i = 0; i < rows.Size(); ++i)
        words.push_back(rows.Word(i));
    return words;
}

wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}
}

// A word is listed once, letter case ignored as the toolkit's lower-casing ignores it; the rows
// keep each word and its second text as given, in the order added.
TEST(WordRowsTest, AWordIsTakenOnceLetterCaseIgnored)
{
    struct Case
    {
        wxString first;
        wxString second;
        bool bothTaken;
    };
    const Case cases[] = {
        {"cat", "cat", false},
        {"cat", "CAT", false},
        {"Cat", "cAt", false},
        {"cat", "cats", true},
        {"cats", "cat", true},
        // Beyond ASCII the toolkit's lower-casing decides, which depends on the locale.
        {U("caf\xC3\xA9"), U("CAF\xC3\x89"), U("caf\xC3\xA9") != U("CAF\xC3\x89").Lower()},
        {U("\xC3\xA9t\xC3\xA9"), "ete", true},
        {"", "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE((c.first + " / " + c.second).utf8_string());
        WordRows rows;
        EXPECT_TRUE(rows.AddIfNew(c.first, "one"));
        EXPECT_EQ(c.bothTaken, rows.AddIfNew(c.second, "two"));
        EXPECT_EQ(c.bothTaken ? 2u : 1u, rows.Size());
        EXPECT_EQ(c.first, rows.Word(0));
        EXPECT_EQ("one", rows.Second(0));
        EXPECT_TRUE(rows.Contains(c.second));
        EXPECT_TRUE(rows.Contains(c.first.Upper()));
    }
}

// Many words, as a long file gives them: the table grows as rows come, a row taken out is no
// longer found and may come again, and rows added without a look-up are found afterwards.
TEST(WordRowsTest, TheLookUpFollowsTheRowsThroughGrowthRemovalAndSwap)
{
    WordRows rows;
    std::vector<wxString> expected;
    for (int i = 0; i < 1500; ++i)
    {
        const wxString word = wxString::Format("w%d", i);
        ASSERT_TRUE(rows.AddIfNew(word, wxString::Format("clue %d", i)));
        ASSERT_FALSE(rows.AddIfNew(word.Upper(), "again")) << i;
        expected.push_back(word);
    }
    EXPECT_EQ(expected, WordsOf(rows));
    EXPECT_EQ("clue 1499", rows.Second(1499));

    rows.Erase(10);
    expected.erase(expected.begin() + 10);
    EXPECT_FALSE(rows.Contains("w10"));
    EXPECT_TRUE(rows.Contains("W11"));
    EXPECT_EQ(expected, WordsOf(rows));
    EXPECT_TRUE(rows.AddIfNew("w10", "back"));
    EXPECT_EQ("w10", rows.Word(rows.Size() - 1));

    // Rows added as they stand (a database lists a word as often as its lines do).
    WordRows other;
    other.Add("moon", "a");
    other.Add("MOON", "b");
    EXPECT_TRUE(other.Contains("Moon"));
    other.Add("sun", "c");
    EXPECT_TRUE(other.Contains("sun"));
    EXPECT_FALSE(other.AddIfNew("Sun", "d"));

    rows.Swap(other);
    EXPECT_EQ((std::vector<wxString>{"moon", "MOON", "sun"}), WordsOf(rows));
    EXPECT_FALSE(rows.Contains("w1"));
    EXPECT_TRUE(other.Contains("w1"));
    rows.Clear();
    EXPECT_TRUE(rows.Empty());
    EXPECT_FALSE(rows.Contains("moon"));
}
