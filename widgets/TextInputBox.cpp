/*
 * A dialog that asks for one text in a TextBox, with OK and Cancel; its text accessors forward to
 * the box. OK ends the dialog at once when the box holds a loaded text left unchanged. Otherwise
 * it asks the user before dropping what the box could not show, then runs the optional check on
 * the coded text, staying open with an error message when the check returns a non-empty refusal.
 */
#include "widgets/TextInputBox.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/ErrorMessage.h"
#include "widgets/StoredText.h"
#include "widgets/TextBox.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_DYNAMIC_CLASS(TextInputBox, wxDialog);

namespace
{
// The field name given to KeepEditWithout, so that the question reads "The text holds
// characters…".
const wxString kTextName = "text";
}

wxBEGIN_EVENT_TABLE(TextInputBox, wxDialog)
    EVT_BUTTON(TextInputBox::kOkId, TextInputBox::OnOk)
    EVT_BUTTON(TextInputBox::kCancelId, TextInputBox::OnCancel)
wxEND_EVENT_TABLE()

TextInputBox::TextInputBox(wxWindow* parent, const wxString& title, const wxString& prompt)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxCLIP_CHILDREN)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, prompt), wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));
    textBox = new TextBox(this, wxID_ANY, wxDefaultPosition, wxSize(400, 100));
    sizer->Add(textBox, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));

    auto* buttonPanel = new wxPanel(this);
    auto* buttonSizer = new wxBoxSizer(wxHORIZONTAL);
    okButton = new wxButton(buttonPanel, kOkId, "OK");
    cancelButton = new wxButton(buttonPanel, kCancelId, "Cancel");
    buttonSizer->Add(okButton, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));
    buttonSizer->Add(cancelButton, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));
    buttonPanel->SetSizer(buttonSizer);
    sizer->Add(buttonPanel, wxSizerFlags(0).Right().Border(wxALL, kDialogBorder));

    SetSizer(sizer);
    WindowPlacement::FitAndCentre(*this);
    DialogKeys::CancelWith(*this, kCancelId);
    // The keyboard starts in the text, where a person types first. GTK would give it to the
    // first control made, the bold button, on which the first blank typed switches bold on.
    DialogKeys::OpenAtFirstText(*this);
}

wxString TextInputBox::GetText()
{
    return textBox->GetText();
}

wxString TextInputBox::GetTextUnformatted() const
{
    return textBox->GetTextUnformatted();
}

void TextInputBox::SetText(const wxString& coded)
{
    textBox->SetText(coded);
}

void TextInputBox::SetStoredText(const wxString& coded)
{
    textBox->SetStoredText(coded);
}

void TextInputBox::OnOk(wxCommandEvent&)
{
    // Runs before IsChanged and GetText read the box, as TextBox asks of the dialogs that embed
    // it.
    textBox->StyleFix();
    // A loaded text left as it was is taken as it stands: it is no new text to check.
    if (!textBox->IsChanged())
    {
        DialogKeys::End(*this, wxID_OK);
        return;
    }
    // Go Back returns here without ending the dialog, so everything the user typed stays as it
    // was.
    if (textBox->LosesUnshown() && !StoredText::KeepEditWithout(this, wxArrayString(1, &kTextName)))
        return;
    if (check)
    {
        // The check sees the coded text, bold codes included, not the plain control value; an
        // empty refusal accepts it.
        const wxString refusal = check(GetText());
        if (!refusal.empty())
        {
            ErrorMessage::Show(refusal, GetTitle(), this);
            return;
        }
    }
    DialogKeys::End(*this, wxID_OK);
}

void TextInputBox::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}
