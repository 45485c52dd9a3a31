/*
 * These tests exercise the base Question on its own: its defaults, the cap on its font size, the
 * steps of its canvas height, where it draws its number, how its record head is saved and read
 * back, and how items order. Head builds the bytes of a head by hand, ReadRecord consumes the type
 * id first and then calls Read as the kind factory does, and Saved gives the bytes Save writes, so
 * a byte comparison can check both directions of the format. Render draws into a small white
 * bitmap in a fixed face so that two drawings can be compared pixel for pixel.
 */
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "kinds/KindTable.h"
#include "model/FontDescription.h"
#include "model/Heading.h"
#include "model/Image.h"
#include "model/Question.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"

using Bytes = std::vector<unsigned char>;

namespace
{
// The bytes of a record head of type 1 with the given font description.
Bytes Head(const std::string& font, int height = 200, int width = 200)
{
    RecordWriter out;
    out.WriteInt32(QT_QUESTION);
    out.WriteInt32(height);
    out.WriteInt32(width);
    out.WriteInt32(4);
    out.WriteBool(true);
    out.WriteBool(false);
    // The font description is written as raw bytes with no length before it, and the single 0x01
    // byte after it ends the head.
    out.WriteBytes(font.data(), font.size());
    out.WriteBytes("\x01", 1);
    return out.GetBytes();
}

// Reads a record as the kind factory does: the type id first, then the item's own Read.
bool ReadRecord(const Bytes& bytes, Question& item)
{
    RecordReader in(bytes);
    std::int32_t type = 0;
    // Short-circuits: when fewer than 4 bytes are present the type id fails to read and Read is
    // never called.
    return in.ReadInt32(type) && item.Read(in);
}

Bytes Saved(Question& item)
{
    RecordWriter out;
    item.Save(out);
    return out.GetBytes();
}

wxImage Render(const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(120, 60, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(wxFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "DejaVu Sans"));
        dc.SetTextForeground(*wxBLACK);
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

int TopmostInkRow(const wxImage& image)
{
    // Scans row by row from the top and returns the first row with a dark red channel, or -1 for
    // an image with no ink.
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 128)
                return y;
    return -1;
}
}

// An item of no kind of its own has no generator and no editor: both answer "unchanged", which the
// document and the viewer take as leaving the item in place. It starts in the page's 12 points.
TEST(QuestionTest, AnItemWithoutAKindAnswersUnchangedAndStartsInTwelvePoints)
{
    Question item;
    EXPECT_EQ(nullptr, item.Regenerate());
    EXPECT_EQ(nullptr, KindTable::Edit(item, nullptr));
    EXPECT_EQ(12, item.GetFont().GetPointSize());
}

