#pragma once

#include "kinds/basic/EditDialogParts.h"
#include "kinds/basic/NumberEditDialog.h"
#include "support/TestSupport.h"

// Ends an edit dialog of the math kinds as a person's click on OK does: OK runs the dialog's
// check, and a refused edit leaves the dialog open, whereupon the person gives up with Cancel.
// Returns the id the dialog ended with.
inline int PressedOk(NumberEditDialog* dialog)
{
    dialog->SetReturnCode(0);
    TestSupport::ClickButton(dialog, EditDialogParts::kOkId);
    if (dialog->GetReturnCode() == 0)
        TestSupport::ClickButton(dialog, EditDialogParts::kCancelId);
    return dialog->GetReturnCode();
}
