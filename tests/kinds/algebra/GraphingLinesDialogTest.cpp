/*
 * Tests the options dialog for graphing-lines questions against the sample question it shows. Each
 * test opens the dialog with the random source seeded, so draws repeat from run to run. The tests
 * then check the default options, that every option control or Regenerate press rebuilds the
 * sample with matching settings, and that each format draws correctly. Option controls are driven
 * through DialogControls and OptionEvents by their labels. The sample is read back through Sample.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include <memory>

#include "kinds/algebra/GraphingLines.h"
#include "kinds/algebra/GraphingLinesDialog.h"
#include "kinds/algebra/LinearEquationForm.h"
#include "kinds/basic/DialogControls.h"
#include "kinds/basic/OptionEvents.h"
#include "model/RandomSource.h"
#include "support/DialogCheck.h"
#include "support/DrawingCheck.h"
#include "support/TestSupport.h"
#include "widgets/QuestionDialog.h"
#include "widgets/QuestionPreview.h"

namespace
{
using DialogControls::Find;

// Opened as the topic list opens it.
std::unique_ptr<GraphingLinesDialog> Open()
{
    // A fixed seed makes the first sample and the draw counts taken later the same on every run.
    RandomSource::Seed(17);
    auto dialog = std::make_unique<GraphingLinesDialog>(wxTheApp->GetTopWindow());
    dialog->SetDirections("Graph each equation.");
    dialog->GenerateSample();
    return dialog;
}

// Fails the test unless the dialog holds exactly one sample. The dynamic_cast on a reference
// throws std::bad_cast if that sample is not a GraphingLines.
const GraphingLines& Sample(const GraphingLinesDialog& dialog)
{
    EXPECT_EQ(1u, dialog.GetSamples().size());
    return dynamic_cast<const GraphingLines&>(*dialog.GetSamples().at(0));
}
}

// The defaults are the given form, whole numbers and the small range 1..8, and the sample shows
// its answer.
TEST(GraphingLinesDialogTest, OpensWithGivenFormWholeNumbersAndSmallSize)
{
    auto d = Open();
    EXPECT_EQ("Graphing Linear Equations", d->GetTitle());
    EXPECT_EQ("Graph each equation.", d->GetDirections());
    EXPECT_EQ(FORM_GIVEN, d->GetFormA());
    EXPECT_FALSE(d->IsFractions());
    EXPECT_EQ(1, d->GetMinNum());
    EXPECT_EQ(8, d->GetMaxNum());
    const GraphingLines& sample = Sample(*d);
    EXPECT_TRUE(sample.GetShowAnswer());
    EXPECT_EQ(FORM_GIVEN, sample.GetForm());
    EXPECT_EQ(8, sample.GetMaxNum());
}

TEST(GraphingLinesDialogTest, EveryOptionReplacesTheSampleAtOnce)
{
    auto d = Open();
    struct Step
    {
        const char* label;
        int form;
        int min, max;
        bool fractions;
    };
    // The steps build on each other: each row lists every option after its control is pressed on
    // top of the rows before it. For example, "Medium" keeps Standard Form from the row above and
    // moves the range to 5..10.
    const Step steps[] = {
        {"Standard Form", FORM_STANDARD, 1, 8, false},
        {"Medium", FORM_STANDARD, 5, 10, false},
        {"Fractions Allowed", FORM_STANDARD, 5, 10, true},
        {"Slope-Intercept Form", FORM_SLOPE_INTERCEPT, 5, 10, true},
        {"Large", FORM_SLOPE_INTERCEPT, 10, 20, true},
        {"Given the slope and y-intercept", FORM_GIVEN, 10, 20, true},
        {"Small", FORM_GIVEN, 1, 8, true},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.label);
        // Each step changes one option the sample carries, so the sample before it (kept as
        // values: its memory may hold the new one) differs from the one after it in that option.
        const GraphingLines& old = Sample(*d);
        // The old sample's options are copied into values before the control changes, because the
        // reference may point at freed memory once the sample is rebuilt.
        const Step before{step.label, old.GetForm(), old.GetMinNum(), old.GetMaxNum(), old.IsFractions()};
        const long drawsBefore = RandomSource::DrawCount();
        // A label that names a check box toggles it; any other label is taken to name a radio
        // button.
        if (auto* box = Find<wxCheckBox>(d.get(), step.label))
            DialogControls::Set(box, !box->GetValue());
        else
            DialogControls::Select(Find<wxRadioButton>(d.get(), step.label));
        EXPECT_EQ(step.form, d->GetFormA());
        EXPECT_EQ(step.min, d->GetMinNum());
        EXPECT_EQ(step.max, d->GetMaxNum());
        EXPECT_EQ(step.fractions, d->IsFractions());
        const GraphingLines& sample = Sample(*d);
        // A higher draw count shows that the sample was generated afresh rather than kept and
        // relabelled.
        EXPECT_GT(RandomSource::DrawCount(), drawsBefore) << "the sample was not rebuilt";
        EXPECT_TRUE(before.form != sample.GetForm() || before.min != sample.GetMinNum() ||
                    before.max != sample.GetMaxNum() || before.fractions != sample.IsFractions());
        EXPECT_EQ(step.form, sample.GetForm());
        EXPECT_EQ(step.min, sample.GetMinNum());
        EXPECT_EQ(step.max, sample.GetMaxNum());
        EXPECT_EQ(step.fractions, sample.IsFractions());
        EXPECT_TRUE(sample.GetShowAnswer());
    }
}

TEST(GraphingLinesDialogTest, RegenerateDrawsANewLineWithTheSameOptions)
{
    auto d = Open();
    DialogControls::Select(Find<wxRadioButton>(d.get(), "Slope-Intercept Form"));
    bool changed = false;
    // One press can draw the same slope and intercept by chance, so up to ten presses are tried,
    // stopping at the first change.
    for (int i = 0; i < 10 && !changed; ++i)
    {
        const GraphingLines& before = Sample(*d);
        const int slope = before.GetSlopeNum(), intercept = before.GetInterceptNum();
        OptionEvents::Press(d.get(), QuestionDialog::kRegenerateId);
        const GraphingLines& after = Sample(*d);
        EXPECT_EQ(FORM_SLOPE_INTERCEPT, after.GetForm());
        changed = after.GetSlopeNum() != slope || after.GetInterceptNum() != intercept;
    }
    EXPECT_TRUE(changed);
}

// What the teacher sees in each format with fractions allowed: the dialog by its title with its
// options, none covering another, and a sample stating the line in the format with its graph drawn
// in red inside the grid, and no red without the key.
TEST(GraphingLinesDialogTest, PictureOfTheDialog)
{
    auto d = Open();
    DialogControls::Set(Find<wxCheckBox>(d.get(), "Fractions Allowed"), true);
    EXPECT_EQ("Graphing Linear Equations", d->GetTitle());
    for (const char* label : {"Linear Equation Format", "Options", "Fractions Allowed", "Small", "Medium", "Large",
                              "Regenerate", "OK", "Cancel"})
        EXPECT_TRUE(DialogCheck::HasLabel(*d, label)) << label;
    // An empty string means the layout check found nothing overlapping.
    EXPECT_EQ("", DialogCheck::LayoutFaults(*d));
    // How the statement of the line reads; the slope-intercept form is written either way round.
    const struct
    {
        const char* form;
        const char* start;
        const char* otherStart;
        const char* otherEnd;
    } forms[] = {{"Given the slope and y-intercept", "1) slope =", "1) slope =", ""},
                 {"Standard Form", "1) ", "1) ", ""},
                 {"Slope-Intercept Form", "1) y =", "1) ", "x = y"}};
    for (const auto& form : forms)
    {
        SCOPED_TRACE(form.form);
        EXPECT_TRUE(DialogCheck::HasLabel(*d, form.form));
        DialogControls::Select(Find<wxRadioButton>(d.get(), form.form));
        EXPECT_EQ("", DrawingCheck::PreviewFaults(*d->GetPreview(), 1));
        GraphingLines& sample = dynamic_cast<GraphingLines&>(*d->GetSamples().at(0));
        const DrawingCheck::Words words = DrawingCheck::WordsOf(sample, true);
        const std::string& q = words.question;
        const std::string end = form.otherEnd;
        // rfind(prefix, 0) == 0 is a starts-with test. The size check keeps the suffix offset from
        // going below zero.
        EXPECT_TRUE(q.rfind(form.start, 0) == 0 ||
                    (q.rfind(form.otherStart, 0) == 0 && q.size() >= end.size() &&
                     q.compare(q.size() - end.size(), end.size(), end) == 0))
            << q;
        // The sheet is drawn without the answer and must carry no red. The answer's red box must
        // lie inside the sheet's inked area, where the grid is.
        const wxImage sheet = DrawingCheck::Picture(sample, false);
        const wxRect red = DrawingCheck::RedBox(DrawingCheck::Picture(sample, true));
        ASSERT_FALSE(red.IsEmpty());
        EXPECT_EQ(0, DrawingCheck::CountRed(sheet));
        EXPECT_TRUE(DrawingCheck::InkBox(sheet).Contains(red));
    }
}
