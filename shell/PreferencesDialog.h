#pragma once

#include <wx/dialog.h>

#include "shell/PreferencesData.h"

class wxButton;
class wxCheckBox;
class wxNotebook;
class wxPanel;
class wxRadioButton;
class wxTextCtrl;

// The "Preferences" dialog: the crossword and word-search options. It holds the record as last
// confirmed; Init shows it before every showing and SetData takes the controls back after OK.
class PreferencesDialog : public wxDialog
{
public:
    explicit PreferencesDialog(wxWindow* parent);

    // Shows the held record in the controls.
    void Init();
    // Reads the controls into the held record; a size that is not a whole number from 10 to 30
    // keeps the held one.
    void SetData();
    PreferencesData GetData() const { return data; }

    enum
    {
        ID_OK = 3342,
        ID_CANCEL = 3343,
        ID_HINTS = 3344,
        ID_BACKWARDS_UP_DOWN = 3345,
        ID_BACKWARDS_DIAGONAL = 3346
    };

private:
    void SetCrosswordPreferencesPanel();
    void SetWordSearchPreferencesPanel();
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    // True when the field holds a size the record can take; otherwise tells the user which field
    // is wrong and puts the focus there.
    bool CheckSizeField(wxTextCtrl* field, wxString const& what);

    PreferencesData data;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;
    wxPanel* crosswordPage = nullptr;
    wxPanel* wordSearchPage = nullptr;
    wxNotebook* notebook = nullptr;
    wxCheckBox* hintsBox = nullptr;
    wxRadioButton* averageButton = nullptr;
    wxRadioButton* goodButton = nullptr;
    wxRadioButton* excellentButton = nullptr;
    wxCheckBox* backwardsUpDownBox = nullptr;
    wxCheckBox* backwardsDiagonalBox = nullptr;
    wxTextCtrl* heightField = nullptr;
    wxTextCtrl* widthField = nullptr;

    wxDECLARE_EVENT_TABLE();
};
