// Pictures are told apart by their content and measured from their headers before they are
// decoded: the fixtures are real small pictures and hand-made headers that claim huge sizes.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "shell/PictureFile.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

using Bytes = std::vector<unsigned char>;

namespace
{
// Appends v as four bytes, most significant first: 13 becomes 0, 0, 0, 13.
void BigEndian32(Bytes& bytes, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<unsigned char>(v >> shift));
}
void BigEndian16(Bytes& bytes, unsigned v)
{
    bytes.push_back(static_cast<unsigned char>(v >> 8));
    bytes.push_back(static_cast<unsigned char>(v));
}
// Least significant byte first: 600 (0x258) becomes 0x58, 0x02.
void LittleEndian16(Bytes& bytes, unsigned v)
{
    bytes.push_back(static_cast<unsigned char>(v));
    bytes.push_back(static_cast<unsigned char>(v >> 8));
}
void LittleEndian32(Bytes& bytes, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>(v >> shift));
}

// The signature and the header chunk of a PNG, nothing after it.
Bytes PngHeader(std::uint32_t w, std::uint32_t h)
{
    // The width and height are written big-endian after the chunk type. PngHeader(20000, 20000) is
    // only a few dozen bytes, yet it claims a picture far too large, and nothing in it could be
    // decoded.
    Bytes bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    BigEndian32(bytes, 13);
    bytes.insert(bytes.end(), {'I', 'H', 'D', 'R'});
    BigEndian32(bytes, w);
    BigEndian32(bytes, h);
    bytes.insert(bytes.end(), {8, 2, 0, 0, 0});
    return bytes;
}

