// What the program saves it reads back: for every kind, items generated with every option and
// edited to the limits of their fields are saved in a document; the file opens, and saving what
// was read gives the same bytes again.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>
#include <wx/dialog.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/KindTable.h"
#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationEditDialog.h"
#include "kinds/algebra/EquationPuzzle.h"
#include "kinds/algebra/Expression.h"
#include "kinds/algebra/GraphLineEditDialog.h"
#include "kinds/algebra/GraphingLines.h"
#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/MixedNumbers.h"
#include "kinds/basic/StatComputation.h"
#include "model/Document.h"
#include "model/Heading.h"
#include "model/Image.h"
#include "model/KindFactory.h"
#include "model/Label.h"
#include "model/Question.h"
#include "model/QuestionType.h"
#include "model/RandomSource.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordSearch.h"
#include "quiz/CustomQuestion.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TrueFalseQuestion.h"
#include "support/ExpectTextEntry.h"
#include "support/SampleDocuments.h"

using SampleDocuments::Owned;

namespace
{
// Id of the field that gets the first text in Fields(); each later text goes to the next id, so
// texts must be listed in the order of the dialog's field ids.
constexpr int kFirstField = 10001;

// Answers an edit dialog by typing texts into its fields (by id) and pressing OK.
class TypeIntoFields : public wxExpectModalBase<wxDialog, TypeIntoFields>
{
public:
    explicit TypeIntoFields(std::vector<std::pair<int, wxString>> typed) : typed(std::move(typed)) {}

protected:
    // Called when the expected dialog opens: types each text into its field and closes with OK, or
    // fails the test and closes with Cancel as soon as an id names no text field.
    int OnInvoked(wxDialog* dialog) const override
    {
        for (const auto& field : typed)
        {
            auto* text = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(field.first));
            if (!text)
            {
                ADD_FAILURE() << "the dialog has no field " << field.first;
                return wxID_CANCEL;
            }
            // ChangeValue, unlike SetValue, sends no text-changed event.
            text->ChangeValue(field.second);
        }
        return wxID_OK;
    }

private:
    // The (field id, text) pairs to type, in order.
    std::vector<std::pair<int, wxString>> typed;
};

// Pairs the texts with consecutive ids from kFirstField: Fields({"-99", "999"}) gives {10001,
// "-99"} and {10002, "999"}; texts are read as UTF-8.
std::vector<std::pair<int, wxString>> Fields(std::initializer_list<const char*> texts)
{
    std::vector<std::pair<int, wxString>> typed;
    int id = kFirstField;
    for (const char* text : texts)
        typed.emplace_back(id++, wxString::FromUTF8(text));
    return typed;
}

// The edited question, which must be a new one; the original goes into the document too.
Question* EditedWith(Owned& owned, Question* original, const std::vector<std::pair<int, wxString>>& typed)
{
    Question* edited = nullptr;
    // wxTEST_DIALOG runs the edit while TypeIntoFields answers its dialog, and fails the test if
    // that dialog never opens.
    wxTEST_DIALOG(edited = KindTable::Edit(*original, nullptr), TypeIntoFields(typed));
    EXPECT_NE(original, edited) << "the edit was refused";
    // The original is kept in every case, so it is saved beside its edited copy.
    owned.Add(original);
    // A refused edit gives back the original, already added above; null then makes AddIf skip it,
    // so it is not added twice.
    return edited == original ? nullptr : edited;
}

// As EditedWith, for kinds whose edit is one text prompt, answered with answer.
Question* PromptedWith(Owned& owned, Question* original, const char* answer)
{
    Question* edited = nullptr;
    wxTEST_DIALOG(edited = KindTable::Edit(*original, nullptr), wxExpectModal<wxTextEntryDialog>(answer));
    EXPECT_NE(original, edited) << "the edit was refused";
    owned.Add(original);
    return edited == original ? nullptr : edited;
}

// Skips the null that EditedWith and PromptedWith return after a refused edit.
void AddIf(Owned& owned, Question* item)
{
    if (item)
        owned.Add(item);
}

