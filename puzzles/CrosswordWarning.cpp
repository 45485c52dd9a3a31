#include "puzzles/CrosswordWarning.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "model/DialogKeys.h"

wxIMPLEMENT_CLASS(CrosswordWarning, wxDialog);

wxBEGIN_EVENT_TABLE(CrosswordWarning, wxDialog)
    EVT_BUTTON(CrosswordWarning::ID_OK, CrosswordWarning::OnOk)
wxEND_EVENT_TABLE()

const char* const CrosswordWarning::kCrosswordExplanation =
    "The following words could not be included in the puzzle.\n"
    "Increasing the size of the word list may allow them to be included.";
// A word search has no crossings to add: only shorter or fewer words fit on the page.
const char* const CrosswordWarning::kWordSearchExplanation =
    "The following words could not be included in the puzzle.\n"
    "They are not in the word bank. Shorter or fewer words fit on the page.";

CrosswordWarning::CrosswordWarning(wxWindow* parent, std::map<wxString, wxString>& words,
                                   const wxString& explanation)
    : wxDialog(parent, wxID_ANY, "Unable to add words")
{
    auto* content = new wxPanel(this, wxID_ANY);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, content, "Unable to add words");
    explanationText = new wxStaticText(box->GetStaticBox(), wxID_ANY, explanation);
    box->Add(explanationText, wxSizerFlags(0).Expand().Border(wxALL, 3));
    list = new wxListView(box->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    list->AppendColumn(_("Word"), wxLIST_FORMAT_LEFT, 100);
    list->AppendColumn(_("Reason"), wxLIST_FORMAT_LEFT, 300);
    // The words come from a map, one row each: nothing to look up in the rows. A stored puzzle
    // may leave out many, so the list is drawn once, when all are in.
    list->Freeze();
    long row = 0;
    for (const auto& [word, reason] : words)
    {
        list->InsertItem(row, word);
        list->SetItem(row, 1, reason);
        list->SetItemData(row, row);
        ++row;
    }
    list->Thaw();
    // Each column as wide as its widest text, never narrower than made: a word or reason cut
    // short with "..." cannot be read anywhere else.
    int columnsWidth = 0;
    for (int column : {0, 1})
    {
        const int made = list->GetColumnWidth(column);
        list->SetColumnWidth(column, wxLIST_AUTOSIZE);
        list->SetColumnWidth(column, std::max(made, list->GetColumnWidth(column)));
        columnsWidth += list->GetColumnWidth(column);
    }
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
    SetSizerAndFit(sizer);
    DialogKeys::CancelWith(*this, wxID_NONE);
}

wxString CrosswordWarning::GetExplanation() const
{
    return explanationText->GetLabel();
}

void CrosswordWarning::OnOk(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_OK);
}
