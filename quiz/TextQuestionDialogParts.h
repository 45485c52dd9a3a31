#pragma once

#include <initializer_list>
#include <wx/sizer.h>

class Question;
class TextBox;
class wxDialog;
class wxPanel;
class wxTextCtrl;
class wxWindow;

// The ids of the buttons of the open-ended and true/false dialogs; the multiple-choice and
// matching dialogs have ids of their own.
enum TextQuestionDialogId
{
    TEXT_QUESTION_OK = 344,
    TEXT_QUESTION_CANCEL = 345
};

// The panels the typed-question dialogs are built from, each added to the dialog's vertical
// sizer with a 5-pixel border.
namespace TextQuestionDialogParts
{
// The borderless panel, with tab traversal, that holds each part of these dialogs.
wxPanel* Panel(wxWindow* parent);
// An item that expands across its sizer with a 5-pixel border.
wxSizerFlags Item(int proportion = 0);

// The "Question Identification" box with its one-line description field, which is returned;
// the field takes TypedQuestionText::kMaxTextLength characters, as the question box does.
wxTextCtrl* AddIdentification(wxDialog* dialog, wxSizer* top);
// Puts a stored text (a description, a choice) into a one-line field of these dialogs, which
// gives it back unchanged until the user changes it (StoredText).
void PutText(wxTextCtrl* field, const wxString& text);
// The "Question" box with the formatted text entry, which stretches with the dialog and takes
// TypedQuestionText::kMaxTextLength characters.
TextBox* AddQuestion(wxDialog* dialog, wxSizer* top);
// Keeps a multi-line field to maxLength characters: text typed or pasted beyond it is dropped
// (the toolkit's own limit works on one-line fields only).
void LimitLength(wxTextCtrl* field, int maxLength);
// A text field of these dialogs, with the name messages give it ("description").
struct NamedField
{
    const wxTextCtrl* field;
    const char* name;
};
// Whether the user changed the question box or any of the fields.
bool AnyChanged(const TextBox& question, std::initializer_list<const wxTextCtrl*> fields);
// Before OK takes an edit that leaves out what the question box (named questionName) or a
// field could not show, asks the user whether to keep it; true to go on.
bool KeepEdit(wxDialog* dialog, const TextBox& question, const char* questionName,
              std::initializer_list<NamedField> fields);
// Whether the question fits inside a page's margins. If not, tells the user so, naming what to
// shorten; the dialog then stays open with everything typed.
bool FitsPage(wxDialog* dialog, const Question& question, const wxString& whatToShorten);
// Files the question the dialog confirmed in the question database, and tells the user when that
// failed or set part of the file aside; the question goes into the document either way.
void FileInDatabase(wxDialog* dialog, Question& question);
// The right-aligned "OK" and "Cancel" row. Escape and the close box end the dialog with Cancel
// without running the Cancel button's handler.
void AddButtons(wxDialog* dialog, wxSizer* top, int okId = TEXT_QUESTION_OK, int cancelId = TEXT_QUESTION_CANCEL);
}
