// The "Custom Equation" row: the equation editor for a new question, numbered as the question it
// will be; on OK a typed equation that passes the check is added with its directions as one
// change, and one that does not is dropped without a word.
#include <gtest/gtest.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationEditDialog.h"
#include "kinds/algebra/Expression.h"
#include "model/Label.h"
#include "model/QuestionType.h"
#include "model/TextFormatCode.h"
#include "shell/TopicCommands.h"
#include "tests/shell/TopicListFixture.h"

namespace
{
// Types the two texts into the editor's boxes as a person would, and answers.
struct AnswerEditor : wxExpectModalBase<EquationEditDialog, AnswerEditor>
{
    AnswerEditor(int id, const char* equation, const char* solution, int* number)
        : id(id), equation(equation), solution(solution), number(number)
    {
    }
    int OnInvoked(EquationEditDialog* dialog) const override
    {
        EXPECT_EQ("", dialog->GetEquationSyntax()) << "a new equation starts empty";
        if (dialog->GetPreviewed())
            *number = dialog->GetPreviewed()->GetQuestionNumber();
        dialog->GetEquationBox()->SetValue(equation);
        dialog->GetSolutionBox()->SetValue(solution);
        return id;
    }
    int id;
    const char* equation;
    const char* solution;
    int* number;
};

class CustomEquationDispatchTest : public TopicListFixture
{
protected:
    void SetUp() override
    {
        TopicListFixture::SetUp();
        document = OpenProject(PROJECT_MATH);
        recorder.RecordChangeAndShow();
        recorder.copies = 0;
    }

    // Opens the row and answers the editor; returns the number the preview showed.
    int Enter(int id, const char* equation, const char* solution)
    {
        int number = -1;
        wxTEST_DIALOG(Activate(RowOf("Custom Equation")), AnswerEditor(id, equation, solution, &number));
        return number;
    }

    Document* document = nullptr;
};
}

TEST_F(CustomEquationDispatchTest, OkAddsTheDirectionsAndTheNormalisedEquationAsOneChange)
{
    EXPECT_EQ(1, Enter(wxID_OK, "3(x - 2) = 12", "x = 6"));
    // Heading, directions, equation.
    ASSERT_EQ(3, document->GetNumItems());
    EXPECT_EQ(1, recorder.copies);
    auto* label = wxDynamicCast(document->GetQuestion(2), Label);
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("Solve for the unknown.", TextFormatCode::Strip(label->GetText()));
    auto* equation = wxDynamicCast(document->GetQuestion(3), Equation);
    ASSERT_NE(nullptr, equation);
    EXPECT_TRUE(equation->IsCustom());
    EXPECT_EQ(Expression::CheckSyntax("3(x - 2) = 12"), equation->GetEquation());
    EXPECT_EQ(Expression::CheckSyntax("x = 6"), equation->GetSolution());
    EXPECT_EQ(1, equation->GetQuestionNumber());

    // The next one is numbered after it, and shares the directions already there.
    EXPECT_EQ(2, Enter(wxID_OK, "2x + 1 = 9", "x = 4"));
    ASSERT_EQ(4, document->GetNumItems());
    EXPECT_EQ(QT_EQUATION, document->GetQuestion(4)->GetQuestionType());
    EXPECT_EQ(2, recorder.copies);
}

TEST_F(CustomEquationDispatchTest, CancelOrAnEquationThatFailsTheCheckAddsNothing)
{
    const struct
    {
        int id;
        const char* equation;
    } cases[] = {{wxID_CANCEL, "2x = 8"}, {wxID_OK, "(x + 1 = 2"}, {wxID_OK, "x/ = 3"}, {wxID_OK, "   "}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.equation);
        Enter(c.id, c.equation, "x = 4");
        EXPECT_EQ(1, document->GetNumItems());
        EXPECT_EQ(0, recorder.copies);
    }
}

TEST_F(CustomEquationDispatchTest, ASolutionThatFailsTheCheckIsStoredEmpty)
{
    Enter(wxID_OK, "2x = 8", "x = 4/");
    ASSERT_EQ(3, document->GetNumItems());
    auto* equation = wxDynamicCast(document->GetQuestion(3), Equation);
    ASSERT_NE(nullptr, equation);
    EXPECT_EQ("", equation->GetSolution());
}

TEST_F(CustomEquationDispatchTest, TheDirectionsAreTheOnesTheRowHandsOver)
{
    int number = -1;
    wxTEST_DIALOG(list->GetCommands().HandleCustomEquation("Find x."),
                  AnswerEditor(wxID_OK, "x + 1 = 2", "x = 1", &number));
    ASSERT_EQ(3, document->GetNumItems());
    auto* label = wxDynamicCast(document->GetQuestion(2), Label);
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("Find x.", TextFormatCode::Strip(label->GetText()));
}
