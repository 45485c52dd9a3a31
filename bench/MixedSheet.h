#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <wx/image.h>
#include <wx/string.h>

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
#include "model/Image.h"
#include "model/RandomSource.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordSearch.h"
#include "quiz/CustomQuestion.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceAnswers.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TextQuestionFields.h"
#include "quiz/TrueFalseQuestion.h"

// A math sheet as a teacher fills a long one: runs of questions, each under its directions, of
// every kind a sheet holds. The kinds that cost the most to keep and to bring back (lines to
// graph, statistics, matching, multiple-choice and true-or-false questions with texts of a
// usual length, hidden-message puzzles with their equations, a word search) have a share as
// large as the integers and equations together, as on a teacher's review sheet; the other
// generated kinds, custom equations and open questions have runs of their own, and two pictures
// stand on the first pages. Built from a fixed seed, so every run measures the same sheet.
namespace MixedSheet
{
// The questions of one run, each new; the directions come first.
struct Run
{
    const char* directions;
    std::function<Question*(int i)> make;
};

// Texts of a usual length for the typed questions, taken in turn.
inline wxString Pick(const std::vector<const char*>& texts, int i)
{
    return wxString::FromUTF8(texts[static_cast<size_t>(i) % texts.size()]);
}

inline Question* Graph(int i)
{
    return new GraphingLines(GraphingLinesOptions().Form(i % 3).Min(1).Max(8).Fractions(i % 2 == 0));
}

inline Question* Statistics(int i)
{
    return new StatComputation(
        StatComputationOptions().Count(5 + i % 4).Min(1).Max(50).Mean(true).Median(true).Mode(true).Range(true));
}

inline Question* Matching(int i)
{
    static const std::vector<std::vector<std::pair<const char*, const char*>>> lists = {
        {{"France", "Paris"}, {"Chile", "Santiago"}, {"Norway", "Oslo"}, {"Kenya", "Nairobi"}, {"Peru", "Lima"}},
        {{"numerator", "the number above the fraction bar"},
         {"denominator", "the number below the fraction bar"},
         {"quotient", "the result of a division"},
         {"product", "the result of a multiplication"},
         {"factor", "a whole number that divides another exactly"},
         {"multiple", "the product of a number and a whole number"}},
        {{"mean", "the sum of the values divided by their count"},
         {"median", "the middle value once the values are in order"},
         {"mode", "the value that occurs most often"},
         {"range", "the greatest value minus the least"}},
        {{"acute angle", "less than 90\xC2\xB0"},
         {"right angle", "exactly 90\xC2\xB0"},
         {"obtuse angle", "between 90\xC2\xB0 and 180\xC2\xB0"},
         {"straight angle", "exactly 180\xC2\xB0"},
         {"reflex angle", "between 180\xC2\xB0 and 360\xC2\xB0"}},
    };
    static const std::vector<const char*> texts = {
        "\x02" "bMatching.\x02" "/b  Write the letter of the capital beside each country.",
        "\x02" "bVocabulary.\x02" "/b  Match each word with its meaning. Each meaning is used once.",
        "\x02" "bStatistics.\x02" "/b  Match each measure of a data set with how it is found.",
        "\x02" "bAngles.\x02" "/b  Match each kind of angle with its measure.",
    };
    std::map<wxString, wxString> pairs;
    for (const auto& pair : lists[static_cast<size_t>(i) % lists.size()])
        pairs.emplace(wxString::FromUTF8(pair.first), wxString::FromUTF8(pair.second));
    return new MatchingQuestion(TextQuestionFields().Text(Pick(texts, i)).Description(wxString::Format("Unit %d matching", i % 12)),
                                pairs);
}

inline Question* MultipleChoice(int i)
{
    static const std::vector<std::vector<const char*>> questions = {
        {"Which planet is the largest in our solar system?", "Mars", "Jupiter", "Venus", "Earth", ""},
        {"A recipe needs 3/4 cup of flour for each batch. How much flour is needed for 6 batches?",
         "4 1/2 cups", "3 cups", "6 3/4 cups", "18 cups", "none of these"},
        {"Which of these numbers is a prime number greater than 20?", "21", "27", "29", "33", "39"},
        {"The mean of five test scores is 84. Four of the scores are 80, 90, 76 and 88. What is the fifth score?",
         "84", "86", "82", "78", ""},
        {"Which expression is equivalent to 3(x + 4) \xE2\x80\x94 2x?", "x + 12", "5x + 4", "x + 4", "3x + 12",
         "5x + 12"},
    };
    const std::vector<const char*>& q = questions[static_cast<size_t>(i) % questions.size()];
    std::vector<wxString> choices;
    for (size_t k = 1; k < q.size(); ++k)
        choices.push_back(wxString::FromUTF8(q[k]));
    return new MultipleChoiceQuestion(
        TextQuestionFields().Text(wxString::FromUTF8(q[0])).Description(wxString::Format("Review question %d", i)),
        MultipleChoiceAnswers().Choices(choices).Correct(i % 4).DisableE(q.back()[0] == '\0'));
}

inline Question* TrueFalse(int i)
{
    static const std::vector<const char*> statements = {
        "A prime number has exactly two factors: one and itself.",
        "The sum of the angles of any triangle is 180 degrees, whatever the lengths of its sides.",
        "Every rectangle is a square, but not every square is a rectangle.",
        "Multiplying a number by a fraction less than one always gives a smaller number when the number is positive.",
        "The median of a data set is always one of the values in the set.",
    };
    return new TrueFalseQuestion(TextQuestionFields().Text(Pick(statements, i)).Description(wxString::Format("True or false %d", i)),
                                 i % 2 == 0);
}

inline const std::vector<Run>& Runs()
{
    static const std::vector<Run> runs = {
        {"Graph each equation.", Graph},
        {"Add.", [](int i) {
             return new Arithmetic(ArithmeticOptions().Operation(i % 4).Min(10).Max(999).Negatives(i % 3 == 0));
         }},
        {"Find the mean, median, mode and range.", Statistics},
        {"Answer each question.", Matching},
        {"Solve for the unknown.", [](int i) {
             return new Equation(EquationOptions().Type(i % 6).Min(1).Max(12).Fractions(true).Negative(i % 2 == 0));
         }},
        {"Choose the best answer.", MultipleChoice},
        {"Write true or false.", TrueFalse},
        {"Add.", [](int i) {
             return new DecimalOperation(
                 DecimalOperationOptions().Operation(i % 4).Max(99).Min(1).MaxMantissa(100).MinMantissa(1));
         }},
        {"Graph each equation.", Graph},
        {"Multiply.", [](int i) {
             return new FractionOperation(FractionOperationOptions().Operation(i % 4).MaxTop(9).MinTop(1)
                                              .MaxBottom(12).MinBottom(2).Three(i % 5 == 0).Like(i % 3 == 0));
         }},
        {"Find the mean, median, mode and range.", Statistics},
        {"Answer each question.", Matching},
        {"Convert each mixed number to a fraction.",
         [](int i) { return new MixedNumbers(MixedNumbersOptions().Exercise(i % 5).Min(1).Max(12)); }},
        {"Choose the best answer.", MultipleChoice},
        {"Find the prime factorization.", [](int i) {
             return new FactoringIntegers(FactoringIntegersOptions().Exercise(i % 3).Max(99).Min(10).Three(i % 2 == 0));
         }},
        {"Solve for the unknown.", [](int i) {
             static const char* const texts[] = {"3(x - 2) = 12 - x", "x/4 + 1/2 = 3/4", "2(y + 1)/3 = y - 5"};
             return new Equation(Expression::CheckSyntax(texts[i % 3]), Expression::CheckSyntax("x = 9/2"));
         }},
        {"Write true or false.", TrueFalse},
        {"Answer each question.", [](int i) -> Question* {
             return new CustomQuestion(
                 TextQuestionFields().Text("\x02" "bExplain.\x02" "/b  A store sells pens at 3 for $2. Explain how to find the cost of 12 pens.")
                     .Description(wxString::Format("Explain %d", i)),
                 wxString::FromUTF8("12 pens are 4 groups of 3, so they cost 4 \xC3\x97 $2 = $8."));
         }},
    };
    return runs;
}

// Questions a run holds below its directions.
constexpr int kRunLength = 9;

// Fills a document that holds its heading with about `items` items.
inline void Fill(Document& sheet, int items, std::uint32_t seed)
{
    RandomSource::Seed(seed);
    const std::vector<Run>& runs = Runs();
    int added = 0;
    for (size_t run = 0; added < items; ++run)
    {
        // Every fifth run is a hidden-message puzzle, its equations right after it.
        if (run % 5 == 4)
        {
            sheet.AddDirections("Solve each equation to find the message.");
            auto* puzzle = new EquationPuzzle(EquationPuzzleOptions().Message("math is fun").Min(1).Max(12).Include(
                {EQUATION_RATIO, EQUATION_SINGLE1, EQUATION_SINGLE2, EQUATION_DOUBLE1}));
            sheet.Add(puzzle);
            for (int i = 0; i < puzzle->GetNumEquations(); ++i)
                sheet.Add(puzzle->GetEquation(i));
            added += 2 + puzzle->GetNumEquations();
            continue;
        }
        // One word search, with its word bank, after the first run.
        if (run == 1)
        {
            sheet.AddDirections("Find each word in the puzzle.");
            const std::map<wxString, wxString> words = {
                {"fraction", ""}, {"decimal", ""}, {"integer", ""}, {"median", ""}, {"factor", ""},
                {"product", ""},  {"quotient", ""}, {"graph", ""},   {"slope", ""},  {"equation", ""}};
            auto* search = new WordSearch(words, WordSearchOptions().Columns(15).Rows(15).BackwardsUpDown(true)
                                                     .BackwardsDiagonal(true));
            sheet.Add(search);
            sheet.Add(WordBank::Of(search->GetWords()));
            added += 3;
        }
        const Run& next = runs[run % runs.size()];
        // Two runs of the same directions in a row share them, as the program adds them.
        sheet.AddDirections(next.directions);
        for (int i = 0; i < kRunLength; ++i)
            sheet.Add(next.make(static_cast<int>(run) * kRunLength + i));
        added += 1 + kRunLength;
    }
    for (int page = 1; page <= 2; ++page)
    {
        wxImage picture(120, 90);
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 120; ++x)
                picture.SetRGB(x, y, static_cast<unsigned char>(x * 2), static_cast<unsigned char>(y * 2),
                               static_cast<unsigned char>(page * 100));
        auto* image = new Image(picture);
        image->SetPosition(600, 900);
        image->SetPageOn(page);
        sheet.Add(image);
    }
}

// The sheet written to path as a teacher saves it; false with the reason in error when it was not.
inline bool Save(const wxString& path, int items, std::uint32_t seed, wxString& error)
{
    Document sheet(path.AfterLast('/'), 1);
    sheet.SetProjID(PROJECT_MATH);
    sheet.AddHeading({"Review", "Math 7", ""});
    Fill(sheet, items, seed);
    return sheet.Save(path, &error);
}
}
