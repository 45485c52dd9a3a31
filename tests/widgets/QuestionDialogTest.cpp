/*
 * Tests the QuestionDialog base class through a subclass that asks to double a number. The tests
 * cover sample building and replacement in the preview, the question-count slider, the directions
 * field and the ways the dialog ends. DoublingDialog adds a checkbox whose event-table entry calls
 * OnNewOperation. That method clears the samples and adds four new DoublingQuestions drawn from
 * RandomSource. A global count of live questions lets TearDown check that deleting the dialog
 * freed every sample it had been given.
 */
#include <gtest/gtest.h>
#include <memory>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "model/Question.h"
#include "model/RandomSource.h"
#include "support/TestSupport.h"
#include "widgets/QuestionDialog.h"
#include "widgets/QuestionPreview.h"

namespace
{
// Each DoublingQuestion constructor raises this count and each destructor lowers it, so it is 0
// only when every sample made has been deleted exactly once.
int liveSamples = 0;

// A kind of its own: a number to double, drawn with its answer.
class DoublingQuestion : public Question
{
public:
    DoublingQuestion(int value, bool large) : value(value), large(large)
    {
        questionType = QT_ARITHMETIC;
        width = 150;
        height = large ? 80 : 50;
        ++liveSamples;
    }
    ~DoublingQuestion() override { --liveSamples; }

    void Draw(wxDC& dc, double, int px, int py) override
    {
        dc.SetTextForeground(*wxBLACK);
        // The number sits 20 above the question's text line.
        DrawQuestionNumber(dc, 1.0, px, py - 20);
        dc.DrawText(wxString::Format("2 x %d =", value), px + 30, py);
        // The preview sets showAnswer when it places a sample with answers, so a value of 7 draws
        // "2 x 7 =" with 14 in red beneath it.
        if (showAnswer)
        {
            dc.SetTextForeground(wxColour(255, 0, 0));
            dc.DrawText(wxString::Format("%d", 2 * value), px + 30, py + 20);
        }
    }

    int value;
    bool large;
};

class DoublingDialog : public QuestionDialog
{
public:
    static constexpr int kLargeId = 9001;

    explicit DoublingDialog(wxWindow* parent) : QuestionDialog(parent)
    {
        SetTitle("Doubling");
        // Runs after the base constructor, so propertiesPanel and propertiesSizer already exist.
        Setup();
    }

    // Reached directly, through the base's Regenerate button and through the checkbox; rebuilds
    // counts every call.
    void OnNewOperation(wxCommandEvent&) override
    {
        ++rebuilds;
        ClearSamples();
        for (int i = 0; i < 4; ++i)
            AddSample(new DoublingQuestion(RandomSource::Next() % (large->GetValue() ? 1000 : 10),
                                           large->GetValue()));
    }

    wxCheckBox* large = nullptr;
    int rebuilds = 0;

private:
    void Setup()
    {
        large = new wxCheckBox(propertiesPanel, kLargeId, "Large numbers");
        propertiesSizer->Add(large, wxSizerFlags(0).Border(wxALL, 5));
        // Fit after adding the checkbox, so the dialog grows to hold it.
        Fit();
        Centre(wxBOTH);
    }

    wxDECLARE_EVENT_TABLE();
};

// Links the checkbox id to the override, and the base's own table is chained through
// QuestionDialog.
wxBEGIN_EVENT_TABLE(DoublingDialog, QuestionDialog)
    EVT_CHECKBOX(DoublingDialog::kLargeId, DoublingDialog::OnNewOperation)
wxEND_EVENT_TABLE()

void Scroll(QuestionDialog* dialog, wxEventType type, int value)
{
    // Sets the slider, then sends the scroll event a user would cause; the event may carry a value
    // outside the slider's range, as 40 and 0 do below.
    wxSlider* slider = dialog->GetNumberSlider();
    slider->SetValue(value);
    wxScrollEvent event(type, QuestionDialog::kNumberSliderId, value);
    event.SetEventObject(slider);
    slider->ProcessWindowEvent(event);
}

std::vector<int> Values(const QuestionDialog& dialog)
{
    std::vector<int> values;
    for (const auto& sample : dialog.GetSamples())
        values.push_back(static_cast<DoublingQuestion*>(sample.get())->value);
    return values;
}

class QuestionDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed seed makes the draws the same on every run.
        RandomSource::Seed(7);
        dialog = new DoublingDialog(wxTheApp->GetTopWindow());
    }
    void TearDown() override
    {
        delete dialog;
        // Zero here means the dialog deleted all the samples it owned.
        EXPECT_EQ(0, liveSamples);
    }
    DoublingDialog* dialog = nullptr;
};
}

TEST_F(QuestionDialogTest, StartsWithOneQuestionAndNoDirections)
{
    EXPECT_EQ(1, dialog->GetNumQuestions());
    EXPECT_EQ("1", dialog->GetNumberText()->GetLabel());
    EXPECT_EQ("", dialog->GetDirections());
    EXPECT_EQ("Doubling", dialog->GetTitle());
}

