/*
 * Runs one set of checks over both edit dialogs listed in kEditDialogs without showing them. The
 * first test sends OK and Cancel presses through OptionEvents, an Escape key event and a Close
 * call, and reads the return code after each. The second looks up the two number fields by id and
 * writes one character at a time past their limit. Destroyer frees each dialog when its unique_ptr
 * leaves scope.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "kinds/basic/ArithmeticEditDialog.h"
#include "kinds/basic/DecimalOperationEditDialog.h"
#include "kinds/basic/EditDialogParts.h"
#include "kinds/basic/OptionEvents.h"

namespace
{
struct EditDialogCase
{
    const char* name;
    std::function<wxDialog*()> make;
    // Characters each number field accepts: 3 in the arithmetic dialog, 7 in the decimal one.
    unsigned limit;
};

const EditDialogCase kEditDialogs[] = {
    {"ArithmeticEditDialog",
     [] {
         return new ArithmeticEditDialog(nullptr, 10000, "Edit Numbers", wxDefaultPosition, wxSize(400, 300),
                                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxCLIP_CHILDREN);
     },
     3},
    {"DecimalOperationEditDialog",
     [] {
         return new DecimalOperationEditDialog(nullptr, 10000, "Edit Numbers", wxDefaultPosition, wxSize(400, 300),
                                               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
     },
     7},
};

struct Destroyer
{
    // Destroy rather than delete, the wxWidgets way to end a top-level window.
    void operator()(wxDialog* dialog) const { dialog->Destroy(); }
};
}

TEST(EditDialogParts, OkCancelEscapeAndCloseBoxEndTheEditDialogs)
{
    for (const EditDialogCase& c : kEditDialogs)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<wxDialog, Destroyer> dialog(c.make());
        EXPECT_EQ("Edit Numbers", dialog->GetTitle());
        EXPECT_EQ(10000, dialog->GetId());
        OptionEvents::Press(dialog.get(), EditDialogParts::kOkId);
        EXPECT_EQ(wxID_OK, dialog->GetReturnCode());
        OptionEvents::Press(dialog.get(), EditDialogParts::kCancelId);
        EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());

        // Reset to 0 so the Cancel code left by the previous step cannot make the Escape check, or
        // the Close check below, pass on its own.
        dialog->SetReturnCode(0);
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(dialog.get());
        dialog->ProcessWindowEvent(escape);
        EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());

        dialog->SetReturnCode(0);
        dialog->Close();
        EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());
    }
}

TEST(EditDialogParts, FieldsStartEmptyAndLimitWhatIsTyped)
{
    for (const EditDialogCase& c : kEditDialogs)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<wxDialog, Destroyer> dialog(c.make());
        // The ids of the dialogs' two number fields.
        for (int id : {10001, 10002})
        {
            wxTextCtrl* field = wxDynamicCast(dialog->FindWindow(id), wxTextCtrl);
            ASSERT_NE(nullptr, field);
            EXPECT_EQ("", field->GetValue());
            // Typed one key at a time; the keys past the limit are dropped.
            for (unsigned i = 0; i < c.limit + 2; ++i)
                field->WriteText("1");
            // limit + 2 writes must leave exactly limit characters: 5 ones into the arithmetic
            // field leave "111".
            EXPECT_EQ(c.limit, field->GetValue().length());
        }
    }
}
