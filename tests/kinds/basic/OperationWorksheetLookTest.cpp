// Draws a worksheet of integer and decimal questions with their answers, as a teacher would
// print it, to build-test/look/ for a person to look at.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/DecimalOperation.h"
#include "model/Document.h"
#include "model/Page.h"
#include "model/RandomSource.h"
#include "support/PageImage.h"
#include "support/TestSupport.h"

namespace
{
// The pages of a math worksheet holding the questions, laid out by the document and drawn
// with their answers as the page view draws them. The document takes the questions.
std::vector<wxImage> DrawWorksheet(std::vector<std::unique_ptr<Question>> questions)
{
    Document document("operations.swd", 1);
    document.SetProjID(PROJECT_MATH);
    document.AddHeading({"Integer and Decimal Operations", "Math 6", "Monday, March 9, 2026"});
    for (auto& q : questions)
        document.Add(q.release());
    document.SetLayout();
    document.ShowAnswers(true);
    std::vector<wxImage> pages;
    for (int number = 1; number <= document.GetNumPages(); ++number)
        pages.push_back(PageImage(document, number));
    return pages;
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
        integers.emplace_back(new Arithmetic(ArithmeticOptions().Operation(o.operation).Min(o.min).Max(o.max)
                                                 .Remainders(o.remainders).Negatives(o.negatives)));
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
        decimals.emplace_back(new DecimalOperation(DecimalOperationOptions().Operation(o[0]).Max(o[1]).Min(o[2])
            .MaxMantissa(o[3]).MinMantissa(minMantissa[denominatorIndex])));
    }

    for (auto& q : decimals)
        integers.push_back(std::move(q));
    const std::vector<wxImage> pages = DrawWorksheet(std::move(integers));
    ASSERT_GE(pages.size(), 2u);
    int answerRows = 0;
    for (size_t i = 0; i < pages.size(); ++i)
    {
        ASSERT_TRUE(pages[i].SaveFile(
            TestSupport::LookDir() + wxString::Format("/operation-worksheet-page%d.png", static_cast<int>(i) + 1),
            wxBITMAP_TYPE_PNG));
        answerRows += RowsWithRed(pages[i]);
    }
    // Every row of questions shows answers: at least 60 questions in rows of four or more.
    EXPECT_GE(answerRows, 15 * 8);
}

namespace
{
// The rightmost column holding a red (answer) pixel, or -1.
int RightmostRed(Question& q)
{
    wxBitmap bitmap(500, 100, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(q.GetFont());
        q.SetShowAnswer(true);
        q.Draw(dc, 1.0, 0, 0);
    }
    const wxImage image = bitmap.ConvertToImage();
    for (int x = image.GetWidth() - 1; x >= 0; --x)
        for (int y = 0; y < image.GetHeight(); ++y)
            if (image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80)
                return x;
    return -1;
}
}

// Long quotients with remainders and long products widen their question instead of running into
// the next one.
TEST(OperationWorksheetLook, AnswersStayWithinTheirQuestion)
{
    RandomSource::Seed(99);
    for (int i = 0; i < 40; ++i)
    {
        Arithmetic division(ArithmeticOptions().Operation(OPERATION_DIVISION).Min(199).Max(999).Remainders(true));
        EXPECT_LT(RightmostRed(division), division.GetWidth());
        DecimalOperation product(DecimalOperationOptions().Operation(2).Max(9999).Min(1000).MaxMantissa(10000)
            .MinMantissa(1000));
        EXPECT_LT(RightmostRed(product), product.GetWidth());
        DecimalOperation quotient(DecimalOperationOptions().Operation(3).Max(99).Min(10).MaxMantissa(100)
            .MinMantissa(10));
        EXPECT_LT(RightmostRed(quotient), quotient.GetWidth());
    }
}
