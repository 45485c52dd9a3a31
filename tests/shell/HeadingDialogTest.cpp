/*
 * Tests the heading dialog and its preview by driving the controls directly: a value is set on a
 * control, the event the user's action would raise is sent where setting the value raises none,
 * and the result is read back through the dialog's getters and the preview's stored fields. Each
 * test builds its own dialog over the application's top window, so no state carries between tests.
 * The preview tests render into bitmaps through a memory DC and judge pixels by their red channel.
 * One test compares the preview pixel for pixel with a heading drawn through a page context.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/dc.h>
#include <wx/frame.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "model/Heading.h"
#include "model/HeadingFields.h"
#include "model/PageDC.h"
#include "shell/DueDateText.h"
#include "shell/HeadingDialog.h"
#include "shell/HeadingPreview.h"
#include "support/TestSupport.h"

namespace
{
// Owns one dialog for the length of a test; Destroy is how wx ends a top-level window, so the
// dialog goes away when the test's scope ends.
struct Dialog
{
    Dialog() : dialog(new HeadingDialog(wxTheApp->GetTopWindow())) {}
    ~Dialog() { dialog->Destroy(); }
    HeadingDialog* dialog;
};

// Gives a control the command event a click would, with the control's own id and object, so the
// dialog's handlers run. This is needed because SetValue on a check box or spin control raises no
// event of its own.
void Send(wxWindow* control, wxEventType type)
{
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    control->ProcessWindowEvent(event);
}
}

TEST(HeadingDialogTest, StartsAsANewHeadingWithItsOwnCaption)
{
    Dialog d;
    EXPECT_EQ("Assignment", d.dialog->GetTitle());
    EXPECT_EQ("", d.dialog->GetCourse());
    EXPECT_TRUE(d.dialog->ShowDate());
    EXPECT_TRUE(d.dialog->ShowVersion());
    EXPECT_TRUE(d.dialog->GetShowNameLine());
    EXPECT_EQ(1, d.dialog->GetVersionNumber());
    EXPECT_EQ(DueDateText(wxDateTime::Today()), d.dialog->GetDateDue());
    // SetTitle fills the field; the caption stays.
    d.dialog->SetTitle("Quiz");
    // Calling through wxDialog reads the window's caption, since the dialog's unqualified GetTitle
    // returns the title field.
    EXPECT_EQ("Modify Heading", d.dialog->wxDialog::GetTitle());
    EXPECT_EQ("Quiz", d.dialog->GetTitle());
}

// Each text comes back as it was given while its own field is untouched, and an edited one without
// the blanks at its end. The three texts differ, each with blanks at its end: a text given back
// from another field, or compared with another field's, shows. A version beyond the box's range
// (a file written elsewhere) is shown and kept until the box is changed.
TEST(HeadingDialogTest, EachFieldGivesBackWhatItWasGivenUntilItIsEdited)
{
    Dialog d;
    // The texts end in two, one and three blanks, so a text returned from the wrong field still
    // differs after trimming. The version 500 lies beyond the spin box's range.
    HeadingFields given{"Unit 3 review  ", "Room 12 ", "Friday, May 1, 2026   ", 500};
    given.showNameLine = false;
    d.dialog->SetFields(given);
    const auto expect = [&](const HeadingFields& wanted, const char* when) {
        const HeadingFields fields = d.dialog->GetFields();
        EXPECT_EQ(wanted.title, fields.title) << when;
        EXPECT_EQ(wanted.course, fields.course) << when;
        EXPECT_EQ(wanted.date, fields.date) << when;
        EXPECT_EQ(wanted.version, fields.version) << when;
        EXPECT_EQ(wanted.showNameLine, fields.showNameLine) << when;
        EXPECT_EQ(wanted.showDate, fields.showDate) << when;
        EXPECT_EQ(wanted.showVersion, fields.showVersion) << when;
    };
    expect(given, "as given");
    // The box shows the stored 500 as text even though its range cannot hold that value.
    EXPECT_EQ("500", d.dialog->GetVersionControl()->GetTextValue());
    EXPECT_EQ(500, d.dialog->GetPreview()->GetFields().version) << "the preview shows the stored version";

    HeadingFields wanted = given;
    // "Unit 4" followed by two blanks comes back as "Unit 4", while the untouched course still
    // keeps its single trailing blank.
    d.dialog->GetTitleField()->SetValue("Unit 4  ");
    wanted.title = "Unit 4";
    expect(wanted, "the project name edited");
    d.dialog->GetCourseField()->SetValue("Room 14 ");
    wanted.course = "Room 14";
    expect(wanted, "the heading label edited");
    // OK takes the stored version; a version typed beyond the range is refused as ever.
    TestSupport::ClickButton(d.dialog, HeadingDialog::kOkId);
    EXPECT_EQ(wxID_OK, d.dialog->GetReturnCode());
    // Once the box itself changes, its value of 7 replaces the stored 500.
    d.dialog->GetVersionControl()->SetValue(7);
    wanted.version = 7;
    expect(wanted, "the version changed");
}

TEST(HeadingDialogTest, PreviewFollowsEveryChange)
{
    Dialog d;
    HeadingDialog* dialog = d.dialog;
    HeadingPreview* preview = dialog->GetPreview();
    struct Case
    {
        const char* name;
        std::function<void()> change;
        std::function<bool()> seen;
    };
    // Each case changes a different part of the heading, so one case's change cannot make a later
    // case's check true beforehand.
    const std::vector<Case> cases = {
        {"typing the heading label", [&] { dialog->GetCourseField()->SetValue("Room 12"); },
         [&] { return preview->GetFields().course == "Room 12"; }},
        {"typing the project name", [&] { dialog->GetTitleField()->SetValue("Spelling"); },
         [&] { return preview->GetFields().title == "Spelling"; }},
        {"the name line box",
         [&] {
             dialog->GetShowNameBox()->SetValue(false);
             Send(dialog->GetShowNameBox(), wxEVT_CHECKBOX);
         },
         [&] { return !preview->GetFields().showNameLine; }},
        {"the date box",
         [&] {
             dialog->GetShowDateBox()->SetValue(false);
             Send(dialog->GetShowDateBox(), wxEVT_CHECKBOX);
         },
         [&] { return !preview->GetFields().showDate; }},
        {"the version box",
         [&] {
             dialog->GetShowVersionBox()->SetValue(false);
             Send(dialog->GetShowVersionBox(), wxEVT_CHECKBOX);
         },
         [&] { return !preview->GetFields().showVersion; }},
        {"the version arrows",
         [&] {
             dialog->GetVersionControl()->SetValue(4);
             Send(dialog->GetVersionControl(), wxEVT_SPINCTRL);
         },
         [&] { return preview->GetFields().version == 4; }},
        {"another day",
         [&] {
             // SetDate alone raises no selection event, so the event a user's pick would raise is
             // built from the new date and sent through the calendar.
             dialog->GetCalendar()->SetDate(wxDateTime(1, wxDateTime::May, 2008));
             wxCalendarEvent picked(dialog->GetCalendar(), dialog->GetCalendar()->GetDate(),
                                    wxEVT_CALENDAR_SEL_CHANGED);
             dialog->GetCalendar()->ProcessWindowEvent(picked);
         },
         [&] { return preview->GetFields().date == "Thursday, May 1, 2008"; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Checking first that the change is not yet seen keeps a case from passing when the
        // preview already showed that value.
        EXPECT_FALSE(c.seen());
        c.change();
        EXPECT_TRUE(c.seen());
    }
}

TEST(HeadingDialogTest, FieldsTakeAtMostSeventyFiveCharacters)
{
    Dialog d;
    // Starts at the 75-character limit; the 76th character, written at the end as typing would add
    // it, must be refused.
    d.dialog->GetTitleField()->SetValue(wxString('x', 75));
    d.dialog->GetTitleField()->SetInsertionPointEnd();
    d.dialog->GetTitleField()->WriteText("y");
    EXPECT_EQ(wxString('x', 75), d.dialog->GetTitle());
    d.dialog->GetCourseField()->SetValue(wxString('x', 75));
    d.dialog->GetCourseField()->SetInsertionPointEnd();
    d.dialog->GetCourseField()->WriteText("y");
    EXPECT_EQ(wxString('x', 75), d.dialog->GetCourse());
}

// Each block takes a fresh dialog, so a return code left by one way of ending cannot satisfy the
// next block's check.
TEST(HeadingDialogTest, OkCancelEscapeAndCloseBoxEndTheDialog)
{
    {
        Dialog d;
        TestSupport::ClickButton(d.dialog, HeadingDialog::kOkId);
        EXPECT_EQ(wxID_OK, d.dialog->GetReturnCode());
    }
    {
        Dialog d;
        TestSupport::ClickButton(d.dialog, HeadingDialog::kCancelId);
        EXPECT_EQ(wxID_CANCEL, d.dialog->GetReturnCode());
    }
    {
        Dialog d;
        TestSupport::PressEscape(d.dialog);
        EXPECT_EQ(wxID_CANCEL, d.dialog->GetReturnCode());
    }
    {
        Dialog d;
        d.dialog->Close();
        EXPECT_EQ(wxID_CANCEL, d.dialog->GetReturnCode());
    }
}

TEST(HeadingPreviewTest, DrawsOnlyWhatIsSwitchedOn)
{
    Dialog d;
    HeadingPreview* preview = d.dialog->GetPreview();
    // Turns all three switches on or off together, renders the preview into a 24-bit bitmap of its
    // client size, and saves it as a PNG for a person to look at.
    auto paint = [&](bool on) {
        HeadingFields fields{"Fractions", "Grade 5", "Thursday, May 1, 2008", 2};
        fields.showNameLine = fields.showDate = fields.showVersion = on;
        preview->Update(fields);
        wxBitmap bitmap(preview->GetClientSize(), 24);
        {
            wxMemoryDC dc(bitmap);
            preview->Render(dc);
        }
        wxImage image = bitmap.ConvertToImage();
        image.SaveFile(TestSupport::LookDir() + (on ? "/heading-preview-on.png" : "/heading-preview-off.png"),
                       wxBITMAP_TYPE_PNG);
        return image;
    };
    const int w = preview->GetClientSize().x;
    // Reports whether any pixel in the half-open box from x0,y0 to x1,y1 has red below 128. For
    // example, w-300 to w-25 across row 30 covers a single row of 275 pixels.
    auto dark = [](const wxImage& image, int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (image.GetRed(x, y) < 128)
                    return true;
        return false;
    };
    const wxImage on = paint(true);
    const wxImage off = paint(false);
    // The name line, the version mark and the date sit at the right.
    EXPECT_TRUE(dark(on, w - 300, 30, w - 25, 31));
    EXPECT_FALSE(dark(off, w - 300, 30, w - 25, 31));
    EXPECT_TRUE(dark(on, w - 25, 1, w - 1, 10));
    EXPECT_FALSE(dark(off, w - 25, 1, w - 1, 10));
    EXPECT_TRUE(dark(on, w - 310, 75, w - 100, 95));
    EXPECT_FALSE(dark(off, w - 310, 75, w - 100, 95));
    // The label and the project name stay.
    EXPECT_TRUE(dark(off, 10, 15, 60, 30));
    EXPECT_TRUE(dark(off, 10, 75, 60, 95));
}

TEST(HeadingPreviewTest, DrawsTheHeadingAsThePageDoes)
{
    // A preview of the page heading's own size, so every mark lands on the same pixel.
    const wxSize size(766, Heading::kHeight);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Preview", wxDefaultPosition, wxSize(900, 200));
    auto* preview = new HeadingPreview(frame, wxPoint(0, 0), size);

    HeadingFields everything{"Unit 3: Fractions and Decimals", "Grade 7 Math", "Wednesday, September 30, 2026", 12};
    HeadingFields nothing{"Quiz", "Room 4", "Friday, March 6, 2026", 3};
    nothing.showNameLine = nothing.showDate = nothing.showVersion = false;
    HeadingFields nameOnly{"", "", "Friday, March 6, 2026", 100};
    nameOnly.showDate = nameOnly.showVersion = false;
    const struct
    {
        const char* name;
        HeadingFields fields;
    } cases[] = {{"every part shown", everything}, {"every switch off", nothing}, {"the name line alone", nameOnly}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        preview->Update(c.fields);
        wxBitmap previewed(size, 24);
        {
            wxMemoryDC dc(previewed);
            preview->Render(dc);
        }
        wxBitmap paged(size, 24);
        {
            wxMemoryDC dc(paged);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            // As the page view draws a page: through a page context, on the page's own basis.
            PageDC::On(dc, [&](wxDC& page) {
                page.SetTextForeground(*wxBLACK);
                // Draws at scale 1.0 with no offset onto a white background, which matches the
                // preview's placement.
                Heading(c.fields).Draw(page, 1.0, 0, 0);
            });
        }
        const wxImage shown = previewed.ConvertToImage();
        const wxImage page = paged.ConvertToImage();
        // Inside the preview's one-pixel border, pixel for pixel; the page must have drawn something.
        int differing = 0;
        int ink = 0;
        for (int y = 1; y < size.y - 1; ++y)
            for (int x = 1; x < size.x - 1; ++x)
            {
                const bool same = shown.GetRed(x, y) == page.GetRed(x, y) &&
                                  shown.GetGreen(x, y) == page.GetGreen(x, y) &&
                                  shown.GetBlue(x, y) == page.GetBlue(x, y);
                differing += same ? 0 : 1;
                ink += page.GetRed(x, y) < 128 ? 1 : 0;
            }
        EXPECT_EQ(0, differing);
        EXPECT_GT(ink, 0);
    }
    // Destroying the frame also destroys the preview, which is its child.
    frame->Destroy();
}
