/*
 * Exercises the main window's spacing dialog through its menu command and its slider.
 * CountingFrame counts each call of RecordChangeAndShow, and SetUp zeroes that count after the
 * first record, so each test sees only what the dialog records. Slide sets the slider and sends it
 * the thumb-track event a drag would send. The tests check that sliding relays the pages out live
 * without recording, that OK or the close box records one change, and that a dialog left open
 * after the document was replaced touches neither document.
 */
#include <gtest/gtest.h>
#include <wx/slider.h>

#include "model/Document.h"
#include "model/ItemDoubles.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"
#include "shell/SpacingDialog.h"
#include "shell/Viewer.h"

namespace
{
// The main window with its change notification counted.
class CountingFrame : public MainFrame
{
public:
    CountingFrame() : MainFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768)) {}
    void RecordChangeAndShow() override
    {
        // Counted before the real handler runs, so every call is seen even if the handler returns
        // early.
        ++copies;
        MainFrame::RecordChangeAndShow();
    }
    int copies = 0;
};

class SpacingDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new CountingFrame;
        frame->Show();
        // Lets the frame map and lay out before a document is given to it.
        wxYield();
        document = new Document("Spacing", 1);
        document->SetProjID(PROJECT_MATH);
        document->AddHeading({"Assignment", "", ""});
        // Twelve arithmetic items are enough that wider spacing pushes items onto more pages.
        for (int i = 0; i < 12; ++i)
            document->Add(pool.Make<ItemDoubles::Item>(pool, QT_ARITHMETIC, 700, 150));
        frame->SetDocument(document);
        frame->RecordChangeAndShow();
        // The opening record is not the dialog's, so the count starts from zero here.
        frame->copies = 0;
    }
    void TearDown() override
    {
        frame->Destroy();
        // Destroy only schedules deletion, and the yield lets the deletion happen before the next
        // test.
        wxYield();
    }

    void OpenSpacing()
    {
        wxCommandEvent command(wxEVT_MENU, ID_DOCUMENT_SPACING);
        frame->ProcessWindowEvent(command);
        // The toolkit shows a new window once it has been laid out, at the next idle time.
        wxYield();
    }
    void Slide(int value)
    {
        SpacingDialog* spacer = frame->GetSpacingDialog();
        spacer->GetSlider()->SetValue(value);
        // The event carries the slider's id and new value, as a real drag does.
        wxScrollEvent event(wxEVT_SCROLL_THUMBTRACK, SpacingDialog::kSliderId, value);
        event.SetEventObject(spacer->GetSlider());
        // Processed on the slider so it travels up to the dialog's own handler.
        spacer->GetSlider()->ProcessWindowEvent(event);
    }

    ItemDoubles::Pool pool;
    CountingFrame* frame = nullptr;
    Document* document = nullptr;
};
}

TEST_F(SpacingDialogTest, SlidingRelaysThePagesOutLiveAndOkRecordsOneCopy)
{
    OpenSpacing();
    SpacingDialog* spacer = frame->GetSpacingDialog();
    ASSERT_NE(nullptr, spacer);
    EXPECT_TRUE(spacer->IsShown());
    EXPECT_EQ(10, spacer->GetSlider()->GetValue());
    const int pagesBefore = document->GetNumPages();
    // Slides to 11, 31, 51 and on to 191; the next step, 211, is past 200, so 191 is the last
    // value.
    for (int value = 11; value <= 200; value += 20)
        Slide(value);
    EXPECT_EQ(191, document->GetVerticalSpacing());
    EXPECT_GT(document->GetNumPages(), pagesBefore);
    EXPECT_EQ(document->GetNumPages(), frame->GetViewer()->GetDocument()->GetNumPages());
    // Live sliding relays the pages out but records nothing until the dialog is confirmed.
    EXPECT_EQ(0, frame->copies);

    // Opening it again while it is shown changes nothing.
    spacer->SetValue(5);
    OpenSpacing();
    EXPECT_EQ(5, spacer->GetSlider()->GetValue());
    spacer->SetValue(191);

    wxCommandEvent ok(wxEVT_BUTTON, SpacingDialog::kOkId);
    spacer->ProcessWindowEvent(ok);
    EXPECT_FALSE(spacer->IsShown());
    // The spacing moved from 10 to 191 while the dialog was open, so OK records one change.
    EXPECT_EQ(1, frame->copies);

    // OK without sliding takes no copy.
    OpenSpacing();
    EXPECT_EQ(191, spacer->GetSlider()->GetValue());
    spacer->ProcessWindowEvent(ok);
    EXPECT_EQ(1, frame->copies);
}

TEST_F(SpacingDialogTest, CloseBoxConfirmsAndHidesAndTheWindowOpensAgain)
{
    OpenSpacing();
    SpacingDialog* spacer = frame->GetSpacingDialog();
    Slide(40);
    // Ends back at the starting 10, yet one change is still expected on closing.
    Slide(10);
    // Close returns false because closing is refused and the window is only hidden.
    EXPECT_FALSE(spacer->Close()) << "the close box only hides the window";
    EXPECT_FALSE(spacer->IsShown());
    wxYield();
    EXPECT_FALSE(spacer->IsShown());
    EXPECT_EQ(1, frame->copies);
    // The same dialog object is kept for the next opening.
    EXPECT_EQ(spacer, frame->GetSpacingDialog());

    OpenSpacing();
    EXPECT_TRUE(spacer->IsShown());
    Slide(30);
    EXPECT_EQ(30, document->GetVerticalSpacing());
    spacer->Close();
    EXPECT_EQ(2, frame->copies);
}

TEST_F(SpacingDialogTest, SlidingAfterTheDocumentWasReplacedTouchesNothing)
{
    OpenSpacing();
    SpacingDialog* spacer = frame->GetSpacingDialog();
    Document* other = new Document("Other", 1);
    other->AddHeading({"Assignment", "", ""});
    frame->SetDocument(other);
    Slide(60);
    // Neither the new document nor the one the dialog was opened on takes the slider's value.
    EXPECT_EQ(10, other->GetVerticalSpacing());
    EXPECT_EQ(10, document->GetVerticalSpacing());
    spacer->Close();
    EXPECT_EQ(0, frame->copies);
    // The frame was given another document, so the test deletes the first one itself.
    delete document;
}