// Non-ASCII text given as UTF-8 bytes and decoded by FromUTF8, so text fields are saved with
// characters outside ASCII.
const wxString kAccents = wxString::FromUTF8("caf\xC3\xA9 \xE2\x80\x94 na\xC3\xAFve \xE2\x82\xAC");
// The \x02 and the b are separate literals because a hex escape takes every hex digit after it, b
// included: "\x02b" would be a single character.
const wxString kBold = wxString("\x02" "b") + "Bold" + wxString("\x02" "/b");

void Basic(Owned& owned)
{
    // Pairs of {Max, Min}: size[0] is the maximum, size[1] the minimum.
    const int sizes[][2] = {{9, 1}, {99, 10}, {999, 199}, {9999, 1000}, {99999, 10000}};
    // 4 operations × 5 sizes × Remainders × Negatives: 80 generated items.
    for (int operation = 0; operation < 4; ++operation)
        for (const auto& size : sizes)
            for (bool remainder : {false, true})
                for (bool negative : {false, true})
                    owned.Add(new Arithmetic(ArithmeticOptions().Operation(operation).Min(size[1]).Max(size[0])
                                                 .Remainders(remainder).Negatives(negative)));
    // Each operation is also edited to a negative and a three-digit operand, typed into its two
    // fields.
    for (int operation = 0; operation < 4; ++operation)
        AddIf(owned, EditedWith(owned, new Arithmetic(ArithmeticOptions().Operation(operation).Min(10).Max(99)),
                                Fields({"-99", "999"})));

    // Rows of {Max, Min, MaxMantissa, MinMantissa}, in the order of the chain below.
    const int decimals[][4] = {{9, 1, 10, 1}, {99, 10, 100, 10}, {999, 199, 1000, 200}, {9999, 1000, 10000, 1000}};
    for (int operation = 0; operation < 4; ++operation)
        for (const auto& size : decimals)
            owned.Add(new DecimalOperation(DecimalOperationOptions().Operation(operation).Max(size[0]).Min(size[1])
                .MaxMantissa(size[2]).MinMantissa(size[3])));
    for (int operation = 0; operation < 4; ++operation)
    {
        // Two edits per operation: a seven-digit whole number with a negative of five decimal
        // places, then two texts written with exponents, one after a leading blank.
        AddIf(owned, EditedWith(owned, new DecimalOperation(DecimalOperationOptions().Operation(operation).Max(9)
            .Min(1).MaxMantissa(10).MinMantissa(1)), Fields({"9999999", "-.00001"})));
        AddIf(owned, EditedWith(owned, new DecimalOperation(DecimalOperationOptions().Operation(operation).Max(9)
            .Min(1).MaxMantissa(10).MinMantissa(1)), Fields({" 1.5e-3", "-2E+2"})));
    }

    // 3 exercises × 3 {Max, Min} sizes × Three off and on: 18 items.
    for (int exercise = 0; exercise < 3; ++exercise)
        for (const auto& size : {std::make_pair(50, 1), std::make_pair(100, 10), std::make_pair(999, 100)})
            for (bool three : {false, true})
                owned.Add(new FactoringIntegers(FactoringIntegersOptions().Exercise(exercise).Max(size.first)
                    .Min(size.second).Three(three)));
    // Exercise 0 is edited through a prompt, answered with INT_MAX, 2147483647.
    AddIf(owned, PromptedWith(owned, new FactoringIntegers(FactoringIntegersOptions().Exercise(0).Max(100)
        .Min(10)), "2147483647"));
    // Exercises 1 and 2 open a three-field edit; the second text has a leading blank.
    for (int exercise : {1, 2})
        AddIf(owned, EditedWith(owned, new FactoringIntegers(FactoringIntegersOptions().Exercise(exercise).Max(100)
            .Min(10).Three(true)), Fields({"999", " 1", "998"})));
    // Numbers the edits refuse (no factor tree, a negative common factor) still come from files
    // made elsewhere, and read back as stored.
    for (int exercise : {0, 1, 2})
    {
        auto* stored = new FactoringIntegers(FactoringIntegersOptions().Exercise(exercise).Max(100).Min(10)
            .Three(true));
        // -2147483648 negates a literal too large for int, and the result converts to INT_MIN, the
        // least int.
        stored->SetFirstNum(-2147483648);
        stored->SetSecondNum(-99);
        owned.Add(stored);
    }

    // 4 operations × Three × Like: 16 items.
    for (int operation = 0; operation < 4; ++operation)
        for (bool three : {false, true})
            for (bool like : {false, true})
                owned.Add(new FractionOperation(FractionOperationOptions().Operation(operation).MaxTop(20).MinTop(1)
                    .MaxBottom(25).MinBottom(1).Three(three).Like(like)));
    // The second fraction has a blank before its denominator, the third is a whole number over 1.
    for (int operation = 0; operation < 4; ++operation)
        AddIf(owned, EditedWith(owned, new FractionOperation(FractionOperationOptions().Operation(operation)
            .MaxTop(9).MinTop(1).MaxBottom(12).MinBottom(1).Three(true)),
                                Fields({"999/998", " 1/ 999", "99999/1"})));

    // 5 exercises × 3 sizes, here with the minimum first: 15 items.
    for (int exercise = 0; exercise < 5; ++exercise)
        for (const auto& size : {std::make_pair(1, 9), std::make_pair(10, 25), std::make_pair(20, 50)})
            owned.Add(new MixedNumbers(MixedNumbersOptions().Exercise(exercise).Min(size.first).Max(size.second)));
    // Every MixedNumbers exercise is edited: mixed-to-fraction and exercises 3 and 4 through two
    // fields, fraction-to-mixed and reducing through a prompt.
    AddIf(owned,
          EditedWith(owned,
                     new MixedNumbers(MixedNumbersOptions().Exercise(MixedNumbers::MIXED_TO_FRACTION).Min(1).Max(9)),
                     Fields({" 999999", "999/998"})));
    AddIf(owned,
          PromptedWith(owned,
                       new MixedNumbers(MixedNumbersOptions().Exercise(MixedNumbers::FRACTION_TO_MIXED).Min(1).Max(9)),
                       "999999/ 999998"));
    AddIf(owned,
          PromptedWith(owned, new MixedNumbers(MixedNumbersOptions().Exercise(MixedNumbers::REDUCING).Min(1).Max(9)),
                       " 2/999999"));
    for (int exercise : {3, 4})
        AddIf(owned, EditedWith(owned, new MixedNumbers(MixedNumbersOptions().Exercise(exercise).Min(1).Max(9)),
                                Fields({"999/998", "1/ 9999"})));

    // flags runs 0, 7, ..., 63, ten values, each bit turning one option on: flags 7 sets Mean,
    // Median and Mode, 63 all six; Count is 1 + flags % 30, so 8 for flags 7. 3 sizes × 10: 30
    // items.
    for (const auto& size : {std::make_pair(1, 35), std::make_pair(10, 100), std::make_pair(50, 1000)})
        for (int flags = 0; flags < 64; flags += 7)
            owned.Add(new StatComputation(StatComputationOptions().Count(1 + flags % 30).Min(size.first)
                                              .Max(size.second).Mean(flags & 1).Median(flags & 2).Mode(flags & 4)
                                              .Range(flags & 8).Negative(flags & 16).InOrder(flags & 32)));
    // Starts at INT_MIN, then for each i from 1 adds INT_MAX when i is odd and -i when even (",
    // 2147483647, -2, 2147483647, -4"...), kMaxDataPoints numbers in all.
    wxString thirty = "-2147483648";
    for (int i = 1; i < StatComputation::kMaxDataPoints; ++i)
        thirty += wxString::Format(", %d", i % 2 ? INT_MAX : -i);
    // utf8_str() yields a temporary buffer that lives to the end of this full expression, long
    // enough for the prompt to be answered.
    AddIf(owned,
          PromptedWith(
              owned,
              new StatComputation(
                  StatComputationOptions().Count(5).Min(1).Max(35).Mean(true).Median(true).Mode(true).Range(true)),
              thirty.utf8_str()));
}

