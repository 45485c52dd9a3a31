#pragma once

#include <memory>
#include <vector>
#include <wx/dialog.h>

#include "kinds/algebra/EquationPuzzleOptions.h"

class EquationPuzzle;
class Question;
class QuestionPreview;
class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxSizer;
class wxStaticBox;
class wxTextCtrl;

enum EquationPuzzleDialogId
{
    ID_PUZZLE_OK = 1323,
    ID_PUZZLE_CANCEL = 1324,
    ID_PUZZLE_REGENERATE = 1325,
    ID_PUZZLE_OPTION = 1326,
    ID_PUZZLE_SIZE = 1327,
    ID_PUZZLE_MESSAGE = 1328
};

// Sets up a hidden-message puzzle: the directions, the message, the equation formats, negative
// answers and the number size, with a sample of the puzzle and its first equations.
class EquationPuzzleDialog : public wxDialog
{
public:
    // Typing in the directions stops here; a longer preset stays as it is.
    static constexpr size_t kDirectionsLimit = 25;
    // A puzzle taller than this many rows of blanks would not fit on a page with its title.
    static constexpr int kMaxLines = 12;

    EquationPuzzleDialog() = default;
    explicit EquationPuzzleDialog(wxWindow* parent);
    ~EquationPuzzleDialog() override;

    void SetMessage(const wxString& text);
    wxString GetMessage() const;
    wxString GetDirections() const;
    bool IsNegative() const;
    int GetMinNum() const;
    int GetMaxNum() const;
    // The message, the size, the formats checked and negative answers.
    EquationPuzzleOptions GetOptions() const;

    void GenerateSample();

    // Why the message cannot make a puzzle, or empty when it can.
    static wxString CheckMessage(const wxString& text);

    // The controls, for the tests that drive the dialog.
    wxCheckBox* GetFormatBox(int type) const { return formatBoxes[type]; }
    wxCheckBox* GetNegativeBox() const { return negativeBox; }
    wxRadioButton* GetSizeButton(int i) const;
    wxTextCtrl* GetMessageText() const { return messageText; }
    wxTextCtrl* GetDirectionsText() const { return directionsText; }
    QuestionPreview* GetPreview() const { return preview; }
    EquationPuzzle* GetSample() const { return sample.get(); }

private:
    wxSizer* BuildDirectionsAndPreview(wxWindow* panel, wxStaticBox*& instructions);
    wxSizer* BuildMessageAndProperties(wxWindow* panel, wxStaticBox* instructions);

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnNewOperation(wxCommandEvent& event);
    void OnDirectionsTyped(wxCommandEvent& event);
    void ClearSample();

    wxString directions = "Solve each equation and use the letter-solution pairs to reveal the hidden message.";
    QuestionPreview* preview = nullptr;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* regenerateButton = nullptr;
    wxCheckBox* negativeBox = nullptr;
    wxTextCtrl* messageText = nullptr;
    wxTextCtrl* directionsText = nullptr;
    wxRadioButton* smallButton = nullptr;
    wxRadioButton* mediumButton = nullptr;
    wxRadioButton* largeButton = nullptr;
    // In EquationType order.
    wxCheckBox* formatBoxes[EQUATION_TYPE_COUNT] = {};
    // The directions as last accepted, put back when typing goes past the limit.
    wxString acceptedDirections;
    // The sample puzzle (which holds its equations) belongs to the dialog: it never reaches the
    // document.
    std::unique_ptr<EquationPuzzle> sample;

    wxDECLARE_DYNAMIC_CLASS(EquationPuzzleDialog);
    wxDECLARE_EVENT_TABLE();
};
