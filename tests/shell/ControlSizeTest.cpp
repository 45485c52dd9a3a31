// Controls whose layout gives them a Windows size get what GTK needs to draw them.
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>

#include "model/Document.h"
#include "model/Label.h"
#include "shell/FrameCommandId.h"
#include "shell/HeadingDialog.h"
#include "shell/MainFrame.h"
#include "shell/NewWorksheetDialog.h"
#include "shell/PrintingOptionsDialog.h"
#include "shell/SpacingDialog.h"
#include "support/DesktopWait.h"
#include "support/FixedPrinterList.h"
#include "support/TestSupport.h"

namespace
{
// Each case pairs a dialog name with a builder that creates the dialog, passes ownership to `made`
// so the dialog is deleted when the loop's `dialog` goes out of scope, and returns the number box
// to measure.
struct NumberBoxCase
{
    const char* dialog;
    std::function<wxSpinCtrl*(wxWindow* parent, std::unique_ptr<wxDialog>& made)> build;
};

// The PrintingOptions builder returns GetVersionCount, not GetVersionControl as the other two do.
const NumberBoxCase kNumberBoxes[] = {
    {"NewProject",
     [](wxWindow* parent, std::unique_ptr<wxDialog>& made) {
         auto* dialog = new NewWorksheetDialog(parent);
         made.reset(dialog);
         return dialog->GetVersionControl();
     }},
    {"ModifyHeading",
     [](wxWindow* parent, std::unique_ptr<wxDialog>& made) {
         auto* dialog = new HeadingDialog(parent);
         made.reset(dialog);
         return dialog->GetVersionControl();
     }},
    {"PrintingOptions",
     [](wxWindow* parent, std::unique_ptr<wxDialog>& made) {
         auto* dialog = new PrintingOptionsDialog(parent);
         made.reset(dialog);
         return dialog->GetVersionCount();
     }},
};

TEST(ControlSizeTest, NumberBoxesHaveTheRoomTheirButtonsNeed)
{
    // Gives the test a fixed list of one printer while the dialogs, the printing options one among
    // them, are built.
    FixedPrinterList printers({"Office Laser"});
    wxWindow* parent = wxTheApp->GetTopWindow();
    for (const NumberBoxCase& c : kNumberBoxes)
    {
        SCOPED_TRACE(c.dialog);
        std::unique_ptr<wxDialog> dialog;
        wxSpinCtrl* box = c.build(parent, dialog);
        // Sizes come from the layout, so measuring before Layout could read the size the control
        // was built with.
        dialog->Layout();
        const wxSize needed = box->GetBestSize();
        // At least what the layout lists, at least what the entry and its + and - buttons take.
        EXPECT_GE(box->GetSize().x, needed.x);
        EXPECT_GE(box->GetSize().y, needed.y);
        // Fixed floors as well as the best size, so a best size that is itself too small still
        // fails.
        EXPECT_GE(box->GetSize().x, 50);
        EXPECT_GE(box->GetSize().y, 20);
    }
}

TEST(ControlSizeTest, ThePageSpacingSliderIsDrawnOnScreen)
{
    // A shown frame with a one-label document, so the spacing command has a document to act on.
    auto* frame = new MainFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768));
    frame->Show();
    auto* document = new Document("Spacing", 1);
    document->SetProjID(PROJECT_MATH);
    document->AddHeading({"Assignment", "", ""});
    document->Add(new Label("Add.", Question::DefaultFont(), wxSize(770, 30)));
    frame->SetDocument(document);
    frame->EnableGeneralMenus(true);
    frame->RecordChangeAndShow();
    // The dialog is opened through the menu command, as a user would open it, and then fetched
    // from the frame.
    wxCommandEvent command(wxEVT_MENU, ID_DOCUMENT_SPACING);
    frame->ProcessWindowEvent(command);
    SpacingDialog* spacer = frame->GetSpacingDialog();
    ASSERT_NE(nullptr, spacer);
    // Raised and given time to paint so the screen capture below reads the slider and not a window
    // lying over it.
    spacer->Raise();
    TestSupport::LetPaint();

    wxSlider* slider = spacer->GetSlider();
    EXPECT_GE(slider->GetSize().y, slider->GetBestSize().y);
    EXPECT_GE(slider->GetSize().x, 320);
    // The trough and the knob stand out from the window's near-white background; a slider given
    // too little height is left blank.
    // Looked at until it shows: a loaded machine paints slowly.
    int marked = 0;
    int width = 0;
    // Each try recounts from zero the pixels whose red, green and blue add up to less than 705;
    // the slider passes once more than half its width is marked, e.g. over 160 pixels for a slider
    // 320 wide.
    DesktopWait::Until([&]() {
        const wxImage seen = TestSupport::ScreenImage(slider->GetScreenRect());
        width = seen.GetWidth();
        marked = 0;
        for (int y = 0; y < seen.GetHeight(); ++y)
            for (int x = 0; x < seen.GetWidth(); ++x)
                if (seen.GetRed(x, y) + seen.GetGreen(x, y) + seen.GetBlue(x, y) < 3 * 235)
                    ++marked;
        return marked > width / 2;
    });
    // Checked again after the wait, because the wait's own result is not tested.
    EXPECT_GT(marked, width / 2) << "pixels of the slider drawn: " << marked;

    // Destroy is deferred, so wxYield lets the frame actually go before the next test.
    frame->CloseCurrentFile();
    frame->Destroy();
    wxYield();
}
}
