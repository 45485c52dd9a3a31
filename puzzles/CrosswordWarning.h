#pragma once

#include <map>
#include <wx/dialog.h>
#include <wx/string.h>

#include "puzzles/WordRowsView.h"

class wxButton;
class wxStaticText;

// Tells the user which words a new puzzle left out, and why. It only informs: the puzzle is
// added to the document whichever way the dialog ends. The word search uses it too, with its
// own advice.
class CrosswordWarning : public wxDialog
{
public:
    static constexpr int ID_OK = 8998;
    static const char* const kCrosswordExplanation;
    static const char* const kWordSearchExplanation;

    // words: left-out word -> reason, as the puzzle lists them; explanation: the text above the
    // list.
    CrosswordWarning(wxWindow* parent, std::map<wxString, wxString>& words,
                     const wxString& explanation = kCrosswordExplanation);

    void OnOk(wxCommandEvent& event);

    WordRowsView* GetList() const { return list; }
    wxString GetExplanation() const;

private:
    WordRowsView* list = nullptr;
    wxButton* okButton = nullptr;
    wxStaticText* explanationText = nullptr;

    wxDECLARE_CLASS(CrosswordWarning);
    wxDECLARE_EVENT_TABLE();
};