TEST_F(QuestionDialogTest, SamplesAreShownAndRebuiltOnRegenerateAndOptionChanges)
{
    wxCommandEvent first;
    // The first build sets rebuilds to 1, so the Regenerate click below brings it to 2.
    dialog->OnNewOperation(first);
    ASSERT_EQ(4u, dialog->GetSamples().size());
    EXPECT_EQ(4u, dialog->GetPreview()->GetNumPlaced());
    EXPECT_EQ(4, liveSamples);
    // The preview numbered the fourth sample 4 and turned its answer on.
    EXPECT_TRUE(dialog->GetSamples()[3]->GetShowAnswer());
    EXPECT_EQ(4, dialog->GetSamples()[3]->GetQuestionNumber());
    const std::vector<int> before = Values(*dialog);

    TestSupport::ClickButton(dialog, QuestionDialog::kRegenerateId);
    EXPECT_EQ(2, dialog->rebuilds);
    EXPECT_EQ(4, liveSamples);   // the replaced samples were deleted
    // Regenerate draws further values from the same source, so the new values differ from the
    // first ones.
    EXPECT_NE(before, Values(*dialog));
    // The preview places the very objects the dialog owns, not copies of them.
    EXPECT_EQ(dialog->GetSamples()[0].get(), dialog->GetPreview()->GetPlaced(0));

    dialog->large->SetValue(true);
    wxCommandEvent toggled(wxEVT_CHECKBOX, DoublingDialog::kLargeId);
    toggled.SetEventObject(dialog->large);
    // SetInt(1) mirrors a checked box, but the handler reads large->GetValue() itself, which is
    // set just above.
    toggled.SetInt(1);
    dialog->large->ProcessWindowEvent(toggled);
    EXPECT_EQ(3, dialog->rebuilds);
    EXPECT_EQ(4, liveSamples);
    for (const auto& sample : dialog->GetSamples())
        EXPECT_TRUE(static_cast<DoublingQuestion*>(sample.get())->large);

    // What the user sees.
    QuestionPreview* preview = dialog->GetPreview();
    // The rendered preview is saved under LookDir to be checked by eye; only the save itself is
    // asserted.
    wxBitmap bitmap(preview->GetSize().x, preview->GetSize().y, 24);
    {
        wxMemoryDC dc(bitmap);
        preview->Render(dc);
    }
    ASSERT_TRUE(bitmap.ConvertToImage().SaveFile(TestSupport::LookDir() + "/question-dialog-samples.png",
                                                 wxBITMAP_TYPE_PNG));
}

TEST_F(QuestionDialogTest, NumberOfQuestionsFollowsTheSliderWithinOneToThirty)
{
    Scroll(dialog, wxEVT_SCROLL_THUMBTRACK, 12);
    EXPECT_EQ("12", dialog->GetNumberText()->GetLabel());
    EXPECT_EQ(12, dialog->GetNumQuestions());
    // 40 comes back as the maximum, 30; the 0 below comes back as the minimum, 1.
    Scroll(dialog, wxEVT_SCROLL_PAGEDOWN, 40);
    EXPECT_EQ(30, dialog->GetNumQuestions());
    EXPECT_EQ("30", dialog->GetNumberText()->GetLabel());
    Scroll(dialog, wxEVT_SCROLL_LINEUP, 0);
    EXPECT_EQ(1, dialog->GetNumQuestions());
    EXPECT_EQ("1", dialog->GetNumberText()->GetLabel());
    EXPECT_EQ(1, dialog->GetNumberSlider()->GetMin());
    EXPECT_EQ(30, dialog->GetNumberSlider()->GetMax());
}

TEST_F(QuestionDialogTest, DirectionsArePresetQuietlyAndReturnedAsTyped)
{
    int textEvents = 0;
    dialog->GetDirectionsField()->Bind(wxEVT_TEXT, [&](wxCommandEvent&) { ++textEvents; });
    dialog->SetDirections("Add.");
    // SetDirections fills the field without sending a text event.
    EXPECT_EQ(0, textEvents);
    EXPECT_EQ("Add.", dialog->GetDirections());
    dialog->GetDirectionsField()->SetValue("  Find the sum.  ");
    // Leading and trailing blanks are kept, not trimmed.
    EXPECT_EQ("  Find the sum.  ", dialog->GetDirections());
}

TEST_F(QuestionDialogTest, OkCancelEscapeAndCloseBoxEndTheDialog)
{
    // Neither click needs a modal loop: each one only sets the return code of the dialog.
    TestSupport::ClickButton(dialog, QuestionDialog::kOkId);
    EXPECT_EQ(wxID_OK, dialog->GetReturnCode());
    TestSupport::ClickButton(dialog, QuestionDialog::kCancelId);
    EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());

    dialog->SetReturnCode(0);
    TestSupport::PressEscape(dialog);
    EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());

    dialog->SetReturnCode(0);
    dialog->Close();
    EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());
}

TEST_F(QuestionDialogTest, ShownModallyGivesTheCallersAnswer)
{
    // wxTEST_DIALOG answers the modal dialog with wxID_OK, and ShowModal must return that answer.
    wxTEST_DIALOG({ EXPECT_EQ(wxID_OK, dialog->ShowModal()); },
                  wxExpectDismissableModal<DoublingDialog>(wxID_OK).Describe("options"));
}

TEST(QuestionDialogBaseTest, RegenerateWithoutAnOverrideDoesNothing)
{
    // The plain base class has no sample builder, so Regenerate adds nothing and the preview
    // places nothing.
    std::unique_ptr<QuestionDialog> dialog(new QuestionDialog(wxTheApp->GetTopWindow()));
    TestSupport::ClickButton(dialog.get(), QuestionDialog::kRegenerateId);
    EXPECT_TRUE(dialog->GetSamples().empty());
    EXPECT_EQ(0u, dialog->GetPreview()->GetNumPlaced());
}
