// The hidden-message puzzle: its equations spell the message, its rows, its record and its
// drawing.
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationPuzzle.h"
#include "kinds/basic/KindRecordTest.h"
#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "support/RecordingDC.h"
#include "tests/support/TestSupport.h"

namespace
{
const char* const kPreset = "Grade eight is my favorite class!";

// The puzzle with the equations it made, which it holds and frees with itself.
struct Built
{
    // Null entries are skipped, so a puzzle read back from a record, whose GetEquation returns
    // null, gives an empty list while GetNumEquations still counts its key.
    explicit Built(EquationPuzzle* made) : puzzle(made)
    {
        for (int i = 0; i < puzzle->GetNumEquations(); ++i)
            if (Question* equation = puzzle->GetEquation(i))
                equations.push_back(dynamic_cast<Equation*>(equation));
    }
    std::unique_ptr<EquationPuzzle> puzzle;
    std::vector<Equation*> equations;
};

// The flags are read by equation type up to EQUATION_TYPE_COUNT, so a caller must pass at least
// that many; the default six all true allow every type.
Built Make(const wxString& message, int minNum = 1, int maxNum = 26, bool negative = false,
           std::vector<bool> flags = {true, true, true, true, true, true})
{
    EquationPuzzleOptions options = EquationPuzzleOptions().Message(message).Min(minNum).Max(maxNum).Negative(negative);
    for (int g = 0; g < EQUATION_TYPE_COUNT; ++g)
        options.Include(g, flags[g]);
    // Built takes the new puzzle into its unique_ptr, so each test frees it when its Built goes
    // out of scope.
    return Built(new EquationPuzzle(options));
}

// What a student reads after solving every equation: each blank's number is looked up among the
// equations' answers and replaced by the letter that equation solves for.
wxString Solve(const EquationPuzzle& puzzle, const std::vector<Equation*>& equations)
{
    // Maps each equation's answer to the letter it solves for, the reverse of the puzzle's key.
    std::map<int, wxString> letterOf;
    for (const auto& equation : equations)
    {
        // Blanks hold whole numbers, so every answer must have a denominator of 1.
        EXPECT_EQ(1, equation->GetAnswerBottom());
        // emplace reports false on a repeated answer: two letters on one number would make the
        // message unreadable, so the check fails instead.
        EXPECT_TRUE(letterOf.emplace(equation->GetAnswerTop(), equation->GetUnknownSym()).second)
            << "two letters share the answer " << equation->GetAnswerTop();
    }
    wxString read;
    for (wxUniChar c : puzzle.GetMessage())
    {
        // Spaces, digits and punctuation are copied as they stand, since they get no blank.
        if (!EquationPuzzle::IsAlpha(c))
        {
            read += c;
            continue;
        }
        // at() throws if a letter of the message has no key entry, which ends the test rather than
        // reading a wrong letter.
        const int number = puzzle.GetKey().at(static_cast<char>(c.GetValue()));
        // A number no equation answers reads as "?", so a missing equation shows as a mismatch
        // against the message.
        read += letterOf.count(number) ? letterOf[number] : wxString("?");
    }
    return read;
}
}

TEST(EquationPuzzleTest, TheEquationsSpellTheMessageInEveryRangeAndFormat)
{
    // Each case picks a range, a sign option and which of the six formats may be used, one flag
    // per format.
    const struct
    {
        const char* message;
        int minNum, maxNum;
        bool negative;
        std::vector<bool> flags;
    } cases[] = {
        {kPreset, 1, 26, false, {true, true, true, true, true, true}},
        {"abcdefghijklmnopqrstuvwxyz", 1, 26, false, {true, false, false, false, false, false}},
        {"The quick brown fox jumps over the lazy dog", 10, 49, true, {false, true, false, false, false, false}},
        {"Pack my box with five dozen liquor jugs", 50, 99, true, {false, false, true, true, false, false}},
        {"Sphinx of black quartz, judge my vow!", 1, 26, true, {false, false, false, false, true, true}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.message);
        // The seed is reset for every case, so each case's draws do not depend on the cases before
        // it.
        RandomSource::Seed(11);
        Built built = Make(c.message, c.minNum, c.maxNum, c.negative, c.flags);
        const EquationPuzzle& puzzle = *built.puzzle;
        // The stored message is the typed one in lower case, with punctuation and spaces kept.
        EXPECT_EQ(wxString(c.message).Lower(), puzzle.GetMessage());
        // One equation per key entry: the preset has 16 distinct letters (g r a d e i h t s m y f
        // v o c l), so 16 equations.
        ASSERT_EQ(puzzle.GetKey().size(), built.equations.size());
        for (const auto& equation : built.equations)
        {
            // Every equation must use a format the case allows, not be selectable by itself and
            // carry the case's sign and maximum.
            EXPECT_TRUE(puzzle.IsLegitEquationType(equation->GetType()));
            EXPECT_FALSE(equation->GetIsSelectable());
            EXPECT_EQ(c.negative, equation->IsNegative());
            EXPECT_EQ(c.maxNum, equation->GetMaxNum());
        }
        EXPECT_EQ(puzzle.GetMessage(), Solve(puzzle, built.equations));
        // Asking for the index equal to the count returns null.
        EXPECT_EQ(nullptr, built.puzzle->GetEquation(built.puzzle->GetNumEquations()));
    }
}

