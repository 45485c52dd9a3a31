/*
 * Tests Label's wrapping, drawing, building, record round trip and editing.
 * TextMeasure::FixedMetrics fixes each character's width for the test's scope, so every break and
 * x position below can be worked out by hand, and its FixedMetricsDC records each drawn run with
 * its position and font. Two tests draw on a real wxMemoryDC instead, to compare or look at
 * pixels. The editor test answers the modal instructions dialog through wxTEST_DIALOG with
 * AnswerTextInputBox, which sets the text and returns the chosen result.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/KindTable.h"
#include "model/FixedMetricsDC.h"
#include "model/KindFactory.h"
#include "model/Label.h"
#include "model/PageFont.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TextFormatCode.h"
#include "model/TextMeasure.h"
#include "support/TestSupport.h"
#include "widgets/TextBox.h"
#include "widgets/TextInputBox.h"

namespace
{
// Formatting codes are plain characters inside the text, so these are joined to words with + like
// any other string.
const wxString B = TextFormatCode::On('b');
const wxString EndB = TextFormatCode::Off('b');

std::vector<wxString> Lines(std::initializer_list<const char*> texts)
{
    std::vector<wxString> lines;
    for (const char* t : texts)
        lines.push_back(t);
    return lines;
}

// One wrapping example: a name printed on failure, the input, the limit in pixels and the lines
// SetLines must return.
struct WrapCase
{
    const char* name;
    wxString text;
    int maxWidth;
    std::vector<wxString> expected;
};

// Answers the instructions editor with a text and a result.
struct AnswerTextInputBox : wxExpectModalBase<TextInputBox, AnswerTextInputBox>
{
    AnswerTextInputBox(const wxString& text, int result) : text(text), result(result) {}
    // Called by wxTEST_DIALOG when the dialog is shown modally; its return value becomes the
    // dialog's result, so wxID_CANCEL here acts as the teacher cancelling.
    int OnInvoked(TextInputBox* dialog) const override
    {
        EXPECT_EQ("Edit Instructions", dialog->GetTitle());
        seenText = dialog->GetText();
        dialog->GetTextBox()->GetTextCtrl()->Clear();
        dialog->SetText(text);
        return result;
    }
    wxString text;
    int result;
    // Mutable because OnInvoked is const, yet it records what the dialog held when it opened.
    mutable wxString seenText;
};
}

// Ten pixels a character, so widths are easy to follow.
TEST(LabelTest, WrapsAtTheLimitAsWorkedOut)
{
    // At 10 pixels a character, "aaaa bbbbb" is 100 wide, so it reaches a limit of 100 and breaks
    // at its blank into "aaaa" and "bbbbb".
    TextMeasure::FixedMetrics fixed(10, 16);
    const wxFont font = TextMeasure::DefaultFont();
    // Soft break example: "aaaaaaaa bb" reaches the blank with a trimmed candidate of 80 pixels,
    // past 100 - 30 = 70, so the line ends there. Long word example: 25 characters give two
    // 100-pixel cuts of 10 and a rest of 5.
    const std::vector<WrapCase> cases = {
        {"empty text gives one empty line", "", 100, Lines({""})},
        {"short text stays whole", "aaaa bbbb", 100, Lines({"aaaa bbbb"})},
        {"end of text reaching the limit exactly keeps its last word", "aaaa bbbbb", 100,
         Lines({"aaaa", "bbbbb"})},
        {"soft break at the first blank past limit minus 30", "aaaaaaaa bb", 100,
         Lines({"aaaaaaaa", "bb"})},
        {"hard break right after a candidate followed by a blank", "aaaaaaaaaa b", 100,
         Lines({"aaaaaaaaaa", "b"})},
        {"hard break at the last blank within the candidate", "aa aaaaaaaaa", 100,
         Lines({"aa", "aaaaaaaaa"})},
        {"long word cut where it reaches the limit", "aaaaaaaaaaaaaaaaaaaaaaaaa", 100,
         Lines({"aaaaaaaaaa", "aaaaaaaaaa", "aaaaa"})},
        {"two blanks in a row start a line with a blank", "aaaaaaaa  bb", 100,
         Lines({"aaaaaaaa", " bb"})},
        {"trailing blanks are dropped from the last line", "abc   ", 100, Lines({"abc"})},
        {"blanks only give one empty line", "   ", 100, Lines({""})},
        {"codes count as characters", B + "aaaa" + EndB + " bb", 200, Lines({B + "aaaa" + EndB + " bb"})},
        {"codes count as characters when breaking", B + "aaaa" + EndB + " bb", 100,
         Lines({B + "aaaa" + EndB, "bb"})},
        {"a cut-off code at the end of a long text", "aaaaaaaaa \x02", 100,
         Lines({"aaaaaaaaa", "\x02"})},
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(c.expected, Label::SetLines(c.text, c.maxWidth, font)) << c.name;
}

TEST(LabelTest, WrapsAPageWideParagraphLikeDirections)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    // With the limit 760 a line breaks at the first blank after the candidate passed 730.
    wxString text;
    for (int i = 0; i < 30; ++i)
        text += "word ";
    const std::vector<wxString> lines = Label::SetLines(text, 760, TextMeasure::DefaultFont());
    ASSERT_EQ(2u, lines.size());
    // The second line is also 74 characters, because the blank at the end of the text is trimmed
    // from the last line.
    EXPECT_EQ(74u, lines[0].length());   // 15 words: 740 pixels wide
    EXPECT_EQ(74u, lines[1].length());
}

TEST(LabelTest, CutsAWordWithoutBlanksIntoLimitWideLines)
{
    TextMeasure::FixedMetrics fixed(7, 16);
    const wxString text(wxUniChar('x'), 300);
    // At 7 pixels, 14 characters are 98 pixels, still under 100, so each full line holds 15; the
    // total of 300 shows no character is dropped or doubled at a cut.
    const std::vector<wxString> lines = Label::SetLines(text, 100, TextMeasure::DefaultFont());
    size_t total = 0;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        total += lines[i].length();
        if (i + 1 < lines.size())
            EXPECT_EQ(15u, lines[i].length());   // 105 pixels: just wider than 100
    }
    EXPECT_EQ(300u, total);
}

TEST(LabelTest, DrawTextReturnsTheHeightOfItsLines)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    FixedMetricsDC& dc = fixed.GetDC();
    // Three lines give 58, one line gives 20, and an empty list also gives 20 while drawing
    // nothing.
    EXPECT_EQ(58, Label::DrawText(dc, Lines({"a", "b", "c"}), 1.0, 0, 0, true));
    EXPECT_EQ(20, Label::DrawText(dc, Lines({"a"}), 1.0, 0, 0, true));
    dc.ClearDrawnTexts();
    EXPECT_EQ(20, Label::DrawText(dc, {}, 1.0, 0, 0, true));
    EXPECT_TRUE(dc.GetDrawnTexts().empty());

    // The label's height is what DrawText gives, plus 5.
    wxString longText;
    for (int i = 0; i < 15; ++i)
        longText += "word ";   // six words to a line of 300 pixels: three lines
    Label three(longText, TextMeasure::DefaultFont(), wxSize(310, 30));
    EXPECT_EQ(3u, three.GetLines().size());
    // 58 from DrawText for three lines, plus 5, makes 63; the one-line label below gives 20 + 5 =
    // 25.
    EXPECT_EQ(63, three.GetHeight());
    Label one("Add.", TextMeasure::DefaultFont(), wxSize(770, 30));
    EXPECT_EQ(25, one.GetHeight());
}

TEST(LabelTest, LinesAreTwentyUnitsApartWhateverTheScale)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    FixedMetricsDC& dc = fixed.GetDC();
    // Scale 2.5 and the offsets 5 and 7 go in, yet the recorded y values are 7 and 27: the scale
    // does not stretch the 20-unit spacing.
    Label::DrawText(dc, Lines({"ab", "c"}), 2.5, 5, 7, false);
    const auto& drawn = dc.GetDrawnTexts();
    ASSERT_EQ(2u, drawn.size());
    EXPECT_EQ(wxPoint(5, 7), wxPoint(drawn[0].x, drawn[0].y));
    EXPECT_EQ(wxPoint(5, 27), wxPoint(drawn[1].x, drawn[1].y));
}

TEST(LabelTest, DrawLineDrawsEachRunWholeInTheFontItsCodesSwitchedTo)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    FixedMetricsDC& dc = fixed.GetDC();
    dc.SetFont(PageFont::Sans(12));
    const wxString line = B + "Add." + EndB + " " + TextFormatCode::On('i') + "x" +
                          TextFormatCode::On('u') + "yy" + TextFormatCode::Off('i') + "z" +
                          TextFormatCode::Off('u') + "w" + TextFormatCode::On('q') + "v";
    // The codes take no width: "Add." spans 100 to 140, so the blank starts at 140, and each
    // following run starts 10 pixels per character after the one before.
    Label::DrawLine(dc, line, 1.0, 100, 50);
    struct Run
    {
        const char* text;
        int x;
        wxFontWeight weight;
        wxFontStyle style;
        bool underlined;
    };
    // Each code ends a run, so the unknown 'q' code still separates "w" from "v" while leaving the
    // font as it was.
    const Run expected[] = {
        {"Add.", 100, wxFONTWEIGHT_BOLD, wxFONTSTYLE_NORMAL, false},
        {" ", 140, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, false},
        {"x", 150, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_ITALIC, false},
        {"yy", 160, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_ITALIC, true},
        {"z", 180, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, true},
        {"w", 190, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, false},
        {"v", 200, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, false}, // an unknown code changes nothing
    };
    const auto& drawn = dc.GetDrawnTexts();
    ASSERT_EQ(std::size(expected), drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i)
    {
        const Run& run = expected[i];
        EXPECT_EQ(run.text, drawn[i].text) << i;
        EXPECT_EQ(wxPoint(run.x, 50), wxPoint(drawn[i].x, drawn[i].y)) << run.text;
        EXPECT_EQ(12, drawn[i].font.GetPointSize()) << run.text;
        EXPECT_EQ(run.weight, drawn[i].font.GetWeight()) << run.text;
        EXPECT_EQ(run.style, drawn[i].font.GetStyle()) << run.text;
        EXPECT_EQ(run.underlined, drawn[i].font.GetUnderlined()) << run.text;
        EXPECT_EQ(PageFont::FaceName(wxFONTFAMILY_SWISS), drawn[i].font.GetFaceName()) << run.text;
    }
    // DrawLine changes the context's font for bold runs but leaves it at normal weight when it
    // returns.
    EXPECT_EQ(wxFONTWEIGHT_NORMAL, dc.GetFont().GetWeight());
}

TEST(LabelTest, ALineOnAScaledContextLooksAsTheSameTextDrawnWhole)
{
    // The print preview draws on a context scaled down: characters placed one by one at rounded
    // widths spread unevenly there.
    const wxString text = "Write each fraction in lowest terms, then add the two.";
    auto render = [&](bool asLabel) {
        // A 24-bit bitmap holds 3 bytes per pixel, which the memcmp length below relies on.
        wxBitmap bitmap(500, 40, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetUserScale(0.55, 0.55);
            dc.SetFont(PageFont::Sans(12));
            dc.SetTextForeground(*wxBLACK);
            if (asLabel)
                Label::DrawLine(dc, text, 1.0, 10, 10);
            else
                dc.DrawText(text, 10, 10);
        }
        return bitmap.ConvertToImage();
    };
    const wxImage label = render(true);
    const wxImage whole = render(false);
    ASSERT_EQ(whole.GetSize(), label.GetSize());
    // Byte-for-byte equality means the label's runs land on exactly the pixels of one DrawText
    // call for the whole line, with the 0.55 scale applied.
    EXPECT_EQ(0, std::memcmp(whole.GetData(), label.GetData(), static_cast<size_t>(whole.GetWidth()) *
                                                                   whole.GetHeight() * 3));
}

TEST(LabelTest, CodesCutOffAtTheEndOfALineAreConsumed)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    FixedMetricsDC& dc = fixed.GetDC();
    // A code's lead byte with nothing after it, or with only '/' after it, must draw nothing and
    // change no font.
    for (const wxString& line : {wxString("ab\x02"), wxString("ab\x02/")})
    {
        dc.SetFont(TextMeasure::DefaultFont());
        // Cleared on each pass, so the count of one drawn run applies to this line alone.
        dc.ClearDrawnTexts();
        Label::DrawLine(dc, line, 1.0, 0, 0);
        ASSERT_EQ(1u, dc.GetDrawnTexts().size());
        EXPECT_EQ("ab", dc.GetDrawnTexts()[0].text);
        EXPECT_EQ(TextMeasure::DefaultFont(), dc.GetFont());
    }
}

TEST(LabelTest, BuildsLikeTheConstructorsSay)
{
    // A default-built Label, used for reading, is 770 wide and 20 high and cannot be regenerated.
    Label reader;
    EXPECT_EQ(QT_LABEL, reader.GetQuestionType());
    EXPECT_EQ(770, reader.GetWidth());
    EXPECT_EQ(20, reader.GetHeight());
    EXPECT_FALSE(reader.CanRegenerate());

    Label blank("   ", TextMeasure::DefaultFont(), wxSize(770, 30));
    EXPECT_FALSE(blank.GetIsSelectable());
    EXPECT_EQ(-1, blank.GetQuestionNumber());
    EXPECT_EQ(1u, blank.GetLines().size());

    Label big("Hello", wxFont(30, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL),
              wxSize(500, 99));
    // Asked for 30 points, the label keeps a 20-point font.
    EXPECT_EQ(20, big.GetFont().GetPointSize());
    EXPECT_EQ(500, big.GetWidth());
    EXPECT_TRUE(big.GetIsSelectable());

    // Regenerate returns a new object the caller owns; text, width and height carry over
    // unchanged.
    std::unique_ptr<Question> copy(big.Regenerate());
    auto* label = dynamic_cast<Label*>(copy.get());
    ASSERT_NE(nullptr, label);
    EXPECT_NE(&big, label);
    EXPECT_EQ("Hello", label->GetText());
    EXPECT_EQ(500, label->GetWidth());
    EXPECT_EQ(big.GetHeight(), label->GetHeight());
}

TEST(LabelTest, RecordSurvivesSaveAndReadByteForByte)
{
    const wxString text = B + "Add." + EndB + " Then " + TextFormatCode::On('i') + "check" +
                          TextFormatCode::Off('i') + " " + TextFormatCode::On('u') + "äll" +
                          TextFormatCode::Off('u') + " answers.";
    Label label(text, TextMeasure::DefaultFont(), wxSize(770, 30));
    RecordWriter first;
    ASSERT_TRUE(label.Save(first));

    // Save writes the type first, so the reader takes it out before KindFactory::Read is given the
    // rest.
    RecordReader reader(first.GetBytes());
    std::int32_t type = 0;
    ASSERT_TRUE(reader.ReadInt32(type));
    EXPECT_EQ(QT_LABEL, type);
    ASSERT_TRUE(KindFactory::IsKnown(type));
    std::unique_ptr<Question> read(KindFactory::Read(reader, type));
    ASSERT_NE(nullptr, read);
    // AtEnd shows Read consumed exactly the record's bytes, no fewer.
    EXPECT_TRUE(reader.AtEnd());
    auto* readLabel = dynamic_cast<Label*>(read.get());
    ASSERT_NE(nullptr, readLabel);
    EXPECT_EQ(text, readLabel->GetText());
    EXPECT_EQ(label.GetHeight(), readLabel->GetHeight());
    EXPECT_EQ(label.GetLines(), readLabel->GetLines());

    RecordWriter second;
    ASSERT_TRUE(readLabel->Save(second));
    // A second save of the read label must match the first byte for byte, including the non-ASCII
    // "äll".
    EXPECT_EQ(first.GetBytes(), second.GetBytes());

    // The code bytes stand in the record as they are.
    const std::vector<unsigned char>& bytes = first.GetBytes();
    // The last byte is the text's terminator, and the seven before it are the end of the text.
    const std::string tail(bytes.end() - 8, bytes.end());
    EXPECT_EQ(std::string("nswers.\x01"), tail);
    // On('b') is stored as its two characters, as the search finds them in the saved bytes.
    const std::string boldOn = "\x02" "b";
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), boldOn.begin(), boldOn.end()), bytes.end());
}

TEST(LabelTest, RecordCutShortIsRefused)
{
    Label label("Some instructions", TextMeasure::DefaultFont(), wxSize(770, 30));
    RecordWriter writer;
    label.Save(writer);
    std::vector<unsigned char> bytes = writer.GetBytes();
    bytes.pop_back();   // the text's terminator
    // The full record without its terminator, then 10 bytes, then only the 4 bytes of the type:
    // each cut must make Read return null.
    for (size_t keep : {bytes.size(), size_t(10), size_t(4)})
    {
        RecordReader reader(bytes.data(), keep);
        std::int32_t type = 0;
        ASSERT_TRUE(reader.ReadInt32(type));
        EXPECT_EQ(nullptr, KindFactory::Read(reader, type)) << keep;
    }
}

TEST(LabelTest, EditorReturnsANewLabelOnlyForConfirmedText)
{
    Label label(B + "Old" + EndB, TextMeasure::DefaultFont(), wxSize(770, 30));
    wxWindow* parent = wxTheApp->GetTopWindow();
    {
        AnswerTextInputBox answer(B + "New" + EndB + " text", wxID_OK);
        // Confirmed new text gives a different Label with the same width; its font stays upright
        // even though the text holds bold codes.
        wxTEST_DIALOG(
            {
                std::unique_ptr<Question> edited(KindTable::Edit(label, parent));
                ASSERT_NE(&label, edited.get());
                auto* newLabel = dynamic_cast<Label*>(edited.get());
                ASSERT_NE(nullptr, newLabel);
                EXPECT_EQ(B + "New" + EndB + " text", newLabel->GetText());
                EXPECT_EQ(770, newLabel->GetWidth());
                EXPECT_EQ(wxFONTSTYLE_NORMAL, newLabel->GetFont().GetStyle());
            },
            answer);
    }
    // The editor starts with the label's text.
    {
        AnswerTextInputBox answer("  ", wxID_OK);
        // Text of blanks only, even when confirmed, makes Edit return the original label
        // unchanged.
        wxTEST_DIALOG({ EXPECT_EQ(&label, KindTable::Edit(label, parent)); }, answer);
    }
    {
        // Cancelling returns the original label whatever text was typed.
        AnswerTextInputBox answer("Something", wxID_CANCEL);
        wxTEST_DIALOG({ EXPECT_EQ(&label, KindTable::Edit(label, parent)); }, answer);
    }
}

TEST(LabelTest, FormattedRunsLookRight)
{
    const wxString text = "Plain, " + B + "bold" + EndB + ", " + TextFormatCode::On('i') + "italic" +
                          TextFormatCode::Off('i') + ", " + TextFormatCode::On('u') + "underlined" +
                          TextFormatCode::Off('u') + " and " + B + TextFormatCode::On('i') +
                          "bold italic" + TextFormatCode::Off('i') + EndB +
                          " words in a label long enough to wrap onto a second line of the page.";
    Label label(text, TextMeasure::DefaultFont(), wxSize(500, 30));
    ASSERT_GE(label.GetLines().size(), 2u);
    // 20 pixels taller than the label, so drawing at y = 10 leaves a margin above and below.
    wxBitmap bitmap(520, label.GetHeight() + 20, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(TextMeasure::DefaultFont());
        label.Draw(dc, 1.0, 10, 10);
    }
    const wxImage image = bitmap.ConvertToImage();
    // The PNG is written for a person to look at; the assertions only check that dark pixels were
    // drawn.
    ASSERT_TRUE(image.SaveFile(TestSupport::LookDir() + "/label-formats.png", wxBITMAP_TYPE_PNG));
    // Something dark was drawn on both lines.
    auto darkInRows = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetRed(x, y) < 100)
                    return true;
        return false;
    };
    EXPECT_TRUE(darkInRows(10, 30));
    EXPECT_TRUE(darkInRows(30, 50));
}
