// The hidden-message dialog driven through its controls, as a person would, without showing it.
#include <gtest/gtest.h>
#include <map>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/algebra/EquationPuzzle.h"
#include "kinds/algebra/EquationPuzzleDialog.h"
#include "kinds/algebra/EquationType.h"
#include "kinds/basic/OptionEvents.h"
#include "model/RandomSource.h"
#include "support/RecordingDC.h"
#include "widgets/QuestionPreview.h"

namespace
{
using OptionEvents::Choose;
using OptionEvents::Toggle;

// The message every opened dialog starts with; the sample shows it lowercased, and its 16 distinct
// letters match the 16 equations the first test expects.
const char* const kPreset = "Grade eight is my favorite class!";

// Each test seeds RandomSource before calling this, because GenerateSample draws the sample's
// numbers and the expected keys, counts and draw tallies depend on that seed.
OptionEvents::DialogPtr<EquationPuzzleDialog> Open()
{
    OptionEvents::DialogPtr<EquationPuzzleDialog> dialog(new EquationPuzzleDialog(wxTheApp->GetTopWindow()));
    dialog->SetMessage(kPreset);
    dialog->GenerateSample();
    return dialog;
}

// SetValue alone fires no Enter, so this builds the wxEVT_TEXT_ENTER a keypress would send,
// carrying the field's id, object and current text, and processes it on the field so handlers
// bound there or on its parents run.
void PressEnter(wxTextCtrl* field)
{
    wxCommandEvent event(wxEVT_TEXT_ENTER, field->GetId());
    event.SetEventObject(field);
    event.SetString(field->GetValue());
    field->ProcessWindowEvent(event);
}
}

TEST(EquationPuzzleDialog, OpensWithEveryFormatSmallNumbersAndTheSample)
{
    RandomSource::Seed(2);
    auto dialog = Open();
    EXPECT_EQ("Solving Equation-Hidden Message", dialog->GetTitle());
    EXPECT_EQ("Solve each equation and use the letter-solution pairs to reveal the hidden message.",
              dialog->GetDirections());
    EXPECT_EQ(kPreset, dialog->GetMessage());
    const EquationPuzzleOptions options = dialog->GetOptions();
    for (int g = 0; g < EQUATION_TYPE_COUNT; ++g)
        EXPECT_TRUE(options.include[g]) << g;
    EXPECT_FALSE(options.negative);
    EXPECT_EQ(kPreset, options.message);
    EXPECT_EQ(1, options.min);
    EXPECT_EQ(26, options.max);
    for (int g = 0; g < EQUATION_TYPE_COUNT; ++g)
        EXPECT_EQ(EquationTypeLabel(g), dialog->GetFormatBox(g)->GetLabel());
    EquationPuzzle* sample = dialog->GetSample();
    ASSERT_NE(nullptr, sample);
    EXPECT_EQ(16, sample->GetNumEquations());
    EXPECT_TRUE(sample->GetShowAnswer());
    QuestionPreview* preview = dialog->GetPreview();
    EXPECT_DOUBLE_EQ(0.55, preview->GetScale());
    // The preview holds the sample first and then the equations under it, numbered from 1; how
    // many fit varies with the drawn sample, hence the range of 2 to 7.
    ASSERT_GE(preview->GetNumPlaced(), 2u);
    ASSERT_LE(preview->GetNumPlaced(), 7u);
    EXPECT_EQ(sample, preview->GetPlaced(0));
    EXPECT_EQ(1, preview->GetPlaced(1)->GetQuestionNumber());
    TestSupport::SaveScreenLook(*dialog, TestSupport::LookDir() + "/hidden-message-dialog.png");
}

