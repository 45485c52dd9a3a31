#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textdlg.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "kinds/basic/FactorIntegerEditDialog.h"
#include "kinds/basic/PressedOk.h"
#include "kinds/basic/FactorTree.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/KindRecordTest.h"
#include "kinds/basic/TypedPromptAnswer.h"
#include "model/FixedMetricsDC.h"
#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "support/RecordingDC.h"
#include "support/DrawingCheck.h"
#include "support/TestSupport.h"

namespace
{
std::string Options(Question& question)
{
    auto& q = static_cast<FactoringIntegers&>(question);
    return std::to_string(q.GetExercise()) + " " + std::to_string(q.GetMax()) + " " +
           std::to_string(q.GetMin()) + " " + std::to_string(q.GetThirdNum() > 0);
}

// The record keeps the numbers and the exercise, not the range.
std::string OptionsAfterRead(Question& question)
{
    auto& q = static_cast<FactoringIntegers&>(question);
    return std::to_string(q.GetExercise()) + " 100 1 " + std::to_string(q.GetThirdNum() > 0);
}

const KindRecordCase kFactoringCases[] = {
    {"FactorTree", [] { return new FactoringIntegers(FactoringIntegersOptions().Exercise(EXERCISE_PRIME_FACTORING)
        .Max(99).Min(10)); }, &Options,
     &OptionsAfterRead},
    {"GcfThreeNumbers", [] { return new FactoringIntegers(FactoringIntegersOptions().Exercise(EXERCISE_GCF).Max(999)
        .Min(199).Three(true)); }, &Options,
     &OptionsAfterRead},
    {"LcmTwoNumbers", [] { return new FactoringIntegers(FactoringIntegersOptions().Exercise(EXERCISE_LCM).Max(99)
        .Min(10)); }, &Options,
     &OptionsAfterRead},
};
INSTANTIATE_TEST_SUITE_P(Factoring, KindRecordTest, ::testing::ValuesIn(kFactoringCases),
                         KindRecordTest::CaseName);

bool Divides(int d, int n)
{
    return n % d == 0;
}

// Over many generated questions: the numbers lie in the range, differ, do not divide each other,
// and share a factor of at least 4 unless more than 100 draws were spent on the second number,
// which the draw count shows.
TEST(FactoringIntegersTest, GeneratedNumbersFollowTheRules)
{
    const struct
    {
        int max, min;
        bool three;
    } options[] = {{99, 10, false}, {99, 10, true}, {999, 199, false}, {999, 199, true}};
    int gaveWay = 0;
    for (const auto& o : options)
        for (int seed = 1; seed <= 400; ++seed)
        {
            RandomSource::Seed(seed);
            FactoringIntegers q(FactoringIntegersOptions().Exercise(EXERCISE_GCF).Max(o.max).Min(o.min).Three(o.three));
            const long draws = RandomSource::DrawCount();
            const int a = q.GetFirstNum(), b = q.GetSecondNum(), c = q.GetThirdNum();
            for (int n : {a, b})
            {
                ASSERT_GT(n, o.min);
                ASSERT_LE(n, o.max);
            }
            ASSERT_NE(a, b);
            ASSERT_FALSE(Divides(a, b) || Divides(b, a)) << a << " " << b;
            const int g = std::gcd(a, b);
            if (g < 4)
            {
                // The first number, then 100 refused second numbers and the one taken.
                ASSERT_GE(draws, 1 + 101) << seed;
                ++gaveWay;
            }
            if (!o.three)
            {
                ASSERT_EQ(0, c);
                continue;
            }
            ASSERT_GT(c, o.min);
            ASSERT_LE(c, o.max);
            ASSERT_NE(c, a);
            ASSERT_NE(c, b);
            if (std::gcd(b, c) != g)
                ASSERT_GE(draws, 1 + 1 + 101) << seed;
            else if (draws < 102)
                ASSERT_GE(g, 4);
        }
    // A prime first number shares no factor of 4 or more: such questions exist and end.
    EXPECT_GT(gaveWay, 0);
}

TEST(FactoringIntegersTest, DrawsInTheFixedOrder)
{
    // Numbers are r % 89 + 11 for the two-digit size.
    {
        // 12 is composite: no extra draw; 18 shares 6 with it; 30 shares 6 with 18.
        TestSupport::ScriptedRandom script({1, 7, 19});
        FactoringIntegers q(FactoringIntegersOptions().Exercise(EXERCISE_GCF).Max(99).Min(10).Three(true));
        EXPECT_EQ(12, q.GetFirstNum());
        EXPECT_EQ(18, q.GetSecondNum());
        EXPECT_EQ(30, q.GetThirdNum());
        EXPECT_EQ(3u, script.Used());
    }
    {
        // 13 is prime: a draw of 3 (not a multiple of 5) refuses it; 17 is prime and a draw of
        // 10 keeps it. Then 18 (shares 1 with 17) is refused, 34 (a multiple) is refused, and
        // after 100 draws a second number sharing only 1 is taken.
        std::vector<int> values = {2, 3, 6, 10};
        for (int i = 0; i < 100; ++i)
            values.push_back(7);   // 18
        values.push_back(12);      // 23: the 101st draw, shares 1 with 17, taken
        TestSupport::ScriptedRandom script(values);
        FactoringIntegers q(FactoringIntegersOptions().Exercise(EXERCISE_LCM).Max(99).Min(10));
        EXPECT_EQ(17, q.GetFirstNum());
        EXPECT_EQ(23, q.GetSecondNum());
        EXPECT_EQ(0, q.GetThirdNum());
        EXPECT_EQ(values.size(), script.Used());
    }
    {
        // On the 100th draw a small common factor is still refused; equal numbers never pass.
        std::vector<int> values = {1};   // 12
        for (int i = 0; i < 99; ++i)
            values.push_back(12);        // 23: shares 1
        values.push_back(1);             // 12 again: refused even after 100 draws
        values.push_back(12);            // 23 on the 101st: taken
        TestSupport::ScriptedRandom script(values);
        FactoringIntegers q(FactoringIntegersOptions().Exercise(EXERCISE_GCF).Max(99).Min(10));
        EXPECT_EQ(23, q.GetSecondNum());
        EXPECT_EQ(values.size(), script.Used());
    }
}

TEST(FactoringIntegersTest, AnswersMatchAnIndependentComputation)
{
    for (int seed = 1; seed <= 300; ++seed)
    {
        RandomSource::Seed(seed);
        FactoringIntegers gcf(FactoringIntegersOptions().Exercise(EXERCISE_GCF).Max(999).Min(199).Three(seed % 2 == 0));
        const int a = gcf.GetFirstNum(), b = gcf.GetSecondNum(), c = gcf.GetThirdNum();
        const int expectedGcf = c ? std::gcd(std::gcd(a, b), c) : std::gcd(a, b);
        ASSERT_EQ(expectedGcf, FactoringIntegers::ComputeGCF(a, b, c));
        const long long expectedLcm = c ? std::lcm(std::lcm<long long>(a, b), c) : std::lcm(a, b);
        ASSERT_EQ(expectedLcm, FactoringIntegers::ComputeLCM(a, b, c));
    }
}

// A question of the exercise showing the given numbers.
std::unique_ptr<FactoringIntegers> Showing(int exercise, int a, int b, int c)
{
    RandomSource::Seed(1);
    auto q = std::make_unique<FactoringIntegers>(FactoringIntegersOptions().Exercise(exercise).Max(99).Min(10));
    q->SetFirstNum(a);
    q->SetSecondNum(b);
    q->SetThirdNum(c);
    return q;
}

struct Text
{
    std::string text;
    int x, y;
};

std::vector<Text> DrawnTexts(FactoringIntegers& q, bool answer)
{
    FixedMetricsDC dc(10, 16);
    q.SetShowAnswer(answer);
    q.SetQuestionNumber(4);
    q.Draw(dc, 1.0, 100, 200);
    std::vector<Text> texts;
    for (const auto& t : dc.GetDrawnTexts())
        texts.push_back({t.text.ToStdString(), t.x, t.y});
    return texts;
}

std::string Describe(const std::vector<Text>& texts)
{
    std::string s;
    for (const Text& t : texts)
        s += t.text + "@" + std::to_string(t.x) + "," + std::to_string(t.y) + " ";
    return s;
}

TEST(FactoringIntegersTest, DrawsTheFactorTreeAtItsPlaces)
{
    RandomSource::Seed(3);
    FactoringIntegers q(FactoringIntegersOptions().Exercise(EXERCISE_PRIME_FACTORING).Max(99).Min(10));
    q.SetFirstNum(12);
    EXPECT_EQ("4) @100,220 12@145,220 ", Describe(DrawnTexts(q, false)));
    // Below the number drawn again, child 1 (6, with 3 and 2 below it) and child 2 (2).
    EXPECT_EQ("4) @100,220 12@145,220 12@229,220 6@214,250 3@200,280 2@232,280 2@247,250 ",
              Describe(DrawnTexts(q, true)));

    // A prime says so; numbers below 2 have no factorization and show no answer.
    q.SetFirstNum(97);
    EXPECT_EQ("4) @100,220 97@145,220 PRIME@135,250 ", Describe(DrawnTexts(q, true)));
    for (int n : {1, 0, -12})
    {
        q.SetFirstNum(n);
        EXPECT_EQ(2u, DrawnTexts(q, true).size()) << n;
    }
}

// What the question draws with its answer, at (25, 40) in the cells' font, that falls outside
// its box.
wxString DrawnOutsideItsBox(FactoringIntegers& q)
{
    RecordingDC dc;
    dc.SetFont(PageFont::Sans(12));
    q.SetShowAnswer(true);
    q.SetQuestionNumber(30);
    q.Draw(dc, 1.0, 25, 40);
    return RecordingDC::Outside(dc.GetMarks(), wxRect(25, 40, q.GetWidth(), q.GetHeight()));
}

// A tree deeper than the question's 175 pixels (512 has eight levels below its root) makes the
// question taller, and numbers too wide for 160 pixels make it wider, so the next row is never
// drawn over the answer; a tree that fits keeps the size.
TEST(FactoringIntegersTest, FactorTreesTakeTheRoomTheyNeed)
{
    const struct
    {
        int number;
        bool taller;
    } cases[] = {{12, false}, {60, false}, {96, true}, {512, true}, {768, true}, {998, false}, {961, false}};
    for (const auto& c : cases)
    {
        std::unique_ptr<FactoringIntegers> q = Showing(EXERCISE_PRIME_FACTORING, c.number, 20, 0);
        EXPECT_EQ("", DrawnOutsideItsBox(*q)) << c.number;
        if (c.taller)
            EXPECT_GT(q->GetHeight(), 175) << c.number;
        else
            EXPECT_EQ(175, q->GetHeight()) << c.number;
    }
    // Typed numbers as long as the prompt takes, and answers as long as a least common multiple
    // of three numbers gets.
    std::unique_ptr<FactoringIntegers> typed = Showing(EXERCISE_PRIME_FACTORING, 1073741824, 20, 0);
    EXPECT_EQ("", DrawnOutsideItsBox(*typed));
    std::unique_ptr<FactoringIntegers> lcm = Showing(EXERCISE_LCM, 997, 991, 983);
    EXPECT_EQ("", DrawnOutsideItsBox(*lcm));
    std::unique_ptr<FactoringIntegers> small = Showing(EXERCISE_GCF, 12, 18, 30);
    EXPECT_EQ(160, small->GetWidth());
    EXPECT_EQ(85, small->GetHeight());
}

TEST(FactoringIntegersTest, DrawsCommonFactorsAndMultiples)
{
    const struct
    {
        int exercise, a, b, c;
        const char* expected;
    } cases[] = {
        {EXERCISE_GCF, 12, 18, 0, "4) @100,220 12@135,220 18@170,220 6@170,250 "},
        {EXERCISE_GCF, 12, 18, 30, "4) @100,220 12@135,220 18@170,220 30@205,220 6@170,250 "},
        {EXERCISE_GCF, 1, 12, 18, "4) @100,220 1@135,220 12@160,220 18@195,220 1@170,250 "},
        {EXERCISE_LCM, 4, 6, 10, "4) @100,220 4@135,220 6@160,220 10@185,220 60@170,250 "},
        {EXERCISE_LCM, 4, 6, 0, "4) @100,220 4@135,220 6@160,220 12@170,250 "},
        // A stored negative third number takes part in the answer, so it is shown.
        {EXERCISE_LCM, 4, 6, -5, "4) @100,220 4@135,220 6@160,220 -5@185,220 60@170,250 "},
        // Nothing to divide by: the answer is 0, not a crash.
        {EXERCISE_LCM, 0, 0, 0, "4) @100,220 0@135,220 0@160,220 0@170,250 "},
        // Stored negative numbers: the common factor and multiple of their sizes, never negative.
        {EXERCISE_GCF, 4, -6, 0, "4) @100,220 4@135,220 -6@160,220 2@170,250 "},
        {EXERCISE_GCF, -4, -6, 0, "4) @100,220 -4@135,220 -6@170,220 2@170,250 "},
        {EXERCISE_GCF, -2, 4, 6, "4) @100,220 -2@135,220 4@170,220 6@195,220 2@170,250 "},
        {EXERCISE_LCM, -4, 6, 0, "4) @100,220 -4@135,220 6@170,220 12@170,250 "},
        {EXERCISE_GCF, 0, -5, 0, "4) @100,220 0@135,220 -5@160,220 5@170,250 "},
        // Every number divides 0 and 0: there is no greatest common factor to show.
        {EXERCISE_GCF, 0, 0, 0, "4) @100,220 0@135,220 0@160,220 "},
        // The smallest 32-bit number has a size of its own in 64 bits.
        {EXERCISE_GCF, -2147483648, 6, 0, "4) @100,220 -2147483648@135,220 6@260,220 2@170,250 "},
        // A damaged exercise value shows the numbers without an answer.
        {7, 12, 18, 0, "4) @100,220 12@135,220 18@170,220 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Describe(DrawnTexts(*Showing(c.exercise, c.a, c.b, c.c), true)))
            << c.a << " " << c.b << " " << c.c;
}

TEST(FactoringIntegersTest, SizesAndReadDefaults)
{
    RandomSource::Seed(1);
    const FactoringIntegers tree(FactoringIntegersOptions().Exercise(EXERCISE_PRIME_FACTORING).Max(99).Min(10));
    const FactoringIntegers gcf(FactoringIntegersOptions().Exercise(EXERCISE_GCF).Max(99).Min(10));
    EXPECT_EQ(175, tree.GetHeight());
    EXPECT_EQ(85, gcf.GetHeight());
    EXPECT_EQ(160, gcf.GetWidth());
    EXPECT_EQ(80, gcf.GetLeeway());
    EXPECT_EQ(QT_FACTORING, gcf.GetQuestionType());

    // The range is not stored: a question read back regenerates from 2 to 100.
    FactoringIntegers big(FactoringIntegersOptions().Exercise(EXERCISE_GCF).Max(999).Min(199).Three(true));
    std::unique_ptr<Question> read = ReadRecord(SaveRecord(big));
    ASSERT_TRUE(read);
    auto& q = static_cast<FactoringIntegers&>(*read);
    EXPECT_EQ(big.GetFirstNum(), q.GetFirstNum());
    EXPECT_EQ(big.GetThirdNum(), q.GetThirdNum());
    EXPECT_EQ(100, q.GetMax());
    EXPECT_EQ(1, q.GetMin());
    for (int seed = 1; seed <= 50; ++seed)
    {
        RandomSource::Seed(seed);
        std::unique_ptr<Question> fresh(q.Regenerate(false));
        auto& f = static_cast<FactoringIntegers&>(*fresh);
        for (int n : {f.GetFirstNum(), f.GetSecondNum(), f.GetThirdNum()})
        {
            EXPECT_GE(n, 2);
            EXPECT_LE(n, 100);
        }
    }
}

TEST(FactoringIntegersTest, EditingTheFactoredNumber)
{
    const struct
    {
        const char* typed;
        int id;
        int expected;   // 0: unchanged
        bool refused;   // told why
    } cases[] = {
        {"60", wxID_OK, 60, false},
        {"  97", wxID_OK, 97, false},
        {"2", wxID_OK, 2, false},
        {"2147483647", wxID_OK, 2147483647, false},
        // Numbers without a prime factorization are refused with the rule, not shown without a key.
        {"-8", wxID_OK, 0, true},
        {"1", wxID_OK, 0, true},
        {"0", wxID_OK, 0, true},
        {"-12", wxID_OK, 0, true},
        {"-2147483648", wxID_OK, 0, true},
        {"60 ", wxID_OK, 0, true},
        {"6x", wxID_OK, 0, true},
        {"", wxID_OK, 0, true},  // OK on an emptied field is told, not taken for Cancel
        {"60", wxID_CANCEL, 0, false},
    };
    for (const auto& c : cases)
    {
        RandomSource::Seed(2);
        FactoringIntegers q(FactoringIntegersOptions().Exercise(EXERCISE_PRIME_FACTORING).Max(999).Min(199));
        q.SetFirstNum(12);
        Question* result = nullptr;
        if (c.refused)
        {
            // Asked again with the refused text, which the user then gives up on.
            wxTEST_DIALOG(result = q.ShowEditDialog(nullptr), TypedPromptAnswer("Edit Number", "12", c.typed, c.id),
                          wxExpectModal<wxMessageDialog>(wxOK).Describe("the rule"),
                          TypedPromptAnswer("Edit Number", c.typed, c.typed, wxID_CANCEL));
        }
        else
        {
            wxTEST_DIALOG(result = q.ShowEditDialog(nullptr), TypedPromptAnswer("Edit Number", "12", c.typed, c.id));
        }
        if (c.expected == 0)
        {
            EXPECT_EQ(&q, result) << c.typed;
            continue;
        }
        ASSERT_NE(&q, result) << c.typed;
        std::unique_ptr<Question> owned(result);
        auto* edited = static_cast<FactoringIntegers*>(result);
        EXPECT_EQ(c.expected, edited->GetFirstNum());
        EXPECT_EQ(EXERCISE_PRIME_FACTORING, edited->GetExercise());
        EXPECT_EQ(999, edited->GetMax());
        EXPECT_EQ(199, edited->GetMin());
    }
}

// Types into the three fields of the edit dialog and presses a button.
struct TypedNumbers : wxExpectModalBase<FactorIntegerEditDialog, TypedNumbers>
{
    TypedNumbers(const char* a, const char* b, const char* c, int id = wxID_OK) : a(a), b(b), c(c), id(id) {}
    int OnInvoked(FactorIntegerEditDialog* dialog) const override
    {
        shownThird = dialog->GetThirdNumber();
        auto set = [dialog](int fieldId, const char* text) {
            static_cast<wxTextCtrl*>(dialog->FindWindow(fieldId))->ChangeValue(text);
        };
        set(10001, a);
        set(10002, b);
        set(10003, c);
        return id == wxID_OK ? PressedOk(dialog) : id;
    }
    const char *a, *b, *c;
    int id;
    static wxString shownThird;
};
wxString TypedNumbers::shownThird;

TEST(FactoringIntegersTest, EditingCommonFactorNumbers)
{
    const struct
    {
        const char *a, *b, *c;
        int id;
        bool changed;
        int answer;
        bool refused;
    } cases[] = {
        {"1", "12", "18", wxID_OK, true, 1, false},
        {"12", "18", "0", wxID_OK, true, 6, false},
        {" 12", "18", "30", wxID_OK, true, 6, false},
        {"12", "18", "", wxID_OK, false, 0, true},
        {"12", "1 8", "0", wxID_OK, false, 0, true},
        // The rule: whole numbers of at least 1, a third of 0 for none.
        {"4", "-6", "0", wxID_OK, false, 0, true},
        {"0", "6", "0", wxID_OK, false, 0, true},
        {"4", "6", "-5", wxID_OK, false, 0, true},
        {"12", "18", "30", wxID_CANCEL, false, 0, false},
    };
    for (const auto& c : cases)
    {
        RandomSource::Seed(4);
        FactoringIntegers q(FactoringIntegersOptions().Exercise(EXERCISE_GCF).Max(99).Min(10));
        Question* result = nullptr;
        if (c.refused)
        {
            wxTEST_DIALOG(result = q.ShowEditDialog(nullptr), TypedNumbers(c.a, c.b, c.c, c.id),
                          wxExpectModal<wxMessageDialog>(wxOK).Describe("the rule"));
        }
        else
        {
            wxTEST_DIALOG(result = q.ShowEditDialog(nullptr), TypedNumbers(c.a, c.b, c.c, c.id));
        }
        EXPECT_EQ("0", TypedNumbers::shownThird);
        if (!c.changed)
        {
            EXPECT_EQ(&q, result) << c.a << "," << c.b << "," << c.c;
            continue;
        }
        ASSERT_NE(&q, result);
        std::unique_ptr<Question> owned(result);
        auto* edited = static_cast<FactoringIntegers*>(result);
        EXPECT_EQ(c.answer, FactoringIntegers::ComputeGCF(edited->GetFirstNum(), edited->GetSecondNum(),
                                                          edited->GetThirdNum()));
        EXPECT_EQ(99, edited->GetMax());
        EXPECT_EQ(10, edited->GetMin());
    }
}

TEST(FactoringIntegersTest, EditDialogLayout)
{
    FactorIntegerEditDialog dialog(nullptr, 10000, "Edit Numbers", wxDefaultPosition, wxSize(400, 300),
                                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxCLIP_CHILDREN);
    EXPECT_EQ(10000, dialog.GetId());
    for (int id : {10001, 10002, 10003, 1233, 1234})
        EXPECT_TRUE(dialog.FindWindow(id)) << id;
    EXPECT_EQ("OK", dialog.FindWindow(1233)->GetLabel());
    EXPECT_EQ("Cancel", dialog.FindWindow(1234)->GetLabel());
    dialog.SetThirdNumber(0);
    dialog.SetSecondNumber(-99);
    // A longer number than can be typed (read from a file) is shown whole.
    dialog.SetFirstNumber(1234);
    EXPECT_EQ("0", dialog.GetThirdNumber());
    EXPECT_EQ("-99", dialog.GetSecondNumber());
    EXPECT_EQ("1234", dialog.GetFirstNumber());
    // Fitted to the controls, not the size asked for.
    EXPECT_NE(wxSize(400, 300), dialog.GetSize());
}

// What the key shows a teacher: the numbers in black, the factor tree or the common factor or
// multiple in red below or beside them, inside the question's box, and nothing red without the key.
TEST(FactoringIntegersTest, TheKeyShowsTheRightAnswerInRedBesideTheNumbers)
{
    const struct
    {
        int exercise, a, b, c;
        const char *question, *answer;
    } cases[] = {
        {EXERCISE_PRIME_FACTORING, 60, 0, 0, "7) 60", "60 30 15 5 3 2 2"},
        {EXERCISE_PRIME_FACTORING, 48, 0, 0, "7) 48", "48 24 12 6 3 2 2 2 2"},
        {EXERCISE_PRIME_FACTORING, 97, 0, 0, "7) 97", "PRIME"},
        {EXERCISE_PRIME_FACTORING, 924, 0, 0, "7) 924", "924 462 231 77 11 7 3 2 2"},
        {EXERCISE_GCF, 84, 126, 0, "7) 84 126", "42"},
        {EXERCISE_GCF, 240, 360, 600, "7) 240 360 600", "120"},
        {EXERCISE_LCM, 12, 18, 0, "7) 12 18", "36"},
        {EXERCISE_LCM, 4, 6, 10, "7) 4 6 10", "60"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.question);
        std::unique_ptr<FactoringIntegers> q = Showing(c.exercise, c.a, c.b, c.c);
        q->SetQuestionNumber(7);
        const DrawingCheck::Words key = DrawingCheck::WordsOf(*q, true);
        EXPECT_EQ(c.question, key.question);
        EXPECT_EQ(c.answer, key.answer);
        const DrawingCheck::Words sheet = DrawingCheck::WordsOf(*q, false);
        EXPECT_EQ(c.question, sheet.question);
        EXPECT_EQ("", sheet.answer);

        const wxImage withKey = DrawingCheck::Picture(*q, true);
        const wxImage without = DrawingCheck::Picture(*q, false);
        const wxRect red = DrawingCheck::RedBox(withKey);
        ASSERT_FALSE(red.IsEmpty());
        EXPECT_EQ(0, DrawingCheck::CountRed(without));
        EXPECT_TRUE(DrawingCheck::BoxInPicture(*q).Contains(red));
        // Below the numbers, or for a tree beside the number it starts from: never over them.
        EXPECT_GE(red.y, DrawingCheck::InkBox(without).y);
        EXPECT_EQ(0, DrawingCheck::CountRedOverInk(without, withKey));
    }
}
}
