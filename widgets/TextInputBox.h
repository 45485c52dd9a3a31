#pragma once

#include <functional>
#include <wx/dialog.h>

class TextBox;
class wxButton;

// The modal prompt around a TextBox: a title, a prompt line, the box, "OK" and "Cancel".
// Create it, optionally SetText, ShowModal, and on wxID_OK read GetText.
class TextInputBox : public wxDialog
{
public:
    TextInputBox() = default;
    TextInputBox(wxWindow* parent, const wxString& title, const wxString& prompt);

    wxString GetText();
    wxString GetTextUnformatted() const;
    void SetText(const wxString& coded);
    // The text of an item being edited, handed back as stored while it is left unchanged.
    void SetStoredText(const wxString& coded);
    // A check OK makes of the formatted text: a message it returns is shown, and the dialog
    // stays open with the text as typed.
    void SetCheck(std::function<wxString(const wxString& coded)> checkText) { check = std::move(checkText); }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    TextBox* GetTextBox() const { return textBox; }

    static constexpr int kOkId = 121;
    static constexpr int kCancelId = 122;

private:
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;
    TextBox* textBox = nullptr;
    std::function<wxString(const wxString&)> check;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TextInputBox);
    wxDECLARE_EVENT_TABLE();
};
