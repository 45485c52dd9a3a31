/*
 * Tests the mixed-number question kind. It checks generation in all five exercises and three
 * ranges against arithmetic rules, hand-worked answers, one scripted random draw, the shared
 * record suite, records that yield no answer, the edit dialog and the drawn answer key. Stored
 * builds a question as a file would hold it: a default question's base record, eight int fields,
 * then a read back through the kind factory. This lets a test fix exact numbers with no random
 * draws. The wxExpectModal specialisation fills the edit dialog's two text fields, so
 * wxTEST_DIALOG can drive each edit path without a user.
 */
#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <array>
#include <climits>
#include <numeric>

#include "kinds/basic/KindRecordTest.h"
#include "kinds/basic/MixedNumberEditDialog.h"
#include "kinds/basic/MixedNumbers.h"
#include "kinds/basic/PressedOk.h"
#include "model/KindFactory.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TextMeasure.h"
#include "support/ExpectTextEntry.h"
#include "support/DrawingCheck.h"
#include "support/TestSupport.h"

// Called by wxTEST_DIALOG when the edit dialog opens modally. It writes both strings into the two
// text fields with ChangeValue, which fires no text events, and then ends the dialog.
template <>
class wxExpectModal<MixedNumberEditDialog> : public wxExpectModalBase<MixedNumberEditDialog>
{
public:
    wxExpectModal(const wxString& first, const wxString& second, int answer = wxID_OK)
        : first(first), second(second), answer(answer)
    {
    }

protected:
    int OnInvoked(MixedNumberEditDialog* dialog) const override
    {
        wxStaticCast(dialog->FindWindow(MixedNumberEditDialog::kFirstId), wxTextCtrl)->ChangeValue(first);
        wxStaticCast(dialog->FindWindow(MixedNumberEditDialog::kSecondId), wxTextCtrl)->ChangeValue(second);
        // OK is sent through PressedOk instead of being returned directly. Any other id, such as
        // wxID_CANCEL, becomes the modal result unchanged.
        return answer == wxID_OK ? PressedOk(dialog) : answer;
    }

private:
    wxString first, second;
    int answer;
};

namespace
{
// Like ReadRecord but with no check for bytes left over, and it hands back a raw pointer the
// caller must own. The result is null when the leading kind id cannot be read or the factory
// refuses the rest.
Question* ReadBack(const std::vector<unsigned char>& bytes)
{
    RecordReader reader(bytes);
    std::int32_t type = 0;
    if (!reader.ReadInt32(type))
        return nullptr;
    return KindFactory::Read(reader, type);
}

// A question with the given numbers, as a file would hold it.
std::unique_ptr<MixedNumbers> Stored(int exercise, int whole, int top, int bottom, int top2 = 0, int bottom2 = 0)
{
    // The default question supplies only the base part of the record. The fields written next are
    // the kind's own part: exercise, min 1, max 9, whole, then the first and second fraction.
    MixedNumbers q;
    RecordWriter writer;
    q.SaveBase(writer);
    for (int v : {exercise, 1, 9, whole, top, bottom, top2, bottom2})
        writer.WriteInt32(v);
    // The cast assumes the factory made a MixedNumbers from this record. A refused record comes
    // back as null.
    return std::unique_ptr<MixedNumbers>(static_cast<MixedNumbers*>(ReadBack(writer.GetBytes())));
}

// Min and max pairs that the generation test runs each exercise through.
const int kRanges[][2] = {{1, 9}, {10, 49}, {50, 99}};
}