void Algebra(Owned& owned)
{
    // 6 types × 4 maxima × Fractions × Negative: 96 items.
    for (int type = 0; type < 6; ++type)
        for (int max : {12, 26, 49, 99})
            for (bool fractions : {false, true})
                for (bool negative : {false, true})
                    owned.Add(new Equation(
                        EquationOptions().Type(type).Min(1).Max(max).Fractions(fractions).Negative(negative)));
    Question* generated = new Equation(EquationOptions().Type(3).Min(1).Max(12).Fractions(true).Negative(true));
    // Fields are named by EquationEditDialog's ids rather than Fields(); the equation uses
    // parentheses, a power, a division and a decimal.
    AddIf(owned, EditedWith(owned, generated,
                            {{EquationEditDialog::kEquationId, "3(x - 2)^2 / (4 - x) = -12.5x"},
                             {EquationEditDialog::kSolutionId, "x = -9/2"}}));
    // Built from two texts through Expression::CheckSyntax, not from generator options.
    owned.Add(new Equation(Expression::CheckSyntax("2x - 3 = x - 1"), Expression::CheckSyntax("x = 2")));

    // Rows for Include(g, ...): every type, only the first, only the last.
    const bool formats[][6] = {{true, true, true, true, true, true}, {true, false, false, false, false, false},
                               {false, false, false, false, false, true}};
    for (const auto& include : formats)
        for (bool negative : {false, true})
        {
            auto options =
                EquationPuzzleOptions().Message("Grade eight is my favorite class!").Min(1).Max(99).Negative(negative);
            for (int g = 0; g < EQUATION_TYPE_COUNT; ++g)
                options.Include(g, include[g]);
            // The puzzle's own equations are added as items of their own too.
            auto* puzzle = owned.Add(new EquationPuzzle(options));
            for (int j = 0; j < puzzle->GetNumEquations(); ++j)
                owned.Add(puzzle->GetEquation(j));
        }

    // 3 forms × 2 maxima × Fractions: 12 items.
    for (int form = 1; form <= 3; ++form)
        for (int max : {5, 10})
            for (bool fractions : {false, true})
                owned.Add(new GraphingLines(GraphingLinesOptions().Form(form).Min(1).Max(max).Fractions(fractions)));
    auto* lines = owned.Add(new GraphingLines(GraphingLinesOptions().Form(2).Min(1).Max(10).Fractions(true)));
    // Slope and intercept at the edit dialog's kMaxMagnitude, the intercept with -1 as its second
    // number, so extreme values and a negative second number are saved.
    lines->SetSlope(-GraphLineEditDialog::kMaxMagnitude, GraphLineEditDialog::kMaxMagnitude);
    lines->SetYIntercept(GraphLineEditDialog::kMaxMagnitude, -1);
}

