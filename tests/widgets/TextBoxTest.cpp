#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>

#include "model/TextFormatCode.h"
#include "widgets/TextBox.h"

namespace
{
const wxString B = TextFormatCode::On('b');
const wxString EndB = TextFormatCode::Off('b');

class TextBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box = new TextBox(wxTheApp->GetTopWindow(), -1, wxDefaultPosition, wxSize(400, 100));
    }
    void TearDown() override { delete box; }

    // Text arrives at the insertion point the way typing and pasting bring it: through the
    // control's text-changed event.
    void Type(const wxString& text) { box->GetTextCtrl()->WriteText(text); }
    void ClickBold()
    {
        wxBitmapButton* button = box->GetBoldButton();
        wxCommandEvent click(wxEVT_BUTTON, TextBox::kBoldId);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
    wxColour ButtonColour() const { return box->GetBoldButton()->GetBackgroundColour(); }

    TextBox* box = nullptr;
};
}

TEST_F(TextBoxTest, TypingWithTheBoldToggleGivesCodedText)
{
    for (const char* c : {"w", "o", "r", "d", " "})
        Type(c);
    ClickBold();
    EXPECT_TRUE(box->IsBoldOn());
    Type("x");
    EXPECT_EQ("word " + B + "x", box->GetText());   // no closing code at the end
}

TEST_F(TextBoxTest, BoldRunBetweenNormalText)
{
    ClickBold();
    Type("a");
    Type("b");
    ClickBold();
    EXPECT_FALSE(box->IsBoldOn());
    Type("c");
    Type("d");
    EXPECT_EQ(B + "ab" + EndB + "cd", box->GetText());
}

TEST_F(TextBoxTest, LinesAreJoinedAndTrailingBlanksDropped)
{
    Type("  line one\n");
    Type("a ");
    ClickBold();
    Type("word");
    ClickBold();
    Type(" b  \n\n");
    // The break after "one" becomes a blank; the one before "a" already has its blank.
    EXPECT_EQ("  line one a " + B + "word" + EndB + " b", box->GetText());
    EXPECT_EQ("  line one\na word b  \n\n", box->GetTextUnformatted());
}

TEST_F(TextBoxTest, ABlankJoiningTwoLinesIsBoldOnlyInsideABoldRun)
{
    struct Case
    {
        std::vector<std::pair<const char*, bool>> runs; // text, typed with bold on
        wxString coded;
    };
    const Case cases[] = {
        {{{"one\ntwo", true}}, B + "one two"},
        {{{"plain ", false}, {"bold", true}, {"\nnext", false}}, "plain " + B + "bold" + EndB + " next"},
        {{{"plain\n", false}, {"bold", true}}, "plain " + B + "bold"},
        {{{"bold\n", true}, {"plain", false}}, B + "bold" + EndB + " plain"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.coded.ToStdString());
        box->GetTextCtrl()->SetValue(wxString());
        for (const auto& [text, bold] : c.runs)
        {
            if (bold != box->IsBoldOn())
                ClickBold();
            Type(text);
        }
        if (box->IsBoldOn())
            ClickBold();
        EXPECT_EQ(c.coded, box->GetText());
    }
}

TEST_F(TextBoxTest, EmptyBoxGivesEmptyText)
{
    EXPECT_EQ("", box->GetText());
    Type(" \n ");
    EXPECT_EQ("", box->GetText());
}

TEST_F(TextBoxTest, PasteWhileBoldIsOnComesOutBold)
{
    Type("Say ");
    ClickBold();
    {
        wxClipboardLocker locker;
        ASSERT_FALSE(!locker);
        wxTheClipboard->SetData(new wxTextDataObject("hello there"));
    }
    box->GetTextCtrl()->Paste();
    wxYield();
    ASSERT_EQ("Say hello there", box->GetTextUnformatted());
    EXPECT_EQ("Say " + B + "hello there", box->GetText());
}