TEST(EquationPuzzleTest, MessagesWrapIntoRowsOfBlanks)
{
    const struct
    {
        const char* message;
        size_t equations;
        std::vector<wxString> lines;
    } cases[] = {
        {kPreset, 16, {"grade eight ", "is my ", "favorite ", "class!"}},
        {"", 0, {""}},
        {"    ", 0, {""}},
        {"abcdefghijklmnopqrstuvwxyz", 26, {"abcdefghijk", "lmnopqrstuv", "wxyz"}},
        {"  AaA bB 42?  ", 2, {"aaa bb 42?"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.message);
        RandomSource::Seed(3);
        Built built = Make(c.message);
        EXPECT_EQ(c.equations, built.equations.size());
        EXPECT_EQ(c.lines, built.puzzle->GetLines());
        // Each row takes 50 pixels plus 60 for the puzzle, so the preset's four rows give 260 and
        // a single row gives 110.
        EXPECT_EQ(50 * static_cast<int>(c.lines.size()) + 60, built.puzzle->GetHeight());
        EXPECT_EQ(EquationPuzzle::kWidth, built.puzzle->GetWidth());
        EXPECT_FALSE(built.puzzle->GetIsSelectable());
        EXPECT_EQ(QT_EQUATIONPUZZLE, built.puzzle->GetQuestionType());
    }
}

TEST(EquationPuzzleTest, AMessageWithoutLettersDrawsNoRandomNumbers)
{
    // An empty script with Used() counting the draws taken: the puzzle must be built without
    // asking for any random number.
    TestSupport::ScriptedRandom none({});
    Built built = Make("   ");
    EXPECT_EQ(0u, none.Used());
    // A blank message still has one empty row, 50 + 60 = 110.
    EXPECT_EQ(110, built.puzzle->GetHeight());
}

namespace
{
// The puzzle's options as one text: message, range, sign and one bit per format, so a record that
// loses any of them reads back differently.
std::string PuzzleOptions(Question& question)
{
    auto& puzzle = dynamic_cast<EquationPuzzle&>(question);
    std::ostringstream out;
    out << puzzle.GetMessage().ToStdString() << '|' << puzzle.GetMinNum() << ' ' << puzzle.GetMaxNum() << ' '
        << puzzle.IsNegative();
    for (int g = 0; g < 6; ++g)
        out << puzzle.IsLegitEquationType(g);
    return out.str();
}

// release() hands each new puzzle to the shared checks; the second case sets the sign option, the
// 50 to 99 range and formats 1, 3 and 5.
const KindRecordCase kPuzzleCases[] = {
    {"Preset", [] { return Make(kPreset).puzzle.release(); }, &PuzzleOptions, &PuzzleOptions},
    {"NegativeLargeSomeFormats",
     [] { return Make("hello world", 50, 99, true, {false, true, false, true, false, true}).puzzle.release(); },
     &PuzzleOptions, &PuzzleOptions},
};
}

// Runs the shared record checks over both puzzle cases.
INSTANTIATE_TEST_SUITE_P(HiddenMessage, KindRecordTest, ::testing::ValuesIn(kPuzzleCases), KindRecordTest::CaseName);

TEST(EquationPuzzleTest, ARecordKeepsTheKeyButNoEquations)
{
    RandomSource::Seed(5);
    Built built = Make(kPreset);
    std::unique_ptr<Question> read = ReadRecord(SaveRecord(*built.puzzle));
    ASSERT_NE(nullptr, read);
    auto& puzzle = dynamic_cast<EquationPuzzle&>(*read);
    EXPECT_EQ(built.puzzle->GetKey(), puzzle.GetKey());
    // The record keeps 16 key entries, but the puzzle read back holds no equations, which follow
    // it as their own items.
    EXPECT_EQ(16, puzzle.GetNumEquations());
    EXPECT_EQ(nullptr, puzzle.GetEquation(0));
    // The rows are rebuilt from the stored message, four rows giving 4 × 50 + 60 = 260.
    EXPECT_EQ(built.puzzle->GetLines(), puzzle.GetLines());
    EXPECT_EQ(260, puzzle.GetHeight());
}

namespace
{
// A record written field by field after the head of an empty puzzle.
std::vector<unsigned char> Record(const wxString& message, std::vector<int> flags, int maxNum,
                                  std::vector<std::pair<char, int>> key)
{
    // A default puzzle writes the head, so the bytes start as any puzzle record does.
    EquationPuzzle head;
    RecordWriter writer;
    head.SaveBase(writer);
    writer.WriteText(message);
    // The fields after the message: six format flags, the fixed values 0 and 1, the maximum, then
    // the key's count and its entries, each a one-byte letter followed by its answer.
    for (int flag : flags)
        writer.WriteInt32(flag);
    writer.WriteInt32(0);
    writer.WriteInt32(1);
    writer.WriteInt32(maxNum);
    writer.WriteInt32(static_cast<int>(key.size()));
    for (const auto& entry : key)
    {
        writer.WriteBytes(&entry.first, 1);
        writer.WriteInt32(entry.second);
    }
    return writer.GetBytes();
}
}

TEST(EquationPuzzleTest, RecordsThisProgramNeverWritesAreReadAsStored)
{
    // 40 entries cycle down from 'z': i = 0 gives 'z', i = 25 gives 'a', and i = 26 gives 'z'
    // again, so letters repeat and entries outnumber the message's three letters.
    std::vector<std::pair<char, int>> many;
    for (int i = 0; i < 40; ++i)
        many.emplace_back(static_cast<char>('z' - i % 26), i);
    const struct
    {
        const char* why;
        std::vector<unsigned char> bytes;
        int entries;
        bool regenerates;
    } cases[] = {
        {"a puzzle this program writes", Record("ab", {1, 0, 0, 0, 0, 0}, 26, {{'a', 3}, {'b', 4}}), 2, true},
        {"no format to regenerate with", Record("ab", {0, 0, 0, 0, 0, 0}, 26, {{'a', 3}, {'b', 4}}), 2, false},
        {"a key entry for a sign", Record("a!", {1, 0, 0, 0, 0, 0}, 26, {{'a', 3}, {'!', 4}}), 2, true},
        {"a key entry for a capital", Record("aB", {1, 0, 0, 0, 0, 0}, 26, {{'a', 3}, {'B', 4}}), 2, true},
        {"more entries than letters, out of order", Record("abc", {0, 1, 0, 0, 0, 0}, 26, many), 40, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.why);
        std::unique_ptr<Question> read = ReadRecord(c.bytes);
        ASSERT_NE(nullptr, read);
        auto& puzzle = dynamic_cast<EquationPuzzle&>(*read);
        // The count follows the stored entries, 40 in the last case, not the number of distinct
        // letters.
        EXPECT_EQ(c.entries, puzzle.GetNumEquations()) << "one equation follows for every entry";
        // Each record must save back to the same bytes, odd entries included.
        EXPECT_EQ(c.bytes, SaveRecord(puzzle));
        std::unique_ptr<Question> fresh(puzzle.Regenerate());
        // With no format flag set, Regenerate returns null instead of a puzzle.
        EXPECT_EQ(c.regenerates, fresh != nullptr);
    }
}

TEST(EquationPuzzleTest, ARepeatedLetterKeepsItsFirstAnswer)
{
    std::unique_ptr<Question> read = ReadRecord(Record("aa", {1, 0, 0, 0, 0, 0}, 26, {{'a', 3}, {'a', 9}}));
    ASSERT_NE(nullptr, read);
    // Of the two entries for 'a', the first answer, 3, is the one kept.
    EXPECT_EQ(3, dynamic_cast<EquationPuzzle&>(*read).GetKey().at('a'));
}

// A range too narrow for the letters (twelve ratio answers for 26 letters) must still end, with
// every letter's answer its own.
TEST(EquationPuzzleTest, ANarrowRangeFromAFileStillRegeneratesEveryLetter)
{
    std::unique_ptr<Question> read =
        ReadRecord(Record("abcdefghijklmnopqrstuvwxyz", {1, 0, 0, 0, 0, 0}, 1, {}));
    ASSERT_NE(nullptr, read);
    RandomSource::Seed(8);
    // Regenerate returns a new puzzle with its equations, which Built takes over; Solve then
    // checks that all 26 answers are distinct and spell the alphabet.
    Built fresh(dynamic_cast<EquationPuzzle*>(read->Regenerate()));
    ASSERT_EQ(26u, fresh.equations.size());
    EXPECT_EQ(fresh.puzzle->GetMessage(), Solve(*fresh.puzzle, fresh.equations));
}

TEST(EquationPuzzleTest, DrawsBlanksNumbersAndRedLetters)
{
    RandomSource::Seed(21);
    Built built = Make(kPreset);
    EquationPuzzle& puzzle = *built.puzzle;
    puzzle.SetShowAnswer(true);
    // 800 pixels wide fits the 760-wide puzzle drawn at x = 10; the extra 20 in height leaves 10
    // pixels above and below.
    wxBitmap bitmap(800, puzzle.GetHeight() + 20, 24);
    {
        // The memory DC lives in its own block so the bitmap is released from it before
        // ConvertToImage reads it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        puzzle.Draw(dc, 1.0, 10, 10);
    }
    wxImage image = bitmap.ConvertToImage();
    image.SaveFile(TestSupport::LookDir() + "/hidden-message-puzzle.png", wxBITMAP_TYPE_PNG);
    // The first blank of the first row: a black line under a red letter.
    const int row = 10 + 45;
    // The first blank starts at 10 + 35 = 45; its middle at x = 70, 25 pixels below the row top of
    // 55, must be black.
    EXPECT_EQ(0, image.GetRed(10 + 35 + 25, row + 25));
    // Searches the blank's box, x from 55 to 84 and y from 55 to 76, for a strongly red pixel, the
    // answer letter.
    bool red = false;
    for (int y = row; y < row + 22; ++y)
        for (int x = 10 + 35 + 10; x < 10 + 35 + 40; ++x)
            red = red || (image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 60);
    EXPECT_TRUE(red);
    // No blank where the exclamation mark stands: row 4 has five letters and then "!".
    const int last = 10 + 45 + 150 + 25;
    EXPECT_EQ(255, image.GetGreen(10 + 35 + 5 * 60 + 30, last));
}

namespace
{
// Returns the first text mark with exactly this text, or null when none was drawn.
const RecordingDC::Mark* DrawnText(const RecordingDC& dc, const wxString& text)
{
    for (const RecordingDC::Mark& mark : dc.GetMarks())
        if (mark.kind == RecordingDC::Mark::TEXT && mark.text == text)
            return &mark;
    return nullptr;
}
}

// Digits and punctuation are drawn in 16-point bold, and the next character starts where the
// drawn one ends, so "42" reads as printed instead of its digits running into each other.
TEST(EquationPuzzleTest, OtherCharactersAdvanceByTheirDrawnWidth)
{
    RandomSource::Seed(4);
    Built built = Make("a 42!");
    RecordingDC dc;
    dc.SetFont(PageFont::Sans(12));
    built.puzzle->Draw(dc, 1.0, 0, 0);
    const RecordingDC::Mark* four = DrawnText(dc, "4");
    const RecordingDC::Mark* two = DrawnText(dc, "2");
    const RecordingDC::Mark* bang = DrawnText(dc, "!");
    ASSERT_TRUE(four && two && bang);
    // The letter's blank takes 60 pixels from x = 35 and the space 30, so the "4" starts at 125.
    EXPECT_EQ(35 + 60 + 30, four->box.x);
    EXPECT_EQ(four->box.x + four->box.width, two->box.x);
    EXPECT_EQ(two->box.x + two->box.width, bang->box.x);
}

// However the message mixes letters, digits, punctuation and blanks, its rows stay within the
// puzzle's 760 pixels and its height.
TEST(EquationPuzzleTest, RowsStayWithinThePuzzle)
{
    const wxString messages[] = {kPreset, "abcdefghijklmnopqrstuvwxyz", "x 1234567890 1234567890 1234567890 1234567890",
                                 "Meet at 10:45 -- WWW@@@%%%###&&&!!!??? -- bring 2 pencils, 1 eraser & 3 rulers!!!",
                                 "a1b2c3d4e5f6g7h8i9j0k1l2m3n4o5p6q7r8s9t0u1v2w3x4y5z6"};
    for (const wxString& message : messages)
    {
        RandomSource::Seed(8);
        // The widest range with the sign option makes the longest numbers under the blanks.
        Built built = Make(message, 50, 99, true);
        EquationPuzzle& puzzle = *built.puzzle;
        puzzle.SetShowAnswer(true);
        RecordingDC dc;
        dc.SetFont(PageFont::Sans(12));
        puzzle.Draw(dc, 1.0, 25, 40);
        // Outside lists the marks drawn beyond the puzzle's box; an empty text means every mark
        // stayed inside.
        EXPECT_EQ("", RecordingDC::Outside(dc.GetMarks(), wxRect(25, 40, puzzle.GetWidth(), puzzle.GetHeight())))
            << message;
    }
}