void Quiz(Owned& owned)
{
    // kBold, a space, kAccents, one more space and 2000 'w's: a text of over 2000 characters.
    const wxString longText = kBold + " " + kAccents + wxString(' ', 1) + wxString('w', 2000);
    owned.Add(new CustomQuestion(TextQuestionFields().Text(longText).Description("Open " + kAccents), kAccents));
    // Every text empty, the answer included.
    owned.Add(new CustomQuestion(TextQuestionFields().Text("").Description(""), ""));
    for (bool answer : {false, true})
        owned.Add(new TrueFalseQuestion(TextQuestionFields().Text(kBold + " The sun is a star.").Description(kAccents),
                                        answer));
    // 5 correct choices × DisableE, skipping correct choice 4 with E disabled: 9 items.
    for (int correct = 0; correct < 5; ++correct)
        for (bool disableE : {false, true})
        {
            // The choices include an empty one and the long text.
            std::vector<wxString> choices = {kAccents, "Venus", longText, "", "Sun"};
            if (!(disableE && correct == 4))
                owned.Add(new MultipleChoiceQuestion(TextQuestionFields().Text(kBold + " Which?").Description("Planets"),
                                                     MultipleChoiceAnswers().Choices(choices).Correct(correct).DisableE(disableE)));
        }
    MatchingQuestion::Pairs pairs = {{"France", "Paris"}, {kAccents, longText}, {"Chile", "Santiago"}};
    owned.Add(new MatchingQuestion(TextQuestionFields().Text(kBold + " Matching.").Description("Capitals"), pairs));
    MatchingQuestion::Pairs single = {{"one", "1"}};
    // One pair, with empty text and no description set.
    owned.Add(new MatchingQuestion(TextQuestionFields().Text(""), single));
}

void Common(Owned& owned)
{
    // A label in the default font at a fixed 770 by 20 size.
    owned.Add(new Label(kBold + " Add. " + kAccents, Question::DefaultFont(), wxSize(770, 20)));
    owned.Add(new Question());
    wxImage picture = SampleDocuments::Picture(30, 20, 3);
    auto* image = owned.Add(new Image(picture));
    // The image is placed on page 2.
    image->SetPageOn(2);
}

