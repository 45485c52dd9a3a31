// The generated question kinds drawn with their answers, and typeset equations.
#include <memory>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/pen.h>

#include "kinds/algebra/Expression.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/MixedNumbers.h"
#include "kinds/basic/StatComputation.h"
#include "look/Pictures.h"
#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TrueFalseQuestion.h"

namespace
{
// Draws the questions in a grid of cells, each in its box, answers shown.
bool SaveGrid(const std::vector<std::unique_ptr<Question>>& questions, int columns, int cellWidth, int cellHeight,
              const wxString& path)
{
    // Rows round up: 9 questions in 4 columns give (9 + 3) / 4 = 3 rows, the last holding one.
    const int rows = (static_cast<int>(questions.size()) + columns - 1) / columns;
    wxBitmap bitmap(cellWidth * columns, cellHeight * rows, 24);
    {
        // The drawing context lives in its own block, so it lets go of the bitmap before the
        // bitmap is saved.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        int i = 0;
        for (const auto& q : questions)
        {
            // Numbers count from 1 in the grid's order, and every question shows its answer.
            q->SetQuestionNumber(i + 1);
            q->SetShowAnswer(true);
            // Cells fill row by row: with 4 columns the sixth question, i = 5, sits in column 1 of
            // row 1, at (cellWidth, cellHeight).
            const int x = (i % columns) * cellWidth, y = (i / columns) * cellHeight;
            // Font, pen and brush are set again for each cell, so each frame is drawn alike
            // whatever the previous question's Draw left set.
            dc.SetFont(PageFont::Sans(12));
            dc.SetPen(*wxLIGHT_GREY_PEN);
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            // The frame is the question's reported size, not the cell's, so a question larger than
            // its cell shows by its frame running into the next.
            dc.DrawRectangle(x, y, q->GetWidth(), q->GetHeight());
            q->Draw(dc, 1.0, x, y);
            ++i;
        }
    }
    return bitmap.SaveFile(path, wxBITMAP_TYPE_PNG);
}

std::unique_ptr<Question> Factoring(int exercise, int a, int b, int c)
{
    // The numbers shown are the arguments set after construction; unused ones are passed as 0.
    auto q = std::make_unique<FactoringIntegers>(FactoringIntegersOptions().Exercise(exercise).Max(99).Min(10));
    q->SetFirstNum(a);
    q->SetSecondNum(b);
    q->SetThirdNum(c);
    return q;
}

// A question as its record holds it: the numbers typed in, not drawn.
template <class Kind>
std::unique_ptr<Question> Stored(std::initializer_list<int> values)
{
    // A blank question's base record is written first, then the given values after it, as if saved
    // from a filled-in question.
    Kind blank;
    RecordWriter writer;
    blank.SaveBase(writer);
    for (int v : values)
        writer.WriteInt32(v);
    RecordReader reader(writer.GetBytes());
    std::int32_t type = 0;
    // The leading type number is read off first, so Read starts just after it; the question is
    // null when Read refuses the values.
    reader.ReadInt32(type);
    auto q = std::make_unique<Kind>();
    return q->Read(reader) ? std::move(q) : nullptr;
}

bool FactoringPicture(const wxString& folder)
{
    // A fixed seed before any question is made gives the same numbers on every run, so pictures
    // can be compared.
    RandomSource::Seed(1);
    std::vector<std::unique_ptr<Question>> questions;
    questions.push_back(Factoring(EXERCISE_PRIME_FACTORING, 60, 0, 0));
    questions.push_back(Factoring(EXERCISE_PRIME_FACTORING, 64, 0, 0));
    questions.push_back(Factoring(EXERCISE_PRIME_FACTORING, 97, 0, 0));
    questions.push_back(Factoring(EXERCISE_PRIME_FACTORING, 924, 0, 0));
    questions.push_back(Factoring(EXERCISE_GCF, 84, 126, 0));
    // The greatest common factor of three numbers as well as two.
    questions.push_back(Factoring(EXERCISE_GCF, 240, 360, 600));
    questions.push_back(Factoring(EXERCISE_LCM, 12, 18, 0));
    questions.push_back(Factoring(EXERCISE_LCM, 4, 6, 10));
    return SaveGrid(questions, 4, 220, 240, folder + "/factoring.png");
}

bool StatisticsPicture(const wxString& folder)
{
    RandomSource::Seed(11);
    std::vector<std::unique_ptr<Question>> questions;
    questions.push_back(std::make_unique<StatComputation>(
        StatComputationOptions().Count(5).Min(1).Max(35).Mean(true).Median(true).Mode(true).Range(true)));
    questions.push_back(std::make_unique<StatComputation>(
        StatComputationOptions().Count(30).Min(50).Max(1000).Mean(true).Median(true).Mode(true).Range(true).Negative(
            true)));
    questions.push_back(std::make_unique<StatComputation>(
        StatComputationOptions().Count(12).Min(10).Max(100).Median(true).Mode(true).InOrder(true)));
    questions.push_back(std::make_unique<StatComputation>(
        StatComputationOptions().Min(1).Max(35).Mean(true).Median(true).Mode(true).Range(true),
        std::vector<int>{0, 0, 4}));
    // Each cell is the height of the tallest question plus 10 pixels, so every question fits the
    // single column.
    int tallest = 0;
    for (const auto& q : questions)
        tallest = std::max(tallest, q->GetHeight() + 10);
    return SaveGrid(questions, 1, 420, tallest, folder + "/statistics.png");
}

bool FractionPicture(const wxString& folder)
{
    RandomSource::Seed(5);
    std::vector<std::unique_ptr<Question>> questions;
    // Four operations, each with two and with three fractions: 8 questions, and the stored one
    // makes 9, in 5 rows of 2.
    for (int op = 0; op < 4; ++op)
        for (bool three : {false, true})
            questions.push_back(std::make_unique<FractionOperation>(FractionOperationOptions().Operation(op)
                .MaxTop(9).MinTop(1).MaxBottom(12).MinBottom(1).Three(three)));
    // 1/4 - 1/3 - 1/2: a negative answer.
    questions.push_back(Stored<FractionOperation>({1, 4, 1, 3, 1, 2, 0, 1, 9, 1, 12, 1}));
    return SaveGrid(questions, 2, 400, 150, folder + "/fraction-operations.png");
}

bool MixedNumbersPicture(const wxString& folder)
{
    RandomSource::Seed(8);
    std::vector<std::unique_ptr<Question>> questions;
    // Five exercises, two of each, so each row of two columns holds one exercise twice.
    for (int exercise = 0; exercise <= 4; ++exercise)
        for (int column = 0; column < 2; ++column)
            questions.push_back(std::make_unique<MixedNumbers>(MixedNumbersOptions().Exercise(exercise).Min(1).Max(9)));
    return SaveGrid(questions, 2, 300, 110, folder + "/mixed-numbers.png");
}

// Each typed equation beside its typeset tree, the tree's reported size framed in blue.
bool ExpressionsPicture(const wxString& folder)
{
    const char* const typed[] = {
        "2x + 3 = 7",           "3(x - 2) = 12",          "(2x+1)(x-1)=0",
        "x - -3 = 2",           "-5x = 2*3",              "1/2x + 3/4 = 5/6",
        "y = (2/3)x + 1",       "x + 1/2 = 3/(x+1)",      "(x+1)/(x-1) = 2/3",
        "x^2 + 2x - 1 = (x+1)^2", "(1/2)^2 = x^(2+y)",   "((a+b)*c)^2 = 2*-(x-1)",
        "1/(1/(1/x)) = x/2/3",  "2*(x+1)^2 - 5 = 3(x-2)/7",
    };
    const int rowHeight = 90;
    // The count comes from the array, so a line added above grows the picture by 90 pixels: 14
    // lines give 1260.
    const int count = sizeof(typed) / sizeof(typed[0]);
    wxBitmap bitmap(700, rowHeight * count, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        for (int row = 0; row < count; ++row)
        {
            // Text and tree sit 30 pixels below the top of their row.
            const int y = row * rowHeight + 30;
            dc.SetFont(PageFont::Sans(12));
            dc.SetTextForeground(*wxBLACK);
            dc.SetPen(*wxBLACK_PEN);
            dc.DrawText(typed[row], 10, y);
            // The tree is built from what CheckSyntax returns for the typed line and drawn beside
            // it at x = 260.
            Expression tree(Expression::CheckSyntax(typed[row]));
            dc.SetFont(PageFont::Sans(12));
            // Draw returns the size the tree claims; the blue frame drawn from it shows whether
            // that size matches the ink.
            const wxSize size = tree.Draw(dc, 1.0, 260, y);
            dc.SetPen(wxPen(wxColour(160, 160, 255)));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(260, y, size.x, size.y);
        }
    }
    return bitmap.SaveFile(folder + "/expressions.png", wxBITMAP_TYPE_PNG);
}
}

