/*
 * Checks the picture item: how an inserted picture is fitted and its transparency flattened, its
 * defaults, its record, and its drawing and rescaling. Records are built with Saved, or field by
 * field with Record, and read with ReadRecord, which takes the type integer before calling Read as
 * a document would. A refused record must leave the item empty, and a rescale must touch only the
 * item it is called on.
 */
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "kinds/KindTable.h"
#include "model/FontDescription.h"
#include "model/Image.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

using Bytes = std::vector<unsigned char>;

namespace
{
Bytes Saved(Image& item)
{
    RecordWriter out;
    // The save is checked here, so a failure is reported where the bytes are taken.
    EXPECT_TRUE(item.Save(out));
    return out.GetBytes();
}

// A picture record with the given fields and as many pixel bytes as given.
Bytes Record(int x, int y, int w, int h, int page, size_t pixelBytes)
{
    // Writes the fields in the order Read takes them after the type: six header integers, the font
    // as raw text, then x, y, width, height and page, then the pixel bytes. Their count need not
    // match width times height times 3, so short and overlong records can be built.
    RecordWriter out;
    for (int value : {int(QT_IMAGE), 10, 10, 0, 1, 0})
        out.WriteInt32(value);
    out.WriteRawText("Sans 12");
    for (int value : {x, y, w, h, page})
        out.WriteInt32(value);
    const std::vector<unsigned char> pixels(pixelBytes, 0x80);
    out.WriteBytes(pixels.data(), pixels.size());
    return out.GetBytes();
}

bool ReadRecord(const Bytes& bytes, Image& item)
{
    RecordReader in(bytes);
    std::int32_t type = 0;
    // Read is only reached once the type integer has been taken off.
    return in.ReadInt32(type) && item.Read(in);
}
}

TEST(ImageTest, InsertedPicturesAreScaledToFit)
{
    struct Case
    {
        int w, h, expectedW, expectedH;
    };
    // Each case gives a picture's size and the size it should be fitted to. Sizes are rounded
    // down: 601 x 100 gives 600 x 99, since 100 x 600 / 601 is about 99.8, and 4000 x 2 still
    // keeps a height of 1 though 2 x 600 / 4000 is 0.3.
    const Case cases[] = {
        {800, 300, 600, 225},
        {1200, 800, 400, 266},
        // A tall picture is fitted to 400 high instead of being widened to 400.
        {300, 800, 150, 400},
        {2, 4000, 1, 400},
        {4000, 2, 600, 1},
        {600, 400, 600, 400},
        {500, 400, 500, 400},
        {601, 100, 600, 99},
        {401, 401, 400, 400},
        {1, 1, 1, 1},
    };
    for (const Case& c : cases)
    {
        wxImage picture = SampleDocuments::Picture(c.w, c.h);
        Image item(picture);
        const wxString where = wxString::Format("%d x %d", c.w, c.h);
        EXPECT_EQ(c.expectedW, item.GetPictureWidth()) << where;
        EXPECT_EQ(c.expectedH, item.GetPictureHeight()) << where;
        EXPECT_EQ(c.expectedW, item.GetImage().GetWidth()) << where;
        EXPECT_EQ(c.expectedH, item.GetImage().GetHeight()) << where;
        // The item is two larger than its picture each way, one pixel on each side; the drawing
        // test shows the picture placed one pixel in.
        EXPECT_EQ(c.expectedW + 2, item.GetWidth()) << where;
        EXPECT_EQ(c.expectedH + 2, item.GetHeight()) << where;
        // The caller's picture is not changed.
        EXPECT_EQ(c.w, picture.GetWidth()) << where;
    }
}

