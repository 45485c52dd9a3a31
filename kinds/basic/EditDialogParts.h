#pragma once

#include <wx/string.h>

class wxDialog;
class wxSizer;
class wxTextCtrl;
class wxWindow;

// The pieces every edit dialog of the generated math kinds is built from: labelled number
// fields with a typing limit, and the OK and Cancel row.
namespace EditDialogParts
{
constexpr int kDialogId = 10000;
constexpr int kFirstFieldId = 10001;
constexpr int kOkId = 1233;
constexpr int kCancelId = 1234;

// A centred row of the label and a field with the given id, added to rows.
wxTextCtrl* AddField(wxWindow* parent, wxSizer* rows, const wxString& label, int id);
// The same, with typing limited to limit characters.
wxTextCtrl* AddField(wxWindow* parent, wxSizer* rows, const wxString& label, int id, unsigned limit);
// The layout of the two-operand edit dialogs: the "Edit first number: " and "Edit second
// number: " rows, typing limited to limit characters, then the buttons.
void BuildOperandDialog(wxDialog* dialog, unsigned limit, wxTextCtrl*& first, wxTextCtrl*& second);
// The right-aligned "OK" and "Cancel" row; Escape and the close box answer Cancel.
void AddButtons(wxDialog* dialog, wxSizer* top);
// Puts a value into a field without a text event, then limits typing to the longer of the
// limit and the value: on GTK a field whose limit is shorter than its value loses the value.
void SetLimitedValue(wxTextCtrl* field, const wxString& value, unsigned limit);
// Typed numbers may start with blanks.
wxString WithoutLeadingBlanks(const wxString& text);
// Tells the user why a typed division was refused.
void ShowUndefinedDivision(wxWindow* parent, bool byZero);
}
