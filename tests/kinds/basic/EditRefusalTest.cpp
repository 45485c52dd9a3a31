// Every edit dialog and edit prompt of the generated math kinds refuses what it cannot take with a
// message that names the field and the rule it breaks, and keeps what was typed: the dialog stays
// open with the texts in their fields (a prompt is asked again with the typed text), so the user
// mends the one field and the edit goes through.
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/EditDialogParts.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/MixedNumbers.h"
#include "kinds/basic/NumberEditDialog.h"
#include "kinds/basic/StatComputation.h"
#include "kinds/basic/TypedPromptAnswer.h"
#include "model/NumberParser.h"
#include "model/RandomSource.h"
#include "support/TestSupport.h"

namespace
{
// The rules of the fields, as their messages state them whatever part of the rule a text breaks.
std::string FractionRule(const std::string& name, int leastTop = 1)
{
    // leastTop is 1 unless a field may hold zero, as the third fraction of a FractionOperation
    // may; the message is matched with StartsWith, so this whole text must open it.
    return "The " + name + " must be a fraction such as 3/4: a whole numerator from " + std::to_string(leastTop) +
           " to 999999, a slash (/) and a whole denominator from 1 to 999999, with nothing after its digits.";
}

std::string DecimalRule(const std::string& name)
{
    // One text for every way a decimal is refused, whether a comma, two points, nan, too many
    // places, too large or beyond a double, so those cases all expect the same prefix.
    return "The " + name + " must be a decimal number from -1000000000 to 1000000000 with at most 6 decimal places, "
                           "such as 2.5, -0.75 or 1e3 (which is 1000), with nothing after it.";
}

std::string Whole32Rule(const std::string& name)
{
    // Expected in full for a trailing blank or a value past the 32-bit range; cases with a letter
    // or point expect only its opening words.
    return "The " + name + " must be a whole number from -2147483648 to 2147483647, with nothing after its digits.";
}

// Answers the refusal's message box, noting its text.
struct NotedMessage : wxExpectModalBase<wxMessageDialog, NotedMessage>
{
    // into points at a local wxString that outlives the wxTEST_DIALOG call it is used in.
    explicit NotedMessage(wxString* into) : into(into) {}
    // Called when the expected message box is shown modally; it records the text and closes the
    // box with OK.
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        *into = dialog->GetMessage();
        return wxID_OK;
    }
    wxString* into;
};

// Answers an edit dialog as a person does: types texts into its fields from the first (nullptr
// leaves a field as it is), presses OK; notes whether the dialog stayed open and what its fields
// then hold; then types the mended texts and presses OK again.
struct RefusedThenMended : wxExpectModalBase<NumberEditDialog, RefusedThenMended>
{
    RefusedThenMended(std::vector<const char*> typed, std::vector<const char*> mended)
        : typed(std::move(typed)), mended(std::move(mended))
    {
    }
    // The first OK must be refused, which opens the message box that NotedMessage answers before
    // ClickButton returns; the second OK must then be taken.
    int OnInvoked(NumberEditDialog* dialog) const override
    {
        Type(dialog, typed);
        // The code is reset to 0 so that a refusal, which leaves it unchanged, reads as the dialog
        // staying open.
        dialog->SetReturnCode(0);
        TestSupport::ClickButton(dialog, EditDialogParts::kOkId);
        stayedOpen = dialog->GetReturnCode() == 0;
        // Every field up to the typed count is read, including those a nullptr left alone; the
        // test compares only the typed ones.
        for (size_t i = 0; i < typed.size(); ++i)
            kept.push_back(dialog->GetField(static_cast<int>(i))->GetValue());
        Type(dialog, mended);
        TestSupport::ClickButton(dialog, EditDialogParts::kOkId);
        // A code still 0 after the mended OK is answered as Cancel so the modal dialog still ends.
        return dialog->GetReturnCode() ? dialog->GetReturnCode() : wxID_CANCEL;
    }
    // Only what the field's typing limit lets a person type is typed.
    static void Type(NumberEditDialog* dialog, const std::vector<const char*>& texts)
    {
        // Index i of texts goes to field i; a nullptr entry leaves that field untouched.
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i])
            {
                wxTextCtrl* field = dialog->GetField(static_cast<int>(i));
                field->ChangeValue(wxString::FromUTF8(texts[i]));
                // The field must hold exactly the text set, so a case cannot pass with text the
                // field would not take.
                EXPECT_EQ(wxString::FromUTF8(texts[i]), field->GetValue()) << "field " << i << " cannot take it";
            }
    }
    std::vector<const char*> typed, mended;
    // mutable because OnInvoked is const yet must report what it saw.
    mutable bool stayedOpen = false;
    mutable std::vector<wxString> kept;
};

