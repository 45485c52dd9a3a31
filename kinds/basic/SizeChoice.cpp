/*
 * Builds the three-button number-size group and reads which button is checked, by its index in the
 * array it hands back.
 */
#include "kinds/basic/SizeChoice.h"

#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "widgets/DialogBorder.h"

namespace SizeChoice
{
int FirstChecked(wxRadioButton* const* buttons, int count)
{
    // Stops before the last button, which is the result when no earlier button is checked: with
    // three buttons and none checked, the result is 2.
    for (int i = 0; i < count - 1; ++i)
        if (buttons[i]->GetValue())
            return i;
    return count - 1;
}

wxPanel* CreateSizeBox(wxWindow* parent, int id, wxRadioButton* (&buttons)[3])
{
    auto* panel = new wxPanel(parent);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, "Number Size");
    const char* const labels[3] = {"Small", "Medium", "Large"};
    for (int i = 0; i < 3; ++i)
    {
        buttons[i] = new wxRadioButton(box->GetStaticBox(), id, labels[i], wxDefaultPosition, wxDefaultSize,
                                       i == 0 ? wxRB_GROUP : 0);
        box->Add(buttons[i], wxSizerFlags().Border(wxALL, kDialogBorder));
    }
    buttons[0]->SetValue(true);
    panel->SetSizer(box);
    return panel;
}
}
