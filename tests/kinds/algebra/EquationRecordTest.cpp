// The type-15 record: generated equations through the shared kind checks, custom equations and
// damaged records here.
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/Expression.h"
#include "kinds/basic/KindRecordTest.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"

namespace
{
// The equation's options as one text, compared before and after a record round trip: format,
// range, fraction and sign options, unknown letter and whether it is custom.
std::string OptionsText(Question& question)
{
    auto& q = dynamic_cast<Equation&>(question);
    std::ostringstream out;
    out << q.GetType() << ' ' << q.GetMinNum() << ' ' << q.GetMaxNum() << ' ' << q.IsFractions() << ' '
        << q.IsNegative() << ' ' << q.GetUnknownSym() << ' ' << q.IsCustom();
    return out.str();
}

// Captures by value and returns a factory that builds a fresh equation on each call; the unknown
// pointer must outlive it, as the literals below do.
std::function<Question*()> Generated(int type, int minNum, int maxNum, bool fractions, bool negative,
                                     const char* unknown)
{
    return [=]
    {
        return new Equation(
            EquationOptions().Type(type).Min(minNum).Max(maxNum).Fractions(fractions).Negative(negative).Unknown(
                unknown));
    };
}

// One case per format 0 to 5, with ranges, fraction and sign options varied across them; the last
// solves for "k".
const KindRecordCase kEquationCases[] = {
    {"Ratio", Generated(0, 1, 12, true, false, "x"), &OptionsText, &OptionsText},
    {"OneStepProduct", Generated(1, 8, 49, true, true, "x"), &OptionsText, &OptionsText},
    {"OneStepSum", Generated(2, 50, 99, true, true, "x"), &OptionsText, &OptionsText},
    {"TwoStep", Generated(3, 1, 12, false, true, "x"), &OptionsText, &OptionsText},
    {"TwoStepBothSides", Generated(4, 8, 49, true, false, "x"), &OptionsText, &OptionsText},
    {"MultiStepHiddenMessageLetter", Generated(5, 1, 26, false, true, "k"), &OptionsText, &OptionsText},
};

INSTANTIATE_TEST_SUITE_P(Equations, KindRecordTest, ::testing::ValuesIn(kEquationCases), KindRecordTest::CaseName);

const char kMarker = '\x10';

// A record written field by field: the head as a generated equation writes it, then the fields.
std::vector<unsigned char> Record(int answerTop, int answerBottom, int maxNum, bool custom, int canRegenerate,
                                  const wxString& equation)
{
    // The fixed seed makes the model, and so the head bytes, the same on every call.
    RandomSource::Seed(1);
    Equation model(EquationOptions().Type(3).Min(1).Max(12));
    // The regenerate flag lives in the head, so the model writes the value asked for.
    model.SetCanRegenerate(canRegenerate != 0);
    RecordWriter writer;
    model.SaveBase(writer);
    // Format 3, the answer's top and bottom, minimum 1 and the maximum, then the fraction, sign
    // and custom flags, the unknown, the equation text and the solution, which is empty unless
    // custom.
    for (int value : {3, answerTop, answerBottom, 1, maxNum})
        writer.WriteInt32(value);
    writer.WriteBool(false);
    writer.WriteBool(false);
    writer.WriteBool(custom);
    writer.WriteText("x");
    writer.WriteText(equation);
    writer.WriteText(custom ? "x=2" : "");
    return writer.GetBytes();
}
}

