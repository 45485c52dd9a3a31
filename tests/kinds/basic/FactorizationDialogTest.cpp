/*
 * Tests the factorization dialog through its three topic presets, its option controls and its
 * preview. Opened builds a dialog from a preset, and the tests then drive the radio buttons, the
 * check box and the Regenerate button through DialogControls. After each change they check the
 * exercise, the number range and the four samples the dialog keeps. The drawing checks read each
 * sample's words and pictures and compare its red answer against std::gcd or a prime test written
 * here, so no test trusts the question's own arithmetic.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/textctrl.h>

#include <memory>
#include <numeric>

#include "kinds/basic/DialogControls.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/FactorizationDialog.h"
#include "model/RandomSource.h"
#include "support/DialogCheck.h"
#include "support/DrawingCheck.h"
#include "support/TestSupport.h"
#include "widgets/QuestionPreview.h"

namespace
{
using DialogControls::Find;

const FactoringIntegers& Sample(const FactorizationDialog& dialog, size_t i)
{
    // The cast assumes every sample the dialog built is a FactoringIntegers; at() makes an index
    // past the sample count fail the test instead of reading past the end.
    return static_cast<const FactoringIntegers&>(*dialog.GetSamples().at(i));
}

struct Opened
{
    // The preset is a member function pointer such as SetIsLCM, always called with true; the top
    // window is the parent so the dialog has a live owner.
    explicit Opened(void (FactorizationDialog::*preset)(bool))
        : dialog(std::make_unique<FactorizationDialog>(wxTheApp->GetTopWindow()))
    {
        // Seeding before the preset makes every run draw the same samples, which the range checks
        // below and the Regenerate comparison rely on.
        RandomSource::Seed(17);
        (dialog.get()->*preset)(true);
        dialog->SetDirections("Find the least common multiple.");
        // Samples exist only after GenerateSample, and it must come after the preset, which
        // chooses the exercise and range the samples are drawn from.
        dialog->GenerateSample();
    }
    std::unique_ptr<FactorizationDialog> dialog;
};

TEST(FactorizationDialogTest, OpensForTheLcmTopic)
{
    Opened opened(&FactorizationDialog::SetIsLCM);
    FactorizationDialog& d = *opened.dialog;
    EXPECT_EQ("Prime Factorization, GCF, and LCM", d.GetTitle());
    EXPECT_TRUE(d.IsLCM());
    EXPECT_FALSE(d.IsGCF());
    EXPECT_FALSE(d.IsFactorTree());
    EXPECT_FALSE(d.GetIsThreeNum());
    EXPECT_TRUE(Find<wxRadioButton>(&d, "Two")->GetValue());
    EXPECT_EQ(EXERCISE_LCM, d.GetExercise());
    // The LCM preset starts with the two-digit size, 10 to 99.
    EXPECT_EQ(10, d.GetMinNum());
    EXPECT_EQ(99, d.GetMaxNum());
    ASSERT_EQ(4u, d.GetSamples().size());
    for (size_t i = 0; i < 4; ++i)
    {
        const FactoringIntegers& q = Sample(d, i);
        EXPECT_EQ(EXERCISE_LCM, q.GetExercise());
        EXPECT_TRUE(q.GetShowAnswer());
        EXPECT_EQ(0, q.GetThirdNum());
        for (int n : {q.GetFirstNum(), q.GetSecondNum()})
        {
            // Generated numbers lie strictly above the minimum, so with a minimum of 10 the
            // smallest allowed is 11.
            EXPECT_GE(n, 11);
            EXPECT_LE(n, 99);
        }
    }
    // All four samples must fit in the preview, not just exist.
    EXPECT_EQ(4u, d.GetPreview()->GetNumPlaced());

    // The presets of the other topics.
    Opened tree(&FactorizationDialog::SetIsFactorTree);
    EXPECT_EQ(EXERCISE_PRIME_FACTORING, tree.dialog->GetExercise());
    Opened gcf(&FactorizationDialog::SetIsGCF);
    EXPECT_EQ(EXERCISE_GCF, gcf.dialog->GetExercise());
    EXPECT_FALSE(gcf.dialog->IsFactorTree());
}

TEST(FactorizationDialogTest, EveryOptionRebuildsTheSamples)
{
    Opened opened(&FactorizationDialog::SetIsGCF);
    FactorizationDialog& d = *opened.dialog;
    auto firstNumbers = [&d]() {
        std::vector<int> numbers;
        for (size_t i = 0; i < d.GetSamples().size(); ++i)
            numbers.push_back(Sample(d, i).GetFirstNum());
        return numbers;
    };

    std::vector<int> before = firstNumbers();
    // Choosing the three-digit size moves the range to 199 to 999 and rebuilds the samples at
    // once; numbers above 199 are at least 200.
    DialogControls::Select(Find<wxRadioButton>(&d, "Three"));
    EXPECT_EQ(199, d.GetMinNum());
    EXPECT_EQ(999, d.GetMaxNum());
    ASSERT_EQ(4u, d.GetSamples().size());
    for (size_t i = 0; i < 4; ++i)
        EXPECT_GE(Sample(d, i).GetFirstNum(), 200);

    // Ticking the box rebuilds the samples with a third number, which is positive when present and
    // 0 when absent.
    DialogControls::Set(Find<wxCheckBox>(&d, "Use 3 numbers in GCF and LCM questions."), true);
    EXPECT_TRUE(d.GetIsThreeNum());
    for (size_t i = 0; i < 4; ++i)
        EXPECT_GT(Sample(d, i).GetThirdNum(), 0);

    before = firstNumbers();
    // Regenerate draws again without reseeding, so the four first numbers differ from the ones
    // before.
    DialogControls::Press(Find<wxButton>(&d, "Regenerate"));
    ASSERT_EQ(4u, d.GetSamples().size());
    EXPECT_NE(before, firstNumbers());

    // Switching the exercise rebuilds the samples, and they take the new exercise.
    DialogControls::Select(Find<wxRadioButton>(&d, "Finding the LCM"));
    EXPECT_EQ(EXERCISE_LCM, d.GetExercise());
    EXPECT_EQ(EXERCISE_LCM, Sample(d, 0).GetExercise());
    EXPECT_EQ(4u, d.GetPreview()->GetNumPlaced());
}

// The samples leave out three-digit numbers with four factors 2 (their trees are too tall for
// the preview); the questions themselves do not.
TEST(FactorizationDialogTest, TallTreesStayOutOfTheSamples)
{
    Opened opened(&FactorizationDialog::SetIsFactorTree);
    FactorizationDialog& d = *opened.dialog;
    DialogControls::Select(Find<wxRadioButton>(&d, "Three"));
    // Ticking the box while factoring: the samples still show no third number.
    DialogControls::Set(Find<wxCheckBox>(&d, "Use 3 numbers in GCF and LCM questions."), true);
    // A hundred rounds of four samples each: no first number may be a multiple of 16, that is,
    // have four factors 2.
    for (int round = 0; round < 100; ++round)
    {
        DialogControls::Press(Find<wxButton>(&d, "Regenerate"));
        ASSERT_EQ(4u, d.GetSamples().size());
        for (size_t i = 0; i < 4; ++i)
            ASSERT_NE(0, Sample(d, i).GetFirstNum() % 16) << Sample(d, i).GetFirstNum();
    }
    bool divisible = false;
    // Questions built straight from the dialog's options, seed after seed, do reach a multiple of
    // 16, so the limit lives only in how samples are drawn. Three(false) keeps these questions to
    // one number.
    for (int seed = 1; seed < 2000 && !divisible; ++seed)
    {
        RandomSource::Seed(seed);
        divisible = FactoringIntegers(d.GetOptions().Three(false)).GetFirstNum() % 16 == 0;
    }
    EXPECT_TRUE(divisible);
}

// Trial division up to the square root; 0, 1 and negatives are not prime.
bool IsPrime(long long n)
{
    if (n < 2)
        return false;
    for (long long d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

// What the teacher sees for the factoring and the GCF topics: the dialog by its title with its
// options, none covering another, and samples whose factor trees (their prime leaves multiply to
// the number) or greatest common factors stand in red in the preview.
TEST(FactorizationDialogTest, ShowsItsOptionsAndSamplesWithTheirAnswers)
{
    for (auto preset : {&FactorizationDialog::SetIsFactorTree, &FactorizationDialog::SetIsGCF})
    {
        const bool tree = preset == &FactorizationDialog::SetIsFactorTree;
        SCOPED_TRACE(tree ? "factor tree" : "GCF");
        Opened opened(preset);
        FactorizationDialog& d = *opened.dialog;
        EXPECT_EQ("Prime Factorization, GCF, and LCM", d.GetTitle());
        for (const char* label : {"Select Exercise", "Prime Factoring", "Finding the GCF", "Finding the LCM",
                                  "Use 3 numbers in GCF and LCM questions.", "Two", "Three", "Regenerate", "OK",
                                  "Cancel"})
            EXPECT_TRUE(DialogCheck::HasLabel(d, label)) << label;
        EXPECT_EQ("", DialogCheck::LayoutFaults(d));
        EXPECT_EQ("", DrawingCheck::PreviewFaults(*d.GetPreview(), 4));

        for (size_t i = 0; i < d.GetSamples().size(); ++i)
        {
            FactoringIntegers& q = static_cast<FactoringIntegers&>(*d.GetSamples()[i]);
            const DrawingCheck::Words words = DrawingCheck::WordsOf(q, true);
            // The question's words start with its number label, such as "7)", so a tree shows two
            // words and a GCF shows three; the loop below starts at index 1 to skip the label.
            const wxArrayString given = wxSplit(words.question, ' ', 0);
            const wxArrayString answer = wxSplit(words.answer, ' ', 0);
            ASSERT_EQ(tree ? 2u : 3u, given.size()) << words.question;
            long long numbers[2] = {};
            for (size_t n = 1; n < given.size(); ++n)
                ASSERT_TRUE(given[n].ToLongLong(&numbers[n - 1])) << words.question;
            if (!tree)
            {
                EXPECT_EQ(std::to_string(std::gcd(numbers[0], numbers[1])), words.answer) << words.question;
                continue;
            }
            if (IsPrime(numbers[0]))
            {
                EXPECT_EQ("PRIME", words.answer);
                continue;
            }
            ASSERT_FALSE(answer.empty());
            // A factor tree's first answer word is the number at its root.
            EXPECT_EQ(given[1], answer[0]);
            // Only the prime words are multiplied: for 60 the answer "60 30 15 5 3 2 2" gives 5 ×
            // 3 × 2 × 2 = 60, and the inner nodes 30 and 15 are skipped.
            long long leaves = 1;
            for (const wxString& word : answer)
            {
                long long n = 0;
                ASSERT_TRUE(word.ToLongLong(&n)) << words.answer;
                if (IsPrime(n))
                    leaves *= n;
            }
            EXPECT_EQ(numbers[0], leaves) << words.answer;
        }
    }
}
}

// The directions of the topic are shown from their start, whole: a field narrower than its text
// showed "ate a factor tree for each number", its start scrolled out of sight when the field took
// the focus.
TEST(FactorizationDialogTest, TheDirectionsAreShownWholeFromTheirStart)
{
    for (const char* directions : {"Create a factor tree for each number. If the number is prime, write PRIME.",
                                   "Find the greatest common factor for each set of numbers.", "Add."})
    {
        SCOPED_TRACE(directions);
        // Created with new and ended with Destroy, as wxWidgets expects for top-level windows.
        auto* dialog = new FactorizationDialog(wxTheApp->GetTopWindow());
        dialog->SetIsFactorTree(true);
        dialog->SetDirections(directions);
        dialog->GenerateSample();
        dialog->Show();
        wxTextCtrl* field = dialog->GetDirectionsField();
        // Taking the focus is what scrolled the text away, so focus is given and several yields
        // let those events run before the field is measured.
        field->SetFocus();
        for (int i = 0; i < 5; ++i)
            wxYield();
        EXPECT_EQ(directions, field->GetValue());
        // The text and the entry's own inner margins fit the room the field has.
        EXPECT_LE(field->GetTextExtent(directions).x + 12, field->GetClientSize().x);
        EXPECT_LE(dialog->GetSize().x, 1280) << "the dialog still fits a small screen";
        dialog->Destroy();
        // Destroy only queues the deletion; the yield lets it happen before the next dialog opens.
        wxYield();
    }
}
