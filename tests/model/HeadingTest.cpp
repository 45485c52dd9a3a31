/*
 * Checks the heading item in two ways. Its saved record is compared byte for byte with the file
 * format, and also saved, read back and saved again. Its drawing is painted onto a white bitmap,
 * and each box where a part belongs is searched for dark pixels. Saved and Draw wrap the item's
 * Save and Draw so each test states only its settings and expectations. Every drawing is also kept
 * as a PNG under its look name.
 */
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "model/Heading.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "support/TestSupport.h"

using Bytes = std::vector<unsigned char>;

namespace
{
// Returns the whole record that Save writes, including the leading type integer that Read does not
// take itself.
Bytes Saved(Heading& heading)
{
    RecordWriter out;
    heading.Save(out);
    return out.GetBytes();
}

wxImage Draw(Heading& heading, double scale, const wxString& lookName)
{
    wxBitmap bitmap(816, 130, 24);
    {
        // The DC is closed at the end of this block, before ConvertToImage, so the bitmap holds
        // everything drawn.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetTextForeground(*wxBLACK);
        heading.Draw(dc, scale, 25, 25);
    }
    wxImage image = bitmap.ConvertToImage();
    image.SaveFile(TestSupport::LookDir() + "/" + lookName + ".png", wxBITMAP_TYPE_PNG);
    return image;
}

// Any pixel in the half-open box from x0 to x1 and y0 to y1 whose red is below 160 counts as ink:
// black text and lines qualify, and the white background at 255 does not.
bool HasInk(const wxImage& image, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (image.GetRed(x, y) < 160)
                return true;
    return false;
}
}

TEST(HeadingTest, DefaultRecordMatchesTheFileFormat)
{
    Heading heading;
    Bytes expected = {2, 0, 0, 0, 80, 0, 0, 0, 254, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    // The item's font, 12-point sans-serif in the face chosen for it.
    for (char c : std::string("Liberation Sans 12\x01" "Assignment\x01\x01\x01"))
        expected.push_back(static_cast<unsigned char>(c));
    // Four trailing integers of 1, each written as four little-endian bytes.
    for (int value : {1, 1, 1, 1})
        expected.insert(expected.end(), {static_cast<unsigned char>(value), 0, 0, 0});
    EXPECT_EQ(expected, Saved(heading));
}

TEST(HeadingTest, RecordRoundTripsEveryField)
{
    Heading heading;
    heading.SetTitle(wxString::FromUTF8("Br\xC3\xBC" "che"));
    heading.SetCourse("Math 7");
    heading.SetDate("Monday, March 3, 2025");
    heading.SetVersion(3);
    heading.SetShowNameLine(false);
    heading.SetShowVersion(false);
    const Bytes bytes = Saved(heading);

    // The type comes first in the record and Read expects it already taken, so it is read here;
    // AtEnd then shows Read took the rest and nothing more.
    RecordReader in(bytes);
    std::int32_t type = 0;
    ASSERT_TRUE(in.ReadInt32(type));
    EXPECT_EQ(QT_HEADING, type);
    Heading back;
    ASSERT_TRUE(back.Read(in));
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(heading.GetTitle(), back.GetTitle());
    EXPECT_EQ("Math 7", back.GetCourse());
    EXPECT_EQ("Monday, March 3, 2025", back.GetDate());
    EXPECT_EQ(3, back.GetVersion());
    EXPECT_FALSE(back.GetShowNameLine());
    // Only the name line and the version were turned off, so the date keeps its default of being
    // shown.
    EXPECT_TRUE(back.GetShowDate());
    EXPECT_FALSE(back.GetShowVersion());
    EXPECT_FALSE(back.CanRegenerate());
    // Saving the copy read back gives the very same bytes, so no field is lost or reordered on the
    // way.
    EXPECT_EQ(bytes, Saved(back));
}

TEST(HeadingTest, DrawsEachPartWhereItBelongs)
{
    Heading heading;
    heading.SetCourse("Math 7");
    heading.SetTitle("Fractions");
    heading.SetDate("Monday, March 3, 2025");
    heading.SetVersion(2);
    const wxImage full = Draw(heading, 1.0, "heading-full");
    // x = 25, y = 25, width 766, height 80.
    EXPECT_TRUE(HasInk(full, 25 + 741, 25, 25 + 766, 25 + 14)) << "version mark";
    EXPECT_TRUE(HasInk(full, 35, 40, 120, 60)) << "course";
    EXPECT_TRUE(HasInk(full, 25 + 416, 40, 25 + 466, 55)) << "name label";
    EXPECT_TRUE(HasInk(full, 25 + 466, 55, 25 + 741, 56)) << "name line";
    EXPECT_TRUE(HasInk(full, 35, 80, 150, 100)) << "title";
    EXPECT_TRUE(HasInk(full, 25 + 456, 80, 25 + 700, 100)) << "date";

    // With these three parts hidden their boxes stay white, while the course and title boxes still
    // hold ink.
    heading.SetShowNameLine(false);
    heading.SetShowDate(false);
    heading.SetShowVersion(false);
    const wxImage bare = Draw(heading, 1.0, "heading-bare");
    EXPECT_FALSE(HasInk(bare, 25 + 741, 25, 25 + 766, 25 + 14));
    EXPECT_FALSE(HasInk(bare, 25 + 416, 40, 25 + 766, 60));
    EXPECT_FALSE(HasInk(bare, 25 + 456, 80, 25 + 700, 100));
    EXPECT_TRUE(HasInk(bare, 35, 40, 120, 60));
    EXPECT_TRUE(HasInk(bare, 35, 80, 150, 100));
}

TEST(HeadingTest, VersionMarkKeepsItsSizeAtEveryScale)
{
    Heading heading;
    heading.SetShowNameLine(false);
    heading.SetShowDate(false);
    heading.SetTitle("");
    heading.SetVersion(2);
    const wxImage normal = Draw(heading, 1.0, "heading-scale-1");
    const wxImage small = Draw(heading, 0.8, "heading-scale-0.8");
    // Every RGB byte (three per pixel) of the two drawings is equal, so nothing drawn with these
    // settings changes between scale 1.0 and 0.8.
    EXPECT_EQ(0, memcmp(normal.GetData(), small.GetData(), normal.GetWidth() * normal.GetHeight() * 3));
}