TEST(MixedNumbersTest, GeneratedQuestionsHaveRightAnswers)
{
    // What is generated does not depend on how texts measure; fixed metrics spare the fonts.
    TextMeasure::FixedMetrics fixed(10, 16);
    // A fixed seed makes the 3000 generated questions the same on every run, so a failure can be
    // repeated.
    RandomSource::Seed(424242);
    for (int exercise = 0; exercise <= 4; ++exercise)
        for (const auto& range : kRanges)
            for (int n = 0; n < 200; ++n)
            {
                const int min = range[0], max = range[1];
                MixedNumbers q(MixedNumbersOptions().Exercise(exercise).Min(min).Max(max));
                SCOPED_TRACE(testing::Message() << "exercise " << exercise << " range " << min << "-" << max);
                const int top = q.GetTopNumber(), bottom = q.GetBottomNumber();
                ASSERT_GE(top, 1);
                // In exercise 1 the given fraction is improper, so its top is only required to be
                // positive. Every other exercise gives a proper fraction.
                ASSERT_LT(top, exercise == 1 ? INT_MAX : bottom);
                switch (exercise)
                {
                case 0:
                    ASSERT_GE(q.GetWhole(), min);
                    ASSERT_LT(q.GetWhole(), max);
                    ASSERT_LE(bottom, max);
                    // whole + top/bottom == answer, in lowest terms.
                    ASSERT_EQ((static_cast<long long>(q.GetWhole()) * bottom + top) * q.GetAnswer().bottom,
                              q.GetAnswer().top * bottom);
                    // Besides the value, the answer must be fully reduced. For example, 3 2/4 must
                    // give 7/2 and not 14/4.
                    ASSERT_EQ(1, std::gcd(q.GetAnswer().top, q.GetAnswer().bottom));
                    break;
                case 1:
                    ASSERT_GT(top, bottom);
                    ASSERT_NE(0, top % bottom);  // never a whole number
                    ASSERT_EQ(top / bottom, q.GetAnswer().whole);
                    // The remainder over the bottom must equal the answer's fraction. For 7/3: 7 /
                    // 3 = 2 and 7 % 3 = 1, so the answer's fraction is 1/3, and 1 * 3 == 1 * 3.
                    // The product is taken in long long so that large draws cannot overflow.
                    ASSERT_EQ(static_cast<long long>(top % bottom) * q.GetAnswer().bottom, q.GetAnswer().top * bottom);
                    ASSERT_EQ(1, std::gcd(q.GetAnswer().top, q.GetAnswer().bottom));
                    break;
                case 2:
                    ASSERT_EQ(static_cast<long long>(top) * q.GetAnswer().bottom, q.GetAnswer().top * bottom);
                    ASSERT_EQ(1, std::gcd(q.GetAnswer().top, q.GetAnswer().bottom));
                    break;
                case 3:
                case 4:
                {
                    ASSERT_GE(q.GetTopNumber2(), 1);
                    if (exercise == 3)
                    {
                        // Both over the least common denominator, each still worth what it was.
                        const MixedNumbers::Answer answer = q.GetAnswer();
                        // The common denominator is taken in long long, because the product of two
                        // bottoms near the range's top could pass int.
                        const long long common = std::lcm(static_cast<long long>(bottom), q.GetBottomNumber2());
                        ASSERT_EQ(common, answer.bottom);
                        ASSERT_EQ(common, answer.bottom2);
                        ASSERT_EQ(static_cast<long long>(top) * common, answer.top * bottom);
                        ASSERT_EQ(static_cast<long long>(q.GetTopNumber2()) * common,
                                  answer.top2 * q.GetBottomNumber2());
                    }
                    ASSERT_LT(q.GetTopNumber2(), q.GetBottomNumber2());
                    const double a = static_cast<double>(top) / bottom;
                    const double b = static_cast<double>(q.GetTopNumber2()) / q.GetBottomNumber2();
                    if (exercise == 4)
                        ASSERT_EQ(wxString(a > b ? ">" : a < b ? "<" : "="), q.CompareAnswer());
                    break;
                }
                }
            }
}

TEST(MixedNumbersTest, WorkedAnswers)
{
    // The record fixes the question at 3 2/4 = 14/4. Reduced by 2, that is 7/2.
    auto mixed = Stored(0, 3, 2, 4);
    EXPECT_EQ(7, mixed->GetAnswer().top);
    EXPECT_EQ(2, mixed->GetAnswer().bottom);

    // 7/3 is 2 whole with remainder 1, so the answer is 2 1/3.
    auto improper = Stored(1, 0, 7, 3);
    EXPECT_EQ(2, improper->GetAnswer().whole);
    EXPECT_EQ(1, improper->GetAnswer().top);
    EXPECT_EQ(3, improper->GetAnswer().bottom);

    // gcd(12, 18) = 6, so 12/18 reduces to 2/3.
    auto reduced = Stored(2, 0, 12, 18);
    EXPECT_EQ(2, reduced->GetAnswer().top);
    EXPECT_EQ(3, reduced->GetAnswer().bottom);

    // 1/4 and 1/6 over 12, not over the product 24.
    const MixedNumbers::Answer common = Stored(3, 0, 1, 4, 1, 6)->GetAnswer();
    EXPECT_EQ(3, common.top);
    EXPECT_EQ(12, common.bottom);
    EXPECT_EQ(2, common.top2);
    EXPECT_EQ(12, common.bottom2);

    // 1/3 < 1/2; 2/6 and 1/3 are the same value; 3/4 > 1/2.
    EXPECT_EQ("<", Stored(4, 0, 1, 3, 1, 2)->CompareAnswer());
    EXPECT_EQ("=", Stored(4, 0, 2, 6, 1, 3)->CompareAnswer());
    EXPECT_EQ(">", Stored(4, 0, 3, 4, 1, 2)->CompareAnswer());
}

