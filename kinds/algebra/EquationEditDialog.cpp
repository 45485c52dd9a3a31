/*
 * Builds and runs the equation editor: an equation box, a solution box, a preview, and OK and
 * Cancel buttons. Typing in either box, or a setter, calls DrawEquation, which builds a fresh
 * Equation from the two boxes, hands it to the preview and shows the note from RefusalOf.
 * RefusalOf checks the equation, then the solution, then whether the previewed equation fits a
 * page. SyntaxRefusal turns each fault into a short note and a fuller message. OnOk refuses an
 * empty equation, lets an unchanged pair through, and otherwise repeats RefusalOf and asks about
 * lost text before ending with wxID_OK.
 */
#include "kinds/algebra/EquationEditDialog.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/Expression.h"
#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/ErrorMessage.h"
#include "widgets/QuestionPreview.h"
#include "widgets/StoredText.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_CLASS(EquationEditDialog, wxDialog);

wxBEGIN_EVENT_TABLE(EquationEditDialog, wxDialog)
    EVT_BUTTON(EquationEditDialog::kOkId, EquationEditDialog::OnOk)
    EVT_BUTTON(EquationEditDialog::kCancelId, EquationEditDialog::OnCancel)
    EVT_TEXT(EquationEditDialog::kEquationId, EquationEditDialog::OnEnterText)
    EVT_TEXT(EquationEditDialog::kSolutionId, EquationEditDialog::OnEnterText)
wxEND_EVENT_TABLE()