TEST(EquationPuzzleDialog, NumberSizesGiveTheirRanges)
{
    RandomSource::Seed(2);
    auto dialog = Open();
    const struct
    {
        int button, minNum, maxNum;
    } sizes[] = {{1, 10, 49}, {2, 50, 99}, {0, 1, 26}};
    for (const auto& size : sizes)
    {
        Choose(dialog->GetSizeButton(size.button));
        EXPECT_EQ(size.minNum, dialog->GetMinNum());
        EXPECT_EQ(size.maxNum, dialog->GetMaxNum());
        EXPECT_EQ(size.maxNum, dialog->GetSample()->GetMaxNum());
    }
}

TEST(EquationPuzzleDialog, TheLastFormatStaysCheckedAndTheSampleIsStillRebuilt)
{
    RandomSource::Seed(2);
    auto dialog = Open();
    // Unchecks every format but the last, leaving EQUATION_MULTI1 as the only one checked.
    for (int g = 0; g < EQUATION_TYPE_COUNT - 1; ++g)
        Toggle(dialog->GetFormatBox(g));
    EXPECT_TRUE(dialog->GetOptions().include[EQUATION_MULTI1]);
    EXPECT_FALSE(dialog->GetOptions().include[EQUATION_RATIO]);
    // The options stay as they were, so a new sample is told from the old one by what it drew: new
    // numbers for its letters. (Its address says nothing: the old sample's memory may hold the new
    // one.)
    const std::map<char, int> keyBefore = dialog->GetSample()->GetKey();
    // Counts draws before the toggle, so a rebuilt sample shows up as extra draws even when its
    // options are unchanged.
    const long drawsBefore = RandomSource::DrawCount();
    // Unchecking the only checked format is refused: the box stays checked, yet the sample is
    // still rebuilt with new numbers.
    Toggle(dialog->GetFormatBox(EQUATION_MULTI1));
    EXPECT_TRUE(dialog->GetOptions().include[EQUATION_MULTI1]);
    EXPECT_GT(RandomSource::DrawCount(), drawsBefore) << "the sample was not rebuilt";
    EXPECT_NE(keyBefore, dialog->GetSample()->GetKey());
    EXPECT_TRUE(dialog->GetSample()->IsLegitEquationType(EQUATION_MULTI1));
    EXPECT_FALSE(dialog->GetSample()->IsLegitEquationType(EQUATION_RATIO));
    Toggle(dialog->GetNegativeBox());
    EXPECT_TRUE(dialog->GetSample()->IsNegative());
}

TEST(EquationPuzzleDialog, ATypedMessageShowsInTheSampleOnlyAfterEnter)
{
    RandomSource::Seed(2);
    auto dialog = Open();
    // Typing alone leaves the sample unchanged; on Enter the text is trimmed and lowercased, and
    // "math rocks", nine letters none repeated, gives nine equations.
    dialog->GetMessageText()->SetValue("  Math ROCKS ");
    EXPECT_EQ("grade eight is my favorite class!", dialog->GetSample()->GetMessage());
    PressEnter(dialog->GetMessageText());
    EXPECT_EQ("math rocks", dialog->GetSample()->GetMessage());
    EXPECT_EQ(9, dialog->GetSample()->GetNumEquations());
    dialog->GetMessageText()->SetValue("");
    PressEnter(dialog->GetMessageText());
    // An empty message gives a sample with no equations, so the preview places only the sample
    // itself.
    EXPECT_EQ(0, dialog->GetSample()->GetNumEquations());
    EXPECT_EQ(1u, dialog->GetPreview()->GetNumPlaced());
}

