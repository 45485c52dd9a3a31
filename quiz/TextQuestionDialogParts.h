#pragma once

class TextBox;
class wxDialog;
class wxSizer;
class wxTextCtrl;

// The ids of the buttons of the open-ended and true/false dialogs.
enum TextQuestionDialogId
{
    TEXT_QUESTION_OK = 344,
    TEXT_QUESTION_CANCEL = 345
};

// The panels the open-ended and true/false dialogs are built from, each added to the dialog's
// vertical sizer with a 5-pixel border.
namespace TextQuestionDialogParts
{
// The "Question Identification" box with its one-line description field, which is returned.
wxTextCtrl* AddIdentification(wxDialog* dialog, wxSizer* top);
// The "Question" box with the formatted text entry, which stretches with the dialog.
TextBox* AddQuestion(wxDialog* dialog, wxSizer* top);
// The right-aligned "OK" (344) and "Cancel" (345) row. Escape and the close box end the dialog
// with Cancel without running the Cancel button's handler.
void AddButtons(wxDialog* dialog, wxSizer* top);
}
