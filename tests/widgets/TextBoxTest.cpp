/*
 * Tests TextBox, a text field with a bold toggle whose GetText marks bold runs with TextFormatCode
 * codes. The tests cover typing and pasting with the toggle, joining lines, dropping user-typed
 * marks and unsupported codes on load, the length limit, and stored texts that come back as stored
 * until edited. Text goes in through WriteText so that the control's text event fires as it does
 * for typing. The bold button is driven by sending its click event. The button's colour shows the
 * toggle: (180, 170, 155) when on, (220, 215, 200) when off.
 */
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
// The codes that open and close bold in GetText's output.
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
        // Sent from the button itself, so TextBox's handler runs as it would for a real click.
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
    // The toggle is turned on after "word ", so only the x is typed bold.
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
    // The unformatted text keeps the line breaks and trailing blanks that GetText drops or joins.
    EXPECT_EQ("  line one\na word b  \n\n", box->GetTextUnformatted());
}

TEST_F(TextBoxTest, ABlankJoiningTwoLinesIsBoldOnlyInsideABoldRun)
{
    struct Case
    {
        std::vector<std::pair<const char*, bool>> runs; // text, typed with bold on
        wxString coded;
    };
    // In the last two cases the break lies at the edge of a bold run, so the blank that replaces
    // it falls outside the codes.
    const Case cases[] = {
        {{{"one\ntwo", true}}, B + "one two"},
        {{{"plain ", false}, {"bold", true}, {"\nnext", false}}, "plain " + B + "bold" + EndB + " next"},
        {{{"plain\n", false}, {"bold", true}}, "plain " + B + "bold"},
        {{{"bold\n", true}, {"plain", false}}, B + "bold" + EndB + " plain"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.coded.ToStdString());
        // Cleared between cases, and the toggle is switched off at the end of each one, so every
        // case starts with plain, empty text.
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
    // Text made only of blanks and a break codes to empty.
    Type(" \n ");
    EXPECT_EQ("", box->GetText());
}

TEST_F(TextBoxTest, PasteWhileBoldIsOnComesOutBold)
{
    Type("Say ");
    ClickBold();
    {
        wxClipboardLocker locker;
        // Fails if the clipboard could not be opened; the locker's scope closes the clipboard
        // again before Paste uses it.
        ASSERT_FALSE(!locker);
        wxTheClipboard->SetData(new wxTextDataObject("hello there"));
    }
    box->GetTextCtrl()->Paste();
    // Gives the paste's text event a chance to arrive before the text is checked.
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
    // The string is split so the hex escape ends after 01; written as "\x01b", it would be read as
    // the single character 0x1b.
    Type("a\x01" "b");
    Type(wxString("\x02") + "bc");
    EXPECT_EQ("abbc", box->GetText());
}

TEST_F(TextBoxTest, SelectedWordTurnsBoldAndToggleStaysOn)
{
    Type("one two three");
    // Selects "two", at positions 4 to 7.
    box->GetTextCtrl()->SetSelection(4, 7);
    ClickBold();
    EXPECT_TRUE(box->IsBoldOn());
    EXPECT_EQ(wxColour(180, 170, 155), ButtonColour());
    EXPECT_EQ("one " + B + "two" + EndB + " three", box->GetText());
    box->GetTextCtrl()->SetInsertionPointEnd();
    Type("!");
    // The toggle stayed on, so "!" typed after " three" opens a new bold run.
    EXPECT_EQ("one " + B + "two" + EndB + " three" + B + "!", box->GetText());
}

TEST_F(TextBoxTest, LoadsCodedTextAndGivesItBack)
{
    // GetText drops the closing code and trailing blanks, and the toggle is off because the text
    // ends after EndB.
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
        // Checks a character inside the loaded text to show it was given no italic or underline
        // style.
        ASSERT_TRUE(box->GetTextCtrl()->GetStyle(1, attr));
        EXPECT_NE(wxFONTSTYLE_ITALIC, attr.GetFont().GetStyle());
        EXPECT_FALSE(attr.GetFont().GetUnderlined());
    }
}