TEST(MixedNumbersTest, EqualSecondFractionComesFromOneDrawInFive)
{
    // max 9: top = 2 % 9 + 1 = 3; bottom = 5 % 13 + 2 = 7; top2 = 0 % 9 + 1 = 1; bottom2 = 5 % 13 + 2 = 7
    // equals bottom, again: 1 % 13 + 2 = 3; then 10 % 5 == 0, m = 1 % 3 + 1 = 2: 6/14.
    TestSupport::ScriptedRandom script({2, 5, 0, 5, 1, 10, 1});
    MixedNumbers q(MixedNumbersOptions().Exercise(MixedNumbers::COMPARING).Min(1).Max(9));
    // The constructor took exactly the seven scripted numbers, including the redraw of the equal
    // denominator and the one-in-five draw.
    EXPECT_EQ(7u, script.Used());
    EXPECT_EQ(3, q.GetTopNumber());
    EXPECT_EQ(7, q.GetBottomNumber());
    EXPECT_EQ(6, q.GetTopNumber2());
    EXPECT_EQ(14, q.GetBottomNumber2());
    EXPECT_EQ("=", q.CompareAnswer());
}

namespace
{
// Exercise and range are all the options this kind has. The record stores all three, as Stored's
// fields show, so the same text serves as both options and optionsAfterRead.
std::string MixedOptions(Question& question)
{
    MixedNumbers& q = dynamic_cast<MixedNumbers&>(question);
    return wxString::Format("exercise %d, range %d..%d", q.GetExercise(), q.GetMin(), q.GetMax()).ToStdString();
}

// One row for each exercise, with the three ranges used in turn across the rows.
const KindRecordCase kMixedCases[] = {
    {"MixedToFraction",
     [] { return new MixedNumbers(MixedNumbersOptions().Exercise(MixedNumbers::MIXED_TO_FRACTION).Min(1).Max(9)); },
     &MixedOptions, &MixedOptions},
    {"FractionToMixed",
     [] { return new MixedNumbers(MixedNumbersOptions().Exercise(MixedNumbers::FRACTION_TO_MIXED).Min(10).Max(49)); },
     &MixedOptions, &MixedOptions},
    {"Reducing",
     [] { return new MixedNumbers(MixedNumbersOptions().Exercise(MixedNumbers::REDUCING).Min(50).Max(99)); },
     &MixedOptions, &MixedOptions},
    {"Equivalent",
     [] { return new MixedNumbers(MixedNumbersOptions().Exercise(MixedNumbers::EQUIVALENT).Min(1).Max(9)); },
     &MixedOptions, &MixedOptions},
    {"Comparing",
     [] { return new MixedNumbers(MixedNumbersOptions().Exercise(MixedNumbers::COMPARING).Min(10).Max(49)); },
     &MixedOptions, &MixedOptions},
};
}

INSTANTIATE_TEST_SUITE_P(MixedNumbers, KindRecordTest, ::testing::ValuesIn(kMixedCases), KindRecordTest::CaseName);

