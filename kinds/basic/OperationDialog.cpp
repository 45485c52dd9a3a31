/*
 * Wraps an OperationChoice for the kinds' options dialogs: the getters and setters forward to it
 * by operation code, and CreateOperationRow places its box on the properties panel.
 * FollowOperation keeps the kind's division-limit hooks in step with the checked button. The
 * setters raise no events, so a kind that presets the box must rebuild its directions and samples
 * itself.
 */
#include "kinds/basic/OperationDialog.h"

#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "kinds/basic/ArithmeticOperation.h"

wxIMPLEMENT_ABSTRACT_CLASS(OperationDialog, QuestionDialog);

OperationDialog::OperationDialog(wxWindow* parent) : QuestionDialog(parent)
{
}

int OperationDialog::GetOperation() const
{
    return operations.GetOperation();
}

bool OperationDialog::IsAddition() const
{
    return operations.Is(OPERATION_ADDITION);
}

bool OperationDialog::IsSubtraction() const
{
    return operations.Is(OPERATION_SUBTRACTION);
}

bool OperationDialog::IsMultiplication() const
{
    return operations.Is(OPERATION_MULTIPLICATION);
}

bool OperationDialog::IsDivision() const
{
    return operations.Is(OPERATION_DIVISION);
}

void OperationDialog::SetIsAddition(bool value)
{
    operations.Set(OPERATION_ADDITION, value);
}

void OperationDialog::SetIsSubtraction(bool value)
{
    operations.Set(OPERATION_SUBTRACTION, value);
}

void OperationDialog::SetIsMultiplication(bool value)
{
    operations.Set(OPERATION_MULTIPLICATION, value);
}

void OperationDialog::SetIsDivision(bool value)
{
    // Restricting comes first and happens even for false, so presetting division off leaves the
    // kind's division limits in place until FollowOperation lifts them.
    RestrictForDivision();
    operations.Set(OPERATION_DIVISION, value);
}

wxPanel* OperationDialog::CreateOperationRow(const wxSizerFlags& item)
{
    wxPanel* rowPanel = new wxPanel(propertiesPanel);
    wxBoxSizer* rowSizer = new wxBoxSizer(wxHORIZONTAL);
    rowPanel->SetSizer(rowSizer);
    rowSizer->Add(operations.Create(rowPanel, kOperationId, item), wxSizerFlags(item).Proportion(0).Expand());
    return rowPanel;
}

void OperationDialog::FollowOperation(wxCommandEvent& event)
{
    if (IsDivision())
        RestrictForDivision();
    else
        LiftDivisionRestriction();
    // Only an event source that is a radio button gets checked again; any other source leaves the
    // group as it is.
    if (!operations.IsAnyChecked())
        if (wxRadioButton* source = wxDynamicCast(event.GetEventObject(), wxRadioButton))
            source->SetValue(true);
}

void OperationDialog::SetOperationDirections()
{
    static const char* const directions[] = {"Add.", "Subtract.", "Multiply.", "Divide."};
    // GetOperation returns one of the four codes, so the index stays inside the array as long as
    // the codes run in the order of these sentences.
    SetDirections(directions[GetOperation()]);
}
