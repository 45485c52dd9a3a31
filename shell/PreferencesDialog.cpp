/*
 * Builds a two-tab dialog over a PreferencesData record and moves values between the record and
 * the controls only on request. The constructor and panel builders give every record field its
 * start value, and Init copies the record into the controls. OnOk refuses to close while a size
 * field fails ReadGridSize, so SetData, called after OK, reads sizes that pass. Cancel leaves the
 * record as it was, since nothing writes it but SetData.
 */
#include "shell/PreferencesDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/TypedNumber.h"
#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/ErrorMessage.h"
#include "widgets/WindowPlacement.h"

// The buttons carry their own IDs rather than wxID_OK and wxID_CANCEL, so the toolkit's default OK
// handling cannot end the dialog around OnOk's size check.
wxBEGIN_EVENT_TABLE(PreferencesDialog, wxDialog)
    EVT_BUTTON(PreferencesDialog::ID_OK, PreferencesDialog::OnOk)
    EVT_BUTTON(PreferencesDialog::ID_CANCEL, PreferencesDialog::OnCancel)
wxEND_EVENT_TABLE()

namespace
{
// A size as the runtime's strtol reads a whole field: leading blanks and a sign are allowed,
// nothing may follow the digits. "" when taken, else the rule the field breaks.
wxString ReadGridSize(wxString const& text, wxString const& what, int& size)
{
    // Both size fields share the 10 to 30 range from PreferencesData; what names the field in the
    // refusal, giving for example "word search height".
    return TypedNumber::ReadWhole(text, "word search " + what, PreferencesData::kMinGridSize,
                                  PreferencesData::kMaxGridSize, size);
}
}

PreferencesDialog::PreferencesDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Preferences", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    // PreferencesData has no constructor. The constructor sets quality and both backwards flags,
    // and the panel builders set hints and both sizes, so all six fields are set before Init can
    // show them.
    data.crosswordQuality = QUALITY_AVERAGE;
    data.backwardsUpDown = true;
    data.backwardsDiagonal = true;

    auto* top = new wxBoxSizer(wxVERTICAL);
    notebook = new wxNotebook(this, wxID_ANY);
    SetCrosswordPreferencesPanel();
    SetWordSearchPreferencesPanel();
    notebook->AddPage(crosswordPage, "Crossword Puzzle", true);
    notebook->AddPage(wordSearchPage, "Word Search");
    top->Add(notebook, wxSizerFlags(1).Expand().Border(wxALL, 3));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    okButton = new wxButton(this, ID_OK, "OK");
    cancelButton = new wxButton(this, ID_CANCEL, "Cancel");
    buttons->Add(okButton, wxSizerFlags().Border(wxALL, 3));
    buttons->Add(cancelButton, wxSizerFlags().Border(wxALL, 3));
    top->Add(buttons, wxSizerFlags().Right().Border(wxALL, 3));

    DialogKeys::CancelWith(*this, ID_CANCEL);

    SetSizer(top);
    WindowPlacement::FitAndCentre(*this);
}