TEST(MixedNumbersTest, RecordsWithoutAnAnswerAreReadAndKeptAndRegeneratedOnlyWhereTheyCan)
{
    struct Case
    {
        std::array<int, 8> fields; // exercise min max whole top bottom top2 bottom2
        // answered: reading the record computed an answer. regenerates: Regenerate made a new
        // question from it. In this table only the range fields decide regenerating, and only the
        // numbers decide answering.
        bool answered, regenerates;
    } cases[] = {
        {{0, 5, 5, 1, 1, 2, 0, 0}, true, false},                 // an empty range would divide by zero
        {{1, 1, 0, 0, 7, 3, 0, 0}, true, false},                 // no size
        {{2, 1, 2000000, 0, 4, 6, 0, 0}, true, false},           // a size that would overflow
        {{2, 1, 9, 0, 4, 0, 0, 0}, false, true},                 // zero denominator
        {{3, 1, 9, 0, 1, 2, 1, 0}, false, true},                 // zero second denominator
        {{1, 1, 9, 0, INT_MIN, -1, 0, 0}, false, true},          // no quotient of its own width
        {{4, 1, 9, 0, 2000000, 3000000, 1, 2}, false, true},     // beyond every answer's reach
        {{0, 1, 9, -3, 1, 2, 0, 0}, false, true},                // a negative whole part
        {{9, 1, 9, 0, 1, 2, 1, 3}, false, true},                 // an exercise never made
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "exercise " << c.fields[0] << " " << c.fields[4] << "/" << c.fields[5]);
        MixedNumbers q;
        RecordWriter writer;
        q.SaveBase(writer);
        for (int v : c.fields)
            writer.WriteInt32(v);
        // Each record is read back whole, even the ones whose numbers yield no answer.
        std::unique_ptr<Question> back(ReadBack(writer.GetBytes()));
        ASSERT_TRUE(back);
        auto& read = static_cast<MixedNumbers&>(*back);
        EXPECT_EQ(c.answered, read.HasAnswer());
        RecordWriter again;
        read.Save(again);
        // A record is written again byte for byte whether or not an answer could be worked out, so
        // a question that cannot be answered is not lost from a file.
        EXPECT_EQ(writer.GetBytes(), again.GetBytes());
        std::unique_ptr<Question> fresh(read.Regenerate(false));
        // A refused regeneration gives null, so fresh never holds the question it came from.
        EXPECT_EQ(c.regenerates, fresh != nullptr);
    }
}

TEST(MixedNumbersTest, EditPaths)
{
    auto mixed = Stored(0, 3, 2, 4);
    Question* result = nullptr;
    // For exercise 0 the dialog has two fields: the whole part and the fraction typed as
    // top/bottom. An accepted edit returns a new question.
    wxTEST_DIALOG(result = mixed->ShowEditDialog(nullptr), wxExpectModal<MixedNumberEditDialog>("5", "1/3"));
    // The caller owns the new question. The stored one is left as it was.
    std::unique_ptr<MixedNumbers> edited(static_cast<MixedNumbers*>(result));
    ASSERT_NE(mixed.get(), result);
    EXPECT_EQ(5, edited->GetWhole());
    EXPECT_EQ(1, edited->GetTopNumber());
    EXPECT_EQ(3, edited->GetBottomNumber());
    // Blanks may lead each typed number, as in an integer field.
    wxTEST_DIALOG(result = mixed->ShowEditDialog(nullptr), wxExpectModal<MixedNumberEditDialog>(" 6", " 2/ 5"));
    std::unique_ptr<MixedNumbers> blanks(static_cast<MixedNumbers*>(result));
    ASSERT_NE(mixed.get(), result);
    EXPECT_EQ(6, blanks->GetWhole());
    EXPECT_EQ(2, blanks->GetTopNumber());
    EXPECT_EQ(5, blanks->GetBottomNumber());
    // A blank after the digits is not a number: refused with a message, as every edit that cannot be
    // taken, in the whole part as in the integer dialogs.
    for (auto typed : {std::make_pair("6", "2 /5"), std::make_pair("5 ", "1/3"), std::make_pair("5", "1/3 ")})
    {
        wxTEST_DIALOG(result = mixed->ShowEditDialog(nullptr),
                      wxExpectModal<MixedNumberEditDialog>(typed.first, typed.second),
                      wxExpectModal<wxMessageDialog>(wxOK));
        // A refused edit returns the original pointer. That is why the loop does not wrap result
        // in a unique_ptr, which would free the question twice.
        EXPECT_EQ(mixed.get(), result);
    }

    // A zero denominator is refused with a message instead of dividing by zero later.
    wxTEST_DIALOG(result = mixed->ShowEditDialog(nullptr), wxExpectModal<MixedNumberEditDialog>("5", "1/0"),
                  wxExpectModal<wxMessageDialog>(wxOK));
    EXPECT_EQ(mixed.get(), result);
    // No slash: unchanged, with a message.
    wxTEST_DIALOG(result = mixed->ShowEditDialog(nullptr), wxExpectModal<MixedNumberEditDialog>("5", "13"),
                  wxExpectModal<wxMessageDialog>(wxOK));
    EXPECT_EQ(mixed.get(), result);

    auto compare = Stored(4, 0, 1, 3, 1, 2);
    // In a comparison the two fields each hold one fraction, and the whole part is not used.
    wxTEST_DIALOG(result = compare->ShowEditDialog(nullptr), wxExpectModal<MixedNumberEditDialog>("2/5", "3/7"));
    std::unique_ptr<MixedNumbers> edited2(static_cast<MixedNumbers*>(result));
    EXPECT_EQ(2, edited2->GetTopNumber());
    EXPECT_EQ(5, edited2->GetBottomNumber());
    EXPECT_EQ(3, edited2->GetTopNumber2());
    EXPECT_EQ(7, edited2->GetBottomNumber2());

    auto improper = Stored(1, 0, 7, 3);
    // Exercise 1 is edited through a single text-entry dialog. Typing 8/4 gives an answer of 2
    // whole.
    wxTEST_DIALOG(result = improper->ShowEditDialog(nullptr), wxExpectModal<wxTextEntryDialog>("8/4"));
    std::unique_ptr<MixedNumbers> edited3(static_cast<MixedNumbers*>(result));
    ASSERT_NE(improper.get(), result);
    EXPECT_EQ(2, edited3->GetAnswer().whole);
    wxTEST_DIALOG(result = improper->ShowEditDialog(nullptr), wxExpectModal<wxTextEntryDialog>("8/4", wxID_CANCEL));
    // A cancelled entry returns the original question unchanged.
    EXPECT_EQ(improper.get(), result);
}

