#pragma once

#include <map>
#include <wx/dialog.h>
#include <wx/string.h>

class wxButton;
class wxListView;

// Tells the user which words a new crossword left out, and why. It only informs: the
// crossword is added to the document whichever way the dialog ends.
class CrosswordWarning : public wxDialog
{
public:
    static constexpr int ID_OK = 8998;

    // words: left-out word -> reason, as the crossword lists them.
    CrosswordWarning(wxWindow* parent, std::map<wxString, wxString>& words);

    void OnOk(wxCommandEvent& event);

    wxListView* GetList() const { return list; }

private:
    wxListView* list = nullptr;
    wxButton* okButton = nullptr;

    wxDECLARE_CLASS(CrosswordWarning);
    wxDECLARE_EVENT_TABLE();
};