TEST(ImageTest, NewPictureHasThePictureDefaults)
{
    wxImage picture = SampleDocuments::Picture(4, 4);
    Image item(picture);
    EXPECT_EQ(QT_IMAGE, item.GetQuestionType());
    EXPECT_EQ(3, item.GetLeeway());
    EXPECT_TRUE(item.GetIsSelectable());
    EXPECT_FALSE(item.CanRegenerate());
    EXPECT_EQ(1, item.GetPageOn());
    // An item that cannot regenerate hands back itself, and no editor is given for it.
    EXPECT_EQ(&item, item.Regenerate());
    EXPECT_EQ(nullptr, KindTable::Edit(item, nullptr));
}

TEST(ImageTest, TransparentPixelsBecomeOpaqueWhite)
{
    wxImage picture = SampleDocuments::Picture(3, 1);
    // Pixel 0 at alpha 199 and pixel 2 at alpha 0 become opaque white, while pixel 1 at 200 keeps
    // its colour and alpha, so 200 is the lowest alpha left as it is.
    picture.InitAlpha();
    picture.SetRGB(0, 0, 10, 20, 30);
    picture.SetAlpha(0, 0, 199);
    picture.SetRGB(1, 0, 40, 50, 60);
    picture.SetAlpha(1, 0, 200);
    picture.SetRGB(2, 0, 70, 80, 90);
    picture.SetAlpha(2, 0, 0);
    Image item(picture);
    const wxImage& result = item.GetImage();
    EXPECT_EQ(255, result.GetAlpha(0, 0));
    EXPECT_EQ(wxColour(255, 255, 255), wxColour(result.GetRed(0, 0), result.GetGreen(0, 0), result.GetBlue(0, 0)));
    EXPECT_EQ(200, result.GetAlpha(1, 0));
    EXPECT_EQ(wxColour(40, 50, 60), wxColour(result.GetRed(1, 0), result.GetGreen(1, 0), result.GetBlue(1, 0)));
    EXPECT_EQ(255, result.GetAlpha(2, 0));
    EXPECT_EQ(255, result.GetRed(2, 0));

    wxImage masked = SampleDocuments::Picture(2, 1);
    masked.SetRGB(0, 0, 1, 2, 3);
    masked.SetRGB(1, 0, 4, 5, 6);
    // Pixel 0 has the mask colour and turns white; pixel 1 keeps its green of 5.
    masked.SetMaskColour(1, 2, 3);
    Image maskedItem(masked);
    EXPECT_EQ(255, maskedItem.GetImage().GetGreen(0, 0));
    EXPECT_EQ(5, maskedItem.GetImage().GetGreen(1, 0));
}

TEST(ImageTest, RecordRoundTripsPixelsSizePositionAndPage)
{
    wxImage picture = SampleDocuments::Picture(3, 2, 5);
    picture.InitAlpha();
    Image item(picture);
    item.SetPosition(120, 340);
    item.SetPageOn(3);
    const Bytes bytes = Saved(item);
    // Head (24 bytes and the font's description with its terminator), five integers, 3 x 2 x 3
    // pixel bytes.
    const size_t head = 24 + FontDescription::Describe(item.GetFont()).size() + 1;
    ASSERT_EQ(head + 20 + 18, bytes.size());
    // The five integers are little-endian, in Record's order: x 120, y 340, width 3, height 2,
    // page 3.
    EXPECT_EQ((Bytes{120, 0, 0, 0, 0x54, 1, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}),
              Bytes(bytes.begin() + static_cast<long>(head), bytes.begin() + static_cast<long>(head) + 20));
    EXPECT_EQ(0, memcmp(item.GetImage().GetData(), bytes.data() + head + 20, 18));

    Image back;
    ASSERT_TRUE(ReadRecord(bytes, back));
    EXPECT_EQ(120, back.GetX());
    EXPECT_EQ(340, back.GetY());
    EXPECT_EQ(3, back.GetPageOn());
    EXPECT_EQ(3, back.GetPictureWidth());
    EXPECT_EQ(2, back.GetPictureHeight());
    // Width 5 and height 4 are the picture's 3 x 2 plus the frame of one pixel on each side.
    EXPECT_EQ(5, back.GetWidth());
    EXPECT_EQ(4, back.GetHeight());
    // Only RGB bytes are stored, so the alpha added before saving does not come back.
    EXPECT_FALSE(back.GetImage().HasAlpha());
    EXPECT_EQ(0, memcmp(item.GetImage().GetData(), back.GetImage().GetData(), 18));
    EXPECT_EQ(bytes, Saved(back));
}

