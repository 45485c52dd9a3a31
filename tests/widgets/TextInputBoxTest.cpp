/*
 * Checks the instructions box end to end: OK ends it with wxID_OK and keeps the formatted text,
 * while Cancel, Escape and the close box each end it with wxID_CANCEL. Shown modally, it returns
 * whichever answer it is given. Dialog makes a box under the app's top window and destroys it when
 * the scope ends. TypeAndAnswer answers the modal show: it types into the box's text control, then
 * returns its id.
 */
#include <gtest/gtest.h>
#include <memory>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "model/TextFormatCode.h"
#include "support/TestSupport.h"
#include "widgets/TextBox.h"
#include "widgets/TextInputBox.h"

namespace
{
struct Dialog
{
    Dialog() : box(new TextInputBox(wxTheApp->GetTopWindow(), "Enter Instructions", "Type here.")) {}
    ~Dialog() { box->Destroy(); }

    void Click(int id) { TestSupport::ClickButton(box, id); }

    TextInputBox* box;
};

struct TypeAndAnswer : wxExpectModalBase<TextInputBox, TypeAndAnswer>
{
    explicit TypeAndAnswer(int id) : id(id) {}
    int OnInvoked(TextInputBox* dialog) const override
    {
        dialog->GetTextBox()->GetTextCtrl()->WriteText("typed");
        return id;
    }
    int id;
};
}

TEST(TextInputBoxTest, OkEndsWithOkAndKeepsTheText)
{
    Dialog d;
    EXPECT_EQ("Enter Instructions", d.box->GetTitle());
    d.box->SetText(TextFormatCode::Bold("Read") + " carefully");
    d.Click(TextInputBox::kOkId);
    EXPECT_EQ(wxID_OK, d.box->GetReturnCode());
    // Bold stores "Read" between On('b') and Off('b') codes, and GetTextUnformatted drops them.
    EXPECT_EQ(TextFormatCode::On('b') + "Read" + TextFormatCode::Off('b') + " carefully",
              d.box->GetText());
    EXPECT_EQ("Read carefully", d.box->GetTextUnformatted());
}

TEST(TextInputBoxTest, CancelEscapeAndCloseBoxEndWithCancel)
{
    {
        Dialog d;
        d.Click(TextInputBox::kCancelId);
        EXPECT_EQ(wxID_CANCEL, d.box->GetReturnCode());
    }
    {
        Dialog d;
        TestSupport::PressEscape(d.box);
        EXPECT_EQ(wxID_CANCEL, d.box->GetReturnCode());
    }
    {
        Dialog d;
        d.box->Close();
        EXPECT_EQ(wxID_CANCEL, d.box->GetReturnCode());
    }
}

TEST(TextInputBoxTest, ShownModallyReturnsTheAnswer)
{
    for (int id : {wxID_OK, wxID_CANCEL})
    {
        Dialog d;
        wxTEST_DIALOG({ EXPECT_EQ(id, d.box->ShowModal()); }, TypeAndAnswer(id));
        // The typed text stays after Cancel too.
        EXPECT_EQ("typed", d.box->GetText());
    }
}
