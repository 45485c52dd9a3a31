#pragma once

#include <map>
#include <wx/dialog.h>
#include <wx/string.h>

#include "puzzles/WordRowsView.h"

class wxButton;
class wxStaticText;

// Tells the user which words a new crossword or word search left out, and why, with the advice
// that fits the puzzle. It only informs: the puzzle is added to the document whichever way the
// dialog ends.
class LeftOutWordsDialog : public wxDialog
{
public:
    static constexpr int ID_OK = 8998;
    static const char* const kCrosswordExplanation;
    static const char* const kWordSearchExplanation;

    // words: left-out word -> reason, as the puzzle lists them; explanation: the text above the
    // list.
    LeftOutWordsDialog(wxWindow* parent, std::map<wxString, wxString>& words,
                     const wxString& explanation = kCrosswordExplanation);

    void OnOk(wxCommandEvent& event);

    WordRowsView* GetList() const { return list; }
    wxString GetExplanation() const;

private:
    WordRowsView* list = nullptr;
    wxButton* okButton = nullptr;
    wxStaticText* explanationText = nullptr;

    wxDECLARE_CLASS(LeftOutWordsDialog);
    wxDECLARE_EVENT_TABLE();
};