EquationEditDialog::EquationEditDialog(wxWindow* parent, int number)
    : wxDialog(parent, wxID_ANY, "Equation Editor"), questionNumber(number)
{
    const wxSizerFlags around = wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder);
    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    auto* mainPanel = new wxPanel(this);
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);

    auto* editPanel = new wxPanel(mainPanel);
    auto* editBox = new wxStaticBoxSizer(wxVERTICAL, editPanel, "Edit Equation");
    wxWindow* editParent = editBox->GetStaticBox();
    editBox->Add(new wxStaticText(editParent, wxID_STATIC,
                                  "Type an equation as you would enter it into a graphing calculator. Use a slash "
                                  "(/) to denote\n"
                                  "division and and carrot (^) to denote exponentiation. Use parentheses to group "
                                  "operations.\n"
                                  "See Help (under the help menu) for examples and more details."),
                 around);
    // The kEquationId and kSolutionId ids tie both boxes to OnEnterText through the event table,
    // so each keystroke redraws the preview.
    equationBox = new wxTextCtrl(editParent, kEquationId);
    editBox->Add(equationBox, around);
    auto* solutionRow = new wxPanel(editParent);
    auto* solutionSizer = new wxBoxSizer(wxHORIZONTAL);
    solutionSizer->Add(new wxStaticText(solutionRow, wxID_STATIC, "Enter Solution: "),
                       wxSizerFlags(0).Expand().Border(wxLEFT, 10));
    // The solution box is 75 pixels wide, scaled by FromDIP for the screen's DPI.
    solutionBox = new wxTextCtrl(solutionRow, kSolutionId, "", wxDefaultPosition, FromDIP(wxSize(75, -1)));
    solutionSizer->Add(solutionBox, around);
    solutionRow->SetSizer(solutionSizer);
    editBox->Add(solutionRow, wxSizerFlags(0).Right().Border(wxALL, kDialogBorder));
    editPanel->SetSizer(editBox);

    auto* previewPanel = new wxPanel(mainPanel);
    auto* previewBox = new wxStaticBoxSizer(wxVERTICAL, previewPanel, "Equation Preview");
    // The preview is drawn at scale 1.0, so the typeset equation appears at page size.
    preview = new QuestionPreview(previewBox->GetStaticBox(), wxSize(400, 200));
    preview->SetScale(1.0);
    previewBox->Add(preview, around);
    previewPanel->SetSizer(previewBox);

    mainSizer->Add(editPanel, around);
    mainSizer->Add(previewPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    mainPanel->SetSizer(mainSizer);

    auto* buttonPanel = new wxPanel(this);
    auto* buttonSizer = new wxBoxSizer(wxHORIZONTAL);
    buttonSizer->Add(new wxButton(buttonPanel, kOkId, "OK"), around);
    buttonSizer->Add(new wxButton(buttonPanel, kCancelId, "Cancel"), around);
    buttonPanel->SetSizer(buttonSizer);

    dialogSizer->Add(mainPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    dialogSizer->Add(buttonPanel, wxSizerFlags(0).Right().Border(wxALL, kDialogBorder));
    SetSizer(dialogSizer);
    DialogKeys::CancelWith(*this, kCancelId);
    DialogKeys::OpenAtFirstText(*this);
    WindowPlacement::FitAndCentre(*this);
}

// The preview forgets the question before it goes.
EquationEditDialog::~EquationEditDialog()
{
    // previewed is destroyed right after this body, but the preview window lives on until the
    // wxDialog base destroys its children, so the preview must drop the raw pointer first.
    preview->RemovePreviewQuestions();
}

wxString EquationEditDialog::Typable(const wxString& normalised)
{
    wxString text = normalised;
    // Only the marker is replaced; every other character of the normalised text is kept as it is.
    text.Replace(wxString(BinaryMinusMarker), "-");
    return text;
}

void EquationEditDialog::SetEquationSyntax(const wxString& text)
{
    StoredText::Put(*equationBox, text);
    DrawEquation();
}

void EquationEditDialog::SetSolution(const wxString& text)
{
    StoredText::Put(*solutionBox, text);
    DrawEquation();
}

wxString EquationEditDialog::GetEquationSyntax() const
{
    return StoredText::Get(*equationBox);
}

wxString EquationEditDialog::GetSolution() const
{
    return StoredText::Get(*solutionBox);
}

bool EquationEditDialog::IsChanged() const
{
    return StoredText::IsChanged(*equationBox) || StoredText::IsChanged(*solutionBox);
}

EquationEditDialog::Refusal EquationEditDialog::RefusalOf() const
{
    wxString typed = GetEquationSyntax();
    wxString solution = GetSolution();
    // Trim works in place on the copy, so SyntaxFaultOf below sees the equation without its outer
    // spaces; a blank equation raises no refusal here because OnOk refuses it itself.
    if (typed.Trim(true).Trim(false).empty())
        return {};
    const Refusal equation = SyntaxRefusal("equation", Expression::SyntaxFaultOf(typed));
    if (!equation.message.empty())
        return equation;
    // An empty solution is accepted: it is checked only when something is typed.
    if (!solution.Trim(true).Trim(false).empty())
    {
        const Refusal answer = SyntaxRefusal("solution", Expression::SyntaxFaultOf(solution));
        if (!answer.message.empty())
            return answer;
    }
    // The size check uses the equation DrawEquation last built, and it is reached only once both
    // texts pass their syntax checks.
    if (previewed && !previewed->FitsPage())
        return {"Too large for a page: shorten the equation.",
                "The equation with its solution would not fit on a page. Shorten the equation or the solution, "
                "or split the equation in two."};
    return {};
}

// Each refusal names the one rule the text breaks, so the teacher knows what to change.
EquationEditDialog::Refusal EquationEditDialog::SyntaxRefusal(const wxString& what, SyntaxFault fault)
{
    // Both strings take the box name at their single %s.
    auto said = [&what](const char* note, const char* message) {
        return Refusal{wxString::Format(note, what), wxString::Format(message, what)};
    };
    switch (fault)
    {
    case SyntaxFault::None:
        return {};
    case SyntaxFault::TooLong:
        // Only this message carries a number, the typed-length limit, after the box name.
        return {wxString::Format("The %s is longer than %d characters.", what, Expression::kMaxTypedLength),
                wxString::Format("The %s is longer than the %d characters it may have (spaces do not count). "
                                 "Shorten it, or split the equation in two.",
                                 what, Expression::kMaxTypedLength)};
    case SyntaxFault::Empty:
        return said("The %s has nothing inside its parentheses.",
                    "The %s has nothing inside its parentheses. Type it between them.");
    case SyntaxFault::UnmatchedClosing:
        return said("The %s has a ) without a ( before it.",
                    "The %s has a closing parenthesis ) with no opening parenthesis ( before it. Remove it or "
                    "add the missing (.");
    case SyntaxFault::UnclosedOpening:
        return said("The %s has a ( that is never closed.",
                    "The %s has an opening parenthesis ( that is never closed. Add the missing ) or remove "
                    "the (.");
    case SyntaxFault::DivisionWithoutDivisor:
        return said("A slash (/) in the %s has nothing to divide by.",
                    "A slash (/) in the %s is not followed by the number, letter or group it divides by. Put a "
                    "negative divisor in parentheses, such as x/(-2).");
    case SyntaxFault::DoubledTimes:
        return said("The %s has two stars (**) in a row.",
                    "The %s has two stars (**) in a row. Use ^ for a power, or one * for a product.");
    case SyntaxFault::EqualsInParentheses:
        return said("The %s has an equals sign inside parentheses.",
                    "The %s has an equals sign (=) inside parentheses. The two sides of an equation stand "
                    "outside any parentheses.");
    case SyntaxFault::MisplacedPoint:
        return said("A point in the %s is not part of a number.",
                    "A decimal point in the %s is not part of one number such as 2.5: it follows a letter, "
                    "stands alone, or is the second point of a number.");
    // The break falls through to the shared message after the switch, which also covers any fault
    // value the switch does not list.
    case SyntaxFault::MissingOperand:
        break;
    }
    return said("An operator in the %s lacks a number or letter.",
                "An operator or sign in the %s lacks a number or letter on one side. Check that every "
                "operator has a number or letter on each side.");
}

void EquationEditDialog::DrawEquation()
{
    // CheckSyntax yields the normalised text; an empty result, including one from an empty box,
    // takes the else branch below.
    const wxString text = Expression::CheckSyntax(GetEquationSyntax());
    const wxString solution = Expression::CheckSyntax(GetSolution());
    // The preview must let go before previewed is reassigned, since make_unique destroys the old
    // equation the preview still points to.
    preview->RemovePreviewQuestions();
    if (!text.empty())
    {
        // Text that passes is drawn typeset with its solution shown as the answer.
        previewed = std::make_unique<Equation>(text, solution);
        previewed->SetFormat(true);
        previewed->SetShowAnswer(true);
    }
    else
    {
        // Text that fails is still previewed, raw and unformatted and without an answer, so the
        // teacher sees what was typed next to the refusal note.
        previewed = std::make_unique<Equation>(GetEquationSyntax(), solution);
        previewed->SetFormat(false);
    }
    previewed->SetQuestionNumber(questionNumber);
    preview->SetOffset(0, 5);
    preview->AddPreviewQuestion(previewed.get(), false);
    // The note is empty when the texts would be taken, which clears any earlier warning.
    preview->SetNote(RefusalOf().note);
    preview->Refresh(true);
}

void EquationEditDialog::OnOk(wxCommandEvent&)
{
    // OK on an empty equation ended the dialog as if taken, and nothing was made: it is told.
    if (wxString(equationBox->GetValue()).Trim().empty())
    {
        ErrorMessage::Show("The equation is empty: type it as you would into a graphing calculator, such as "
                           "3(x - 2) = 12, or press Cancel.",
                           "Equation Editor", this);
        return;
    }
    // An equation confirmed as it was given stays as it was, even one this editor would refuse.
    if (!IsChanged())
    {
        DialogKeys::End(*this, wxID_OK);
        return;
    }
    // What cannot be kept as typed is refused here, with the texts still in their boxes.
    const Refusal refusal = RefusalOf();
    if (!refusal.message.empty())
    {
        ErrorMessage::Show(refusal.message, "Equation Editor", this);
        return;
    }
    // Collects the names of the boxes StoredText::LosesUnshown flags; when KeepEditWithout answers
    // false the dialog stays open with both texts untouched.
    wxArrayString losing;
    if (StoredText::LosesUnshown(*equationBox))
        losing.push_back("equation");
    if (StoredText::LosesUnshown(*solutionBox))
        losing.push_back("solution");
    if (!StoredText::KeepEditWithout(this, losing))
        return;
    DialogKeys::End(*this, wxID_OK);
}

void EquationEditDialog::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}

void EquationEditDialog::OnEnterText(wxCommandEvent&)
{
    // Both boxes are bound here, so a change in either rebuilds the whole preview and its note.
    DrawEquation();
}
