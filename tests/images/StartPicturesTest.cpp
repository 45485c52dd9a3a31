#include <gtest/gtest.h>
#include <wx/bmpbndl.h>
#include <wx/image.h>

#include "images/Pictures.h"
#include "images/StartPictures.h"
#include "support/TestSupport.h"

namespace
{
struct Drawn
{
    const char* name;
    const char* svg;
    int width;
    int height;
};

const Drawn kPictures[] = {
    {"splash", splash_svg, 558, 336},    {"welcome", welcome_svg, 300, 64},
    {"new32", new32_svg, 32, 32},        {"fileopen32", fileopen32_svg, 32, 32},
    {"quit32", quit32_svg, 32, 32},      {"testquiz", testquiz_svg, 64, 64},
    {"math", math_svg, 64, 64},          {"crossword", crossword_svg, 64, 64},
    {"wordsearch", wordsearch_svg, 64, 64},
};

// Each picture renders at its size and is more than one flat colour; written out to be looked at.
TEST(StartPicturesTest, EachRendersAtItsSize)
{
    wxImage::AddHandler(new wxPNGHandler);
    for (const Drawn& picture : kPictures)
    {
        const wxSize size(picture.width, picture.height);
        const wxImage image = wxBitmapBundle::FromSVG(picture.svg, size).GetBitmap(size).ConvertToImage();
        ASSERT_TRUE(image.IsOk()) << picture.name;
        EXPECT_EQ(size, image.GetSize()) << picture.name;
        int differing = 0;
        const unsigned char* rgb = image.GetData();
        for (int i = 1; i < picture.width * picture.height; ++i)
            if (rgb[3 * i] != rgb[0] || rgb[3 * i + 1] != rgb[1] || rgb[3 * i + 2] != rgb[2])
                ++differing;
        EXPECT_GT(differing, picture.width * picture.height / 10) << picture.name;
        image.SaveFile(TestSupport::LookDir() + "/" + picture.name + ".png", wxBITMAP_TYPE_PNG);
    }
}

// The pictures with words: written out to be looked at, the words where the drawing has none.
TEST(StartPicturesTest, SplashAndBannerCarryTheirWords)
{
    wxImage::AddHandler(new wxPNGHandler);
    const wxImage splash = StartPictures::Splash().ConvertToImage();
    EXPECT_EQ(wxSize(558, 336), splash.GetSize());
    splash.SaveFile(TestSupport::LookDir() + "/splash-words.png", wxBITMAP_TYPE_PNG);
    const wxImage welcome = StartPictures::Welcome().ConvertToImage();
    EXPECT_EQ(wxSize(300, 64), welcome.GetSize());
    welcome.SaveFile(TestSupport::LookDir() + "/welcome-words.png", wxBITMAP_TYPE_PNG);
    // White letters on the blue ground where the name stands.
    int white = 0;
    for (int x = 300; x < 520; ++x)
        for (int y = 100; y < 140; ++y)
            if (splash.GetRed(x, y) > 240 && splash.GetGreen(x, y) > 240 && splash.GetBlue(x, y) > 240)
                ++white;
    EXPECT_GT(white, 200);
}
}
