/*
 * Exercises the new-project dialog without showing it. The fixture builds one dialog under the
 * app's top window; tests set its list selection, fields and checkboxes, press its buttons and
 * read results through its accessors. Selecting a project kind overwrites the project-name field
 * with the kind's name and sets the course ID from the lowest selected row. Create with no
 * selection shows a message box and leaves the dialog open, while the cancel button, Escape and
 * the close box all end it with wxID_CANCEL.
 */
#include "shell/NewWorksheetDialog.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/spinctrl.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "shell/LifecycleFixture.h"
#include "shell/ProjectOptions.h"

namespace
{
class NewWorksheetDialogTest : public ::testing::Test
{
protected:
    // Sets or clears only the selected state of one row and leaves other rows alone, so several
    // rows can be selected at once.
    void Select(long index, bool selected = true)
    {
        dialog.GetProjectList()->SetItemState(index, selected ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
    }
    void Click(int id) { TestSupport::ClickButton(&dialog, id); }

    NewWorksheetDialog dialog{wxTheApp->GetTopWindow()};
};

TEST_F(NewWorksheetDialogTest, StartsWithItsPresets)
{
    // Qualified because the dialog's own GetTitle returns the project name, not the window
    // caption.
    EXPECT_EQ("New Project", dialog.wxDialog::GetTitle());
    EXPECT_EQ("Put a custom label here", dialog.GetCourse());
    EXPECT_EQ("", dialog.GetTitle());
    EXPECT_EQ(1, dialog.GetVersion());
    EXPECT_EQ(0, dialog.GetVersionControl()->GetMin());
    EXPECT_EQ(100, dialog.GetVersionControl()->GetMax());
    EXPECT_TRUE(dialog.ShowName());
    EXPECT_TRUE(dialog.ShowDate());
    EXPECT_EQ(4, dialog.GetProjectList()->GetItemCount());
    EXPECT_EQ("Test/Quiz", dialog.GetProjectList()->GetItemText(0));
    EXPECT_EQ("Math Worksheet", dialog.GetProjectList()->GetItemText(1));
    EXPECT_EQ("Crossword Puzzle", dialog.GetProjectList()->GetItemText(2));
    EXPECT_EQ("Word Search", dialog.GetProjectList()->GetItemText(3));
    EXPECT_FALSE(dialog.GetProjectList()->IsSubjectSelected());
    EXPECT_EQ(0, dialog.GetCourseID());
}

TEST_F(NewWorksheetDialogTest, OkWithoutAKindAsksForOneAndStaysOpen)
{
    wxString message;
    wxString caption;
    wxTEST_DIALOG(Click(NewWorksheetDialog::ID_CREATE), MessageAnswer(wxOK, &message, &caption));
    EXPECT_EQ("Please select a project", message);
    EXPECT_EQ("No project selected", caption);
    // A return code of 0 shows the dialog was not ended by the refused Create.
    EXPECT_EQ(0, dialog.GetReturnCode());
}

TEST_F(NewWorksheetDialogTest, PickingAKindWritesItsNameAndKeepsTheCaption)
{
    dialog.GetProjectNameField()->ChangeValue("My own name");
    // Selecting a kind replaces the name typed just before.
    Select(3);
    EXPECT_TRUE(dialog.GetProjectList()->IsSubjectSelected());
    EXPECT_EQ("Word Search", dialog.GetTitle());
    Select(3, false);
    EXPECT_FALSE(dialog.GetProjectList()->IsSubjectSelected());
    Select(2);
    EXPECT_EQ("Crossword Puzzle", dialog.GetTitle());
    EXPECT_EQ(2, dialog.GetCourseID());
    EXPECT_EQ("New Project", dialog.wxDialog::GetTitle());
}

// With rows 1 and 3 both selected, the ID and the name come from row 1.
TEST_F(NewWorksheetDialogTest, LowestSelectedKindCounts)
{
    Select(1);
    Select(3);
    EXPECT_EQ(1, dialog.GetCourseID());
    EXPECT_EQ("Math Worksheet", dialog.GetTitle());
}

struct LabelCase
{
    const char* typed;
    const char* course;
};

TEST_F(NewWorksheetDialogTest, OkGivesAnEmptyHeadingLabelTheKindsName)
{
    // An empty label takes the selected kind's name, row 2's "Crossword Puzzle". Text of only
    // blanks is kept as typed, so only an exactly empty label is replaced, and the preset text
    // survives when left alone.
    const LabelCase cases[] = {
        {"", "Crossword Puzzle"},
        {"   ", "   "},
        {"Put a custom label here", "Put a custom label here"},
    };
    for (const LabelCase& c : cases)
    {
        // A fresh dialog for each case, because pressing Create ends the dialog it is pressed on.
        NewWorksheetDialog fresh(wxTheApp->GetTopWindow());
        fresh.GetProjectList()->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        fresh.GetHeadingLabelField()->ChangeValue(c.typed);
        TestSupport::ClickButton(&fresh, NewWorksheetDialog::ID_CREATE);
        EXPECT_EQ(wxID_OK, fresh.GetReturnCode()) << c.typed;
        EXPECT_EQ(c.course, fresh.GetCourse()) << c.typed;
    }
}

TEST_F(NewWorksheetDialogTest, CancelEscapeAndCloseBoxEndWithCancel)
{
    Click(NewWorksheetDialog::ID_CANCEL_PROJECT);
    EXPECT_EQ(wxID_CANCEL, dialog.GetReturnCode());

    NewWorksheetDialog escaped(wxTheApp->GetTopWindow());
    TestSupport::PressEscape(&escaped);
    EXPECT_EQ(wxID_CANCEL, escaped.GetReturnCode());

    NewWorksheetDialog closed(wxTheApp->GetTopWindow());
    // A close event sent straight to the window's handlers, as pressing the title-bar close box
    // would send it.
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, closed.GetId());
    close.SetEventObject(&closed);
    closed.ProcessWindowEvent(close);
    EXPECT_EQ(wxID_CANCEL, closed.GetReturnCode());
}

TEST_F(NewWorksheetDialogTest, ChoicesReachTheAccessors)
{
    // The controls are changed directly, so the accessors must read the controls' current state.
    dialog.GetShowNameBox()->SetValue(false);
    dialog.GetShowDateBox()->SetValue(false);
    dialog.GetVersionControl()->SetValue(7);
    EXPECT_FALSE(dialog.ShowName());
    EXPECT_FALSE(dialog.ShowDate());
    EXPECT_EQ(7, dialog.GetVersion());
}
}
