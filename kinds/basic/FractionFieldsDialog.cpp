/*
 * Lays out the shared frame of the fraction edit dialogs: the hint on typing with a slash, the
 * rows the subclass adds, then the buttons.
 */
#include "kinds/basic/FractionFieldsDialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "kinds/basic/EditDialogParts.h"
#include "widgets/DialogBorder.h"

wxIMPLEMENT_ABSTRACT_CLASS(FractionFieldsDialog, NumberEditDialog);

void FractionFieldsDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* group = new wxBoxSizer(wxVERTICAL);
    top->Add(group, wxSizerFlags().Centre().Border(wxALL, kDialogBorder));
    group->Add(new wxStaticText(this, wxID_STATIC,
                                "Edit fractions by separating the numerator\nand the denominator with a slash (/)"),
               wxSizerFlags().Border(wxALL, kDialogBorder));
    // The subclass's rows go between the hint and the buttons, all inside the centred group.
    AddFields(group);
    EditDialogParts::AddButtons(this, top);
    SetSizer(top);
}

void FractionFieldsDialog::SetFraction(wxTextCtrl* field, int top, int bottom)
{
    EditDialogParts::SetLimitedValue(field, wxString::Format("%d/%d", top, bottom), kMaxTyped);
}
