#pragma once

#include <memory>

#include <wx/dialog.h>

class StoredChoice;
class wxRadioButton;
class wxTextCtrl;

// "Edit Graphing Linear Equations": the slope and the y-intercept of one graphing question as
// texts ("a" or "a/b") and the form in which the line is stated.
class GraphLineEditDialog : public wxDialog
{
public:
    static constexpr int kOkId = 677;
    static constexpr int kCancelId = 678;
    // Typed numerators and denominators stay within this size: far beyond the grid's 10 units,
    // and small enough that the standard form's multiples fit in 32 bits.
    static constexpr int kMaxMagnitude = 999999;

    GraphLineEditDialog();
    explicit GraphLineEditDialog(wxWindow* parent);
    ~GraphLineEditDialog() override;

    // 1 checks "Given Slope and Y-Intercept", 2 "Standard Form", any other value
    // "Slope-Intercept Form"; a form none of the three stands for (a question written by another
    // program) is kept as the form until the user chooses one.
    void SetFormA(int form);
    int GetFormA() const;
    // "n" for a denominator of 1, else "n/d".
    void SetSlope(int numerator, int denominator);
    void SetYIntercept(int numerator, int denominator);
    // The texts without white space at either end.
    wxString GetSlope() const;
    wxString GetYIntercept() const;
    // Whether the user changed the form or either number from what was set.
    bool IsChanged() const;

    // Converts a typed slope or intercept: a whole number, or two around the first "/", each with
    // optional leading blanks and a sign. False for anything else, for a denominator of 0 and for
    // a number beyond kMaxMagnitude. A negative denominator gives its sign to the numerator, so
    // the equation written from the number stays readable.
    static bool ReadNumber(const wxString& text, int& numerator, int& denominator);

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxTextCtrl* GetSlopeBox() const { return slopeBox; }
    wxTextCtrl* GetInterceptBox() const { return interceptBox; }

private:
    void CreateControls();

    wxTextCtrl* slopeBox = nullptr;
    wxTextCtrl* interceptBox = nullptr;
    wxRadioButton* givenButton = nullptr;
    wxRadioButton* standardButton = nullptr;
    wxRadioButton* slopeInterceptButton = nullptr;
    std::unique_ptr<StoredChoice> formChoice;
    int formAsSet = 0;

    wxDECLARE_DYNAMIC_CLASS(GraphLineEditDialog);
    wxDECLARE_EVENT_TABLE();
};
