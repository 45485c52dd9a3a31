// The equation editor and the equation's edit operation, driven without showing anything.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationEditDialog.h"
#include "kinds/algebra/Expression.h"
#include "model/FixedMetricsDC.h"
#include "model/RandomSource.h"
#include "support/DrawingCheck.h"
#include "support/TestSupport.h"
#include "widgets/QuestionPreview.h"

namespace
{
struct Destroyer
{
    void operator()(wxDialog* dialog) const { dialog->Destroy(); }
};
using EditorPtr = std::unique_ptr<EquationEditDialog, Destroyer>;

EditorPtr Open(int number)
{
    EditorPtr editor(new EquationEditDialog(wxTheApp->GetTopWindow(), number));
    editor->DrawEquation();
    return editor;
}

// Answers the editor: optionally types new texts, checks what it was opened with, and ends it.
struct AnswerEditor : wxExpectModalBase<EquationEditDialog, AnswerEditor>
{
    AnswerEditor(int id, wxString equation = wxString(), wxString solution = wxString())
        : id(id), equation(equation), solution(solution)
    {
    }
    int OnInvoked(EquationEditDialog* editor) const override
    {
        shownEquation = editor->GetEquationSyntax();
        shownSolution = editor->GetSolution();
        EXPECT_NE(nullptr, editor->GetPreviewed()) << "the preview is drawn before the editor shows";
        if (!equation.empty())
            editor->GetEquationBox()->SetValue(equation);
        if (!solution.empty())
            editor->GetSolutionBox()->SetValue(solution);
        return id;
    }
    int id;
    wxString equation;
    wxString solution;
    mutable wxString shownEquation;
    mutable wxString shownSolution;
};

// Answers a message box, noting its text.
struct NotedMessage : wxExpectModalBase<wxMessageDialog, NotedMessage>
{
    explicit NotedMessage(wxString* into) : into(into) {}
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        *into = dialog->GetMessage();
        return wxID_OK;
    }
    wxString* into;
};

Equation* Edited(Question* result)
{
    return dynamic_cast<Equation*>(result);
}
}

TEST(EquationEditor, ANewEditorShowsAnEmptyGreyQuestionWithTheNextNumber)
{
    EditorPtr editor = Open(7);
    EXPECT_EQ("Equation Editor", editor->GetTitle());
    ASSERT_NE(nullptr, editor->GetPreviewed());
    EXPECT_FALSE(editor->GetPreviewed()->GetFormat());
    EXPECT_EQ(7, editor->GetPreviewed()->GetQuestionNumber());
    EXPECT_EQ(1u, editor->GetPreview()->GetNumPlaced());
}

TEST(EquationEditor, ThePreviewFollowsEveryKeystroke)
{
    EditorPtr editor = Open(2);
    editor->GetEquationBox()->SetValue("3(x - 2) = 12");
    Equation* shown = editor->GetPreviewed();
    ASSERT_NE(nullptr, shown);
    EXPECT_TRUE(shown->GetFormat());
    EXPECT_TRUE(shown->GetShowAnswer());
    EXPECT_EQ(Expression::CheckSyntax("3(x - 2) = 12"), shown->GetEquation());
    EXPECT_EQ(2, shown->GetQuestionNumber());

    editor->GetSolutionBox()->SetValue("x = 6");
    EXPECT_EQ(Expression::CheckSyntax("x = 6"), editor->GetPreviewed()->GetSolution());

    // One parenthesis too many: the raw text, grey, without an answer.
    editor->GetEquationBox()->AppendText(")");
    shown = editor->GetPreviewed();
    EXPECT_FALSE(shown->GetFormat());
    EXPECT_EQ("3(x - 2) = 12)", shown->GetEquation());
    EXPECT_EQ(1u, editor->GetPreview()->GetNumPlaced());

    // A solution the check refuses leaves the answer empty.
    editor->SetEquationSyntax("2x = 4");
    editor->SetSolution("x = 2/");
    EXPECT_TRUE(editor->GetPreviewed()->GetFormat());
    EXPECT_TRUE(editor->GetPreviewed()->GetSolution().empty());
    EXPECT_EQ("2x = 4", editor->GetEquationSyntax()) << "the typed text comes back as typed";
}