TEST(EquationRecord, TheFieldsFollowTheHeadInTheirOrder)
{
    RandomSource::Seed(12);
    Equation q(EquationOptions().Type(4).Min(8).Max(49).Fractions(true).Negative(true).Unknown("y"));
    RecordWriter head;
    q.SaveBase(head);
    const std::vector<unsigned char> bytes = SaveRecord(q);
    // Reads from just after the head, whose length a separate writer measures.
    RecordReader reader(bytes.data() + head.GetSize(), bytes.size() - head.GetSize());
    // Eight 32-bit values: format, answer top and bottom, minimum, maximum, then the fraction,
    // sign and custom flags, each of which reads back as a 32-bit value.
    std::int32_t v[8];
    for (std::int32_t& value : v)
        ASSERT_TRUE(reader.ReadInt32(value));
    EXPECT_EQ(4, v[0]);
    EXPECT_EQ(q.GetAnswerTop(), v[1]);
    EXPECT_EQ(q.GetAnswerBottom(), v[2]);
    EXPECT_EQ(8, v[3]);
    EXPECT_EQ(49, v[4]);
    EXPECT_EQ(1, v[5]);
    EXPECT_EQ(1, v[6]);
    EXPECT_EQ(0, v[7]);
    wxString texts[3];
    for (wxString& text : texts)
        ASSERT_TRUE(reader.ReadText(text));
    EXPECT_EQ("y", texts[0]);
    EXPECT_EQ(q.GetEquation(), texts[1]);
    // A generated equation stores an empty solution, and nothing follows the three texts.
    EXPECT_EQ("", texts[2]);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(EquationRecord, ACustomEquationKeepsItsMarkedTextAndIsNeverRegenerated)
{
    // CheckSyntax turns typed text into the stored form the equation keeps, so the comparisons
    // after reading use that form.
    const wxString text = Expression::CheckSyntax("3(x - 2) = 12");
    const wxString solution = Expression::CheckSyntax("x = 6");
    Equation custom(text, solution);
    EXPECT_FALSE(custom.CanRegenerate());
    // 85, or what its answer line needs below it; read back as stored.
    EXPECT_GE(custom.GetHeight(), Equation::kCustomHeight);
    const std::vector<unsigned char> bytes = SaveRecord(custom);
    std::unique_ptr<Question> copy = ReadRecord(bytes);
    ASSERT_NE(nullptr, copy);
    auto* read = dynamic_cast<Equation*>(copy.get());
    ASSERT_NE(nullptr, read);
    EXPECT_TRUE(read->IsCustom());
    EXPECT_FALSE(read->CanRegenerate());
    EXPECT_EQ(text, read->GetEquation());
    EXPECT_EQ(solution, read->GetSolution());
    EXPECT_EQ(bytes, SaveRecord(*read));
    EXPECT_EQ(nullptr, read->Regenerate()) << "a custom equation has no options to generate from";
    // Every shorter prefix of the record, down to empty, must fail to read instead of giving a
    // partial equation.
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_EQ(nullptr, ReadRecord({bytes.begin(), bytes.begin() + static_cast<long>(length)}, true));
}

TEST(EquationRecord, ACustomRecordMarkedRegenerableStillStaysAsItIs)
{
    // The custom flag wins over a head marked regenerable: Regenerate still returns null.
    std::unique_ptr<Question> read = ReadRecord(Record(0, 1, 0, true, 1, wxString("x") + kMarker + "2=0"));
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(nullptr, read->Regenerate());
}

TEST(EquationRecord, AnswersNoGeneratorMakesAreReadAndKept)
{
    // A negative top, a zero denominator and 32-bit extremes: values generation never makes must
    // read back and save to the same bytes.
    const int cases[][2] = {{-1000, 7}, {5, 0}, {INT32_MIN, 1}, {1, INT32_MIN}, {1000001, 1}, {INT32_MAX, -1}};
    for (const auto& answer : cases)
    {
        SCOPED_TRACE(::testing::Message() << answer[0] << "/" << answer[1]);
        const std::vector<unsigned char> bytes = Record(answer[0], answer[1], 12, false, 1, "x=1");
        std::unique_ptr<Question> read = ReadRecord(bytes);
        ASSERT_NE(nullptr, read);
        EXPECT_EQ(bytes, SaveRecord(*read));
    }
}

TEST(EquationRecord, AStoredNumberSizeNoDialogOffersStillRegenerates)
{
    // Zero, negative and very large maxima must still give a non-empty equation, and the fresh
    // equation keeps the stored maximum unchanged.
    for (int maxNum : {0, 1, 2, -40, 100000, INT32_MAX})
    {
        std::unique_ptr<Question> read = ReadRecord(Record(3, 1, maxNum, false, 1, "2x+1=7"));
        ASSERT_NE(nullptr, read);
        std::unique_ptr<Question> fresh(read->Regenerate());
        ASSERT_NE(nullptr, fresh);
        EXPECT_FALSE(dynamic_cast<Equation&>(*fresh).GetEquation().empty());
        EXPECT_EQ(maxNum, dynamic_cast<Equation&>(*fresh).GetMaxNum()) << "the stored value is kept";
    }
}