// An integer question; a first number given is shown whole in its field, longer than can be typed.
std::unique_ptr<Question> Integers(int operation = OPERATION_ADDITION, int first = 12)
{
    // A fixed seed makes the generated parts of the question the same on every run.
    RandomSource::Seed(4);
    auto q = std::make_unique<Arithmetic>(ArithmeticOptions().Operation(operation).Min(10).Max(99));
    // INT_MIN here puts "-2147483648" in the field, eleven characters where only three can be
    // typed.
    q->SetFirstNum(first);
    return q;
}

std::unique_ptr<Question> Decimals(int operation = OPERATION_ADDITION)
{
    RandomSource::Seed(4);
    return std::make_unique<DecimalOperation>(
        DecimalOperationOptions().Operation(operation).Max(9).Min(1).MaxMantissa(10).MinMantissa(1));
}

// Questions whose fractions are shown as given; a long one is shown whole, longer than can be
// typed.
std::unique_ptr<Question> Mixed(int exercise, int top = 1, int bottom = 2)
{
    RandomSource::Seed(4);
    auto q = std::make_unique<MixedNumbers>(MixedNumbersOptions().Exercise(exercise).Min(1).Max(9));
    // A top of 2147483647 shows a first fraction past the 999999 limit, so a case can leave it
    // untouched and still be refused.
    q->SetTopNumber(top);
    q->SetBottomNumber(bottom);
    return q;
}

std::unique_ptr<Question> Fractions(int top = 1, int bottom = 2)
{
    RandomSource::Seed(4);
    auto q = std::make_unique<FractionOperation>(
        FractionOperationOptions().Operation(0).MaxTop(9).MinTop(1).MaxBottom(12).MinBottom(1));
    q->SetFirstNumTop(top);
    q->SetFirstNumBottom(bottom);
    return q;
}

std::unique_ptr<Question> Factors(int exercise)
{
    RandomSource::Seed(4);
    return std::make_unique<FactoringIntegers>(FactoringIntegersOptions().Exercise(exercise).Max(99).Min(10).Three(true));
}

// Each Values function renders the edited question's numbers as text to compare with the case's
// edited string, e.g. "12 5".
std::string IntegerValues(Question& q)
{
    auto& a = dynamic_cast<Arithmetic&>(q);
    return std::to_string(a.GetFirstNum()) + " " + std::to_string(a.GetSecondNum());
}

std::string DecimalValues(Question& q)
{
    auto& d = dynamic_cast<DecimalOperation&>(q);
    // Six places, so 2.5 comes out as "2.500000" and 1e3 as "1000.000000".
    return NumberParser::FormatFixed(d.GetFirstNum(), 6).ToStdString() + " " +
           NumberParser::FormatFixed(d.GetSecondNum(), 6).ToStdString();
}

// Whole part, then both fractions; a question that uses only one fraction shows "0/0" for the
// second in the cases.
std::string MixedValues(Question& q)
{
    auto& m = dynamic_cast<MixedNumbers&>(q);
    return std::to_string(m.GetWhole()) + " " + std::to_string(m.GetTopNumber()) + "/" +
           std::to_string(m.GetBottomNumber()) + " " + std::to_string(m.GetTopNumber2()) + "/" +
           std::to_string(m.GetBottomNumber2());
}