// One document to fill: name labels the trace, kind becomes its project id, fill adds its items.
struct Project
{
    const char* name;
    int kind;
    std::function<void(Owned&)> fill;
};

// A heading with fields at their edges: a 200-letter title plus accents, INT_MAX as version, the
// name line off.
void FillHeading(Owned& owned)
{
    auto* heading = owned.Add(new Heading());
    heading->SetTitle(wxString('T', 200) + kAccents);
    heading->SetCourse(kAccents);
    heading->SetDate("Friday, March 3, 2023");
    heading->SetVersion(INT_MAX);
    heading->SetShowNameLine(false);
}

const Project kProjects[] = {
    {"math", PROJECT_MATH,
     [](Owned& owned) {
         Basic(owned);
         Algebra(owned);
         Common(owned);
     }},
    {"test", PROJECT_TEST,
     [](Owned& owned) {
         Quiz(owned);
         Common(owned);
     }},
    {"word search", PROJECT_WORDSEARCH,
     [](Owned& owned) {
         // Words with an empty, a plain and an accented clue.
         const std::map<wxString, wxString> words = {{"oak", ""}, {"elm", "a tree"}, {"maple", kAccents}};
         auto* puzzle = owned.Add(new WordSearch(
             words, WordSearchOptions().Columns(10).Rows(12).BackwardsUpDown(false).BackwardsDiagonal(true)));
         // A word bank of the words the puzzle holds.
         owned.Add(WordBank::Of(puzzle->GetWords()));
     }},
    {"crossword", PROJECT_CROSSWORD,
     [](Owned& owned) {
         CrosswordPuzzle::WordList words = {{"oak", "a tree"}, {"elm", ""}, {"ash", kAccents}, {"fir", "x"}};
         // AddCrossword puts the puzzle's items into the document directly.
         owned.document->AddCrossword(
             new CrosswordPuzzle(words, CrosswordOptions().MinAttempts(2).MaxAttempts(50).GiveHints(true)));
         // Items from 2 on, those after the heading FillHeading added, go to Keep rather than Add,
         // as the document already holds them.
         for (int i = 2; i <= owned.document->GetNumItems(); ++i)
             owned.Keep(owned.document->GetQuestion(i));
         // A word bank built from the word list itself.
         owned.Add(WordBank::Of(words));
     }},
};
}

TEST(DocumentRoundTripTest, EveryKindWithEveryOptionReadsBackToTheSameBytes)
{
    // One flag per question type, indexed by type, set for each type read back in any project.
    std::vector<bool> seen(QT_LAST + 1, false);
    for (const Project& project : kProjects)
    {
        SCOPED_TRACE(project.name);
        // Seeded alike for every project, so generated items are the same on each run.
        RandomSource::Seed(17);
        Owned owned;
        owned.document->SetProjID(project.kind);
        owned.document->SetVerticalSpacing(Document::kMaxVerticalSpacing);
        FillHeading(owned);
        project.fill(owned);
        // Layout runs before saving here and again on the document read back, so both byte runs
        // come from laid-out documents.
        owned.document->SetLayout();
        const std::vector<unsigned char> first = SampleDocuments::FileBytes(*owned.document);

        Owned back;
        // Counts must match before bytes are compared, so a lost item is reported as such.
        ASSERT_TRUE(SampleDocuments::Read(first, back));
        ASSERT_EQ(owned.document->GetNumItems(), back.document->GetNumItems());
        ASSERT_EQ(owned.document->GetNumImages(), back.document->GetNumImages());
        for (int i = 1; i <= back.document->GetNumItems(); ++i)
            seen[static_cast<size_t>(back.document->GetQuestion(i)->GetQuestionType())] = true;
        // Images are counted apart from items; any image marks QT_IMAGE.
        for (int i = 1; i <= back.document->GetNumImages(); ++i)
            seen[QT_IMAGE] = true;
        back.document->SetLayout();
        // Saving what was read must give the first bytes exactly.
        EXPECT_EQ(first, SampleDocuments::FileBytes(*back.document));
    }
    // Every type KindFactory knows must have been read back in at least one project.
    for (int type = QT_FIRST; type <= QT_LAST; ++type)
        EXPECT_TRUE(!KindFactory::IsKnown(type) || seen[static_cast<size_t>(type)]) << "kind " << type << " not tried";
}