TEST(QuestionTest, FontIsCappedAtTwentyPoints)
{
    Question item;
    item.SetFont(wxFont(24, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    // A 24-point font is brought down to 20, while a bold 20-point font keeps both its size and
    // its weight. Sizes below the cap, such as 9, pass through unchanged.
    EXPECT_EQ(20, item.GetFont().GetPointSize());
    item.SetFont(wxFont(20, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    EXPECT_EQ(20, item.GetFont().GetPointSize());
    EXPECT_EQ(wxFONTWEIGHT_BOLD, item.GetFont().GetWeight());
    item.SetFont(wxFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    EXPECT_EQ(9, item.GetFont().GetPointSize());
}

TEST(QuestionTest, CanvasHeightStepsByFiveAndStopsNearFifty)
{
    Question item;
    item.SetHeight(52);
    // 52 steps down to 47, but a second decrease is refused. 50 cannot step down either, while 200
    // steps up to 205.
    item.DecreaseCanvasHeight();
    EXPECT_EQ(47, item.GetHeight());
    item.DecreaseCanvasHeight();
    EXPECT_EQ(47, item.GetHeight());
    item.SetHeight(50);
    item.DecreaseCanvasHeight();
    EXPECT_EQ(50, item.GetHeight());
    item.SetHeight(200);
    item.IncreaseCanvasHeight();
    EXPECT_EQ(205, item.GetHeight());
}

TEST(QuestionTest, QuestionNumberIsDrawnTwentyPixelsBelow)
{
    Question item(3);
    // The number is drawn with a scale of 2.5 at (10, 5), and it must match "3) " drawn plainly at
    // (10, 25): 20 below, with neither the offset nor the text scaled.
    const wxImage drawn = Render([&](wxDC& dc) { item.DrawQuestionNumber(dc, 2.5, 10, 5); });
    const wxImage expected = Render([](wxDC& dc) { dc.DrawText("3) ", 10, 25); });
    ASSERT_EQ(expected.GetSize(), drawn.GetSize());
    // The comparison covers every byte of both buffers, which is 3 bytes per pixel at 24 bits.
    EXPECT_EQ(0, memcmp(expected.GetData(), drawn.GetData(), expected.GetWidth() * expected.GetHeight() * 3));
    EXPECT_GE(TopmostInkRow(drawn), 25);
}

TEST(QuestionTest, HeadOfAnInvalidFontIsSixIntegersAndOneTerminator)
{
    Question item;
    // The default-constructed wxFont is not valid, so no description is written and the terminator
    // follows the fixed head directly.
    item.SetFont(wxFont());
    item.SetQuestionNumber(5);
    item.SetCanRegenerate(false);
    const Bytes expected = {1, 0, 0, 0, 200, 0, 0, 0, 200, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0x01};
    EXPECT_EQ(expected, Saved(item));
}

TEST(QuestionTest, HeadRoundTripsWithTheToolkitsFontDescription)
{
    Question item;
    item.SetHeight(130);
    item.SetWidth(300);
    item.SetQuestionNumber(9);
    item.SetIsSelectable(false);
    const Bytes bytes = Saved(item);
    // The first 24 bytes are the fixed part of the head; everything between them and the final
    // 0x01 is the font description.
    const Bytes head(bytes.begin(), bytes.begin() + 24);
    EXPECT_EQ((Bytes{1, 0, 0, 0, 130, 0, 0, 0, 44, 1, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}), head);
    // The toolkit's own description of the default font is what gets saved when no other
    // description has been read.
    EXPECT_EQ("Liberation Sans 12", std::string(bytes.begin() + 24, bytes.end() - 1));
    EXPECT_EQ(0x01, bytes.back());

    Question back;
    ASSERT_TRUE(ReadRecord(bytes, back));
    EXPECT_EQ(130, back.GetHeight());
    EXPECT_EQ(300, back.GetWidth());
    EXPECT_EQ(9, back.GetQuestionNumber());
    EXPECT_FALSE(back.GetIsSelectable());
    EXPECT_TRUE(back.CanRegenerate());
    EXPECT_EQ(12, back.GetFont().GetPointSize());
    // Saving what was read gives the same bytes back, so a read and save cycle loses nothing in
    // the head.
    EXPECT_EQ(bytes, Saved(back));
}

TEST(QuestionTest, HeadCutShortFailsWithoutChangingTheItem)
{
    const Bytes full = Head("Sans 12", 130, 300);
    // Every prefix from just past the type id up to one byte short must fail and leave the height
    // at its default of 200, so a failed read never leaves a half-filled item.
    for (size_t length = 4; length < full.size(); ++length)
    {
        Question item;
        EXPECT_FALSE(ReadRecord(Bytes(full.begin(), full.begin() + length), item)) << length;
        EXPECT_EQ(200, item.GetHeight()) << length;
    }
    // Cut between the height and the width.
    Question item;
    EXPECT_FALSE(ReadRecord(Bytes(full.begin(), full.begin() + 8), item));
}

TEST(QuestionTest, WindowsFontDescriptionIsUnderstoodAndKept)
{
    // The description is read into a 12-point bold italic Arial font, and the text is also kept
    // verbatim for saving.
    const std::string windows = "0;-16;0;0;0;700;1;0;0;0;3;2;1;34;Arial";
    Question item;
    ASSERT_TRUE(ReadRecord(Head(windows), item));
    EXPECT_EQ(12, item.GetFont().GetPointSize());
    EXPECT_EQ(wxFONTWEIGHT_BOLD, item.GetFont().GetWeight());
    EXPECT_EQ(wxFONTSTYLE_ITALIC, item.GetFont().GetStyle());
    EXPECT_EQ("Arial", item.GetFont().GetFaceName());
    // Written back as read, so the file goes back to Windows with its fonts.
    EXPECT_EQ(Head(windows), Saved(item));

    // Once the font is changed, the new font's own description is written.
    item.SetFont(wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    // Only a font set after reading replaces the kept description; from then on the new font's
    // Describe output is saved.
    EXPECT_EQ(Head(FontDescription::Describe(item.GetFont())), Saved(item));
}

TEST(QuestionTest, UnreadableFontDescriptionGivesTheDefaultFont)
{
    const std::string cases[] = {
        "",
        "\xFF\xFE",
        "0;-2147483648;0;0;0;400;0;0;0;0;3;2;1;34;Arial",
        "0;-99999;0;0;0;400;0;0;0;0;3;2;1;34;Arial",
        "1;-16;0;0;0;400;0;0;0;0;3;2;1;34;Arial",
        "Sans 5000",
    };
    for (const std::string& description : cases)
    {
        Question item;
        // Each unreadable description still reads successfully: the item gets a valid font of
        // between 1 and 400 points, and the original text is kept byte for byte for saving.
        ASSERT_TRUE(ReadRecord(Head(description), item)) << description;
        EXPECT_TRUE(item.GetFont().IsOk()) << description;
        EXPECT_GE(item.GetFont().GetPointSize(), 1) << description;
        EXPECT_LE(item.GetFont().GetPointSize(), 400) << description;
        EXPECT_EQ(Head(description), Saved(item)) << description;
    }
}

TEST(QuestionTest, FontDescriptionLongerThanFourKilobytesIsRefused)
{
    Question item;
    // A description of exactly kFontDescriptionLimit bytes is accepted, and one byte more makes
    // the whole read fail.
    EXPECT_TRUE(ReadRecord(Head(std::string(Question::kFontDescriptionLimit, 'a')), item));
    Question refused;
    EXPECT_FALSE(ReadRecord(Head(std::string(Question::kFontDescriptionLimit + 1, 'a')), refused));
}

TEST(QuestionTest, SizesNoItemCouldHaveAreRefused)
{
    // A negative height or width, a height one past kMaxRecordedSize, and the largest int as a
    // width are all refused.
    const std::pair<int, int> sizes[] = {{-1, 200}, {200, -5}, {Question::kMaxRecordedSize + 1, 200},
                                         {200, 2147483647}};
    for (const auto& size : sizes)
    {
        Question item;
        EXPECT_FALSE(ReadRecord(Head("Sans 12", size.first, size.second), item)) << size.first << " " << size.second;
    }
    Question tall;
    // A height of 5000 with a width of 0 is still within the accepted range.
    EXPECT_TRUE(ReadRecord(Head("Sans 12", 5000, 0), tall));
}

TEST(QuestionTest, OrderFollowsTheKindId)
{
    Heading heading;
    Image picture;
    // The heading sorts before the picture, and the reverse comparison is false.
    EXPECT_TRUE(heading < picture);
    EXPECT_FALSE(picture < heading);
    EXPECT_TRUE(heading == picture);
}
