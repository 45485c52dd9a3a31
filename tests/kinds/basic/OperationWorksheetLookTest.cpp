// Draws a page of integer and a page of decimal questions with their answers, as a teacher
// would print them, to build-test/look/ for a person to look at.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/DecimalOperation.h"
#include "model/RandomSource.h"
#include "support/TestSupport.h"

namespace
{
constexpr int kPageWidth = 816;
constexpr int kPageHeight = 1056;
constexpr int kMargin = 25;
constexpr int kColumns = 4;
constexpr int kCellWidth = 190;
constexpr int kCellHeight = 125;

// Lays the questions out in a plain grid, numbers them and draws them with their answers.
wxImage DrawPage(const std::vector<std::unique_ptr<Question>>& questions)
{
    wxBitmap bitmap(kPageWidth, kPageHeight, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        for (size_t i = 0; i < questions.size(); ++i)
        {
            Question& q = *questions[i];
            q.SetQuestionNumber(static_cast<int>(i) + 1);
            q.SetShowAnswer(true);
            dc.SetFont(q.GetFont());
            q.Draw(dc, 1.0, kMargin + static_cast<int>(i % kColumns) * kCellWidth,
                   kMargin + static_cast<int>(i / kColumns) * kCellHeight);
        }
    }
    return bitmap.ConvertToImage();
}

// Rows of the page that hold red (answer) pixels.
int RowsWithRed(const wxImage& image)
{
    int rows = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80)
            {
                ++rows;
                break;
            }
    return rows;
}

struct Options
{
    int operation;
    int max;
    int min;
    bool remainders;
    bool negatives;
};
}

TEST(OperationWorksheetLook, ThirtyIntegerAndThirtyDecimalQuestionsWithAnswers)
{
    RandomSource::Seed(2026);
    const Options integerOptions[] = {{0, 99, 10, false, false}, {1, 999, 199, false, true},
                                      {2, 99, 10, false, false}, {2, 9999, 1000, false, true},
                                      {3, 99, 10, false, false}, {3, 999, 199, true, false}};
    std::vector<std::unique_ptr<Question>> integers;
    for (int i = 0; i < 30; ++i)
    {
        const Options& o = integerOptions[i / 5];
        integers.emplace_back(new Arithmetic(o.operation, o.max, o.min, o.remainders, o.negatives));
    }
    // One typed division with a remainder and one with a negative operand.
    dynamic_cast<Arithmetic&>(*integers[28]).SetFirstNum(23);
    dynamic_cast<Arithmetic&>(*integers[28]).SetSecondNum(4);

    const int decimalOptions[][4] = {{0, 9, 1, 10},      {0, 99, 10, 100},  {1, 999, 199, 1000},
                                     {2, 99, 10, 100},   {3, 9, 1, 10},     {3, 99, 10, 100}};
    const int minMantissa[] = {1, 10, 200, 1000};
    std::vector<std::unique_ptr<Question>> decimals;
    for (int i = 0; i < 30; ++i)
    {
        const int* o = decimalOptions[i / 5];
        const int denominatorIndex = o[3] == 10 ? 0 : o[3] == 100 ? 1 : o[3] == 1000 ? 2 : 3;
        decimals.emplace_back(new DecimalOperation(o[0], o[1], o[2], o[3], minMantissa[denominatorIndex]));
    }

    const wxImage integerPage = DrawPage(integers);
    const wxImage decimalPage = DrawPage(decimals);
    ASSERT_TRUE(integerPage.SaveFile(TestSupport::LookDir() + "/operation-worksheet-integers.png", wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(decimalPage.SaveFile(TestSupport::LookDir() + "/operation-worksheet-decimals.png", wxBITMAP_TYPE_PNG));
    // Every one of the eight rows of questions shows answers.
    EXPECT_GE(RowsWithRed(integerPage), 8 * 8);
    EXPECT_GE(RowsWithRed(decimalPage), 8 * 8);
}
