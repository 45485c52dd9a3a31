/*
 * Drives the preferences dialog through its own controls and checks the record it produces. Each
 * test gets a new dialog on the application's top window, loaded by Init. Controls are found by
 * id, by visible label or by window name, changed directly, and buttons are pressed through a
 * simulated click. The record only changes when SetData copies the controls into it, so tests
 * press OK, then call SetData, then read GetData. Calling Init again reloads the controls from the
 * held record, which is how the tests show that Cancel keeps earlier values and that sizes outside
 * ten to thirty are refused.
 */
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "shell/PreferencesDialog.h"
#include "support/TestSupport.h"

namespace
{
class PreferencesDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Init runs before any test reads a control, so the controls start from the held record
        // rather than from whatever the constructor set.
        dialog = new PreferencesDialog(wxTheApp->GetTopWindow());
        dialog->Init();
    }
    // Windows are released with Destroy, which lets the toolkit delete the dialog once its pending
    // events are handled.
    void TearDown() override { dialog->Destroy(); }

    wxCheckBox* Box(int id) { return wxStaticCast(dialog->FindWindow(id), wxCheckBox); }
    // Quality buttons are found by their visible label and the size fields by window name, so
    // renaming either in the dialog breaks these lookups.
    wxRadioButton* Quality(const char* label)
    {
        return wxStaticCast(wxWindow::FindWindowByLabel(label, dialog), wxRadioButton);
    }
    wxTextCtrl* Field(const char* name) { return wxStaticCast(wxWindow::FindWindowByName(name, dialog), wxTextCtrl); }

    // Presses a button the way a click does, and gives the code the dialog ended with (0 when
    // it stayed open).
    int Press(int id)
    {
        // Clearing the code first means a press that leaves the dialog open reads as 0 and not as
        // the code of an earlier press in the same test.
        dialog->SetReturnCode(0);
        TestSupport::ClickButton(dialog, id);
        return dialog->GetReturnCode();
    }

    PreferencesDialog* dialog = nullptr;
};

// Takes width before height, while the dialog shows height first: the start record is 30 wide by
// 20 high.
void ExpectRecord(PreferencesData const& d, bool hints, int quality, int width, int height, bool upDown,
                  bool diagonal)
{
    EXPECT_EQ(hints, d.giveHints);
    EXPECT_EQ(quality, d.crosswordQuality);
    EXPECT_EQ(width, d.wordSearchWidth);
    EXPECT_EQ(height, d.wordSearchHeight);
    EXPECT_EQ(upDown, d.backwardsUpDown);
    EXPECT_EQ(diagonal, d.backwardsDiagonal);
}
}

TEST_F(PreferencesDialogTest, FirstOpeningShowsStartValuesAndOkYieldsThem)
{
    EXPECT_EQ("Preferences", dialog->GetTitle());
    EXPECT_FALSE(Box(PreferencesDialog::ID_HINTS)->GetValue());
    EXPECT_TRUE(Quality("Average")->GetValue());
    EXPECT_FALSE(Quality("Good")->GetValue());
    EXPECT_FALSE(Quality("Excellent")->GetValue());
    EXPECT_EQ("20", Field("height")->GetValue());
    EXPECT_EQ("30", Field("width")->GetValue());
    EXPECT_TRUE(Box(PreferencesDialog::ID_BACKWARDS_UP_DOWN)->GetValue());
    EXPECT_TRUE(Box(PreferencesDialog::ID_BACKWARDS_DIAGONAL)->GetValue());

    ASSERT_EQ(wxID_OK, Press(PreferencesDialog::ID_OK));
    dialog->SetData();
    // The Average button is stored as 50 in the record.
    ExpectRecord(dialog->GetData(), false, 50, 30, 20, true, true);
}

TEST_F(PreferencesDialogTest, ControlsMapToTheRecord)
{
    Box(PreferencesDialog::ID_HINTS)->SetValue(true);
    Quality("Excellent")->SetValue(true);
    Field("height")->ChangeValue("12");
    Field("width")->ChangeValue("25");
    Box(PreferencesDialog::ID_BACKWARDS_DIAGONAL)->SetValue(false);
    ASSERT_EQ(wxID_OK, Press(PreferencesDialog::ID_OK));
    dialog->SetData();
    // Excellent is stored as 1500; up/down was never touched, so it keeps its start value of true.
    ExpectRecord(dialog->GetData(), true, 1500, 25, 12, true, false);

    Quality("Good")->SetValue(true);
    // No button is pressed here, which shows that SetData reads the controls directly and that
    // Good is stored as 500.
    dialog->SetData();
    EXPECT_EQ(500, dialog->GetData().crosswordQuality);
}

