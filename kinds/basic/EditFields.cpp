/*
 * Shared edit-dialog pieces: a label-and-field row, the right-aligned OK and Cancel row, and a
 * setter that fills a field without cutting its value.
 */
#include "kinds/basic/EditFields.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/DialogKeys.h"

namespace EditFields
{
void SetLimitedValue(wxTextCtrl* field, const wxString& text, unsigned long limit)
{
    // A limit of 0 lifts the limit in wxWidgets, so the text goes in whole, and ChangeValue sends
    // no text event.
    field->SetMaxLength(0);
    field->ChangeValue(text);
    // With a limit of 7 and a 9-character value the limit becomes 9, so the value stays and typing
    // cannot lengthen it.
    field->SetMaxLength(std::max<unsigned long>(limit, text.length()));
}

wxTextCtrl* AddFieldRow(wxDialog* dialog, wxSizer* sizer, const wxString& label, int id, unsigned long limit)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(dialog, wxID_STATIC, label), wxSizerFlags().CentreVertical().Border(wxALL, 5));
    auto* field = new wxTextCtrl(dialog, id, wxEmptyString);
    field->SetMaxLength(limit);
    row->Add(field, wxSizerFlags().CentreVertical().Border(wxALL, 5));
    sizer->Add(row, wxSizerFlags().Border(wxALL, 5));
    return field;
}

void AddOkCancelRow(wxDialog* dialog, wxSizer* sizer, int okId, int cancelId)
{
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(dialog, okId, _("OK")), wxSizerFlags().Border(wxALL, 5));
    buttons->Add(new wxButton(dialog, cancelId, _("Cancel")), wxSizerFlags().Border(wxALL, 5));
    sizer->Add(buttons, wxSizerFlags().Right().Border(wxALL, 5));
    DialogKeys::CancelWith(*dialog, cancelId);
}
}