TEST_F(TextBoxTest, MaxLengthIsEnforced)
{
    // With a limit of 5, "abc" plus "defg" is cut to "abcde", and a bold x typed beyond the limit
    // is refused, so no bold code appears.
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
    // StyleFix moves the insertion point one place forward, from 1 to 2, but not past the end at
    // 3.
    box->StyleFix();
    EXPECT_EQ(2, box->GetTextCtrl()->GetInsertionPoint());
    box->GetTextCtrl()->SetInsertionPointEnd();
    box->StyleFix();
    EXPECT_EQ(3, box->GetTextCtrl()->GetInsertionPoint());
}

// GTK takes no NUL into a text: loading one used to empty the box (with a critical from GTK);
// what follows the NUL shows.
TEST_F(TextBoxTest, LoadingANulShowsTheTextAroundIt)
{
    box->SetText(wxString("Before") + wxUniChar(0) + "After");
    EXPECT_EQ("BeforeAfter", box->GetTextUnformatted());
}

// A text stored in an item comes back as it was stored while the box is left as it was, whatever
// the box cannot show or its own rules would change; changed, the box gives what it shows, and
// says whether that leaves out something it could not show.
TEST_F(TextBoxTest, AStoredTextComesBackAsStoredUntilTheUserChangesIt)
{
    const wxString nul(wxUniChar(0));
    const struct
    {
        const char* name;
        wxString stored;
        wxString shown;
        wxString typedAfter;   // GetText once " x" is typed at the end
        bool losesUnshown;
    } cases[] = {
        {"NUL", "Before" + nul + "After", "BeforeAfter", "BeforeAfter x", true},
        {"italic and underline", TextFormatCode::On('i') + "it" + TextFormatCode::Off('i') + " " +
                                     TextFormatCode::On('u') + "un" + TextFormatCode::Off('u'),
         "it un", "it un x", true},
        {"closed bold and blanks", B + "True?" + EndB + "  ", "True?  ", B + "True?" + EndB + "   x", false},
        {"line break", "one\ntwo", "one\ntwo", "one two x", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh box for each case, so the toggle state and stored text of one case do not carry
        // into the next.
        TextBox fresh(wxTheApp->GetTopWindow(), -1, wxDefaultPosition, wxSize(400, 100));
        fresh.SetStoredText(c.stored);
        EXPECT_EQ(c.shown, fresh.GetTextUnformatted());
        EXPECT_FALSE(fresh.IsChanged());
        EXPECT_EQ(c.stored, fresh.GetText());
        EXPECT_FALSE(fresh.LosesUnshown());
        fresh.StyleFix();
        EXPECT_EQ(c.stored, fresh.GetText()) << "moving the insertion point changes nothing";

        fresh.GetTextCtrl()->SetInsertionPointEnd();
        fresh.GetTextCtrl()->WriteText(" x");
        EXPECT_TRUE(fresh.IsChanged());
        // Typing makes the box give what it shows: kept blanks, joined lines and bold, without
        // what it could not show.
        EXPECT_EQ(c.typedAfter, fresh.GetText());
        // True only where the stored text held what the box cannot show, such as a NUL or italic
        // and underline codes.
        EXPECT_EQ(c.losesUnshown, fresh.LosesUnshown());
    }
}

TEST_F(TextBoxTest, MakingAStoredWordBoldIsAChange)
{
    box->SetStoredText("plain words");
    box->GetTextCtrl()->SetSelection(0, 5);
    ClickBold();
    // Making a word bold changes no characters, yet it still counts as a change.
    EXPECT_TRUE(box->IsChanged());
    EXPECT_EQ(B + "plain" + EndB + " words", box->GetText());
}

// A stored text longer than the box takes shows whole; typing cannot make it longer.
TEST_F(TextBoxTest, AStoredTextLongerThanTheLimitStaysWhole)
{
    box->SetMaxLength(5);
    box->SetStoredText("abcdefgh");
    wxYield();
    EXPECT_EQ("abcdefgh", box->GetTextUnformatted());
    EXPECT_EQ("abcdefgh", box->GetText());
    box->GetTextCtrl()->SetInsertionPointEnd();
    Type("xy");
    wxYield();
    EXPECT_EQ("abcdefgh", box->GetTextUnformatted());
    box->GetTextCtrl()->Remove(0, 3);
    box->GetTextCtrl()->SetInsertionPointEnd();
    // Removing three characters makes room for three more: the box holds up to the stored text's 8
    // characters, not the limit of 5, so it ends at "defghxyz".
    Type("xyz");
    wxYield();
    EXPECT_EQ("defghxyz", box->GetTextUnformatted());
}
