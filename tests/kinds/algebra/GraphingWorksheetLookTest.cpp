// Draws a worksheet of graphing questions in all three forms with their answers, as a teacher
// would print it, to build-test/look/ for a person to look at.
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "kinds/algebra/GraphingLines.h"
#include "kinds/algebra/LinearEquationForm.h"
#include "model/Document.h"
#include "model/RandomSource.h"
#include "support/PageImage.h"
#include "support/TestSupport.h"

TEST(GraphingWorksheetLook, SixLinesInThreeFormsWithAnswers)
{
    RandomSource::Seed(1234);
    std::vector<std::unique_ptr<Question>> questions;
    for (int form : {FORM_GIVEN, FORM_STANDARD, FORM_SLOPE_INTERCEPT})
        for (bool fractions : {false, true})
            questions.emplace_back(new GraphingLines(GraphingLinesOptions().Form(form).Min(1).Max(8)
                .Fractions(fractions)));

    Document document("graphing.swd", 1);
    document.SetProjID(PROJECT_MATH);
    document.AddHeading({"Graphing Linear Equations", "Algebra 1", "Monday, March 9, 2026"});
    document.AddDirections("Graph each equation.");
    for (auto& q : questions)
        document.Add(q.release());
    document.SetLayout();
    document.ShowAnswers(true);
    ASSERT_GE(document.GetNumPages(), 2);
    for (int number = 1; number <= document.GetNumPages(); ++number)
    {
        const wxImage image = PageImage(document, number);
        int red = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                red += image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80;
        EXPECT_GT(red, 100) << "page " << number << " shows no answer lines";
        EXPECT_TRUE(image.SaveFile(
            TestSupport::LookDir() + wxString::Format("/graphing-worksheet-%d.png", number),
            wxBITMAP_TYPE_PNG));
    }
    // The document never deletes its items, and ours are deleted here.
    document.RemoveAllQuestions();
}