TEST_F(PreferencesDialogTest, SizesOutsideTenToThirtyAreRefusedWithAMessage)
{
    struct Case
    {
        const char* field;
        const char* text;
        bool taken;
        int value;
    };
    // Refused texts cover out of range, non-digits, empty, a trailing space, a letter O and a
    // number too large for an int; accepted ones include a leading space and a plus sign. Each
    // value is what the record holds afterwards, the start size when refused.
    const Case cases[] = {
        {"height", "5", false, 20},   {"height", "31", false, 20}, {"height", "abc", false, 20},
        {"height", "", false, 20},    {"height", "15 ", false, 20}, {"height", "10", true, 10},
        {"height", "30", true, 30},   {"height", " 15", true, 15},  {"height", "+12", true, 12},
        {"width", "9", false, 30},    {"width", "-10", false, 30},  {"width", "99999999999", false, 30},
        {"width", "1O", false, 30},   {"width", "10", true, 10},   {"width", " 22", true, 22},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.text + "\"");
        // Reloads the controls from the held record so that each case starts from the start sizes.
        dialog->Init();
        Field(c.field)->ChangeValue(c.text);
        if (c.taken)
        {
            EXPECT_EQ(wxID_OK, Press(PreferencesDialog::ID_OK));
        }
        else
        {
            int code = -1;
            // The press must raise exactly one message box, answered with OK; no box, or a
            // different kind of dialog, fails the case.
            wxTEST_DIALOG(code = Press(PreferencesDialog::ID_OK),
                          wxExpectModal<wxMessageDialog>(wxOK).Describe("size refused"));
            EXPECT_EQ(0, code) << "the dialog must stay open";
        }
        // SetData on its own keeps the held size for a refused text.
        dialog->SetData();
        const PreferencesData d = dialog->GetData();
        EXPECT_EQ(c.value, std::string(c.field) == "height" ? d.wordSearchHeight : d.wordSearchWidth);
        // Put the start size back for the next case.
        Field(c.field)->ChangeValue(std::string(c.field) == "height" ? "20" : "30");
        dialog->SetData();
    }
}

TEST_F(PreferencesDialogTest, CancelKeepsTheHeldRecord)
{
    Quality("Good")->SetValue(true);
    ASSERT_EQ(wxID_OK, Press(PreferencesDialog::ID_OK));
    dialog->SetData();

    // Reloading after OK shows that Good reached the held record.
    dialog->Init();
    EXPECT_TRUE(Quality("Good")->GetValue());
    Quality("Excellent")->SetValue(true);
    EXPECT_EQ(wxID_CANCEL, Press(PreferencesDialog::ID_CANCEL));
    dialog->Init();
    EXPECT_TRUE(Quality("Good")->GetValue());
    EXPECT_FALSE(Quality("Excellent")->GetValue());

    Box(PreferencesDialog::ID_BACKWARDS_UP_DOWN)->SetValue(false);
    ASSERT_EQ(wxID_OK, Press(PreferencesDialog::ID_OK));
    dialog->SetData();
    dialog->Init();
    Box(PreferencesDialog::ID_BACKWARDS_UP_DOWN)->SetValue(true);
    Field("height")->ChangeValue("11");
    EXPECT_EQ(wxID_CANCEL, Press(PreferencesDialog::ID_CANCEL));
    dialog->Init();
    EXPECT_FALSE(Box(PreferencesDialog::ID_BACKWARDS_UP_DOWN)->GetValue());
    EXPECT_EQ("20", Field("height")->GetValue());
    // Quality 500 comes from the first OK and up/down false from the second; Excellent and the
    // height of 11 were cancelled, so neither reached the record.
    ExpectRecord(dialog->GetData(), false, 500, 30, 20, false, true);
}

TEST_F(PreferencesDialogTest, EscapeAndCloseBoxCancel)
{
    dialog->SetReturnCode(0);
    TestSupport::PressEscape(dialog);
    EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());

    // The close box only reaches a dialog that is on screen.
    dialog->SetReturnCode(0);
    dialog->Show();
    dialog->Close();
    // Closing the shown dialog must hide it and end it with the cancel code; the window itself
    // still exists for TearDown to destroy.
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());
}