// What the key shows a teacher for each exercise: the given numbers in black and the answer in
// red below them (for a comparison, the sign in the box between the fractions), inside the
// question's box, and nothing red without the key.
TEST(MixedNumbersTest, TheKeyShowsTheAnswerInRedAtItsPlace)
{
    // The answer words follow the exercise. 8/4 shows only "2", because a whole result has no
    // fraction. 1/3 and 1/2 show "2 6 3 6", both over their common denominator 6. The question
    // words start with "6)", from SetQuestionNumber(6).
    const struct
    {
        std::unique_ptr<MixedNumbers> q;
        const char *question, *answer;
    } cases[] = {
        {Stored(0, 3, 2, 4), "6) 3 2 4", "7 2"},
        {Stored(1, 0, 7, 3), "6) 7 3", "2 1 3"},
        {Stored(1, 0, 8, 4), "6) 8 4", "2"},
        {Stored(2, 0, 12, 18), "6) 12 18", "2 3"},
        {Stored(3, 0, 1, 3, 1, 2), "6) 1 3 1 2", "2 6 3 6"},
        {Stored(4, 0, 1, 3, 1, 2), "6) 1 3 1 2", "<"},
        {Stored(4, 0, 3, 4, 1, 2), "6) 3 4 1 2", ">"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.question);
        ASSERT_TRUE(c.q);
        MixedNumbers& q = *c.q;
        q.SetQuestionNumber(6);
        const DrawingCheck::Words key = DrawingCheck::WordsOf(q, true);
        EXPECT_EQ(c.question, key.question);
        EXPECT_EQ(c.answer, key.answer);
        // Without the key no answer words are drawn at all.
        EXPECT_EQ("", DrawingCheck::WordsOf(q, false).answer);

        const wxImage sheet = DrawingCheck::Picture(q, false);
        // RedBox bounds the red ink in the key's picture. InkBox bounds the ink of the sheet drawn
        // without the key, which holds only the given numbers.
        const wxRect red = DrawingCheck::RedBox(DrawingCheck::Picture(q, true));
        const wxRect given = DrawingCheck::InkBox(sheet);
        ASSERT_FALSE(red.IsEmpty());
        EXPECT_EQ(0, DrawingCheck::CountRed(sheet));
        EXPECT_TRUE(DrawingCheck::BoxInPicture(q).Contains(red));
        // In a comparison, the red sign's centre must fall inside the bounds of the black ink. For
        // every other exercise, the red answer's lowest row must lie below the lowest black row.
        if (q.GetExercise() == MixedNumbers::COMPARING)
            EXPECT_TRUE(given.Contains(wxPoint(red.x + red.width / 2, red.y + red.height / 2)));
        else
            EXPECT_GT(red.GetBottom(), given.GetBottom());
    }
}