TEST(ImageTest, RecordsThatCannotHoldAPictureAreRefused)
{
    struct Case
    {
        const char* why;
        Bytes bytes;
    };
    // A 4 x 4 picture needs 48 pixel bytes: 47 is refused here, and 48 with a negative x is
    // accepted below.
    const Case cases[] = {
        {"width 0", Record(0, 0, 0, 5, 1, 0)},
        {"height 0", Record(0, 0, 5, 0, 1, 0)},
        {"negative width", Record(0, 0, -3, 5, 1, 45)},
        {"pixels cut short", Record(0, 0, 4, 4, 1, 47)},
        // 65536 x 65536 x 3 overflows 32 bits: computed in 64 it is far more than the bytes left.
        {"size overflowing 32 bits", Record(0, 0, 65536, 65536, 1, 64)},
        {"size overflowing 64 bits when signed", Record(0, 0, 2147483647, 2147483647, 1, 64)},
        {"position far off the page", Record(2000000000, 0, 1, 1, 1, 3)},
    };
    for (const Case& c : cases)
    {
        Image item;
        EXPECT_FALSE(ReadRecord(c.bytes, item)) << c.why;
        // A refused record leaves the item empty, with no picture width and no valid image.
        EXPECT_EQ(0, item.GetPictureWidth()) << c.why;
        EXPECT_FALSE(item.GetImage().IsOk()) << c.why;
    }
    Image fits;
    EXPECT_TRUE(ReadRecord(Record(-20, 5, 4, 4, 1, 48), fits));
}

TEST(ImageTest, EmptyPictureIsNeverWritten)
{
    Image empty;
    RecordWriter out;
    // Save refuses an item with no picture and writes not even its type, so no record is left
    // without pixels.
    EXPECT_FALSE(empty.Save(out));
    EXPECT_EQ(0u, out.GetSize());
}

TEST(ImageTest, DrawsOnePixelInAtItsOwnSizeAtEveryScale)
{
    wxImage red(4, 3);
    red.SetRGB(wxRect(0, 0, 4, 3), 255, 0, 0);
    Image item(red);
    // At each scale the 4 x 3 picture lands at columns 6 to 9 and rows 6 to 8: the origin 5 plus
    // one pixel, at its own unscaled size. Red has green 0 and the white background has 255.
    for (double scale : {1.0, 0.5, 2.0})
    {
        wxBitmap bitmap(20, 20, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            item.Draw(dc, scale, 5, 5);
        }
        const wxImage drawn = bitmap.ConvertToImage();
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
            {
                const bool inside = x >= 6 && x < 10 && y >= 6 && y < 9;
                ASSERT_EQ(inside ? 0 : 255, drawn.GetGreen(x, y)) << x << "," << y << " at " << scale;
            }
    }
}

TEST(ImageTest, RescaleLeavesASharedPictureAlone)
{
    wxImage picture = SampleDocuments::Picture(40, 30);
    Image first(picture);
    Image second;
    // Copies of a wxImage share their pixels until one is changed, so second starts from first's
    // picture; Rescale must still leave first 40 wide, with its item 42 wide.
    second.SetImage(first.GetImage());
    second.Rescale(wxSize(20, 10));
    EXPECT_EQ(20, second.GetPictureWidth());
    EXPECT_EQ(22, second.GetWidth());
    EXPECT_EQ(12, second.GetHeight());
    EXPECT_EQ(40, first.GetImage().GetWidth());
    EXPECT_EQ(42, first.GetWidth());
}