// A true/false question above a multiple-choice one, as they stand on a quiz: their texts and
// their choices in the same columns, the choices as far apart.
bool TrueFalseAndChoicePicture(const wxString& folder)
{
    std::vector<std::unique_ptr<Question>> questions;
    questions.push_back(std::make_unique<TrueFalseQuestion>(
        TextQuestionFields().Text("Water boils at 100 degrees Celsius at sea level.").Description(""), true));
    std::vector<wxString> choices = {"Mercury", "Venus", "Earth", "Mars", "Jupiter"};
    questions.push_back(
        std::make_unique<MultipleChoiceQuestion>(TextQuestionFields().Text("Which planet is closest to the sun?"),
                                                 MultipleChoiceAnswers().Choices(choices).Correct(0)));
    // One column 800 wide, so the two questions' texts and choices can be compared down the page.
    return SaveGrid(questions, 1, 800, 200, folder + "/true-false-and-multiple-choice.png");
}

std::vector<Picture> QuestionPictures()
{
    // Each name is also the name of the PNG its function writes, and is what main matches against
    // names given on the command line.
    return {{"factoring", FactoringPicture},
            {"statistics", StatisticsPicture},
            {"fraction-operations", FractionPicture},
            {"mixed-numbers", MixedNumbersPicture},
            {"expressions", ExpressionsPicture},
            {"true-false-and-multiple-choice", TrueFalseAndChoicePicture}};
}