// Three fractions; a third field typed empty appears as "0/1" in the cases.
std::string FractionValues(Question& q)
{
    auto& f = dynamic_cast<FractionOperation&>(q);
    return std::to_string(f.GetFirstNumTop()) + "/" + std::to_string(f.GetFirstNumBottom()) + " " +
           std::to_string(f.GetSecondNumTop()) + "/" + std::to_string(f.GetSecondNumBottom()) + " " +
           std::to_string(f.GetThirdNumTop()) + "/" + std::to_string(f.GetThirdNumBottom());
}

std::string FactorValues(Question& q)
{
    auto& f = dynamic_cast<FactoringIntegers&>(q);
    return std::to_string(f.GetFirstNum()) + " " + std::to_string(f.GetSecondNum()) + " " +
           std::to_string(f.GetThirdNum());
}

struct DialogCase
{
    const char* name;
    std::function<std::unique_ptr<Question>()> make;
    // One text per field in order; nullptr leaves a field as the question filled it.
    std::vector<const char*> typed;
    // The message names the field and its rule.
    std::string message;
    std::vector<const char*> mended;
    // Renders the edited question for comparison with edited.
    std::function<std::string(Question&)> values;
    const char* edited;
};

// Traced for "division by zero": 12 and 0 are typed, OK brings the message that the second number
// cannot be 0, the second field is mended to 4 and the edited question reads "12 4".
const DialogCase kDialogCases[] = {
    // Integers (three characters can be typed): what is not a whole number, and what is beyond 32
    // bits in a longer value the field shows.
    {"integer with a comma", [] { return Integers(); }, {"12,", "5"}, "The first number must be a whole number",
     {"12", nullptr}, IntegerValues, "12 5"},
    {"integer letter", [] { return Integers(); }, {"7", "x"}, "The second number must be a whole number",
     {nullptr, "3"}, IntegerValues, "7 3"},
    {"integer with a point", [] { return Integers(); }, {"1.5", "3"}, "The first number must be a whole number",
     {"15", nullptr}, IntegerValues, "15 3"},
    {"integer with a blank after it", [] { return Integers(); }, {"12 ", "3"},
     Whole32Rule("first number"), {"12", nullptr},
     IntegerValues, "12 3"},
    {"empty integer", [] { return Integers(); }, {"", "3"}, "The first number must be a whole number", {"4", nullptr},
     IntegerValues, "4 3"},
    {"sign alone", [] { return Integers(); }, {"4", "-"}, "The second number must be a whole number", {nullptr, "-3"},
     IntegerValues, "4 -3"},
    {"integer beyond 32 bits", [] { return Integers(OPERATION_ADDITION, 2147483647); }, {"9147483647", "3"},
     Whole32Rule("first number"),
     {"2147483647", nullptr}, IntegerValues, "2147483647 3"},
    {"division by zero", [] { return Integers(OPERATION_DIVISION); }, {"12", "0"},
     "The second number cannot be 0: a number cannot be divided by 0", {nullptr, "4"}, IntegerValues, "12 4"},
    {"quotient beyond 32 bits", [] { return Integers(OPERATION_DIVISION, INT_MIN); }, {nullptr, "-1"},
     "The answer of -2147483648 divided by -1 is beyond the whole numbers", {nullptr, "-2"}, IntegerValues,
     "-2147483648 -2"},
    // Decimals (seven characters): not a number, more places than the page shows, too large, a
    // zero divisor.
    {"decimal with a comma and letters", [] { return Decimals(); }, {"12,abc", "2.5"},
     DecimalRule("first number"), {"12", nullptr}, DecimalValues, "12.000000 2.500000"},
    {"decimal with two points", [] { return Decimals(); }, {"1.2.3", "2.5"}, DecimalRule("first number"),
     {"1.23", nullptr}, DecimalValues, "1.230000 2.500000"},
    {"decimal comma", [] { return Decimals(); }, {"2.5", "1,5"}, DecimalRule("second number"),
     {nullptr, "1.5"}, DecimalValues, "2.500000 1.500000"},
    {"decimal nan", [] { return Decimals(); }, {"nan", "1"}, DecimalRule("first number"), {"2", nullptr},
     DecimalValues, "2.000000 1.000000"},
    {"decimal with too many places", [] { return Decimals(); }, {"1e-7", "1"},
     DecimalRule("first number"), {"1e-6", nullptr}, DecimalValues,
     "0.000001 1.000000"},
    {"decimal too large", [] { return Decimals(); }, {"2e9", "1"},
     DecimalRule("first number"), {"1e9", nullptr}, DecimalValues,
     "1000000000.000000 1.000000"},
    {"decimal beyond a double", [] { return Decimals(); }, {"1e999", "1"},
     DecimalRule("first number"), {"1e2", nullptr}, DecimalValues,
     "100.000000 1.000000"},
    {"decimal division by zero", [] { return Decimals(OPERATION_DIVISION); }, {"2.5", "0.0"},
     "The second number cannot be 0", {nullptr, "0.5"}, DecimalValues, "2.500000 0.500000"},
    // Mixed numbers: the whole part and the fraction, and two fractions.
    {"mixed whole letter", [] { return Mixed(MixedNumbers::MIXED_TO_FRACTION); }, {"x", "2/4"},
     "The whole part must be a whole number", {"3", nullptr}, MixedValues, "3 2/4 0/0"},
    // The whole part as the integer dialogs read a number: nothing after its digits, a blank neither.
    {"mixed whole with a blank after it", [] { return Mixed(MixedNumbers::MIXED_TO_FRACTION); }, {"12 ", "2/4"},
     "The whole part must be a whole number from 0 to 999999, with nothing after its digits.", {"12", nullptr},
     MixedValues, "12 2/4 0/0"},
    {"mixed negative whole", [] { return Mixed(MixedNumbers::MIXED_TO_FRACTION); }, {"-3", "2/4"},
     "The whole part must be a whole number from 0 to 999999", {"3", nullptr}, MixedValues, "3 2/4 0/0"},
    {"mixed fraction without a slash", [] { return Mixed(MixedNumbers::MIXED_TO_FRACTION); }, {"3", "24"},
     FractionRule("fraction"), {nullptr, "2/4"}, MixedValues,
     "3 2/4 0/0"},
    {"mixed fraction letter", [] { return Mixed(MixedNumbers::MIXED_TO_FRACTION); }, {"3", "3/x"},
     FractionRule("fraction"), {nullptr, "3/5"}, MixedValues, "3 3/5 0/0"},
    {"mixed zero denominator", [] { return Mixed(MixedNumbers::MIXED_TO_FRACTION); }, {"3", "3/0"},
     FractionRule("fraction"), {nullptr, "3/5"}, MixedValues,
     "3 3/5 0/0"},
    {"mixed first fraction out of range", [] { return Mixed(MixedNumbers::EQUIVALENT, 2147483647, 1); },
     {nullptr, "1/2"}, FractionRule("first fraction"),
     {"999999/1", nullptr}, MixedValues, "0 999999/1 1/2"},
    {"mixed fraction beyond 32 bits", [] { return Mixed(MixedNumbers::COMPARING, 1, 2147483647); },
     {"1/2147483648", "1/2"}, FractionRule("first fraction"),
     {"1/3", nullptr}, MixedValues, "0 1/3 1/2"},
    // Fractions: each rule of each field, a number out of range named as such.
    {"fraction numerator out of range", [] { return Fractions(2147483647, 1); }, {nullptr, "1/2", ""},
     FractionRule("first fraction"), {"999999/1", nullptr, nullptr},
     FractionValues, "999999/1 1/2 0/1"},
    {"fraction denominator beyond 32 bits", [] { return Fractions(1, 2147483647); }, {"1/2147483648", "1/2", ""},
     FractionRule("first fraction"), {"1/2", nullptr, nullptr},
     FractionValues, "1/2 1/2 0/1"},
    {"fraction zero numerator", [] { return Fractions(); }, {"3/4", "0/5", ""},
     FractionRule("second fraction"), {nullptr, "1/5", nullptr},
     FractionValues, "3/4 1/5 0/1"},
    {"fraction without a slash", [] { return Fractions(); }, {"4", "1/5", ""},
     FractionRule("first fraction"), {"4/5", nullptr, nullptr},
     FractionValues, "4/5 1/5 0/1"},
    {"third fraction negative", [] { return Fractions(); }, {"3/4", "1/5", "-2/7"},
     FractionRule("third fraction", 0) + " Leave the third fraction empty, or 0, for none.",
     {nullptr, nullptr, "2/7"}, FractionValues, "3/4 1/5 2/7"},
    // Factoring: the numbers of a GCF or LCM question.
    {"factor letter", [] { return Factors(EXERCISE_GCF); }, {"1x", "18", "0"},
     "The first number must be a whole number", {"12", nullptr, nullptr}, FactorValues, "12 18 0"},
    {"factor zero", [] { return Factors(EXERCISE_LCM); }, {"12", "0", "0"},
     "The second number must be a whole number of at least 1, with nothing after its digits.",
     {nullptr, "18", nullptr}, FactorValues, "12 18 0"},
    {"factor negative third", [] { return Factors(EXERCISE_GCF); }, {"12", "18", "-6"},
     "The third number (0 for none) must be a whole number of at least 0, with nothing after its digits.",
     {nullptr, nullptr, "6"}, FactorValues, "12 18 6"},
};
}

