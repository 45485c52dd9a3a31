/*
 * Checks the word-bank item of a worksheet. Words added come back upper-cased and sorted, and the
 * bank can be neither selected nor regenerated. Its size follows the rows that Draw lays out, and
 * its record saves, reads back unchanged and refuses every truncation. TextMeasure::FixedMetrics
 * sets fixed character metrics for as long as it lives, so the widths in the sizing and drawing
 * tests are exact multiples of 10. Record tests use the SaveRecord and ReadRecord helpers.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "kinds/basic/KindRecordTest.h"
#include "model/FixedMetricsDC.h"
#include "model/TextMeasure.h"
#include "puzzles/WordBank.h"

namespace
{
// Fixed metrics: every character 10 pixels wide, so "Word Bank: " measures 110.
const int kChar = 10;
// The caption's width: "Word Bank: " is 11 characters, and 11 × 10 = 110.
const int kCaption = 110;

// Builds a bank from the words in the order given and returns its list, so callers can compare
// different orders of adding.
std::vector<wxString> Listed(std::vector<const char*> added)
{
    WordBank bank;
    for (const char* word : added)
        bank.AddWord(word);
    return bank.GetWordList();
}
}

TEST(WordBankTest, WordsAreUpperCasedAndSortedWhateverOrderTheyCameIn)
{
    std::vector<const char*> words = {"delta", "Alpha", "charlie"};
    // Sorted first so that next_permutation walks all 6 orders of the three words; each order must
    // give the same list.
    std::sort(words.begin(), words.end());
    const std::vector<wxString> expected = {"ALPHA", "CHARLIE", "DELTA"};
    do
        EXPECT_EQ(expected, Listed(words));
    while (std::next_permutation(words.begin(), words.end()));

    // Words that differ only in case are both kept, and both read "NILE".
    EXPECT_EQ((std::vector<wxString>{"NILE", "NILE", "RHINE"}), Listed({"nile", "rhine", "Nile"}));
    EXPECT_TRUE(Listed({}).empty());
}

TEST(WordBankTest, NeitherSelectableNorRegenerable)
{
    WordBank bank;
    EXPECT_EQ(QT_WORDBANK, bank.GetQuestionType());
    EXPECT_FALSE(bank.GetIsSelectable());
    EXPECT_FALSE(bank.CanRegenerate());
    // A bank that cannot regenerate gives nullptr.
    EXPECT_EQ(nullptr, bank.Regenerate());
}

TEST(WordBankTest, SizeFollowsTheRowsItDraws)
{
    TextMeasure::FixedMetrics fixed(kChar, 16);
    struct Case
    {
        const char* why;
        std::vector<wxString> words;
        int width;
        int height;
    };
    // Words of 30 characters are 300 wide: after the caption (110 + 25) the first ends at 435,
    // the cursor then stands at 450, and a second one would end at 750 (still fits), a third
    // not. The bank reaches down to its last row's text (16 below the row) and is at least as
    // wide as its caption, so nothing it draws lies outside it.
    const wxString thirty(30, 'a');
    // 31 characters measure 310, which is 10 more than a word that still fits as the row's second
    // word.
    const wxString thirtyOne(31, 'b');
    // One word: 110 + 25 + 30 + 15 = 180. In the three-row case, the second row holds the 310-wide
    // word and the 320-wide "c" word (325 + 320 = 645). The "d" word would then end at 980, beyond
    // 750, so it opens a third row. Each added row adds 20 to the height: 10, 30, 50, each plus
    // 16.
    const Case cases[] = {
        {"empty bank", {}, kCaption, 10 + 16},
        {"one word", {"cat"}, kCaption + 25 + 30 + 15, 10 + 16},
        {"second word ending at 750 stays on the row", {thirty, thirty}, 765, 10 + 16},
        {"second word ending beyond 750 opens a row", {thirty, thirtyOne}, 740, 30 + 16},
        {"three rows", {thirty, thirtyOne, thirtyOne + "c", thirtyOne + "d", thirtyOne + "e"}, 740, 50 + 16},
    };
    for (const Case& c : cases)
    {
        WordBank bank;
        for (const wxString& word : c.words)
            bank.AddWord(word);
        bank.CalculateSize();
        EXPECT_EQ(c.width, bank.GetWidth()) << c.why;
        EXPECT_EQ(c.height, bank.GetHeight()) << c.why;
    }
}

TEST(WordBankTest, WrappedRowsStartAtTheLeftEdgeTwentyPixelsApart)
{
    TextMeasure::FixedMetrics fixed(kChar, 16);
    WordBank bank;
    for (const char* word : {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "cc"})
        bank.AddWord(word);
    // Cleared so that only the texts of this Draw call are counted.
    fixed.GetDC().ClearDrawnTexts();
    // With scale 1.0 at (30, 100), the caption stands 10 below the given y, at 110, and the
    // wrapped row 20 lower, at 130.
    bank.Draw(fixed.GetDC(), 1.0, 30, 100);
    const auto& drawn = fixed.GetDC().GetDrawnTexts();
    ASSERT_EQ(4u, drawn.size());
    EXPECT_EQ("Word Bank: ", drawn[0].text);
    EXPECT_EQ(wxPoint(30, 110), wxPoint(drawn[0].x, drawn[0].y));
    EXPECT_EQ(wxFONTWEIGHT_BOLD, drawn[0].font.GetWeight());
    EXPECT_EQ(12, drawn[0].font.GetPointSize());
    // The first word follows the caption after a gap of 25: 30 + 110 + 25 = 165.
    EXPECT_EQ(wxPoint(30 + kCaption + 25, 110), wxPoint(drawn[1].x, drawn[1].y));
    EXPECT_EQ(11, drawn[1].font.GetPointSize());
    EXPECT_EQ(wxFONTWEIGHT_NORMAL, drawn[1].font.GetWeight());
    // The 31-letter word does not fit after the 30-letter one, so it starts the second row back at
    // x 30.
    EXPECT_EQ(wxPoint(30, 130), wxPoint(drawn[2].x, drawn[2].y));
    // "cc" follows the 310-wide word after the same 15-pixel gap used between words on the first
    // row.
    EXPECT_EQ(wxPoint(30 + 310 + 15, 130), wxPoint(drawn[3].x, drawn[3].y));
}

TEST(WordBankTest, RecordReadsBackInItsStoredOrder)
{
    WordBank bank;
    for (const char* word : {"rhine", "danube", "nile"})
        bank.AddWord(word);
    bank.CalculateSize();
    const std::vector<unsigned char> bytes = SaveRecord(bank);
    std::unique_ptr<Question> read = ReadRecord(bytes);
    ASSERT_NE(nullptr, read);
    auto* copy = dynamic_cast<WordBank*>(read.get());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(bank.GetWordList(), copy->GetWordList());
    EXPECT_EQ(bank.GetWidth(), copy->GetWidth());
    EXPECT_EQ(bank.GetHeight(), copy->GetHeight());
    EXPECT_FALSE(copy->GetIsSelectable());
    // Saving the copy again must give the same bytes, so a round trip neither loses nor changes
    // anything.
    EXPECT_EQ(bytes, SaveRecord(*copy));

    // Every proper prefix of the record, from 0 bytes up to one byte short of the whole, must be
    // refused with nullptr rather than read as a shorter bank.
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_EQ(nullptr, ReadRecord({bytes.begin(), bytes.begin() + static_cast<long>(length)}, true))
            << "cut to " << length << " of " << bytes.size();
}

TEST(WordBankTest, ReadWordsAreNeitherSortedNorUpperCasedAgain)
{
    // A hand-made record: the head of a word bank, then three words out of order.
    WordBank empty;
    std::vector<unsigned char> bytes = SaveRecord(empty);
    // The last four bytes of an empty bank's record are its word count. The loop further down
    // shows this when it writes counts there. Here they are cut off and replaced.
    bytes.resize(bytes.size() - 4);
    // The length 19 is passed because the literal holds NUL bytes. It is 4 count bytes, then
    // "zeta", "alpha" and "Mid", each with a closing 0x01 byte: 4 + 5 + 6 + 4 = 19.
    for (unsigned char c : std::string("\x03\x00\x00\x00zeta\x01" "alpha\x01Mid\x01", 19))
        bytes.push_back(c);
    std::unique_ptr<Question> read = ReadRecord(bytes);
    ASSERT_NE(nullptr, read);
    // The words come back in stored order and case, so reading does not sort or upper-case them as
    // AddWord does.
    EXPECT_EQ((std::vector<wxString>{"zeta", "alpha", "Mid"}), static_cast<WordBank*>(read.get())->GetWordList());

    // A count of 0 or less reads no words.
    for (std::int32_t count : {0, -5})
    {
        std::vector<unsigned char> none = SaveRecord(empty);
        none.resize(none.size() - 4);
        for (int i = 0; i < 4; ++i)
            none.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(count) >> (8 * i)));
        std::unique_ptr<Question> back = ReadRecord(none);
        ASSERT_NE(nullptr, back) << count;
        EXPECT_TRUE(static_cast<WordBank*>(back.get())->GetWordList().empty());
    }
}