TEST(EquationEditor, OkAndCancelEndTheEditorWithTheirResults)
{
    for (const auto& button : {std::make_pair(EquationEditDialog::kOkId, wxID_OK),
                               std::make_pair(EquationEditDialog::kCancelId, wxID_CANCEL)})
    {
        EditorPtr editor = Open(1);
        editor->SetEquationSyntax("2x = 4");
        TestSupport::ClickButton(editor.get(), button.first);
        EXPECT_EQ(button.second, editor->GetReturnCode());
    }
    // OK on an empty equation is told, not taken as if something were made.
    for (const char* empty : {"", "   "})
    {
        EditorPtr editor = Open(1);
        editor->SetEquationSyntax(empty);
        wxTEST_DIALOG(TestSupport::ClickButton(editor.get(), EquationEditDialog::kOkId),
                      wxExpectModal<wxMessageDialog>(wxOK).Describe("the empty equation"));
        EXPECT_EQ(0, editor->GetReturnCode()) << "the editor closed";
    }
    EditorPtr editor = Open(1);
    TestSupport::PressEscape(editor.get());
    EXPECT_EQ(wxID_CANCEL, editor->GetReturnCode());
}

// What cannot be kept as typed is refused on OK with a message, the texts staying in their boxes,
// and the preview says so as it is typed: an equation or solution the check cannot read, and an
// equation too wide for a page (it was cut off on paper). Note and message name the one rule the
// text breaks.
TEST(EquationEditor, OkRefusesWhatCannotBeKeptAsTypedAndThePreviewSaysWhy)
{
    // Valid, and one character longer than an equation may be: 2 + 1 + 124 x 2 characters.
    wxString tooLong = "x = 1";
    for (int i = 0; i < 124; ++i)
        tooLong += " + 1";
    const std::string longest = tooLong.ToStdString();
    const struct
    {
        const char* equation;
        const char* solution;
        const char* note;
        const char* message;   // how the message begins
    } cases[] = {
        {longest.c_str(), "x = 125", "The equation is longer than 250 characters.",
         "The equation is longer than the 250 characters it may have (spaces do not count)."},
        {"(x + 1 = 2", "x = 1", "The equation has a ( that is never closed.",
         "The equation has an opening parenthesis ( that is never closed."},
        {"x + 1) = 2", "x = 1", "The equation has a ) without a ( before it.",
         "The equation has a closing parenthesis ) with no opening parenthesis ( before it."},
        {"x/ = 3", "", "A slash (/) in the equation has nothing to divide by.",
         "A slash (/) in the equation is not followed by the number, letter or group it divides by."},
        {"x/-2 = 3", "", "A slash (/) in the equation has nothing to divide by.",
         "A slash (/) in the equation is not followed by the number, letter or group it divides by."},
        {"x**2 = 4", "x = 2", "The equation has two stars (**) in a row.",
         "The equation has two stars (**) in a row."},
        {"2(x + 1 = 3)", "x = 0.5", "The equation has an equals sign inside parentheses.",
         "The equation has an equals sign (=) inside parentheses."},
        {"1.2.3x = 4", "", "A point in the equation is not part of a number.",
         "A decimal point in the equation is not part of one number such as 2.5"},
        {"x + = 2", "", "An operator in the equation lacks a number or letter.",
         "An operator or sign in the equation lacks a number or letter on one side."},
        {"(())", "", "The equation has nothing inside its parentheses.",
         "The equation has nothing inside its parentheses."},
        {"2x = 4", "x = 2/", "A slash (/) in the solution has nothing to divide by.",
         "A slash (/) in the solution is not followed by the number, letter or group it divides by."},
        {"2x = 4", "x = (2", "The solution has a ( that is never closed.",
         "The solution has an opening parenthesis ( that is never closed."},
        {"3xy^2 - 2x^2y + 7(x - 2y)(x + 2y)^3 - (4x^3 - 5y^3)/(x^2 + y^2) = 0.125(x + y)^4 - 6.75(x - y)^(1/2)",
         "x = 1", "Too large for a page: shorten the equation.",
         "The equation with its solution would not fit on a page."},
        {"1 + 2x + 3x^2 + 4x^3 + 5x^4 + 6x^5 + 7x^6 + 8x^7 + 9x^8 + 10x^9 + 11x^10 + 12x^11 + 13x^12 = 0", "x = 1",
         "Too large for a page: shorten the equation.", "The equation with its solution would not fit on a page."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.equation);
        EditorPtr editor = Open(1);
        // Typed: texts the editor was given and that are left as they were are not refused.
        editor->GetEquationBox()->SetValue(c.equation);
        editor->GetSolutionBox()->SetValue(c.solution);
        EXPECT_EQ(c.note, editor->GetPreview()->GetNote());
        editor->SetReturnCode(0);
        wxString message;
        wxTEST_DIALOG(TestSupport::ClickButton(editor.get(), EquationEditDialog::kOkId),
                      NotedMessage(&message).Describe("the refusal"));
        EXPECT_TRUE(message.StartsWith(c.message)) << message;
        EXPECT_NE(wxID_OK, editor->GetReturnCode());
        EXPECT_EQ(c.equation, editor->GetEquationSyntax());
        EXPECT_EQ(c.solution, editor->GetSolution());
    }
    // An equation of exactly 250 characters is not refused for its length.
    EditorPtr longestTaken = Open(1);
    longestTaken->SetEquationSyntax(tooLong.Left(tooLong.length() - 4) + "0");
    wxString compact = longestTaken->GetEquationSyntax();
    compact.Replace(" ", "");
    ASSERT_EQ(250u, compact.length());
    EXPECT_EQ(SyntaxFault::None, Expression::SyntaxFaultOf(longestTaken->GetEquationSyntax()));
    // Mended, it is taken without a word, and the note goes.
    EditorPtr editor = Open(1);
    editor->GetEquationBox()->SetValue("(x + 1) = 2");
    editor->GetSolutionBox()->SetValue("x = 1");
    EXPECT_EQ("", editor->GetPreview()->GetNote());
    TestSupport::ClickButton(editor.get(), EquationEditDialog::kOkId);
    EXPECT_EQ(wxID_OK, editor->GetReturnCode());
}