// Must run after the notebook exists, since the panel is created as the notebook's child.
void PreferencesDialog::SetCrosswordPreferencesPanel()
{
    crosswordPage = new wxPanel(notebook, wxID_ANY);
    auto* page = new wxBoxSizer(wxVERTICAL);

    auto* difficulty = new wxStaticBoxSizer(wxVERTICAL, crosswordPage, "Difficulty Options");
    hintsBox = new wxCheckBox(difficulty->GetStaticBox(), ID_HINTS, "Provide Hints in Crossword");
    difficulty->Add(hintsBox, wxSizerFlags().Border(wxALL, 10));
    page->Add(difficulty, wxSizerFlags().Expand().Border(wxALL, kDialogBorder));

    auto* quality = new wxStaticBoxSizer(wxVERTICAL, crosswordPage, "Crossword Quality");
    wxWindow* box = quality->GetStaticBox();
    quality->Add(new wxStaticText(box, wxID_ANY,
                                  "Select a quality level for your crossword. The higher the quality, the more word\n"
                                  "crossings the puzzle will have. However, higher quality also means that puzzle\n"
                                  "construction will take more time."),
                 wxSizerFlags().Border(wxALL, kDialogBorder));
    auto* levels = new wxBoxSizer(wxHORIZONTAL);
    averageButton = new wxRadioButton(box, wxID_ANY, "Average", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    goodButton = new wxRadioButton(box, wxID_ANY, "Good");
    excellentButton = new wxRadioButton(box, wxID_ANY, "Excellent");
    levels->Add(averageButton, wxSizerFlags().Border(wxALL, kDialogBorder));
    levels->Add(goodButton, wxSizerFlags().Border(wxALL, kDialogBorder));
    levels->Add(excellentButton, wxSizerFlags().Border(wxALL, kDialogBorder));
    quality->Add(levels, wxSizerFlags().Border(wxALL, kDialogBorder));
    page->Add(quality, wxSizerFlags().Expand().Border(wxALL, kDialogBorder));

    crosswordPage->SetSizer(page);
    // Start value of the hints flag; the checkbox only receives it in Init.
    data.giveHints = false;
}

void PreferencesDialog::SetWordSearchPreferencesPanel()
{
    wordSearchPage = new wxPanel(notebook, wxID_ANY);
    auto* page = new wxBoxSizer(wxVERTICAL);

    auto* size = new wxStaticBoxSizer(wxHORIZONTAL, wordSearchPage, "Word Search Size");
    wxWindow* sizeBox = size->GetStaticBox();
    auto* heightColumn = new wxBoxSizer(wxVERTICAL);
    heightColumn->Add(new wxStaticText(sizeBox, wxID_ANY, "Enter Height (10 - 30): "), wxSizerFlags().Border(wxALL, kDialogBorder));
    heightField = new wxTextCtrl(sizeBox, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "height");
    heightColumn->Add(heightField, wxSizerFlags().Border(wxALL, kDialogBorder));
    auto* widthColumn = new wxBoxSizer(wxVERTICAL);
    widthColumn->Add(new wxStaticText(sizeBox, wxID_ANY, "Enter Width (10 - 30): "), wxSizerFlags().Border(wxALL, kDialogBorder));
    widthField = new wxTextCtrl(sizeBox, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "width");
    widthColumn->Add(widthField, wxSizerFlags().Border(wxALL, kDialogBorder));
    size->Add(heightColumn, wxSizerFlags().Border(wxALL, kDialogBorder));
    size->Add(widthColumn, wxSizerFlags().Border(wxALL, kDialogBorder));
    page->Add(size, wxSizerFlags().Expand().Border(wxALL, kDialogBorder));

    auto* options = new wxStaticBoxSizer(wxHORIZONTAL, wordSearchPage, "Options");
    wxWindow* optionsBox = options->GetStaticBox();
    backwardsUpDownBox = new wxCheckBox(optionsBox, ID_BACKWARDS_UP_DOWN, "Words can be backwards up and down");
    backwardsDiagonalBox = new wxCheckBox(optionsBox, ID_BACKWARDS_DIAGONAL, "Words can be backwards diagonal");
    // Checked here as in the record, so the boxes agree with the record even before the first
    // Init.
    backwardsUpDownBox->SetValue(true);
    backwardsDiagonalBox->SetValue(true);
    options->Add(backwardsUpDownBox, wxSizerFlags().Border(wxALL, 10));
    options->Add(backwardsDiagonalBox, wxSizerFlags().Border(wxALL, 10));
    page->Add(options, wxSizerFlags().Expand().Border(wxALL, kDialogBorder));

    wordSearchPage->SetSizer(page);
    // Start sizes are 30 wide and 20 high; the text fields stay empty until Init writes these in.
    data.wordSearchWidth = 30;
    data.wordSearchHeight = 20;
}

void PreferencesDialog::Init()
{
    hintsBox->SetValue(data.giveHints);
    // Any value other than the two higher levels selects Average.
    if (data.crosswordQuality == QUALITY_EXCELLENT)
        excellentButton->SetValue(true);
    else if (data.crosswordQuality == QUALITY_GOOD)
        goodButton->SetValue(true);
    else
        averageButton->SetValue(true);
    // ChangeValue fills the field without sending a text-changed event.
    heightField->ChangeValue(wxString::Format("%d", data.wordSearchHeight));
    widthField->ChangeValue(wxString::Format("%d", data.wordSearchWidth));
    backwardsUpDownBox->SetValue(data.backwardsUpDown);
    backwardsDiagonalBox->SetValue(data.backwardsDiagonal);
}

void PreferencesDialog::SetData()
{
    data.giveHints = hintsBox->GetValue();
    // The three buttons form one wxRB_GROUP, so one is set at a time; Excellent is taken when
    // neither of the others is.
    if (averageButton->GetValue())
        data.crosswordQuality = QUALITY_AVERAGE;
    else if (goodButton->GetValue())
        data.crosswordQuality = QUALITY_GOOD;
    else
        data.crosswordQuality = QUALITY_EXCELLENT;
    // A size that fails to read keeps the record's value: "35" in the height field leaves the
    // stored 20. The same scratch variable serves both fields.
    int size = 0;
    if (ReadGridSize(heightField->GetValue(), "height", size).empty())
        data.wordSearchHeight = size;
    if (ReadGridSize(widthField->GetValue(), "width", size).empty())
        data.wordSearchWidth = size;
    data.backwardsUpDown = backwardsUpDownBox->GetValue();
    data.backwardsDiagonal = backwardsDiagonalBox->GetValue();
}

bool PreferencesDialog::CheckSizeField(wxTextCtrl* field, wxString const& what)
{
    int size = 0;
    // An empty refusal means the text read as a whole number in range.
    const wxString refusal = ReadGridSize(field->GetValue(), what, size);
    if (refusal.empty())
        return true;
    ErrorMessage::Show(refusal, "Preferences", this);
    // Page 1 is the Word Search tab, the second one added, where both size fields sit; selecting
    // all lets the user retype at once.
    notebook->SetSelection(1);
    field->SetFocus();
    field->SelectAll();
    return false;
}

void PreferencesDialog::OnOk(wxCommandEvent&)
{
    // A size that would be dropped silently is refused here, so OK never looks like it took it.
    if (!CheckSizeField(heightField, "height") || !CheckSizeField(widthField, "width"))
        return;
    // Reached only when both fields pass. Height is checked first and the || stops there, so one
    // press shows at most one refusal.
    DialogKeys::End(*this, wxID_OK);
}

void PreferencesDialog::OnCancel(wxCommandEvent&)
{
    // Ends without reading the controls into the record, so the next Init shows the values last
    // confirmed.
    DialogKeys::End(*this, wxID_CANCEL);
}
