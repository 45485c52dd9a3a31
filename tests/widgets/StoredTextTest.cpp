// A stored text put into a field comes back as stored until the user changes the field, whatever
// the field cannot hold: GTK takes no NUL, and a field's typing limit would cut a longer text.
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "widgets/StoredText.h"

namespace
{
const wxString kNul(wxUniChar(0));

struct Destroyer
{
    void operator()(wxWindow* window) const { window->Destroy(); }
};
using FieldPtr = std::unique_ptr<wxTextCtrl, Destroyer>;

FieldPtr Field(long style = 0)
{
    return FieldPtr(new wxTextCtrl(wxTheApp->GetTopWindow(), wxID_ANY, "", wxDefaultPosition, wxDefaultSize, style));
}

// Answers the question about an edit that leaves something out, noting what it said.
struct KeepOrNot : wxExpectModalBase<wxMessageDialog, KeepOrNot>
{
    KeepOrNot(int answer, wxString* message) : answer(answer), message(message) {}
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        *message = dialog->GetMessage();
        return answer;
    }
    int answer;
    wxString* message;
};
}

TEST(StoredText, AFieldGivesTheStoredTextBackUntilItIsChanged)
{
    for (long style : {0L, long(wxTE_MULTILINE | wxTE_RICH2)})
    {
        SCOPED_TRACE(style);
        FieldPtr field = Field(style);
        const wxString stored = "de" + kNul + "sc\r\n\t";
        StoredText::Put(*field, stored);
        EXPECT_EQ("desc\r\n\t", field->GetValue());
        EXPECT_EQ(stored, StoredText::Get(*field));
        EXPECT_FALSE(StoredText::IsChanged(*field));
        EXPECT_FALSE(StoredText::LosesUnshown(*field));
        EXPECT_FALSE(field->IsModified()) << "no text event, no user change";

        field->ChangeValue("desc!");
        EXPECT_TRUE(StoredText::IsChanged(*field));
        EXPECT_EQ("desc!", StoredText::Get(*field));
        EXPECT_TRUE(StoredText::LosesUnshown(*field));

        // Changed back to what it showed, it is the stored text again.
        field->ChangeValue("desc\r\n\t");
        EXPECT_EQ(stored, StoredText::Get(*field));
    }
}

TEST(StoredText, AFieldNeverPutCountsAsChangedOnceItHoldsText)
{
    FieldPtr field = Field();
    EXPECT_FALSE(StoredText::IsChanged(*field));
    field->ChangeValue("typed");
    EXPECT_TRUE(StoredText::IsChanged(*field));
    EXPECT_EQ("typed", StoredText::Get(*field));
    EXPECT_FALSE(StoredText::LosesUnshown(*field));
}

// The limit holds for typing; a longer stored text shows whole and cannot be made longer.
TEST(StoredText, ALongerTextThanTheTypingLimitShowsWhole)
{
    FieldPtr field = Field();
    field->SetMaxLength(3);
    StoredText::Put(*field, "abcdefgh", 3);
    EXPECT_EQ("abcdefgh", field->GetValue());
    EXPECT_EQ(8, StoredText::ShownLength(*field));
    field->SetInsertionPointEnd();
    field->WriteText("x");
    EXPECT_EQ("abcdefgh", field->GetValue());

    FieldPtr shortOne = Field();
    StoredText::Put(*shortOne, "ab", 3);
    shortOne->SetInsertionPointEnd();
    shortOne->WriteText("x");
    shortOne->WriteText("y");
    EXPECT_EQ("abx", shortOne->GetValue());
}

TEST(StoredText, KeepingAnEditThatLeavesSomethingOutIsAsked)
{
    EXPECT_TRUE(StoredText::KeepEditWithout(nullptr, wxArrayString())) << "nothing to ask about";
    wxArrayString fields;
    fields.push_back("question");
    fields.push_back("answer");
    fields.push_back("description");
    wxString message;
    bool kept = false;
    wxTEST_DIALOG(kept = StoredText::KeepEditWithout(nullptr, fields), KeepOrNot(wxID_YES, &message));
    EXPECT_TRUE(kept);
    EXPECT_TRUE(message.StartsWith("The question, the answer and the description hold characters")) << message;
    wxTEST_DIALOG(kept = StoredText::KeepEditWithout(nullptr, fields), KeepOrNot(wxID_NO, &message));
    EXPECT_FALSE(kept);
}
