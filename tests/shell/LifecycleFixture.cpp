#include "shell/LifecycleFixture.h"

#include <wx/button.h>
#include <wx/listctrl.h>

#include "shell/NewWorksheetDialog.h"
#include "shell/ProjectOptions.h"
#include "shell/StartPrompt.h"

namespace
{
void Click(wxWindow* window, int id)
{
    wxWindow* button = window->FindWindow(id);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}
}

int wxExpectModal<NewWorksheetDialog>::OnInvoked(NewWorksheetDialog* dialog) const
{
    ProjectOptions* list = dialog->GetProjectList();
    list->SetItemState(answer.kind, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    if (!answer.projectName.empty())
        dialog->GetProjectNameField()->ChangeValue(answer.projectName);
    Click(dialog, NewWorksheetDialog::ID_CREATE);
    return dialog->GetReturnCode();
}

int wxExpectModal<StartPrompt>::OnInvoked(StartPrompt* prompt) const
{
    Click(prompt, buttonId);
    return prompt->GetReturnCode();
}
