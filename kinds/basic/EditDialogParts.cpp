#include "kinds/basic/EditDialogParts.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/DialogKeys.h"
#include "model/ErrorMessage.h"

namespace EditDialogParts
{
wxTextCtrl* AddField(wxWindow* parent, wxSizer* rows, const wxString& label, int id)
{
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(row, wxSizerFlags().Center().Border(wxALL, 5));
    row->Add(new wxStaticText(parent, wxID_STATIC, label), wxSizerFlags().CenterVertical().Border(wxALL, 5));
    wxTextCtrl* field = new wxTextCtrl(parent, id, wxEmptyString);
    row->Add(field, wxSizerFlags().CenterVertical().Border(wxALL, 5));
    return field;
}

wxTextCtrl* AddField(wxWindow* parent, wxSizer* rows, const wxString& label, int id, unsigned limit)
{
    wxTextCtrl* field = AddField(parent, rows, label, id);
    field->SetMaxLength(limit);
    return field;
}

void AddButtons(wxDialog* dialog, wxSizer* top)
{
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, wxSizerFlags().Right().Border(wxALL, 5));
    row->Add(new wxButton(dialog, kOkId, _("OK")), wxSizerFlags().Border(wxALL, 5));
    row->Add(new wxButton(dialog, kCancelId, _("Cancel")), wxSizerFlags().Border(wxALL, 5));
    DialogKeys::CancelWith(*dialog, kCancelId);
}

void BuildOperandDialog(wxDialog* dialog, unsigned limit, wxTextCtrl*& first, wxTextCtrl*& second)
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    dialog->SetSizer(top);
    wxBoxSizer* rows = new wxBoxSizer(wxVERTICAL);
    top->Add(rows, wxSizerFlags().CenterHorizontal().Border(wxALL, 5));
    first = AddField(dialog, rows, _("Edit first number: "), kFirstFieldId);
    second = AddField(dialog, rows, _("Edit second number: "), kFirstFieldId + 1);
    first->SetMaxLength(limit);
    second->SetMaxLength(limit);
    AddButtons(dialog, top);
}

void SetLimitedValue(wxTextCtrl* field, const wxString& value, unsigned limit)
{
    field->SetMaxLength(0);
    field->ChangeValue(value);
    field->SetMaxLength(std::max<unsigned long>(limit, value.length()));
}

wxString WithoutLeadingBlanks(const wxString& text)
{
    size_t start = 0;
    while (start < text.length() && wxIsspace(text[start]))
        ++start;
    return text.Mid(start);
}

void ShowUndefinedDivision(wxWindow* parent, bool byZero)
{
    ErrorMessage::Show(byZero ? _("A number cannot be divided by 0.") : _("The answer of this division is too large."),
                       _("Edit Numbers"), parent);
}
}