TEST(EditRefusal, EveryEditDialogNamesTheFieldAndItsRuleAndKeepsWhatWasTyped)
{
    for (const DialogCase& c : kDialogCases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Question> original = c.make();
        wxString message;
        RefusedThenMended answer(c.typed, c.mended);
        Question* result = nullptr;
        // The expectations are met in order: the edit dialog first, then the message box opened
        // from inside its first OK.
        wxTEST_DIALOG(result = original->ShowEditDialog(nullptr), answer, NotedMessage(&message));
        EXPECT_TRUE(answer.stayedOpen) << "the refusal closed the dialog";
        for (size_t i = 0; i < c.typed.size(); ++i)
            if (c.typed[i])
                EXPECT_EQ(wxString::FromUTF8(c.typed[i]), answer.kept.at(i)) << "field " << i << " lost its text";
        // StartsWith lets the message say more after the expected text.
        EXPECT_TRUE(message.StartsWith(c.message)) << message;
        // ASSERT ends the whole test when the result is the original, so the original is never
        // given to a second unique_ptr.
        ASSERT_NE(original.get(), result) << "the mended edit was not taken";
        std::unique_ptr<Question> edited(result);
        EXPECT_EQ(c.edited, c.values(*edited));
    }
}

namespace
{
struct PromptCase
{
    const char* name;
    std::function<std::unique_ptr<Question>()> make;
    // The title the prompt must show.
    const char* caption;
    // The text the first prompt must offer; nullptr means it is taken from the question at run
    // time.
    const char* offered;
    const char* typed;
    std::string message;
    const char* mended;
    std::function<std::string(Question&)> values;
    const char* edited;
};

// Each value is followed by a blank, so 9 and 4 give "9 4 ".
std::string StatValues(Question& q)
{
    std::string text;
    for (int value : dynamic_cast<StatComputation&>(q).GetNumbers())
        text += std::to_string(value) + " ";
    return text;
}

std::string FactoredNumber(Question& q)
{
    return std::to_string(dynamic_cast<FactoringIntegers&>(q).GetFirstNum());
}

std::unique_ptr<Question> Stats()
{
    // The data points 9, 3 and 5, offered by the prompt as "9, 3, 5".
    return std::make_unique<StatComputation>(StatComputationOptions().Min(1).Max(35).Mean(true),
                                             std::vector<int>{9, 3, 5});
}

// The last case types 31 data points, one more than the stated limit of 30.
const PromptCase kPromptCases[] = {
    {"factor tree letter", [] { return Factors(EXERCISE_PRIME_FACTORING); }, "Edit Number", nullptr, "x",
     "The number must be a whole number", "12", FactoredNumber, "12"},
    // OK on an emptied field is an answer like any other: told, not taken for Cancel.
    {"factor tree empty", [] { return Factors(EXERCISE_PRIME_FACTORING); }, "Edit Number", nullptr, "",
     "The number must be a whole number of at least 2, with nothing after its digits.", "12", FactoredNumber, "12"},
    {"reduced fraction empty", [] { return Mixed(MixedNumbers::REDUCING); }, "Edit Fraction", nullptr, "",
     FractionRule("fraction"), "6/8", MixedValues, "0 6/8 0/0"},
    {"data points empty", [] { return Stats(); }, "Edit Numbers", "9, 3, 5", "",
     "There are no data points: type at least one", "9, 4", StatValues, "9 4 "},
    {"data points blank", [] { return Stats(); }, "Edit Numbers", "9, 3, 5", "  ",
     "There are no data points: type at least one", "9, 4", StatValues, "9 4 "},
    {"data point with a blank inside", [] { return Stats(); }, "Edit Numbers", "9, 3, 5", "9, 1 2",
     Whole32Rule("data point 2"), "9, 12", StatValues, "9 12 "},
    {"factor tree one", [] { return Factors(EXERCISE_PRIME_FACTORING); }, "Edit Number", nullptr, "1",
     "The number must be a whole number of at least 2, with nothing after its digits.", "36", FactoredNumber, "36"},
    {"factor tree beyond 32 bits", [] { return Factors(EXERCISE_PRIME_FACTORING); }, "Edit Number", nullptr,
     "99999999999", "The number must be a whole number of at least 2, with nothing after its digits.", "97",
     FactoredNumber, "97"},
    {"reduced fraction letter", [] { return Mixed(MixedNumbers::REDUCING); }, "Edit Fraction", nullptr, "6/x",
     FractionRule("fraction"), "6/8", MixedValues, "0 6/8 0/0"},
    {"reduced fraction beyond 32 bits", [] { return Mixed(MixedNumbers::FRACTION_TO_MIXED); }, "Edit Fraction",
     nullptr, "2147483648/2", FractionRule("fraction"), "9/2",
     MixedValues, "0 9/2 0/0"},
    {"data point letter", [] { return Stats(); }, "Edit Numbers", "9, 3, 5", "9, x, 5",
     "The data point 2 must be a whole number", "9, 4, 5", StatValues, "9 4 5 "},
    {"data point missing", [] { return Stats(); }, "Edit Numbers", "9, 3, 5", "9,,5",
     "Data point 2 is missing", "9, 5", StatValues, "9 5 "},
    {"too many data points", [] { return Stats(); }, "Edit Numbers", "9, 3, 5",
     "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31",
     "There are more than 30 data points", "1,2", StatValues, "1 2 "},
};
}

