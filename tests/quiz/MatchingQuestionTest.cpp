/*
 * Tests MatchingQuestion: how it shuffles its answer column and gives each clue the letter of its
 * answer, how it lays out and draws its rows, how it picks a row spacing that keeps the question
 * within 900 pixels, and how it writes and reads its records, malformed ones included. Random
 * draws are scripted or seeded before each question is built, because the column order comes from
 * those draws at construction and again at Regenerate. Text measurement is fixed wherever
 * positions are checked by number. The shared KindRecordTest suite also runs over three questions
 * built here.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "kinds/basic/KindRecordTest.h"
#include "model/FixedMetricsDC.h"
#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/RecordWriter.h"
#include "model/TextFormatCode.h"
#include "model/TextMeasure.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/QuizTestSupport.h"
#include "support/RecordingDC.h"
#include "support/TestSupport.h"

namespace
{
using Pairs = MatchingQuestion::Pairs;

// Returns a raw pointer that the caller takes ownership of. The tests wrap it in a unique_ptr.
MatchingQuestion* Make(Pairs pairs, const wxString& text = "Match each word.", const wxString& description = "Words")
{
    return new MatchingQuestion(TextQuestionFields().Text(text).Description(description), pairs);
}

Pairs Capitals()
{
    // The clues come out in byte order France, Italy, Norway, Spain. That is the starting column
    // order the shuffle tests trace.
    return {{"France", "Paris"}, {"Italy", "Rome"}, {"Spain", "Madrid"}, {"Norway", "Oslo"}};
}

// A question is sound when its column holds every answer once and every clue's letter names the
// first column position of its answer.
std::string Soundness(MatchingQuestion& q)
{
    // Both lists are sorted before they are compared. The column must therefore hold the same
    // answers with the same repeats, in any order.
    std::vector<wxString> answers;
    for (const auto& pair : q.GetPairs())
        answers.push_back(pair.second);
    std::vector<wxString> column = q.GetAnswerColumn();
    std::sort(answers.begin(), answers.end());
    std::sort(column.begin(), column.end());
    if (answers != column)
        return "the column does not hold the answers";
    // std::find stops at the first match. Two clues with equal answers therefore both expect that
    // first position's letter.
    for (const auto& pair : q.GetPairs())
    {
        const auto& shown = q.GetAnswerColumn();
        const size_t at = std::find(shown.begin(), shown.end(), pair.second) - shown.begin();
        if (q.GetLetter(pair.first) != MatchingQuestion::PositionLetter(at))
            return "wrong letter for " + pair.first.ToStdString();
    }
    return "sound";
}

// What a regenerate keeps: the instructions, the description and the pairs.
std::string Options(Question& question)
{
    auto& q = dynamic_cast<MatchingQuestion&>(question);
    // The soundness verdict is part of the string, so a question with a broken column or broken
    // letters differs even when its texts and pairs match.
    wxString out = q.GetMainText() + "|" + q.GetDescription() + "|" + Soundness(q);
    for (const auto& pair : q.GetPairs())
        out += "|" + pair.first + "=" + pair.second;
    return out.ToStdString();
}

// Each case gives a name, a factory and two summary functions. In OnePair the "\x02" and "b"
// literals are split so the hex escape ends at 02 instead of taking in the b. That case also has
// an empty description, and NoPairs has an empty column.
const KindRecordCase kMatchingCases[] = {
    {"FourPairs", [] { return Make(Capitals()); }, &Options, &Options},
    {"OnePair", [] { return Make({{"cat", "meow"}}, "\x02" "bMatching.\x02" "/b  ", ""); }, &Options, &Options},
    {"NoPairs", [] { return Make({}); }, &Options, &Options},
};

std::unique_ptr<MatchingQuestion> Regenerated(MatchingQuestion& q)
{
    // dynamic_cast gives null if Regenerate returns another kind of question, and the tests assert
    // against that. The unique_ptr takes ownership either way.
    return std::unique_ptr<MatchingQuestion>(dynamic_cast<MatchingQuestion*>(q.Regenerate()));
}

// A kind-20 record written by hand from its head on.
std::vector<unsigned char> HandMadeRecord(std::int32_t count, std::int32_t spacing, std::vector<wxString> texts)
{
    // A default question's SaveBase writes the record head. After it come count, spacing and the
    // texts. The cases lay the texts out as two leading texts, then count clue-answer pairs, count
    // clue-letter entries and finally the column.
    MatchingQuestion empty;
    RecordWriter writer;
    empty.SaveBase(writer);
    writer.WriteInt32(count);
    writer.WriteInt32(spacing);
    for (const wxString& text : texts)
        writer.WriteText(text);
    return writer.GetBytes();
}
}

// Runs every KindRecordTest test once per entry of kMatchingCases, each named by
// KindRecordTest::CaseName.
INSTANTIATE_TEST_SUITE_P(Matching, KindRecordTest, ::testing::ValuesIn(kMatchingCases), KindRecordTest::CaseName);

TEST(MatchingQuestion, RowsFollowTheByteOrderOfTheClues)
{
    // Fixes text measurement so that the x positions checked below are exact.
    TextMeasure::FixedMetrics fixed(10, 16);
    // These draws fit j = draw mod (i + 1): 1 mod 2 = 1 and 2 mod 3 = 2, so each entry stays in
    // place.
    TestSupport::ScriptedRandom draws({1, 2});   // no swaps
    std::unique_ptr<MatchingQuestion> q(Make({{"apple", "red"}, {"Zebra", "stripes"}, {"mango", "yellow"}}));
    q->SetShowAnswer(true);
    FixedMetricsDC dc(10, 16);
    q->Draw(dc, 1.0, 0, 0);
    std::vector<wxString> clues, letters, labels, entries;
    // Texts are sorted by x into letters (55), clues (105), labels (455) and column entries (485).
    // Capital Z (byte 90) sorts before lower-case a (97), so Zebra leads.
    for (const auto& t : dc.GetDrawnTexts())
    {
        if (t.y == 0)
            continue;   // the number and the instructions, a character at a time
        if (t.x == 105)
            clues.push_back(t.text);
        else if (t.x == 55)
        {
            letters.push_back(t.text);
            // Letters are drawn only while answers are shown, and in red.
            EXPECT_EQ(wxColour(255, 0, 0), t.colour);
        }
        else if (t.x == 455)
            labels.push_back(t.text);
        else if (t.x == 485)
            entries.push_back(t.text);
    }
    // The column is unshuffled, so each row's own answer sits beside it and the letters run a, b,
    // c.
    EXPECT_EQ((std::vector<wxString>{"Zebra", "apple", "mango"}), clues);
    EXPECT_EQ((std::vector<wxString>{"a)", "b)", "c)"}), labels);
    EXPECT_EQ((std::vector<wxString>{"stripes", "red", "yellow"}), entries);
    EXPECT_EQ((std::vector<wxString>{"a", "b", "c"}), letters);
}

TEST(MatchingQuestion, ShuffledColumnAndItsLetters)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    // Clue order France, Italy, Norway, Spain; i=1 swaps with 0, i=2 with 0, i=3 with 1.
    TestSupport::ScriptedRandom draws({0, 3, 5});
    std::unique_ptr<MatchingQuestion> q(Make(Capitals()));
    // Traced from [Paris, Rome, Oslo, Madrid]: i=1 gives [Rome, Paris, Oslo, Madrid], i=2 gives
    // [Oslo, Paris, Rome, Madrid], and i=3 gives this. The swaps in the comment fit j = draw mod
    // (i + 1), since 3 mod 3 = 0 and 5 mod 4 = 1.
    EXPECT_EQ((std::vector<wxString>{"Oslo", "Madrid", "Rome", "Paris"}), q->GetAnswerColumn());
    // Each letter is the index of the clue's answer in the column: Paris at 3 gives d.
    EXPECT_EQ("d", q->GetLetter("France"));
    EXPECT_EQ("c", q->GetLetter("Italy"));
    EXPECT_EQ("a", q->GetLetter("Norway"));
    EXPECT_EQ("b", q->GetLetter("Spain"));
}

TEST(MatchingQuestion, EqualAnswersBothTakeTheFirstPositionsLetter)
{
    // Draws 1 and 2 leave [same, same, other] in place. "same" first sits at 0, so both its clues
    // get a, and "other" sits at 2, so it gets c.
    TestSupport::ScriptedRandom draws({1, 2});
    std::unique_ptr<MatchingQuestion> q(Make({{"one", "same"}, {"two", "other"}, {"three", "same"}}));
    // Clue order one, three, two; the column keeps that order.
    EXPECT_EQ("a", q->GetLetter("one"));
    EXPECT_EQ("a", q->GetLetter("three"));
    EXPECT_EQ("c", q->GetLetter("two"));
}

TEST(MatchingQuestion, HeightAndSpacingFitWithin900Pixels)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    struct Case
    {
        const char* name;
        int pairs;
        int expectedSpacing;
    };
    // Instructions measure 20 and every one-line row 20: height = 20 + 20n + s(n + 1) + 15.
    const Case cases[] = {
        {"no pairs", 0, 10},
        {"twenty pairs", 20, 10},
        {"forty pairs just fit with 1", 40, 1},    // 835 + 41 = 876
        {"forty-three pairs need 0", 43, 0},       // 895
        // A negative spacing would draw the rows over one another: the question grows instead.
        {"fifty pairs take 1035 pixels at 0", 50, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Pairs pairs;
        for (int i = 0; i < c.pairs; ++i)
            pairs[wxString::Format("c%02d", i)] = wxString::Format("a%02d", i);
        RandomSource::Seed(3);
        std::unique_ptr<MatchingQuestion> q(Make(pairs));
        EXPECT_EQ(c.expectedSpacing, q->GetSpacing());
        // Checked by hand: twenty pairs at 10 give 645 and no pairs give 45. Forty pairs at
        // spacing 2 would be 917, and forty-three at 1 would be 939.
        EXPECT_EQ(20 + 20 * c.pairs + c.expectedSpacing * (c.pairs + 1) + 15, q->GetHeight());
        // The 900 bound is checked only when the spacing is above 0, because at 0 the question may
        // grow past it, as fifty pairs do at 1035.
        if (c.expectedSpacing > 0)
            EXPECT_LE(q->GetHeight(), 900);
        if (c.expectedSpacing < 10)
            EXPECT_GT(q->GetHeight() + c.pairs + 1, 900) << "the largest spacing that fits is taken";
        // The spacing is stored and read back as it is, with the height.
        std::unique_ptr<Question> copy = ReadRecord(SaveRecord(*q));
        ASSERT_NE(nullptr, copy);
        EXPECT_EQ(c.expectedSpacing, dynamic_cast<MatchingQuestion&>(*copy).GetSpacing());
        EXPECT_EQ(q->GetHeight(), copy->GetHeight());
    }
}

// Twenty pairs of 100 characters under 250 characters of instructions, as much as the dialog
// takes: drawn with the real fonts, no row reaches into the next one or above its own place,
// everything stays in the question's box, and the question grows instead of overlapping.
TEST(MatchingQuestion, RowsAtTheDialogsLimitsNeverOverlap)
{
    const wxString words = "Which of these words belongs with the clue on the other side of the page? ";
    wxString instructions;
    // Repeats the sentence until it reaches at least 250 characters; Left(250) below then cuts it
    // to exactly 250.
    while (instructions.length() < 250)
        instructions += words;
    Pairs pairs;
    for (int k = 0; k < 20; ++k)
    {
        // The "%02d " prefixes sort in numeric order, so rows are drawn 00 to 19 and the loop
        // below can find each row by the next prefix.
        wxString clue = wxString::Format("%02d ", k), answer = wxString::Format("%02d ", k);
        while (clue.length() < 100)
            clue += "photosynthesis of the Mississippi ";
        while (answer.length() < 100)
            answer += "temperature reorganisation ";
        pairs[clue.Left(100)] = answer.Left(100);
    }
    RandomSource::Seed(5);
    std::unique_ptr<MatchingQuestion> q(Make(pairs, instructions.Left(250)));
    EXPECT_GE(q->GetSpacing(), 0);
    q->SetShowAnswer(true);
    q->SetQuestionNumber(12);
    RecordingDC dc;
    // The real font makes wrapping follow actual glyph widths rather than fixed metrics.
    dc.SetFont(PageFont::Sans(12));
    q->Draw(dc, 1.0, 25, 40);
    // Outside lists the marks lying beyond the question's box at its origin 25, 40; an empty
    // string means none do.
    const wxString outside = RecordingDC::Outside(dc.GetMarks(), wxRect(25, 40, q->GetWidth(), q->GetHeight()));
    EXPECT_TRUE(outside.empty()) << outside;
    // Each row's clue begins with its two digits; a row's first line lies below the last line of
    // the row before it (or of the instructions).
    int lastBottom = 0;
    int row = -1;
    for (const RecordingDC::Mark& mark : dc.GetMarks())
    {
        if (mark.kind != RecordingDC::Mark::TEXT)
            continue;
        // Wrapped clue lines share this x but begin with words, not the next prefix, so only a
        // row's first line advances the row count.
        const bool clue = mark.box.x == 25 + 105;
        if (clue && mark.text.StartsWith(wxString::Format("%02d ", row + 1)))
        {
            ++row;
            EXPECT_GT(mark.box.y, lastBottom) << "row " << row << " overlaps the one above";
        }
        // The instructions, the clues and the answer column.
        if (clue || mark.box.x == 25 + 35 || mark.box.x == 25 + 485)
            lastBottom = std::max(lastBottom, mark.box.GetBottom());
    }
    // 19 means all twenty rows were found, in order.
    EXPECT_EQ(19, row);
}

TEST(MatchingQuestion, HiddenAnswersDrawTheBlanksWithoutLetters)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    std::unique_ptr<MatchingQuestion> q(Make(Capitals()));
    q->SetQuestionNumber(4);
    // The height is taken before the answers are shown, so the final check proves that showing
    // them leaves the layout's height unchanged.
    const int height = q->GetHeight();
    FixedMetricsDC dc(10, 16);
    q->Draw(dc, 1.0, 0, 0);
    EXPECT_EQ("4)", dc.GetDrawnTexts().front().text);
    for (const auto& t : dc.GetDrawnTexts())
        if (t.y != 0)
            EXPECT_NE(55, t.x) << "a letter is drawn while answers are hidden: " << t.text;
    q->SetShowAnswer(true);
    EXPECT_EQ(height, q->GetHeight());
}

TEST(MatchingQuestion, RegenerateDrawsANewOrderAndKeepsTheRest)
{
    // Construction uses the first three draws: 1 mod 2, 2 mod 3 and 3 mod 4 swap nothing.
    // Regenerate's three zeros swap each new position with the first, giving Rome Paris Oslo
    // Madrid, then Oslo Paris Rome Madrid, then Madrid Paris Rome Oslo.
    TestSupport::ScriptedRandom draws({1, 2, 3, 0, 0, 0});
    std::unique_ptr<MatchingQuestion> q(Make(Capitals(), "Match.", "Capitals"));
    std::unique_ptr<MatchingQuestion> fresh = Regenerated(*q);
    ASSERT_NE(nullptr, fresh);
    // The original keeps its column; only the new question is reshuffled.
    EXPECT_EQ((std::vector<wxString>{"Paris", "Rome", "Oslo", "Madrid"}), q->GetAnswerColumn());
    EXPECT_EQ((std::vector<wxString>{"Madrid", "Paris", "Rome", "Oslo"}), fresh->GetAnswerColumn());
    EXPECT_EQ("sound", Soundness(*fresh));
    EXPECT_EQ(q->GetPairs(), fresh->GetPairs());
    EXPECT_EQ("Match.", fresh->GetMainText());
    EXPECT_EQ("Capitals", fresh->GetDescription());
}

TEST(MatchingQuestion, OddRecordsReadSafelyAndWriteBackARecordThatReadsTheSame)
{
    struct Case
    {
        const char* name;
        std::int32_t count;
        std::vector<wxString> texts;
        std::vector<wxString> expectedColumn;
        std::vector<std::pair<wxString, wxString>> expectedLetters;
    };
    // The first case's letters name z, which has no pair, and omit y, so y reads an empty letter.
    // In the second case only the first x survives in both pairs and letters, leaving a column of
    // just "1".
    const Case cases[] = {
        {"a clue missing from the letters", 2,
         {"Q", "D", "x", "1", "y", "2", "x", "b", "z", "a", "2", "1"},
         {"2", "1"},
         {{"x", "b"}, {"y", ""}}},
        {"a repeated clue keeps its first pair", 2,
         {"Q", "D", "x", "1", "x", "2", "x", "a", "x", "b", "1", "2"},
         {"1"},
         {{"x", "a"}}},
        {"a count below zero reads no pairs", -5, {"Q", "D"}, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Question> read = ReadRecord(HandMadeRecord(c.count, 7, c.texts));
        ASSERT_NE(nullptr, read);
        auto& q = dynamic_cast<MatchingQuestion&>(*read);
        EXPECT_EQ(c.expectedColumn, q.GetAnswerColumn());
        for (const auto& letter : c.expectedLetters)
            EXPECT_EQ(letter.second, q.GetLetter(letter.first)) << letter.first;
        // Drawing checks that the odd state can be drawn. The record written afterwards must save
        // back to the same bytes, though it need not equal the hand-made one.
        FixedMetricsDC dc(10, 16);
        q.SetShowAnswer(true);
        q.Draw(dc, 1.0, 0, 0);
        const std::vector<unsigned char> written = SaveRecord(q);
        std::unique_ptr<Question> again = ReadRecord(written);
        ASSERT_NE(nullptr, again);
        EXPECT_EQ(written, SaveRecord(*again));
    }
}

// Two clues that differ only after a NUL are two clues: both are saved whole, so the record
// written back reads the same.
TEST(MatchingQuestion, CluesThatDifferOnlyAfterANulStayTwoClues)
{
    std::vector<unsigned char> record = HandMadeRecord(2, 10, {"Q", "D"});
    // The explicit length keeps the embedded NULs, which would otherwise end the string. "\0a" is
    // a NUL followed by a, since a is not an octal digit. The byte counts 4+2+4+2 for pairs, the
    // same for letters, and 4 for the column add to 28.
    const std::string pairsLettersColumn("x\0a\x01" "1\x01" "x\0b\x01" "2\x01"
                                         "x\0a\x01" "a\x01" "x\0b\x01" "b\x01"
                                         "1\x01" "2\x01", 28);
    record.insert(record.end(), pairsLettersColumn.begin(), pairsLettersColumn.end());
    std::unique_ptr<Question> read = ReadRecord(record);
    ASSERT_NE(nullptr, read);
    auto& q = dynamic_cast<MatchingQuestion&>(*read);
    ASSERT_EQ(2u, q.GetPairs().size());
    // Giving wxString a length of 3 keeps the NUL, so the key matches the stored clue.
    EXPECT_EQ("1", q.GetPairs().at(wxString("x\0a", 3)));
    EXPECT_EQ("2", q.GetPairs().at(wxString("x\0b", 3)));
    const std::vector<unsigned char> written = SaveRecord(q);
    // The record written back matches the hand-made one byte for byte.
    EXPECT_EQ(record, written);
    std::unique_ptr<Question> again = ReadRecord(written);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(written, SaveRecord(*again));
}

TEST(MatchingQuestion, HugeCountInAShortRecordIsRefused)
{
    // 0x7FFFFFFF is the largest int32, and four texts cannot hold that many pairs, so reading
    // returns null.
    EXPECT_EQ(nullptr, ReadRecord(HandMadeRecord(0x7FFFFFFF, 10, {"Q", "D", "x", "1"})));
}

TEST(MatchingQuestionLook, QuestionWithAndWithoutItsAnswers)
{
    Pairs pairs = Capitals();
    // A long clue and answer make the rows wrap in the images.
    pairs["The country in which the city of Granada and the Alhambra palace can be found"] =
        "A capital city on the river Vltava with a famous old bridge";
    RandomSource::Seed(11);
    std::unique_ptr<MatchingQuestion> q(
        Make(pairs, TextFormatCode::Bold("Matching.") + "  Write the letter of each capital on the line.", "Capitals"));
    q->SetQuestionNumber(5);
    const wxImage hidden = QuizTestSupport::DrawQuestion(*q, 820, q->GetHeight() + 40, 20, 20);
    q->SetShowAnswer(true);
    const wxImage shown = QuizTestSupport::DrawQuestion(*q, 820, q->GetHeight() + 40, 20, 20);
    ASSERT_TRUE(hidden.SaveFile(TestSupport::LookDir() + "/matching_hidden.png", wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(shown.SaveFile(TestSupport::LookDir() + "/matching_shown.png", wxBITMAP_TYPE_PNG));
    // RowsWith gives -1 as first when no row has a red pixel.
    EXPECT_EQ(-1, QuizTestSupport::RowsWith(hidden, &QuizTestSupport::IsRed).first)
        << "nothing is red while answers are hidden";
    EXPECT_NE(-1, QuizTestSupport::RowsWith(shown, &QuizTestSupport::IsRed).first);
}
