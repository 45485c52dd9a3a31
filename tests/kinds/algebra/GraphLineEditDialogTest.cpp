/*
 * Tests the dialog that edits a graphing linear-equation question, through a wxExpectModal
 * specialisation that plays the user inside wxTEST_DIALOG. MakeQuestion builds a seeded question
 * with slope 2 and intercept -3/4, and Dialog builds a bare dialog in standard form with slope 1
 * and intercept 0. OK on the question's edit dialog must give a new GraphingLines carrying the
 * typed numbers, while Cancel gives back the same pointer. ReadNumber is checked on its own, and
 * OK with an unreadable number must show a message and leave the dialog open.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <memory>

#include "kinds/algebra/GraphLineEditDialog.h"
#include "kinds/algebra/GraphingLines.h"
#include "kinds/algebra/LinearEquationForm.h"
#include "kinds/basic/DialogControls.h"
#include "model/RandomSource.h"
#include "support/DialogCheck.h"
#include "support/TestSupport.h"

namespace
{
// Radio button labels indexed by the form constants the tests pass in, so that a form finds its
// button by label through DialogControls::Find.
const char* const kFormLabels[4] = {"", "Given Slope and Y-Intercept", "Standard Form", "Slope-Intercept Form"};
}

// Answers the edit dialog as a user would: checks what it opened with, types, picks a form.
template <>
class wxExpectModal<GraphLineEditDialog> : public wxExpectModalBase<GraphLineEditDialog>
{
public:
    // This constructor leaves openedForm at 0, so OnInvoked skips checking what the dialog opened
    // with.
    wxExpectModal(const wxString& slope, const wxString& intercept, int form, int answer = wxID_OK)
        : slope(slope), intercept(intercept), form(form), answer(answer)
    {
    }
    // The same, first checking what the dialog opened with.
    wxExpectModal(const wxString& slope, const wxString& intercept, int form, const wxString& shownSlope,
                  const wxString& shownIntercept, int shownForm)
        : slope(slope), intercept(intercept), form(form), answer(wxID_OK), openedSlope(shownSlope),
          openedIntercept(shownIntercept), openedForm(shownForm)
    {
    }

protected:
    // Runs while the dialog is modal; the value it returns becomes the dialog's return code, so
    // wxID_CANCEL here exercises the cancel path.
    int OnInvoked(GraphLineEditDialog* dialog) const override
    {
        EXPECT_EQ("Edit Graphing Linear Equations", dialog->GetTitle());
        // A zero openedForm means no check was asked for; the second constructor always passes a
        // real form.
        if (openedForm != 0)
        {
            EXPECT_EQ(openedSlope, dialog->GetSlopeBox()->GetValue());
            EXPECT_EQ(openedIntercept, dialog->GetInterceptBox()->GetValue());
            EXPECT_EQ(openedForm, dialog->GetFormA());
        }
        // ChangeValue sets the text without sending a text-changed event, as if the text had been
        // typed before OK.
        dialog->GetSlopeBox()->ChangeValue(slope);
        dialog->GetInterceptBox()->ChangeValue(intercept);
        DialogControls::Find<wxRadioButton>(dialog, kFormLabels[form])->SetValue(true);
        return answer;
    }

private:
    wxString slope, intercept;
    int form;
    int answer;
    wxString openedSlope, openedIntercept;
    // Defaults to 0 so that the shorter constructor needs no opened values.
    int openedForm = 0;
};

namespace
{
// Seeding first makes any random draw the constructor makes repeatable; the slope 2/1 and
// intercept -3/4 set afterwards are what the edit dialog must show as "2" and "-3/4".
std::unique_ptr<GraphingLines> MakeQuestion(int form)
{
    RandomSource::Seed(8);
    auto q = std::make_unique<GraphingLines>(GraphingLinesOptions().Form(form).Min(5).Max(10).Fractions(true));
    q->SetSlope(2, 1);
    q->SetYIntercept(-3, 4);
    return q;
}

std::unique_ptr<GraphLineEditDialog> Dialog()
{
    // The dialog belongs to the test through unique_ptr, not to the top window it is parented to.
    auto dialog = std::make_unique<GraphLineEditDialog>(wxTheApp->GetTopWindow());
    dialog->SetFormA(FORM_STANDARD);
    dialog->SetSlope(1, 1);
    dialog->SetYIntercept(0, 1);
    return dialog;
}
}

TEST(GraphLineEditDialogTest, EditMakesANewQuestionWithTheTypedNumbers)
{
    struct Case
    {
        const char* slope;
        const char* intercept;
        int form;
        int slopeNum, slopeDen, interceptNum, interceptDen;
    };
    // Each case lists the texts typed, the form picked, and the fractions expected on the new
    // question.
    const Case cases[] = {
        {"3/4", "-2", FORM_SLOPE_INTERCEPT, 3, 4, -2, 1},
        // Not reduced; a negative denominator gives its sign to the numerator.
        {"6/4", "3/-6", FORM_STANDARD, 6, 4, -3, 6},
        {"  -7", "0", FORM_GIVEN, -7, 1, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.slope);
        auto q = MakeQuestion(FORM_STANDARD);
        Question* edited = nullptr;
        // The expectation first checks that the dialog opened with the question's own slope,
        // intercept and form, then types the case's values.
        wxTEST_DIALOG(edited = q->ShowEditDialog(wxTheApp->GetTopWindow()),
                      wxExpectModal<GraphLineEditDialog>(c.slope, c.intercept, c.form, "2", "-3/4", FORM_STANDARD));
        ASSERT_NE(nullptr, edited);
        // OK must produce a separate object; result takes ownership of it so each loop pass frees
        // its question.
        ASSERT_NE(q.get(), edited);
        std::unique_ptr<GraphingLines> result(dynamic_cast<GraphingLines*>(edited));
        ASSERT_NE(nullptr, result);
        EXPECT_EQ(c.form, result->GetForm());
        EXPECT_EQ(c.slopeNum, result->GetSlopeNum());
        EXPECT_EQ(c.slopeDen, result->GetSlopeDen());
        EXPECT_EQ(c.interceptNum, result->GetInterceptNum());
        EXPECT_EQ(c.interceptDen, result->GetInterceptDen());
        EXPECT_EQ(5, result->GetMinNum());
        EXPECT_EQ(10, result->GetMaxNum());
        EXPECT_TRUE(result->IsFractions());
        EXPECT_EQ(415, result->GetHeight());
        // The original stays as it was: the document's undo copies hold it.
        EXPECT_EQ(2, q->GetSlopeNum());
        EXPECT_EQ(-3, q->GetInterceptNum());
    }
}

TEST(GraphLineEditDialogTest, EditedEquationIsWrittenForTheNewForm)
{
    auto q = MakeQuestion(FORM_STANDARD);
    Question* edited = nullptr;
    wxTEST_DIALOG(edited = q->ShowEditDialog(nullptr),
                  wxExpectModal<GraphLineEditDialog>("3/4", "-2", FORM_SLOPE_INTERCEPT));
    std::unique_ptr<GraphingLines> result(dynamic_cast<GraphingLines*>(edited));
    ASSERT_NE(nullptr, result);
    // Either side order of the equation is accepted, so the test does not bind which side y stands
    // on.
    EXPECT_TRUE(result->GetEquation() == "y=(3/4)x + -2/1" || result->GetEquation() == "(3/4)x + -2/1=y")
        << result->GetEquation();
    EXPECT_NE(nullptr, result->GetExpression());

    wxTEST_DIALOG(edited = q->ShowEditDialog(nullptr), wxExpectModal<GraphLineEditDialog>("3", "1", FORM_GIVEN));
    result.reset(dynamic_cast<GraphingLines*>(edited));
    ASSERT_NE(nullptr, result);
    // The given form carries neither an equation text nor an expression.
    EXPECT_EQ("", result->GetEquation());
    EXPECT_EQ(nullptr, result->GetExpression());
}

TEST(GraphLineEditDialogTest, CancelKeepsTheQuestion)
{
    auto q = MakeQuestion(FORM_GIVEN);
    Question* edited = nullptr;
    wxTEST_DIALOG(edited = q->ShowEditDialog(nullptr),
                  wxExpectModal<GraphLineEditDialog>("5", "5", FORM_STANDARD, wxID_CANCEL));
    // Cancel hands back the very same question, unchanged.
    EXPECT_EQ(q.get(), edited);
    EXPECT_EQ(FORM_GIVEN, q->GetForm());
    EXPECT_EQ(2, q->GetSlopeNum());
}

TEST(GraphLineEditDialogTest, TypedNumbersConvertOnlyWhenWholeAndInRange)
{
    struct Case
    {
        const char* text;
        bool ok;
        int numerator, denominator;
    };
    // A blank after the slash is accepted but one before it is not, and 999999 is accepted while
    // 1000000 is refused, which puts the size limit between the two.
    const Case cases[] = {
        {"3/4", true, 3, 4},     {"-2", true, -2, 1},    {"+5", true, 5, 1},      {" 5/ 2", true, 5, 2},
        {"3/-4", true, -3, 4},   {"-3/-4", true, 3, 4},  {"0", true, 0, 1},       {"999999", true, 999999, 1},
        {"3/4x", false, 0, 0},   {"3/", false, 0, 0},    {"", false, 0, 0},       {"/4", false, 0, 0},
        {"1/0", false, 0, 0},    {"x", false, 0, 0},     {"1.5", false, 0, 0},    {"3 /4", false, 0, 0},
        {"1/2/3", false, 0, 0},  {"1000000", false, 0, 0}, {"99999999999", false, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The 77s are placeholders; on failure the outputs are not checked, so what ReadNumber
        // leaves in them then is not pinned.
        int numerator = 77, denominator = 77;
        EXPECT_EQ(c.ok, GraphLineEditDialog::ReadNumber(c.text, numerator, denominator));
        if (c.ok)
        {
            EXPECT_EQ(c.numerator, numerator);
            EXPECT_EQ(c.denominator, denominator);
        }
    }
}

TEST(GraphLineEditDialogTest, OkRefusesUnreadableNumbersWithAMessageAndStaysOpen)
{
    // Nothing may follow a number, a blank neither: as in every number field of the program.
    for (auto texts : {std::pair<const char*, const char*>{"3/4x", "1"}, {"1", "2/0"}, {"", "1"},
                       {"1", "1234567"}, {"5/2 ", "1"}, {"5", "-1 "}})
    {
        SCOPED_TRACE(texts.first);
        auto dialog = Dialog();
        dialog->GetSlopeBox()->ChangeValue(texts.first);
        dialog->GetInterceptBox()->ChangeValue(texts.second);
        // The refusal is a message box that the expectation closes with OK; a return code of 0
        // shows the dialog never ended.
        wxTEST_DIALOG(TestSupport::ClickButton(dialog.get(), GraphLineEditDialog::kOkId),
                      wxExpectModal<wxMessageDialog>(wxOK).Describe("the refusal"));
        EXPECT_EQ(0, dialog->GetReturnCode()) << "the dialog closed";
        EXPECT_EQ(texts.first, dialog->GetSlopeBox()->GetValue()) << "the typed text was lost";
    }
    // Leading blanks pass, and GetSlope returns the text without them.
    auto dialog = Dialog();
    dialog->GetSlopeBox()->ChangeValue(" 5/2");
    TestSupport::ClickButton(dialog.get(), GraphLineEditDialog::kOkId);
    EXPECT_EQ(wxID_OK, dialog->GetReturnCode());
    EXPECT_EQ("5/2", dialog->GetSlope());
}

TEST(GraphLineEditDialogTest, FormsAndTextsGoInAndOut)
{
    auto dialog = Dialog();
    // A form none of the buttons stands for (a file written elsewhere) shows as slope-intercept
    // and is kept until a form is chosen.
    for (auto form : {std::pair<int, int>{1, FORM_GIVEN}, {2, FORM_STANDARD}, {3, FORM_SLOPE_INTERCEPT},
                      {0, FORM_SLOPE_INTERCEPT}, {7, FORM_SLOPE_INTERCEPT}})
    {
        // SetFormA keeps a value that no button stands for (0, 7) while showing slope-intercept,
        // and setting the form in code does not count as a change.
        dialog->SetFormA(form.first);
        EXPECT_EQ(form.first, dialog->GetFormA()) << form.first;
        EXPECT_FALSE(dialog->IsChanged()) << form.first;
        EXPECT_TRUE(DialogControls::Find<wxRadioButton>(dialog.get(), kFormLabels[form.second])->GetValue());
    }
    // Select acts as the user's choice, so from here IsChanged is true.
    DialogControls::Select(DialogControls::Find<wxRadioButton>(dialog.get(), kFormLabels[FORM_STANDARD]));
    EXPECT_EQ(FORM_STANDARD, dialog->GetFormA());
    EXPECT_TRUE(dialog->IsChanged());
    // SetSlope writes the fraction as given, so a negative denominator stays in the text;
    // ReadNumber, by contrast, moves it to the numerator.
    dialog->SetSlope(3, -1);
    EXPECT_EQ("3/-1", dialog->GetSlope());
    dialog->SetYIntercept(-3, 4);
    EXPECT_EQ("-3/4", dialog->GetYIntercept());
    // A denominator of 1 is left out of the text, as in "12".
    dialog->SetYIntercept(12, 1);
    EXPECT_EQ("12", dialog->GetYIntercept());
}

TEST(GraphLineEditDialogTest, CancelEscapeAndCloseBoxEndWithCancel)
{
    auto dialog = Dialog();
    // The Cancel button, Escape and the close box are each tried on a fresh dialog, and each must
    // end with wxID_CANCEL.
    TestSupport::ClickButton(dialog.get(), GraphLineEditDialog::kCancelId);
    EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());
    dialog = Dialog();
    TestSupport::PressEscape(dialog.get());
    EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());
    dialog = Dialog();
    dialog->Close();
    EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());
}

// What the teacher sees on editing a line: the dialog by its title, the slope and intercept as
// they stand, the three forms with the question's checked, and no control covering another.
TEST(GraphLineEditDialogTest, PictureOfTheDialog)
{
    auto dialog = Dialog();
    dialog->SetSlope(-3, 4);
    dialog->SetYIntercept(2, 1);
    EXPECT_EQ("Edit Graphing Linear Equations", dialog->GetTitle());
    EXPECT_EQ((std::vector<std::string>{"Set Slope", "Set Slope: ", "Set Y-Intercept", "Set Y-Intercept: ", "Set Form",
                                        "Given Slope and Y-Intercept", "Standard Form", "Slope-Intercept Form", "OK",
                                        "Cancel"}),
              DialogCheck::Labels(*dialog));
    EXPECT_EQ("-3/4", dialog->GetSlopeBox()->GetValue());
    EXPECT_EQ("2", dialog->GetInterceptBox()->GetValue());
    EXPECT_TRUE(DialogControls::Find<wxRadioButton>(dialog.get(), "Standard Form")->GetValue());
    // An empty string from LayoutFaults means no control overlaps another.
    EXPECT_EQ("", DialogCheck::LayoutFaults(*dialog));
}
