// The "Solving Equations--Hidden Message" row: the dialog, and on OK the directions, the puzzle and
// its equations added as one change.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationPuzzle.h"
#include "kinds/algebra/EquationPuzzleDialog.h"
#include "model/Label.h"
#include "model/TextFormatCode.h"
#include "tests/shell/TopicListFixture.h"

namespace
{
// Checks the row's presets, types a message and the directions as a person would, and answers.
struct AnswerPuzzle : wxExpectModalBase<EquationPuzzleDialog, AnswerPuzzle>
{
    AnswerPuzzle(const char* message, int id) : message(message), id(id) {}
    int OnInvoked(EquationPuzzleDialog* dialog) const override
    {
        EXPECT_EQ("Grade eight is my favorite class!", dialog->GetMessage());
        EXPECT_NE(nullptr, dialog->GetSample()) << "the first sample is built before showing";
        dialog->GetMessageText()->SetValue(message);
        dialog->GetDirectionsText()->SetValue("Find the secret.");
        return id;
    }
    const char* message;
    int id;
};

class HiddenMessageDispatchTest : public TopicListFixture
{
protected:
    void SetUp() override
    {
        TopicListFixture::SetUp();
        document = OpenProject(PROJECT_MATH);
        for (long i = 0; i < list->GetItemCount(); ++i)
            if (list->GetItemText(i) == "    Solving Equations--Hidden Message")
                row = i;
        ASSERT_GE(row, 0);
    }

    Document* document = nullptr;
    long row = -1;
};
}

TEST_F(HiddenMessageDispatchTest, OkAddsDirectionsPuzzleAndItsEquationsAsOneChange)
{
    wxTEST_DIALOG(Activate(row), AnswerPuzzle("Algebra is fun", wxID_OK));
    // Heading, directions, puzzle, one equation for each of a l g e b r i s f u n.
    ASSERT_EQ(3 + 11, document->GetNumItems());
    EXPECT_EQ(1, recorder.copies);
    auto* label = wxDynamicCast(document->GetQuestion(2), Label);
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("Find the secret.", TextFormatCode::Strip(label->GetText()));
    auto* puzzle = dynamic_cast<EquationPuzzle*>(document->GetQuestion(3));
    ASSERT_NE(nullptr, puzzle);
    EXPECT_EQ("algebra is fun", puzzle->GetMessage());
    ASSERT_EQ(11, puzzle->GetNumEquations());
    for (int i = 0; i < 11; ++i)
    {
        EXPECT_EQ(puzzle->GetEquation(i), document->GetQuestion(4 + i));
        auto* equation = dynamic_cast<Equation*>(document->GetQuestion(4 + i));
        ASSERT_NE(nullptr, equation);
        EXPECT_EQ(puzzle->GetKey().at(static_cast<char>(equation->GetUnknownSym()[0].GetValue())),
                  equation->GetAnswerTop());
    }
}

TEST_F(HiddenMessageDispatchTest, CancelAddsNothing)
{
    wxTEST_DIALOG(Activate(row), AnswerPuzzle("Algebra is fun", wxID_CANCEL));
    EXPECT_EQ(1, document->GetNumItems());
    EXPECT_EQ(0, recorder.copies);
}
