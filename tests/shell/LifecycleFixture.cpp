/*
 * Answers the New Project dialog and the start prompt by working their real controls, and gives
 * the fixture a new worksheet made through the New command and instructions added as a recorded
 * change.
 */
#include "shell/LifecycleFixture.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/listctrl.h>

#include "model/Document.h"
#include "model/Label.h"
#include "shell/FrameCommandId.h"
#include "shell/NewWorksheetDialog.h"
#include "shell/ProjectOptions.h"
#include "shell/StartPrompt.h"
#include "support/TestSupport.h"

int wxExpectModal<NewWorksheetDialog>::OnInvoked(NewWorksheetDialog* dialog) const
{
    ProjectOptions* list = dialog->GetProjectList();
    // The kind is used as the row to select in the project list, so it must be a row the list has.
    list->SetItemState(answer.kind, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    if (!answer.projectName.empty())
        dialog->GetProjectNameField()->ChangeValue(answer.projectName);
    // The value returned is whatever code the Create button's handler left on the dialog.
    TestSupport::ClickButton(dialog, NewWorksheetDialog::ID_CREATE);
    return dialog->GetReturnCode();
}

int wxExpectModal<StartPrompt>::OnInvoked(StartPrompt* prompt) const
{
    TestSupport::ClickButton(prompt, buttonId);
    return prompt->GetReturnCode();
}

void LifecycleFixture::NewWorksheet()
{
    // Kind 1 with no name, so the name that kind writes is kept; the assertion then requires that
    // a document now exists.
    wxTEST_DIALOG(Command(ID_NEW), wxExpectModal<NewWorksheetDialog>(NewProjectAnswer{1, ""}));
    ASSERT_NE(nullptr, frame->GetDocument());
}

void LifecycleFixture::AddInstructions(const wxString& text)
{
    frame->GetDocument()->Add(new Label(text, *wxNORMAL_FONT, wxSize(770, 20)));
    frame->RecordChangeAndShow();
}