TEST_F(TextBoxTest, PastedRunTakesTheToggledWeight)
{
    // A run inserted at once (as a paste does) is styled whole, not just its last character.
    Type("plain ");
    ClickBold();
    Type("bold run");
    ClickBold();
    Type(" more plain");
    EXPECT_EQ("plain " + B + "bold run" + EndB + " more plain", box->GetText());
}

TEST_F(TextBoxTest, MarksTypedByTheUserAreDropped)
{
    Type("a\x01" "b");
    Type(wxString("\x02") + "bc");
    EXPECT_EQ("abbc", box->GetText());
}

TEST_F(TextBoxTest, SelectedWordTurnsBoldAndToggleStaysOn)
{
    Type("one two three");
    box->GetTextCtrl()->SetSelection(4, 7);
    ClickBold();
    EXPECT_TRUE(box->IsBoldOn());
    EXPECT_EQ(wxColour(180, 170, 155), ButtonColour());
    EXPECT_EQ("one " + B + "two" + EndB + " three", box->GetText());
    box->GetTextCtrl()->SetInsertionPointEnd();
    Type("!");
    EXPECT_EQ("one " + B + "two" + EndB + " three" + B + "!", box->GetText());
}

TEST_F(TextBoxTest, LoadsCodedTextAndGivesItBack)
{
    box->SetText(B + "True or False?" + EndB + "  ");
    EXPECT_EQ("True or False?  ", box->GetTextUnformatted());
    EXPECT_FALSE(box->IsBoldOn());
    EXPECT_EQ(wxColour(220, 215, 200), ButtonColour());
    EXPECT_EQ(B + "True or False?", box->GetText());
}

TEST_F(TextBoxTest, LoadingEndingInBoldLeavesTheToggleOn)
{
    box->SetText("a " + B + "b");
    EXPECT_TRUE(box->IsBoldOn());
    EXPECT_EQ(wxColour(180, 170, 155), ButtonColour());
    Type("c");
    EXPECT_EQ("a " + B + "bc", box->GetText());
}

TEST_F(TextBoxTest, LoadingDropsItalicUnderlineAndCutOffCodes)
{
    const struct
    {
        wxString coded;
        wxString shown;
    } cases[] = {
        {TextFormatCode::On('i') + "slanted" + TextFormatCode::Off('i') + " " +
             TextFormatCode::On('u') + "under" + TextFormatCode::Off('u'),
         "slanted under"},
        {"ends in a mark\x02", "ends in a mark"},
        {wxString("ends in a slash\x02") + "/", "ends in a slash"},
    };
    for (const auto& c : cases)
    {
        box->GetTextCtrl()->Clear();
        box->SetText(c.coded);
        EXPECT_EQ(c.shown, box->GetTextUnformatted());
        EXPECT_EQ(c.shown, box->GetText());
        wxTextAttr attr;
        ASSERT_TRUE(box->GetTextCtrl()->GetStyle(1, attr));
        EXPECT_NE(wxFONTSTYLE_ITALIC, attr.GetFont().GetStyle());
        EXPECT_FALSE(attr.GetFont().GetUnderlined());
    }
}

TEST_F(TextBoxTest, MaxLengthIsEnforced)
{
    box->SetMaxLength(5);
    Type("abc");
    Type("defg");
    wxYield();
    EXPECT_EQ("abcde", box->GetTextUnformatted());
    ClickBold();
    Type("x");
    wxYield();
    EXPECT_EQ("abcde", box->GetText());
}

TEST_F(TextBoxTest, StyleFixMovesTheInsertionPointForward)
{
    Type("abc");
    box->GetTextCtrl()->SetInsertionPoint(1);
    box->StyleFix();
    EXPECT_EQ(2, box->GetTextCtrl()->GetInsertionPoint());
    box->GetTextCtrl()->SetInsertionPointEnd();
    box->StyleFix();
    EXPECT_EQ(3, box->GetTextCtrl()->GetInsertionPoint());
}