// Start of image, an application segment to step over, then the frame header.
Bytes JpegHeader(unsigned w, unsigned h)
{
    // The frame header stores the height before the width. The table's row passes 30000 wide and
    // 20000 high and expects the size back as 30000 by 20000, so the reader has to swap them back.
    Bytes bytes = {0xFF, 0xD8, 0xFF, 0xE0};
    BigEndian16(bytes, 16);
    bytes.insert(bytes.end(), {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0xC0});
    BigEndian16(bytes, 17);
    bytes.push_back(8);
    BigEndian16(bytes, h);
    BigEndian16(bytes, w);
    bytes.insert(bytes.end(), {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    return bytes;
}

// A GIF of the given frames (each an empty image block), with a global palette and an
// extension block between the frames.
Bytes Gif(unsigned screenW, unsigned screenH, const std::vector<std::pair<unsigned, unsigned>>& frames)
{
    // Each frame writes its own width and height after its position of 0, 0. The row with one 20
    // by 10 frame on a 9000 by 9000 screen expects 20 by 10, so the measured size comes from the
    // frames, not the screen.
    Bytes bytes = {'G', 'I', 'F', '8', '9', 'a'};
    LittleEndian16(bytes, screenW);
    LittleEndian16(bytes, screenH);
    bytes.insert(bytes.end(), {0x80, 0, 0});
    bytes.insert(bytes.end(), 6, 0);
    for (const auto& frame : frames)
    {
        bytes.insert(bytes.end(), {0x21, 0xF9, 4, 0, 0, 0, 0, 0});
        bytes.push_back(0x2C);
        LittleEndian16(bytes, 0);
        LittleEndian16(bytes, 0);
        LittleEndian16(bytes, frame.first);
        LittleEndian16(bytes, frame.second);
        bytes.push_back(0);
        bytes.insert(bytes.end(), {2, 2, 0x44, 0x01, 0});
    }
    bytes.push_back(0x3B);
    return bytes;
}

// The file header and an information header of 40 bytes; a negative height stores the rows
// top first.
Bytes BmpHeader(std::int32_t w, std::int32_t h)
{
    // The height is cast to unsigned to write its two's-complement bits. BmpHeader(12000, -5) is
    // expected to measure as 12000 by 5, so a negative height is read by its magnitude.
    Bytes bytes = {'B', 'M'};
    LittleEndian32(bytes, 54);
    LittleEndian32(bytes, 0);
    LittleEndian32(bytes, 54);
    LittleEndian32(bytes, 40);
    LittleEndian32(bytes, static_cast<std::uint32_t>(w));
    LittleEndian32(bytes, static_cast<std::uint32_t>(h));
    LittleEndian16(bytes, 1);
    LittleEndian16(bytes, 24);
    bytes.insert(bytes.end(), 24, 0);
    return bytes;
}

// Takes the bytes by value, so the caller's copy stays whole. Cut to 20 bytes, a PNG header keeps
// its 8-byte signature, chunk length, chunk type and width, but loses its height, and the table
// expects such a file to be unmeasurable.
Bytes FirstBytes(Bytes bytes, size_t count)
{
    bytes.resize(count);
    return bytes;
}

// The handler is added only when none is registered for the format, and deleted otherwise, because
// wxImage takes ownership of handlers it adds. A 40 by 30 sample picture is then saved and its
// file's bytes returned.
Bytes Saved(wxBitmapType type, wxImageHandler* handler)
{
    if (!wxImage::FindHandler(type))
        wxImage::AddHandler(handler);
    else
        delete handler;
    TestSupport::TempDir folder;
    const wxString path = folder.File("picture");
    wxImage picture = SampleDocuments::Picture(40, 30);
    EXPECT_TRUE(picture.SaveFile(path, type));
    return TestSupport::ReadAll(path);
}

// One row of expectations: the format told from the content, whether ReadSize succeeds, the size
// it reads, and whether IsTooLarge refuses that size with the pixel count read.
struct Case
{
    const char* name;
    Bytes bytes;
    wxBitmapType format;
    bool measured;
    int w;
    int h;
    bool tooLarge;
};
}

TEST(PictureFileTest, FormatFromContentAndSizeFromHeader)
{
    // The rows mark the limits. A side over 10000 is refused: 10001 by 1 is, 10000 by 10 is not. A
    // total is refused as well: 9000 by 9000, 81 million pixels, with both sides in bounds. Two
    // GIF frames of 6000 by 6000 measure 6000 by 6000 yet are refused, so the pixel count adds up
    // every frame.
    const std::vector<Case> cases = {
        {"a small PNG", Saved(wxBITMAP_TYPE_PNG, new wxPNGHandler), wxBITMAP_TYPE_PNG, true, 40, 30, false},
        {"a small JPEG", Saved(wxBITMAP_TYPE_JPEG, new wxJPEGHandler), wxBITMAP_TYPE_JPEG, true, 40, 30, false},
        {"a small BMP", Saved(wxBITMAP_TYPE_BMP, new wxBMPHandler), wxBITMAP_TYPE_BMP, true, 40, 30, false},
        {"a PNG of 20000 by 20000", PngHeader(20000, 20000), wxBITMAP_TYPE_PNG, true, 20000, 20000, true},
        {"a PNG one pixel too wide", PngHeader(10001, 1), wxBITMAP_TYPE_PNG, true, 10001, 1, true},
        {"a PNG of 10000 by 10", PngHeader(10000, 10), wxBITMAP_TYPE_PNG, true, 10000, 10, false},
        {"a PNG within both sides but over 256 MB", PngHeader(9000, 9000), wxBITMAP_TYPE_PNG, true, 9000, 9000, true},
        {"a JPEG of 30000 by 20000 after an application segment", JpegHeader(30000, 20000), wxBITMAP_TYPE_JPEG,
         true, 30000, 20000, true},
        {"a BMP stored top row first, too wide", BmpHeader(12000, -5), wxBITMAP_TYPE_BMP, true, 12000, 5, true},
        {"a GIF of two frames each in bounds, together over 256 MB",
         Gif(6000, 6000, {{6000, 6000}, {6000, 6000}}), wxBITMAP_TYPE_GIF, true, 6000, 6000, true},
        {"a GIF of one small frame on a large screen", Gif(9000, 9000, {{20, 10}}), wxBITMAP_TYPE_GIF, true, 20, 10,
         false},
        {"a PNG cut short in its header", FirstBytes(PngHeader(10, 10), 20),
         wxBITMAP_TYPE_PNG, false, 0, 0, false},
        {"a JPEG without a frame header", {0xFF, 0xD8, 0xFF, 0xD9}, wxBITMAP_TYPE_JPEG, false, 0, 0, false},
        {"text", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}, wxBITMAP_TYPE_INVALID, false, 0, 0,
         false},
    };
    TestSupport::TempDir folder;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // FormatOf sees only the bytes. The file written below is named "case" with no extension,
        // so ReadSize, too, works only from the format it is given.
        EXPECT_EQ(c.format, PictureFile::FormatOf(c.bytes.data(), c.bytes.size()));
        const wxString path = folder.File("case");
        TestSupport::WriteAll(path, c.bytes);
        wxSize size;
        unsigned long long pixels = 0;
        // An assertion here, because the size checks after it mean nothing when the measuring step
        // itself went the wrong way.
        ASSERT_EQ(c.measured, PictureFile::ReadSize(path, c.format, size, pixels));
        if (!c.measured)
            continue;
        EXPECT_EQ(wxSize(c.w, c.h), size);
        EXPECT_EQ(c.tooLarge, PictureFile::IsTooLarge(size, pixels));
    }
}

// A picture refused for its size is never decoded: a header alone is enough to refuse it, and
// the picture stays empty.
TEST(PictureFileTest, LoadRefusesByTheHeaderBeforeDecoding)
{
    TestSupport::TempDir folder;
    const wxString huge = folder.File("huge.png");
    TestSupport::WriteAll(huge, PngHeader(20000, 20000));
    wxImage picture;
    wxSize size;
    // A file holding only a header could never be decoded, yet Load refuses it as too large and
    // still reports the claimed size, which the message then quotes.
    EXPECT_EQ(PictureFile::TOO_LARGE, PictureFile::Load(huge, picture, size));
    EXPECT_EQ(wxSize(20000, 20000), size);
    EXPECT_FALSE(picture.IsOk());
    EXPECT_TRUE(PictureFile::TooLargeMessage(size).StartsWith(
        "This picture is too large to insert: it has 20000 by 20000 pixels."));

    // The same bytes as a real picture, under a name of another kind.
    const wxString named = folder.File("photo.jpg");
    // PNG bytes under a .jpg name still load, because Load follows the content rather than the
    // file name.
    TestSupport::WriteAll(named, Saved(wxBITMAP_TYPE_PNG, new wxPNGHandler));
    EXPECT_EQ(PictureFile::LOADED, PictureFile::Load(named, picture, size));
    EXPECT_EQ(40, picture.GetWidth());
}