// Confirmed unchanged, a generated equation stays what it was, and can still be regenerated; once
// the teacher changes its text or its solution, it comes back custom, with the answer she sees.
TEST(EquationEdit, AGeneratedEquationStaysGeneratedUntilItsTextsAreChanged)
{
    RandomSource::Seed(8);
    Equation generated(EquationOptions().Type(3).Min(1).Max(12).Negative(true));
    generated.SetQuestionNumber(4);
    AnswerEditor unchanged(wxID_OK);
    Question* result = nullptr;
    const wxString equation = generated.GetEquation();
    const int answerTop = generated.GetAnswerTop();
    const int height = generated.GetHeight();
    wxTEST_DIALOG(result = generated.ShowEditDialog(nullptr), unchanged);
    // Confirmed without a change, the edit gives the question itself: nothing to put in its place.
    ASSERT_EQ(&generated, result) << "a confirmed edit without a change gives the question itself";
    EXPECT_FALSE(generated.IsCustom());
    EXPECT_TRUE(generated.CanRegenerate());
    EXPECT_EQ(equation, generated.GetEquation());
    EXPECT_EQ(answerTop, generated.GetAnswerTop());
    EXPECT_EQ(height, generated.GetHeight());

    const wxString answerShown = wxString::Format("x = %d", generated.GetAnswerTop());
    AnswerEditor answer(wxID_OK, wxString(), answerShown);
    wxTEST_DIALOG(result = generated.ShowEditDialog(nullptr), answer);
    std::unique_ptr<Equation> edited(Edited(result));
    ASSERT_NE(nullptr, edited);
    ASSERT_NE(&generated, edited.get());
    EXPECT_EQ(generated.GetEquation(), answer.shownEquation);
    EXPECT_TRUE(edited->IsCustom());
    EXPECT_FALSE(edited->CanRegenerate());
    // Sized as every typed equation is: 85, or what its answer line needs below it.
    EXPECT_EQ(Equation(edited->GetEquation(), edited->GetSolution()).GetHeight(), edited->GetHeight());
    EXPECT_GE(edited->GetHeight(), Equation::kCustomHeight);
    EXPECT_EQ(Expression::CheckSyntax(generated.GetEquation()), edited->GetEquation());
    EXPECT_EQ(Expression::CheckSyntax(wxString::Format("x=%d", generated.GetAnswerTop())), edited->GetSolution());
}