// A prompt cannot stay open, so it is asked again, offering the text that was refused.
TEST(EditRefusal, EveryEditPromptNamesItsRuleAndOffersTheTypedTextAgain)
{
    for (const PromptCase& c : kPromptCases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Question> original = c.make();
        // Without a given offer, a factor tree offers its first number and a reduced or mixed
        // fraction its top and bottom as "1/2" from Mixed's defaults.
        wxString offered = c.offered ? wxString(c.offered) : wxString();
        if (!c.offered)
        {
            if (auto* f = dynamic_cast<FactoringIntegers*>(original.get()))
                offered = wxString::Format("%d", f->GetFirstNum());
            if (auto* m = dynamic_cast<MixedNumbers*>(original.get()))
                offered = wxString::Format("%d/%d", m->GetTopNumber(), m->GetBottomNumber());
        }
        wxString message;
        Question* result = nullptr;
        // Three modal steps in order: the first prompt offering offered and answered with typed,
        // the refusal message, then a second prompt offering the refused text and answered with
        // mended.
        wxTEST_DIALOG(result = original->ShowEditDialog(nullptr), TypedPromptAnswer(c.caption, offered, c.typed),
                      NotedMessage(&message), TypedPromptAnswer(c.caption, c.typed, c.mended));
        EXPECT_TRUE(message.StartsWith(c.message)) << message;
        // As above, ASSERT ends the test before a second owner could take the original.
        ASSERT_NE(original.get(), result) << "the mended answer was not taken";
        std::unique_ptr<Question> edited(result);
        EXPECT_EQ(c.edited, c.values(*edited));
    }
}
