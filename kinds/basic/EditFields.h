#pragma once

#include <wx/string.h>

class wxDialog;
class wxSizer;
class wxTextCtrl;

// Pieces shared by the edit dialogs of the generated math kinds.
namespace EditFields
{
// On GTK a value longer than the limit is cut when set, and a limit shorter than the value
// empties the field: lifts the limit, sets the value without an event, then limits typing to
// at least the value's length.
void SetLimitedValue(wxTextCtrl* field, const wxString& text, unsigned long limit);
// A row of a label and a text field, both centred vertically; returns the field.
wxTextCtrl* AddFieldRow(wxDialog* dialog, wxSizer* sizer, const wxString& label, int id, unsigned long limit);
// The right-aligned "OK" and "Cancel" row; Escape and the close box act as Cancel.
void AddOkCancelRow(wxDialog* dialog, wxSizer* sizer, int okId, int cancelId);
}
