// The typed-question dialogs take as many characters as their boxes hold, but a question that
// would not fit on one page is refused on OK, with a message saying what to shorten; the dialog
// stays open with everything typed. A question that fits is taken as before.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "model/Label.h"
#include "quiz/CustomQuestionDialog.h"
#include "quiz/MatchingDialog.h"
#include "quiz/MultipleChoiceDialog.h"
#include "quiz/TextQuestionDialogParts.h"
#include "quiz/TrueFalseDialog.h"
#include "quiz/TypedQuestionText.h"
#include "support/TestSupport.h"
#include "widgets/TextBox.h"
#include "widgets/TextInputBox.h"

namespace
{
// Words of capitals, the widest a teacher types: the fewest characters that fill a page.
wxString Sentence(int length)
{
    wxString text;
    while (static_cast<int>(text.length()) < length)
        text += "THE WATER CYCLE MOVES WATER BETWEEN THE SEA, THE AIR AND THE LAND. ";
    return text.Left(static_cast<size_t>(length)).Trim();
}

struct SeenMessage : wxExpectModalBase<wxMessageDialog, SeenMessage>
{
    explicit SeenMessage(wxString* message) : message(message) {}
    int OnInvoked(wxMessageDialog* box) const override
    {
        *message = box->GetMessage();
        return wxID_OK;
    }
    wxString* message;
};

struct DialogCase
{
    const char* name;
    // Over what a page holds of this kind (a few thousand characters of capitals, a thousand of
    // each choice), well within what the boxes take.
    int tooLong;
    // A fresh dialog holding a question of the given length in every box it has.
    std::function<wxDialog*(int length)> make;
    std::function<wxString(wxDialog*)> typed;
    int okId;
    const char* shorten;
};

const DialogCase kDialogs[] = {
    {"open-ended", 2500,
     [](int length) {
         auto* dialog = new CustomQuestionDialog(wxTheApp->GetTopWindow());
         dialog->SetMainText(Sentence(length));
         dialog->SetAnswer(Sentence(length));
         return static_cast<wxDialog*>(dialog);
     },
     [](wxDialog* dialog) { return static_cast<CustomQuestionDialog*>(dialog)->GetMainText(); }, TEXT_QUESTION_OK,
     "Shorten the question or its answer."},
    {"true/false", 4000,
     [](int length) {
         auto* dialog = new TrueFalseDialog(wxTheApp->GetTopWindow());
         dialog->SetMainText(Sentence(length));
         return static_cast<wxDialog*>(dialog);
     },
     [](wxDialog* dialog) { return static_cast<TrueFalseDialog*>(dialog)->GetMainText(); }, TEXT_QUESTION_OK,
     "Shorten the question."},
    {"multiple choice", 1000,
     [](int length) {
         auto* dialog = new MultipleChoiceDialog(wxTheApp->GetTopWindow());
         dialog->SetMainText(Sentence(length));
         std::vector<wxString> choices(5, Sentence(length));
         dialog->SetChoices(choices);
         return static_cast<wxDialog*>(dialog);
     },
     [](wxDialog* dialog) { return (*static_cast<MultipleChoiceDialog*>(dialog)->GetChoices())[4]; },
     MultipleChoiceDialog::ID_OK, "Shorten the question or its choices."},
    // Instructions take 250 characters at most: the pairs make it tall, one pair for every 100
    // characters, each clue and answer a tenth of the length, as long as an entry may be.
    {"matching", 2000,
     [](int length) {
         auto* dialog = new MatchingDialog(wxTheApp->GetTopWindow());
         dialog->SetMainText(Sentence(std::min(length, MatchingDialog::kMaxInstructionsLength)));
         std::map<wxString, wxString> pairs;
         const int entry = std::min(length / 10, MatchingDialog::kMaxEntryLength);
         for (int k = 0; k < length / 100; ++k)
             pairs[wxString::Format("%02d ", k) + Sentence(entry)] = Sentence(entry);
         dialog->SetList(pairs);
         return static_cast<wxDialog*>(dialog);
     },
     [](wxDialog* dialog) { return static_cast<MatchingDialog*>(dialog)->GetMainText(); }, MatchingDialog::ID_OK,
     "Shorten the instructions or the pairs, or remove a pair."},
    {"instructions", 4000,
     [](int length) {
         auto* dialog = new TextInputBox(wxTheApp->GetTopWindow(), "Enter Instructions", "Enter instructions text here.");
         dialog->SetCheck(&Label::RefusalOf);
         dialog->SetText(Sentence(length));
         return static_cast<wxDialog*>(dialog);
     },
     [](wxDialog* dialog) { return static_cast<TextInputBox*>(dialog)->GetText(); }, TextInputBox::kOkId,
     "Shorten them, or split them over several instructions."},
};
}

TEST(TooLongForAPageTest, AQuestionTallerThanAPageIsRefusedAndKeptInItsDialog)
{
    TestSupport::TempWorkingDir folder;
    for (const DialogCase& c : kDialogs)
    {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.tooLong, TypedQuestionText::kMaxTextLength);
        wxDialog* full = c.make(c.tooLong);
        const wxString before = c.typed(full);
        wxString message;
        full->SetReturnCode(0);
        wxTEST_DIALOG(TestSupport::ClickButton(full, c.okId), SeenMessage(&message).Describe("the refusal"));
        EXPECT_NE(wxID_OK, full->GetReturnCode());
        EXPECT_TRUE(message.Contains("one page")) << message;
        EXPECT_TRUE(message.EndsWith(c.shorten)) << message;
        EXPECT_EQ(before, c.typed(full)) << "nothing typed is lost";
        full->Destroy();

        // A few sentences fit, and OK takes them without a word.
        wxDialog* shortOne = c.make(300);
        shortOne->SetReturnCode(0);
        TestSupport::ClickButton(shortOne, c.okId);
        EXPECT_EQ(wxID_OK, shortOne->GetReturnCode());
        shortOne->Destroy();
    }
}
