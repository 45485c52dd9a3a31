#pragma once

#include <memory>
#include <wx/dialog.h>

#include "kinds/algebra/SyntaxFault.h"

class Equation;
class QuestionPreview;
class wxTextCtrl;

// The "Equation Editor": the teacher types an equation in calculator syntax and its solution,
// and sees the equation typeset with the solution as its answer. It only collects the two texts;
// the callers check them and build the question.
class EquationEditDialog : public wxDialog
{
public:
    static constexpr int kOkId = 121;
    static constexpr int kCancelId = 122;
    static constexpr int kEquationId = 123;
    static constexpr int kSolutionId = 124;

    EquationEditDialog(wxWindow* parent, int number);
    ~EquationEditDialog() override;

    // Each of the two setters redraws the preview, as typing does.
    void SetEquationSyntax(const wxString& text);
    void SetSolution(const wxString& text);
    // The texts exactly as typed: the callers normalise them. A text set and left unchanged comes
    // back exactly as set.
    wxString GetEquationSyntax() const;
    wxString GetSolution() const;
    // Whether the user changed either text.
    bool IsChanged() const;

    // Rebuilds the previewed question from the two boxes.
    void DrawEquation();

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnEnterText(wxCommandEvent& event);

    QuestionPreview* GetPreview() const { return preview; }
    Equation* GetPreviewed() const { return previewed.get(); }
    wxTextCtrl* GetEquationBox() const { return equationBox; }
    wxTextCtrl* GetSolutionBox() const { return solutionBox; }

    // Normalised text shows each binary minus as the plain minus a person types; normalising the
    // shown text marks it again.
    static wxString Typable(const wxString& normalised);

private:
    // What OK refuses, as the preview notes it and as the message says it; both empty when the
    // texts are taken (an empty equation is taken too: it adds nothing).
    struct Refusal
    {
        wxString note;
        wxString message;
    };
    Refusal RefusalOf() const;
    // The refusal of a text of the box named what ("equation", "solution") for the fault.
    static Refusal SyntaxRefusal(const wxString& what, SyntaxFault fault);

    wxTextCtrl* equationBox = nullptr;
    wxTextCtrl* solutionBox = nullptr;
    QuestionPreview* preview = nullptr;
    int questionNumber = 0;
    std::unique_ptr<Equation> previewed;

    wxDECLARE_CLASS(EquationEditDialog);
    wxDECLARE_EVENT_TABLE();
};
