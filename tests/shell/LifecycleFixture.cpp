#include "shell/LifecycleFixture.h"

#include <wx/button.h>
#include <wx/listctrl.h>

#include "shell/NewWorksheetDialog.h"
#include "shell/ProjectOptions.h"
#include "shell/StartPrompt.h"
#include "support/TestSupport.h"

int wxExpectModal<NewWorksheetDialog>::OnInvoked(NewWorksheetDialog* dialog) const
{
    ProjectOptions* list = dialog->GetProjectList();
    list->SetItemState(answer.kind, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    if (!answer.projectName.empty())
        dialog->GetProjectNameField()->ChangeValue(answer.projectName);
    TestSupport::ClickButton(dialog, NewWorksheetDialog::ID_CREATE);
    return dialog->GetReturnCode();
}

int wxExpectModal<StartPrompt>::OnInvoked(StartPrompt* prompt) const
{
    TestSupport::ClickButton(prompt, buttonId);
    return prompt->GetReturnCode();
}