TEST(EquationPuzzleDialog, MessagesThatCannotMakeAPuzzleAreRefusedWithAMessage)
{
    // 133 letters, one more than the 12 by 11 that the next case shows is still accepted.
    const wxString tooLong = wxString('a', 12 * 11) + "b";
    const struct
    {
        wxString message;
        bool accepted;
    } cases[] = {
        {"", false},
        {"   ", false},
        {"42 ?!", false},
        {tooLong, false},
        {wxString('a', 12 * 11), true},
        {"a", true},
        {kPreset, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.message);
        RandomSource::Seed(2);
        auto dialog = Open();
        dialog->GetMessageText()->SetValue(c.message);
        // An accepted message closes with wxID_OK and no message box; a refused one must raise
        // exactly one message box, answered with OK, and leaves the return code at 0.
        if (c.accepted)
            TestSupport::ClickButton(dialog.get(), ID_PUZZLE_OK);
        else
            wxTEST_DIALOG(TestSupport::ClickButton(dialog.get(), ID_PUZZLE_OK),
                          wxExpectModal<wxMessageDialog>(wxOK).Describe("the refused message"));
        EXPECT_EQ(c.accepted ? wxID_OK : 0, dialog->GetReturnCode());
        // Whether refused or accepted, the field keeps the text exactly as typed, spaces included.
        EXPECT_EQ(c.message, dialog->GetMessage()) << "nothing the user typed is lost";
    }
}

TEST(EquationPuzzleDialog, CancelAndEscapeEndWithCancel)
{
    RandomSource::Seed(2);
    auto dialog = Open();
    TestSupport::ClickButton(dialog.get(), ID_PUZZLE_CANCEL);
    EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());
    auto second = Open();
    TestSupport::PressEscape(second.get());
    EXPECT_EQ(wxID_CANCEL, second->GetReturnCode());
}

TEST(EquationPuzzleDialog, TypingInTheDirectionsStopsAtTheLimitButKeepsThePreset)
{
    auto dialog = Open();
    wxTextCtrl* field = dialog->GetDirectionsText();
    const wxString preset = field->GetValue();
    // Adding one character to the preset is not taken, and the directions stay the preset.
    field->SetValue(preset + "!");
    EXPECT_EQ(preset, dialog->GetDirections());
    field->SetValue("Solve.");
    EXPECT_EQ("Solve.", dialog->GetDirections());
    field->SetValue(wxString('x', EquationPuzzleDialog::kDirectionsLimit));
    EXPECT_EQ(wxString('x', EquationPuzzleDialog::kDirectionsLimit), dialog->GetDirections());
    // A text one over the limit is cut to its first kDirectionsLimit characters rather than
    // refused whole.
    field->SetValue(wxString('x', EquationPuzzleDialog::kDirectionsLimit + 1));
    EXPECT_EQ(wxString('x', EquationPuzzleDialog::kDirectionsLimit), dialog->GetDirections());
}

// The preset puzzle and the equations placed under it, drawn as the preview paints them at 0.55
// of their size, all stand within the preview's 400 by 400 pixels.
TEST(EquationPuzzleDialog, ThePresetSampleFitsThePreview)
{
    // Six seeds give six different samples, so the fit is checked across several drawn layouts,
    // not just one.
    for (int seed = 1; seed <= 6; ++seed)
    {
        RandomSource::Seed(static_cast<unsigned>(seed));
        auto dialog = Open();
        QuestionPreview* preview = dialog->GetPreview();
        RecordingDC dc;
        preview->Render(dc);
        const double scale = preview->GetScale();
        // The first mark is the panel's own frame, drawn before the preview scales.
        const std::vector<RecordingDC::Mark>& marks = dc.GetMarks();
        // Needs the frame and at least one drawn mark after it; otherwise nothing would be
        // checked.
        ASSERT_GT(marks.size(), 1u);
        for (size_t i = 1; i < marks.size(); ++i)
        {
            const wxRect& box = marks[i].box;
            // Boxes are recorded in unscaled units, so each right and bottom edge is scaled to
            // pixels first: an edge at 700 becomes 385, inside 400.
            EXPECT_LE((box.x + box.width) * scale, 400.0) << seed << ": " << marks[i].text << " at " << box.x;
            EXPECT_LE((box.y + box.height) * scale, 400.0) << seed << ": " << marks[i].text << " at " << box.y;
        }
    }
}
