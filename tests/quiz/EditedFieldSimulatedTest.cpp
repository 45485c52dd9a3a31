// Typing into one field of a real edit dialog: the field keeps what the teacher sees of its text,
// she is asked before what it could not show is left out, and the fields she did not touch keep
// their stored texts byte for byte. The dialog is shown for real and typed into with simulated
// keys; the question about what is left out is answered here.
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "model/RecordWriter.h"
#include "quiz/CustomQuestion.h"
#include "quiz/CustomQuestionDialog.h"
#include "quiz/TextQuestionDialogParts.h"
#include "support/ModalDeadline.h"
#include "support/TestSupport.h"
#include "widgets/TextBox.h"

namespace
{
const wxString kNul(wxUniChar(0));

bool RunUntil(const std::function<bool()>& done)
{
    wxStopWatch watch;
    while (!done())
    {
        if (watch.Time() > 10000)
            return false;
        wxYield();
        wxMilliSleep(20);
    }
    return true;
}

// Lets the edit dialog show and types into its question box, then presses its OK; answers the
// question about what the edit leaves out with "Keep Edit".
class TypeIntoQuestion : public wxModalDialogHook
{
public:
    TypeIntoQuestion() { Register(); }
    ~TypeIntoQuestion() override { Unregister(); }

    wxString asked;
    bool typed = false;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* message = dynamic_cast<wxMessageDialog*>(dialog))
        {
            asked = message->GetMessage();
            return wxID_YES;
        }
        if (auto* edit = dynamic_cast<CustomQuestionDialog*>(dialog))
            edit->CallAfter([this, edit]() { Type(edit); });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    void Type(CustomQuestionDialog* edit)
    {
        wxTextCtrl* text = edit->GetQuestionBox()->GetTextCtrl();
        text->SetFocus();
        if (!RunUntil([text]() { return wxWindow::FindFocus() == text; }))
            return;
        text->SetInsertionPointEnd();
        wxUIActionSimulator keys;
        keys.Text(" now");
        typed = RunUntil([text]() { return text->GetValue().EndsWith(" now"); });
        wxWindow* ok = edit->FindWindow(TEXT_QUESTION_OK);
        keys.MouseMove(ok->GetScreenRect().GetPosition() + wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2));
        wxYield();
        keys.MouseClick();
        wxYield();
    }
};

std::string Bytes(const wxString& text)
{
    RecordWriter record;
    record.WriteText(text);
    return std::string(record.GetBytes().begin(), record.GetBytes().end());
}
}

TEST(EditedFieldSimulatedTest, TypingIntoTheQuestionKeepsWhatShowsAndLeavesTheOtherFieldsAsStored)
{
    TestSupport::TempWorkingDir folder;
    CustomQuestion original(TextQuestionFields().Text("Before" + kNul + "After").Description("de" + kNul + "sc"),
                            "an" + kNul + "swer");
    TestSupport::LetRealDialogsShow real({"CustomQuestionDialog"});
    TypeIntoQuestion hook;
    ModalDeadline deadline(30000);
    Question* result = original.ShowEditDialog(wxTheApp->GetTopWindow());
    ASSERT_TRUE(hook.typed) << "the keys never reached the question box";
    ASSERT_NE(&original, result) << "OK did not end the edit";
    std::unique_ptr<Question> owned(result);
    auto* edited = dynamic_cast<CustomQuestion*>(result);
    ASSERT_NE(nullptr, edited);

    // What she saw and typed, without the NUL she could not see; she was asked first.
    EXPECT_EQ("BeforeAfter now", edited->GetQuestion());
    EXPECT_TRUE(hook.asked.StartsWith("The question holds characters")) << hook.asked;
    // What she left alone, byte for byte.
    EXPECT_EQ(Bytes("de" + kNul + "sc"), Bytes(edited->GetDescription()));
    EXPECT_EQ(Bytes("an" + kNul + "swer"), Bytes(edited->GetAnswer()));
}