TEST(EquationEdit, TheAnswerOfAnEquationInAnotherLetterIsWrittenInThatLetter)
{
    RandomSource::Seed(9);
    Equation generated(EquationOptions().Type(5).Min(1).Max(26).Unknown("k"));
    AnswerEditor answer(wxID_CANCEL);
    Question* result = nullptr;
    wxTEST_DIALOG(result = generated.ShowEditDialog(nullptr), answer);
    EXPECT_EQ(&generated, result);
    EXPECT_EQ(wxString::Format("k=%d", generated.GetAnswerTop()), answer.shownSolution);
}

TEST(EquationEdit, CancelOrARefusedTextKeepsTheQuestion)
{
    Equation custom(Expression::CheckSyntax("2x = 8"), Expression::CheckSyntax("x = 4"));
    Question* result = nullptr;
    wxTEST_DIALOG(result = custom.ShowEditDialog(nullptr), AnswerEditor(wxID_CANCEL, "5x = 10"));
    EXPECT_EQ(&custom, result);
    for (const char* refused : {"(x + 1 = 2", "x/ = 3", "   "})
    {
        wxTEST_DIALOG(result = custom.ShowEditDialog(nullptr), AnswerEditor(wxID_OK, refused));
        EXPECT_EQ(&custom, result) << refused;
    }
    wxTEST_DIALOG(result = custom.ShowEditDialog(nullptr), AnswerEditor(wxID_OK, "5x = 10", "x = 2"));
    std::unique_ptr<Equation> edited(Edited(result));
    ASSERT_NE(nullptr, edited);
    EXPECT_EQ(Expression::CheckSyntax("5x = 10"), edited->GetEquation());
    EXPECT_EQ(Expression::CheckSyntax("x = 2"), edited->GetSolution());
}

TEST(EquationEdit, ACustomEquationShowsItsMinusSignsAsTypedAndKeepsThemMarked)
{
    const wxString text = Expression::CheckSyntax("3(x - 2) = 12 - x");
    ASSERT_NE(wxNOT_FOUND, text.Find(wxString(BinaryMinusMarker)));
    Equation custom(text, Expression::CheckSyntax("x = 4.5"));
    AnswerEditor answer(wxID_OK);
    Question* result = nullptr;
    const wxString solution = custom.GetSolution();
    wxTEST_DIALOG(result = custom.ShowEditDialog(nullptr), answer);
    // Confirmed as shown, the question itself comes back, its text still marked.
    ASSERT_EQ(&custom, result);
    EXPECT_EQ(wxNOT_FOUND, answer.shownEquation.Find(wxString(BinaryMinusMarker)));
    EXPECT_EQ("3*(x-2)=12-x", answer.shownEquation);
    EXPECT_EQ(text, custom.GetEquation());
    EXPECT_EQ(solution, custom.GetSolution());
}

TEST(EquationEditor, ThePreviewShowsTheTypesetEquationWithItsSolutionOrTheRawTextInGrey)
{
    EditorPtr editor = Open(12);
    const struct
    {
        const char* equation;
        const char* solution;
        const char* answer;   // the red words, spaces left out (a minus and a bar are lines)
        bool typeset;
    } cases[] = {{"(2x + 1)/3 - x^2 = 4(x - 1)", "x = -1/2", "x=12", true},
                 {"3(x - 2) = 12)", "x = 6", "", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.equation);
        editor->SetEquationSyntax(c.equation);
        editor->SetSolution(c.solution);
        FixedMetricsDC dc(10, 16);
        editor->GetPreview()->Render(dc);
        std::string question, answer;
        bool grey = false;
        int dark = 0;   // texts in black: the number and the typeset parts
        for (const auto& text : dc.GetDrawnTexts())
        {
            const std::string word = text.text.ToStdString();
            if (text.colour == wxColour(255, 0, 0))
                answer += word;
            else
                question += word + " ";
            dark += text.colour == *wxBLACK ? 1 : 0;
            grey = grey || (text.colour == wxColour(200, 200, 200) && text.text == c.equation);
        }
        answer.erase(std::remove(answer.begin(), answer.end(), ' '), answer.end());
        EXPECT_EQ(c.answer, answer);
        // Typeset, the equation's parts are drawn apart; refused, it is the typed text in grey.
        EXPECT_EQ(!c.typeset, grey);
        EXPECT_EQ(c.typeset, dark > 2) << question;
        EXPECT_EQ(c.typeset, DrawingCheck::CountRed(DrawingCheck::PreviewPicture(*editor->GetPreview())) > 0);
    }
}
