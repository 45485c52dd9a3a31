/*
 * Builds and reads the four-button operation group. Create must run before any other member,
 * because every other member indexes the button array it fills by operation code, so the labels
 * must follow the order of those codes.
 */
#include "kinds/basic/OperationChoice.h"

#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "kinds/basic/ArithmeticOperation.h"

wxPanel* OperationChoice::Create(wxWindow* parent, int id, const wxSizerFlags& itemFlags)
{
    static const char* const labels[kNumOperations] = {"Addition", "Subtraction", "Multiplication", "Division"};
    wxPanel* panel = new wxPanel(parent);
    wxStaticBoxSizer* sizer = new wxStaticBoxSizer(wxVERTICAL, panel, "Select Operation");
    panel->SetSizer(sizer);
    for (int i = 0; i < kNumOperations; ++i)
    {
        // Only the first button carries wxRB_GROUP, which makes all four one exclusive group, and
        // every button gets the same id.
        buttons[i] = new wxRadioButton(sizer->GetStaticBox(), id, labels[i], wxDefaultPosition, wxDefaultSize,
                                       i == 0 ? wxRB_GROUP : 0);
        sizer->Add(buttons[i], wxSizerFlags(itemFlags).Proportion(0));
    }
    return panel;
}

int OperationChoice::GetOperation() const
{
    // Division is never tested: it is the result whenever none of the first three is checked,
    // including when no button is checked.
    for (int operation = OPERATION_ADDITION; operation < OPERATION_DIVISION; ++operation)
        if (buttons[operation]->GetValue())
            return operation;
    return OPERATION_DIVISION;
}

bool OperationChoice::Is(int operation) const
{
    return buttons[operation]->GetValue();
}

void OperationChoice::Set(int operation, bool value)
{
    buttons[operation]->SetValue(value);
}

bool OperationChoice::IsAnyChecked() const
{
    for (wxRadioButton* button : buttons)
        if (button->GetValue())
            return true;
    return false;
}
