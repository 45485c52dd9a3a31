#pragma once

#include <cstdint>
#include <functional>
#include <map>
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
#include "quiz/CustomQuestion.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceAnswers.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TextQuestionFields.h"
#include "quiz/TrueFalseQuestion.h"

// A math sheet as a teacher fills a long one: runs of questions, each under its directions, of
// every kind a sheet holds. Integers and equations with fractions come most often; the other
// generated kinds, custom equations, a hidden-message puzzle with its equations and the typed test
// questions each have runs of their own, and two pictures stand on the first pages. Built from a
// fixed seed, so every run measures the same sheet.
namespace MixedSheet
{
// The questions of one run, each new; the directions come first.
struct Run
{
    const char* directions;
    std::function<Question*(int i)> make;
};

inline const std::vector<Run>& Runs()
{
    static const std::vector<Run> runs = {
        {"Add.", [](int i) {
             return new Arithmetic(ArithmeticOptions().Operation(i % 4).Min(10).Max(999).Negatives(i % 3 == 0));
         }},
        {"Solve for the unknown.", [](int i) {
             return new Equation(EquationOptions().Type(i % 6).Min(1).Max(12).Fractions(true).Negative(i % 2 == 0));
         }},
        {"Subtract.", [](int i) { return new Arithmetic(ArithmeticOptions().Operation(1).Min(10).Max(99)); }},
        {"Add.", [](int i) {
             return new DecimalOperation(
                 DecimalOperationOptions().Operation(i % 4).Max(99).Min(1).MaxMantissa(100).MinMantissa(1));
         }},
        {"Multiply.", [](int i) {
             return new FractionOperation(FractionOperationOptions().Operation(i % 4).MaxTop(9).MinTop(1)
                                              .MaxBottom(12).MinBottom(2).Three(i % 5 == 0).Like(i % 3 == 0));
         }},
        {"Solve for the unknown.", [](int i) {
             return new Equation(EquationOptions().Type(i % 6).Min(1).Max(20).Negative(i % 3 == 0));
         }},
        {"Convert each mixed number to a fraction.",
         [](int i) { return new MixedNumbers(MixedNumbersOptions().Exercise(i % 5).Min(1).Max(12)); }},
        {"Find the prime factorization.", [](int i) {
             return new FactoringIntegers(FactoringIntegersOptions().Exercise(i % 3).Max(99).Min(10).Three(i % 2 == 0));
         }},
        {"Find the mean, median, mode and range.", [](int i) {
             return new StatComputation(
                 StatComputationOptions().Count(5 + i % 4).Min(1).Max(50).Mean(true).Median(true).Mode(true).Range(true));
         }},
        {"Graph each equation.", [](int i) {
             return new GraphingLines(GraphingLinesOptions().Form(i % 3).Min(1).Max(8).Fractions(i % 2 == 0));
         }},
        {"Solve for the unknown.", [](int i) {
             static const char* const texts[] = {"3(x - 2) = 12 - x", "x/4 + 1/2 = 3/4", "2(y + 1)/3 = y - 5"};
             return new Equation(Expression::CheckSyntax(texts[i % 3]), Expression::CheckSyntax("x = 9/2"));
         }},
        {"Answer each question.", [](int i) -> Question* {
             switch (i % 4)
             {
             case 0:
                 return new CustomQuestion(TextQuestionFields().Text("\x02" "bExplain.\x02" "/b  Why do leaves fall?"),
                                           "Less light in autumn.");
             case 1:
                 return new TrueFalseQuestion(TextQuestionFields().Text("A prime has two factors."), true);
             case 2:
             {
                 std::vector<wxString> choices = {"Mars", "Jupiter", "Venus", "Earth", ""};
                 return new MultipleChoiceQuestion(TextQuestionFields().Text("Which planet is largest?").Description("Planets"),
                                                   MultipleChoiceAnswers().Choices(choices).Correct(1).DisableE(true));
             }
             default:
             {
                 std::map<wxString, wxString> pairs = {{"France", "Paris"}, {"Chile", "Santiago"}, {"Norway", "Oslo"}};
                 return new MatchingQuestion(TextQuestionFields().Text("\x02" "bMatching.").Description("Capitals"), pairs);
             }
             }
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
