/*
 * Builds the sample documents the tests walk through. Documents returns a static table that pairs
 * each name with a function filling an Owned. That function adds items through Owned::Add, which
 * returns the item as its own type, or passes items the document placed itself to Keep. Functions
 * with generated content seed RandomSource first, so each sample comes out the same on every run.
 * A few of them write a record by hand, read it back into a fresh item and report a failed read
 * with ADD_FAILURE without stopping.
 */
#include "support/KindSamples.h"

#include <climits>
#include <map>

#include <gtest/gtest.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationPuzzle.h"
#include "kinds/algebra/Expression.h"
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
#include "model/Label.h"
#include "model/Question.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordSearch.h"
#include "quiz/CustomQuestion.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TrueFalseQuestion.h"

using SampleDocuments::Owned;

namespace
{
void EmptyMathWorksheet(Owned& owned)
{
    // A math project whose only item is the heading, with a further page added after it.
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    owned.document->AddPage();
}

void HeadingWithoutKind(Owned& owned)
{
    // No SetProjID call here, so the document keeps the kind it starts with. Its name and course
    // hold non-ASCII letters read from UTF-8.
    owned.document->SetName(wxString::FromUTF8("Caf\xC3\xA9 quiz"));
    Heading* heading = owned.Add(new Heading());
    heading->SetCourse(wxString::FromUTF8("Fran\xC3\xA7" "ais"));
    // The name line, date and version are all turned off, so the heading shows only its other
    // parts.
    heading->SetShowNameLine(false);
    heading->SetShowDate(false);
    heading->SetShowVersion(false);
}

// Items read from a file written on Windows keep their font descriptions.
void WindowsFonts(Owned& owned)
{
    owned.document->SetProjID(PROJECT_TEST);
    owned.Add(new Heading());
    // The record is built by hand: the type first, then five integers and the font text exactly as
    // given.
    RecordWriter record;
    for (int value : {int(QT_QUESTION), 90, 300, 1, 1, 1})
        record.WriteInt32(value);
    record.WriteRawText("0;-16;0;0;0;700;0;0;0;0;3;2;1;34;Arial");
    RecordReader in(record.GetBytes());
    std::int32_t type = 0;
    // The question is added before it is read, so even a failed read leaves it in the document.
    Question* question = owned.Add(new Question());
    // The leading type is taken off with ReadInt32 first, so Read starts at the integers after it.
    if (!in.ReadInt32(type) || !question->Read(in))
        ADD_FAILURE() << "the Windows record did not read";
}

void TwoPicturesThreeQuestions(Owned& owned)
{
    // The shared sample that SampleDocuments::FillSample builds, under a name of its own.
    SampleDocuments::FillSample(owned);
}

void MathKinds(Owned& owned)
{
    // The seed fixes the generated numbers, so the document is the same on every run.
    RandomSource::Seed(7);
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    owned.Add(new Label("\x02" "bAdd.\x02" "/b", Question::DefaultFont(), wxSize(770, 20)));
    // Operations 0 to 3 with operands from 10 to 99; remainders are on only for operation 3 and
    // negatives only for operation 1.
    for (int operation = 0; operation < 4; ++operation)
        owned.Add(new Arithmetic(ArithmeticOptions().Operation(operation).Min(10).Max(99).Remainders(operation == 3)
                                     .Negatives(operation == 1)));
    // Two decimal items of different sizes: operation 0 with small operands, then operation 3 with
    // larger ones.
    owned.Add(new DecimalOperation(DecimalOperationOptions().Operation(0).Max(9).Min(1).MaxMantissa(10)
        .MinMantissa(1)));
    owned.Add(new DecimalOperation(DecimalOperationOptions().Operation(3).Max(99).Min(10).MaxMantissa(100)
        .MinMantissa(10)));
}

// Every equation format, an equation in another letter and a custom equation whose text holds the
// binary-minus byte.
void Equations(Owned& owned)
{
    RandomSource::Seed(15);
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    owned.Add(new Label("\x02" "bSolve for the unknown.\x02" "/b", Question::DefaultFont(), wxSize(770, 20)));
    // Types 0 to 5: fractions are on for the even types 0, 2 and 4, and negatives for types 3, 4
    // and 5.
    for (int type = 0; type < 6; ++type)
        owned.Add(
            new Equation(EquationOptions().Type(type).Min(1).Max(12).Fractions(type % 2 == 0).Negative(type > 2)));
    // Type 5 again, with a wider range up to 26 and m as the unknown.
    owned.Add(new Equation(EquationOptions().Type(5).Min(1).Max(26).Negative(true).Unknown("m")));
    // Built from text rather than options. Worked through, 3(x - 2) = 12 - x gives 3x - 6 = 12 -
    // x, so 4x = 18 and x = 9/2, the answer given.
    owned.Add(new Equation(Expression::CheckSyntax("3(x - 2) = 12 - x"), Expression::CheckSyntax("x = 9/2")));
}

// A word-search project: heading, puzzle (one word with a clue) and word bank.
void WordSearchProject(Owned& owned)
{
    RandomSource::Seed(4);
    owned.document->SetProjID(PROJECT_WORDSEARCH);
    owned.Add(new Heading());
    // std::map keeps the words in the order elm, fir, oak, yew, and only elm has a clue.
    const std::map<wxString, wxString> words = {{"oak", ""}, {"elm", "a tree"}, {"fir", ""}, {"yew", ""}};
    WordSearch* puzzle = owned.Add(
        new WordSearch(words, WordSearchOptions().Columns(10).Rows(10).BackwardsUpDown(true).BackwardsDiagonal(true)));
    // The bank is made from the puzzle's own GetWords, not from the map passed in.
    owned.Add(WordBank::Of(puzzle->GetWords()));
}

// A crossword project: heading, puzzle (a few words, one left out, hints on) and its clue
// columns.
void CrosswordProject(Owned& owned)
{
    RandomSource::Seed(6);
    owned.document->SetProjID(PROJECT_CROSSWORD);
    owned.Add(new Heading());
    std::map<wxString, wxString> words = {{"oak", "a tree"}, {"elm", ""}, {"ash", "grey wood"}, {"fir", ""}, {"yew", ""}};
    // AddCrossword puts the puzzle and its clue columns into the document itself, not through
    // Owned::Add.
    owned.document->AddCrossword(
        new CrosswordPuzzle(words, CrosswordOptions().MinAttempts(2).MaxAttempts(10).GiveHints(true)));
    // Items are counted from 1 with the heading first, so items 2 onward are the ones AddCrossword
    // placed. Each goes to Keep, because the document already holds it.
    for (int i = 2; i <= owned.document->GetNumItems(); ++i)
        owned.Keep(owned.document->GetQuestion(i));
    // The layout is set once every item is in place.
    owned.document->SetLayout();
}

// A test with a multiple-choice question whose E is disabled but keeps its text, and a matching
// question with a shuffled column.
void ChoiceAndMatchingQuestions(Owned& owned)
{
    // Seeded because the matching question's column is shuffled.
    RandomSource::Seed(5);
    owned.document->SetProjID(PROJECT_TEST);
    owned.Add(new Heading());
    std::vector<wxString> choices = {"Mars", "Jupiter", "Venus", "Earth", "kept"};
    // Correct counts from 0, so Correct(1) names Jupiter. The fifth choice still carries the text
    // "kept" while DisableE turns E off.
    owned.Add(new MultipleChoiceQuestion(TextQuestionFields().Text("\x02" "bPlanets.\x02" "/b  Which is largest?").Description("Planets"),
                                         MultipleChoiceAnswers().Choices(choices).Correct(1).DisableE(true)));
    // std::map orders the countries Chile, France, Norway before the question gets them.
    std::map<wxString, wxString> pairs = {{"France", "Paris"}, {"Chile", "Santiago"}, {"Norway", "Oslo"}};
    owned.Add(new MatchingQuestion(TextQuestionFields().Text("\x02" "bMatching.").Description("Capitals"), pairs));
}

// The other generated math kinds: every factoring and fraction-basics exercise, fractions of each
// operation, statistics and lines in each form.
void MoreMathKinds(Owned& owned)
{
    RandomSource::Seed(9);
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    // Exercises 0 to 2, with Three set only for exercise 2.
    for (int exercise = 0; exercise < 3; ++exercise)
        owned.Add(new FactoringIntegers(FactoringIntegersOptions().Exercise(exercise).Max(99).Min(10)
            .Three(exercise == 2)));
    // Operations 0 to 3 with tops from 1 to 9 and bottoms from 2 to 12; Three is set only for
    // operation 0 and Like only for operation 1.
    for (int operation = 0; operation < 4; ++operation)
        owned.Add(new FractionOperation(FractionOperationOptions().Operation(operation).MaxTop(9).MinTop(1)
            .MaxBottom(12).MinBottom(2).Three(operation == 0).Like(operation == 1)));
    for (int exercise = 0; exercise < 5; ++exercise)
        owned.Add(new MixedNumbers(MixedNumbersOptions().Exercise(exercise).Min(1).Max(12)));
    // The first set has seven values from 1 to 20 with mean, median, mode and range. The second
    // has five values from 1 to 50 with negatives, given in order, without median or range.
    owned.Add(new StatComputation(
        StatComputationOptions().Count(7).Min(1).Max(20).Mean(true).Median(true).Mode(true).Range(true)));
    owned.Add(new StatComputation(
        StatComputationOptions().Count(5).Min(1).Max(50).Mean(true).Mode(true).Negative(true).InOrder(true)));
    // Forms 0 to 2, with fractions only in form 1.
    for (int form = 0; form < 3; ++form)
        owned.Add(new GraphingLines(GraphingLinesOptions().Form(form).Min(1).Max(8).Fractions(form == 1)));
}

// A hidden-message puzzle with its equations right after it.
void HiddenMessage(Owned& owned)
{
    RandomSource::Seed(12);
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    owned.Add(new Label("\x02" "bSolve each equation.\x02" "/b", Question::DefaultFont(), wxSize(770, 20)));
    // The puzzle is added first. Its equations, taken by index, are then added one by one right
    // after it, so each is an item of its own.
    auto* puzzle = owned.Add(
        new EquationPuzzle(EquationPuzzleOptions()
                               .Message("math is fun")
                               .Min(1)
                               .Max(12)
                               .Include({EQUATION_RATIO, EQUATION_SINGLE1, EQUATION_SINGLE2, EQUATION_DOUBLE1})));
    for (int i = 0; i < puzzle->GetNumEquations(); ++i)
        owned.Add(puzzle->GetEquation(i));
}

// A test with an open-ended question and a true-or-false one.
void TypedQuestions(Owned& owned)
{
    owned.document->SetProjID(PROJECT_TEST);
    owned.Add(new Heading());
    // Both questions are built from fixed text with a description and an answer; the true-or-false
    // text holds a non-ASCII character read from UTF-8.
    owned.Add(new CustomQuestion(
        TextQuestionFields().Text("\x02" "bExplain.\x02" "/b  Why do leaves fall?").Description("Leaves"),
        "Less light in autumn."));
    owned.Add(new TrueFalseQuestion(
        TextQuestionFields().Text(wxString::FromUTF8("Paris is in France \xE2\x80\x94 true?")).Description("Paris"),
        true));
}

// One document for each kind of item: its records made with the kind's options, and (where a file
// from elsewhere could hold them) values the program keeps without computing with them.
void KindQuestion(Owned& owned)
{
    owned.document->SetProjID(PROJECT_TEST);
    owned.Add(new Heading());
    // A question with default settings, then one given a 20-point bold italic roman font, so the
    // document holds both the default font and a changed one.
    owned.Add(new Question());
    auto* large = owned.Add(new Question());
    large->SetFont(wxFont(20, wxFONTFAMILY_ROMAN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD));
}

// The heading, in a document of a kind the program does not know and a spacing beyond a page.
void KindHeading(Owned& owned)
{
    // A bare 7 is passed where the other samples pass a PROJECT_ constant.
    owned.document->SetProjID(7);
    owned.document->SetVerticalSpacing(5000);
    Heading* heading = owned.Add(new Heading());
    heading->SetTitle("Unit 4 review");
    // The date is plain text, set as given rather than taken from a clock.
    heading->SetDate("Friday, March 3, 2023");
    heading->SetVersion(3);
}

// A crossword without hints, followed by its word bank.
void KindCrossword(Owned& owned)
{
    RandomSource::Seed(3);
    owned.document->SetProjID(PROJECT_CROSSWORD);
    owned.Add(new Heading());
    std::map<wxString, wxString> words = {{"cat", "a pet"}, {"act", "to do"}, {"tack", ""}, {"coat", "worn"}};
    // Built without GiveHints, unlike the crossword sample above.
    owned.document->AddCrossword(new CrosswordPuzzle(words, CrosswordOptions().MinAttempts(2).MaxAttempts(10)));
    // As in CrosswordProject, the items from 2 onward were placed by AddCrossword and go to Keep.
    for (int i = 2; i <= owned.document->GetNumItems(); ++i)
        owned.Keep(owned.document->GetQuestion(i));
    // This bank is made from the map passed to the puzzle, not from what the puzzle reports,
    // unlike the word-search samples.
    owned.Add(WordBank::Of(words));
    // SetLayout runs after the bank is in, so the layout includes it.
    owned.document->SetLayout();
}

// A word search whose words never run backwards.
void KindWordSearch(Owned& owned)
{
    RandomSource::Seed(5);
    owned.document->SetProjID(PROJECT_WORDSEARCH);
    owned.Add(new Heading());
    const std::map<wxString, wxString> words = {{"river", ""}, {"lake", "still water"}, {"sea", ""}};
    // The grid is 12 columns by 11 rows, so its width and height differ.
    WordSearch* puzzle = owned.Add(new WordSearch(
        words, WordSearchOptions().Columns(12).Rows(11).BackwardsUpDown(false).BackwardsDiagonal(false)));
    owned.Add(WordBank::Of(puzzle->GetWords()));
}

// A word bank alone under a heading, with no SetProjID call.
void KindWordBank(Owned& owned)
{
    owned.Add(new Heading());
    auto* bank = new WordBank();
    for (const char* word : {"oak", "elm", "maple", "birch"})
        bank->AddWord(word);
    // CalculateSize is called once all four words are in, before the bank is added.
    bank->CalculateSize();
    owned.Add(bank);
}

// A generated puzzle with its equations, then one read from a record with every format off and
// key entries for a capital and a sign.
void KindEquationPuzzle(Owned& owned)
{
    RandomSource::Seed(8);
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    // A message with a capital letter and punctuation, with numbers up to 26 and negatives on.
    auto* puzzle = owned.Add(new EquationPuzzle(EquationPuzzleOptions()
                                                    .Message("Math is fun!")
                                                    .Min(1)
                                                    .Max(26)
                                                    .Include({EQUATION_RATIO, EQUATION_SINGLE1, EQUATION_DOUBLE2})
                                                    .Negative(true)));
    // The puzzle's equations follow it as separate items, as in HiddenMessage.
    for (int j = 0; j < puzzle->GetNumEquations(); ++j)
        owned.Add(puzzle->GetEquation(j));
    RecordWriter record;
    // A default puzzle writes its base part, then the text "ab" and ten integers follow exactly as
    // listed.
    EquationPuzzle().SaveBase(record);
    record.WriteText("ab");
    for (int value : {0, 0, 0, 0, 0, 0, 0, 1, 26, 3})
        record.WriteInt32(value);
    // Three key entries, each one raw byte followed by an integer: a lowercase letter, a capital
    // and a sign.
    for (const auto& entry : {std::make_pair('a', 3), std::make_pair('B', 4), std::make_pair('!', 5)})
    {
        record.WriteBytes(&entry.first, 1);
        record.WriteInt32(entry.second);
    }
    RecordReader in(record.GetBytes());
    std::int32_t type = 0;
    // The puzzle is added before reading, so a failed read is reported while a default puzzle
    // stays in the document.
    Question* kept = owned.Add(new EquationPuzzle());
    if (!in.ReadInt32(type) || !kept->Read(in))
        ADD_FAILURE() << "the puzzle record did not read";
}

// Pictures on a page of their own and on a page no document has.
void KindImage(Owned& owned)
{
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    // Each picture is made with its page number and placed on that page; Add returns the Image, so
    // SetPageOn chains onto it.
    for (int page : {2, 5000})
    {
        wxImage picture = SampleDocuments::Picture(6, 4, page);
        owned.Add(new Image(picture))->SetPageOn(page);
    }
}

void KindLabel(Owned& owned)
{
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    // A label whose text has several marked runs, at the default question font.
    owned.Add(new Label("\x02" "bSubtract.\x02" "/b " "\x02" "iThen\x02" "/i " "\x02" "ucheck\x02" "/u.",
                        Question::DefaultFont(), wxSize(770, 20)));
}

// Every operation, and divisions that have no answer.
void KindArithmetic(Owned& owned)
{
    RandomSource::Seed(9);
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    // Operands from 199 to 999; remainders are on only for operation 3 and negatives only for
    // operation 0, where MathKinds uses operation 1.
    for (int operation = 0; operation < 4; ++operation)
        owned.Add(new Arithmetic(ArithmeticOptions().Operation(operation).Min(199).Max(999).Remainders(operation == 3)
                                     .Negatives(operation == 0)));
    // After generation, the numbers are overwritten with 12 ÷ 0 and INT_MIN ÷ -1; the second
    // quotient is one more than INT_MAX, so it has no int value.
    for (int divisor : {0, -1})
    {
        auto* division = owned.Add(new Arithmetic(ArithmeticOptions().Operation(OPERATION_DIVISION).Min(10).Max(99)));
        division->SetFirstNum(divisor == 0 ? 12 : INT_MIN);
        division->SetSecondNum(divisor);
    }
}

void KindDecimal(Owned& owned)
{
    RandomSource::Seed(10);
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    for (int operation = 0; operation < 4; ++operation)
        owned.Add(new DecimalOperation(DecimalOperationOptions().Operation(operation).Max(99).Min(10)
            .MaxMantissa(100).MinMantissa(10)));
    // Operation 3 with its second number set to 0.0 after generation.
    owned.Add(new DecimalOperation(DecimalOperationOptions().Operation(3).Max(9).Min(1).MaxMantissa(10)
        .MinMantissa(1)))->SetSecondNum(0.0);
    // Operation 0 with a first number of 2.5e9, which is larger than a 32-bit int can hold.
    owned.Add(new DecimalOperation(DecimalOperationOptions().Operation(0).Max(9).Min(1).MaxMantissa(10)
        .MinMantissa(1)))->SetFirstNum(2.5e9);
}

void KindFactoring(Owned& owned)
{
    RandomSource::Seed(11);
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    // Exercises 0 to 2 with operands from 10 to 100, Three only for exercise 2.
    for (int exercise = 0; exercise < 3; ++exercise)
        owned.Add(new FactoringIntegers(FactoringIntegersOptions().Exercise(exercise).Max(100).Min(10)
            .Three(exercise == 2)));
    // Exercise 2 again, with both numbers then set to 0.
    auto* zeros = owned.Add(new FactoringIntegers(FactoringIntegersOptions().Exercise(2).Max(100).Min(10)));
    zeros->SetFirstNum(0);
    zeros->SetSecondNum(0);
}

void KindFraction(Owned& owned)
{
    RandomSource::Seed(12);
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    // Bottoms may be 1 here, where MoreMathKinds starts at 2. Three is set for the odd operations
    // 1 and 3, and Like only for operation 1.
    for (int operation = 0; operation < 4; ++operation)
        owned.Add(new FractionOperation(FractionOperationOptions().Operation(operation).MaxTop(9).MinTop(1)
            .MaxBottom(12).MinBottom(1).Three(operation % 2 == 1).Like(operation == 1)));
    // Operation 3 with the second fraction's bottom set to 0 after generation.
    owned.Add(new FractionOperation(FractionOperationOptions().Operation(3).MaxTop(9).MinTop(1).MaxBottom(12)
        .MinBottom(1)))->SetSecondNumBottom(0);
    // A fraction item made with no options at all, holding whatever its default constructor gives.
    owned.Add(new FractionOperation());
}

void KindMixedNumbers(Owned& owned)
{
    RandomSource::Seed(13);
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    // Exercises 0 to 4 with numbers from 1 to 25.
    for (int exercise = 0; exercise < 5; ++exercise)
        owned.Add(new MixedNumbers(MixedNumbersOptions().Exercise(exercise).Min(1).Max(25)));
    // A fraction-to-mixed exercise whose bottom number is then set to 0.
    owned.Add(new MixedNumbers(MixedNumbersOptions().Exercise(MixedNumbers::FRACTION_TO_MIXED).Min(1).Max(25)))
        ->SetBottomNumber(0);
    // A mixed-number item made with no options.
    owned.Add(new MixedNumbers());
}

void KindStatistics(Owned& owned)
{
    RandomSource::Seed(14);
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    // Eight values from 1 to 35 with negatives and all four measures.
    owned.Add(new StatComputation(
        StatComputationOptions().Count(8).Min(1).Max(35).Mean(true).Median(true).Mode(true).Range(true).Negative(
            true)));
    // Five values from 50 to 1000, given in order, with only median and range.
    owned.Add(new StatComputation(
        StatComputationOptions().Count(5).Min(50).Max(1000).Median(true).Range(true).InOrder(true)));
    // A statistics item made with no options.
    owned.Add(new StatComputation());
}

void KindEquation(Owned& owned)
{
    RandomSource::Seed(16);
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    // Type 3 with fractions and negatives, over numbers up to 49.
    owned.Add(new Equation(EquationOptions().Type(3).Min(1).Max(49).Fractions(true).Negative(true)));
    // Checked by hand: x/3 + 2 = 5 gives x/3 = 3, so x = 9, the answer given.
    owned.Add(new Equation(Expression::CheckSyntax("x/3 + 2 = 5"), Expression::CheckSyntax("x = 9")));
    // A generated type-1 equation whose answer top is then set to 2000001.
    owned.Add(new Equation(EquationOptions().Type(1).Min(1).Max(12)))->SetAnswerTop(2000001);
}

void KindGraphing(Owned& owned)
{
    RandomSource::Seed(17);
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    // Forms 1 to 3 with fractions on forms 1 and 3, where MoreMathKinds uses forms 0 to 2.
    for (int form = 1; form <= 3; ++form)
        owned.Add(new GraphingLines(GraphingLinesOptions().Form(form).Min(1).Max(10).Fractions(form != 2)));
}

void KindCustom(Owned& owned)
{
    owned.document->SetProjID(PROJECT_TEST);
    owned.Add(new Heading());
    // An open-ended question with a description and a written answer, no seed used.
    owned.Add(new CustomQuestion(
        TextQuestionFields().Text("\x02" "bExplain\x02" "/b why the sky is blue.").Description("Sky"), "Scattering."));
}

void KindTrueFalse(Owned& owned)
{
    owned.document->SetProjID(PROJECT_TEST);
    owned.Add(new Heading());
    // One statement whose answer is true and one whose answer is false, so both answers appear.
    owned.Add(new TrueFalseQuestion(TextQuestionFields().Text("The sun is a star.").Description("Sun"), true));
    owned.Add(new TrueFalseQuestion(TextQuestionFields().Text("Bats are birds.").Description("Bats"), false));
}

void KindMultipleChoice(Owned& owned)
{
    owned.document->SetProjID(PROJECT_TEST);
    owned.Add(new Heading());
    std::vector<wxString> choices = {"2", "3", "5", "7", "11"};
    // Correct(0) names "2", the first choice, counting from 0.
    owned.Add(new MultipleChoiceQuestion(TextQuestionFields().Text("Which is even?").Description("Primes"),
                                         MultipleChoiceAnswers().Choices(choices).Correct(0)));
}

void KindMatching(Owned& owned)
{
    RandomSource::Seed(20);
    owned.document->SetProjID(PROJECT_TEST);
    owned.Add(new Heading());
    // std::map orders the keys Fe, H, O, whatever order they are written in.
    std::map<wxString, wxString> pairs = {{"H", "hydrogen"}, {"O", "oxygen"}, {"Fe", "iron"}};
    owned.Add(new MatchingQuestion(TextQuestionFields().Text("Symbols.").Description("Elements"), pairs));
}
}

