#include "puzzles/LeftOutWordsDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "widgets/DialogKeys.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_CLASS(LeftOutWordsDialog, wxDialog);

wxBEGIN_EVENT_TABLE(LeftOutWordsDialog, wxDialog)
    EVT_BUTTON(LeftOutWordsDialog::ID_OK, LeftOutWordsDialog::OnOk)
wxEND_EVENT_TABLE()

const char* const LeftOutWordsDialog::kCrosswordExplanation =
    "The following words could not be included in the puzzle.\n"
    "Increasing the size of the word list may allow them to be included.";
// A word search has no crossings to add: only shorter or fewer words fit on the page.
const char* const LeftOutWordsDialog::kWordSearchExplanation =
    "The following words could not be included in the puzzle.\n"
    "They are not in the word bank. Shorter or fewer words fit on the page.";

LeftOutWordsDialog::LeftOutWordsDialog(wxWindow* parent, std::map<wxString, wxString>& words,
                                   const wxString& explanation)
    : wxDialog(parent, wxID_ANY, "Unable to add words")
{
    auto* content = new wxPanel(this, wxID_ANY);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, content, "Unable to add words");
    explanationText = new wxStaticText(box->GetStaticBox(), wxID_ANY, explanation);
    box->Add(explanationText, wxSizerFlags(0).Expand().Border(wxALL, 3));
    // A stored puzzle's map holds what its file holds: the list keeps the rows and shows the few
    // in sight, and each column is sized once, to the wider of its width as made and its widest
    // text (a word or reason cut short with "..." cannot be read anywhere else).
    list = new WordRowsView(box->GetStaticBox(), wxID_ANY, wxDefaultSize, _("Reason"), 100, 300);
    for (const auto& [word, reason] : words)
        list->AddRow(word, reason);
    list->WidenColumnsToText();
    const int columnsWidth = list->GetColumnWidth(0) + list->GetColumnWidth(1);
    // Room for both columns whole; at the toolkit's default dialog size the message and the
    // reasons were cut off, and the dialog cannot be resized.
    const wxSize least = FromDIP(wxSize(420, 150));
    list->SetMinSize(wxSize(std::max(least.x, columnsWidth + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, list) +
                                                  list->GetWindowBorderSize().x),
                            least.y));
    box->Add(list, wxSizerFlags(1).Expand().Border(wxALL, 3));
    content->SetSizer(box);

    // The button sits at the panel's corner; the panel takes the button's size.
    auto* buttons = new wxPanel(this, wxID_ANY);
    okButton = new wxButton(buttons, ID_OK, "OK", wxPoint(0, 0));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(content, wxSizerFlags(1).Expand().Border(wxALL, 3));
    sizer->Add(buttons, wxSizerFlags(0).Right().Border(wxALL, 3));
    SetSizer(sizer);
    WindowPlacement::FitAndCentre(*this);
    DialogKeys::CancelWith(*this, wxID_NONE);
}

wxString LeftOutWordsDialog::GetExplanation() const
{
    return explanationText->GetLabel();
}

void LeftOutWordsDialog::OnOk(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_OK);
}