// One entry per seed; each kind adds a document showing its records.
const std::vector<KindSamples::Sample>& KindSamples::Documents()
{
    // A function-local static, built on the first call and shared by every later one; the entries
    // keep the order listed, each with a distinct name.
    static const std::vector<Sample> seeds = {
        {"empty-math-worksheet", EmptyMathWorksheet},
        {"heading-without-kind", HeadingWithoutKind},
        {"windows-fonts", WindowsFonts},
        {"two-pictures-three-questions", TwoPicturesThreeQuestions},
        {"math-kinds", MathKinds},
        {"equations", Equations},
        {"word-search", WordSearchProject},
        {"crossword", CrosswordProject},
        {"choice-and-matching", ChoiceAndMatchingQuestions},
        {"more-math-kinds", MoreMathKinds},
        {"hidden-message", HiddenMessage},
        {"typed-questions", TypedQuestions},
        {"kind-01-question", KindQuestion},
        {"kind-02-heading", KindHeading},
        {"kind-03-crossword", KindCrossword},
        {"kind-04-word-search", KindWordSearch},
        {"kind-05-word-bank", KindWordBank},
        {"kind-06-hidden-message", KindEquationPuzzle},
        {"kind-07-pictures", KindImage},
        {"kind-08-label", KindLabel},
        {"kind-09-integers", KindArithmetic},
        {"kind-10-decimals", KindDecimal},
        {"kind-11-factoring", KindFactoring},
        {"kind-12-fractions", KindFraction},
        {"kind-13-mixed-numbers", KindMixedNumbers},
        {"kind-14-statistics", KindStatistics},
        {"kind-15-equations", KindEquation},
        {"kind-16-graphing", KindGraphing},
        {"kind-17-open-ended", KindCustom},
        {"kind-18-true-false", KindTrueFalse},
        {"kind-19-multiple-choice", KindMultipleChoice},
        {"kind-20-matching", KindMatching},
    };
    return seeds;
}
