/*
 * Tests the program's art provider: each of its own pictures is asked for at 16 and 32 pixels,
 * must come back at that size with a share of its pixels drawn, and is painted onto a sheet saved
 * as a PNG for a person to look at. Stock names are not the provider's own, yet still come at the
 * asked size, and the main icon bundle holds exact 16, 32 and 48 pixel icons.
 */
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "images/SlatewiseArtProvider.h"
#include "support/TestSupport.h"

namespace
{
// Every name listed here is rendered and checked by the first test.
const char* const kOwnPictures[] = {
    SlatewiseArtProvider::kExportToPdf,  SlatewiseArtProvider::kImage,        SlatewiseArtProvider::kMainIcon,
    SlatewiseArtProvider::kModifyHeading, SlatewiseArtProvider::kMultiplePrinting,
    SlatewiseArtProvider::kPageSpacing,  SlatewiseArtProvider::kPreferences,  SlatewiseArtProvider::kPrintPreview,
    SlatewiseArtProvider::kRegenerate,   SlatewiseArtProvider::kShuffle,      SlatewiseArtProvider::kShowAnswers,
    SlatewiseArtProvider::kUpdate,       SlatewiseArtProvider::kFullScreen,
};

// Share of pixels that are drawn (not transparent).
double Coverage(const wxImage& image)
{
    // A pixel counts as drawn when its alpha is above 128, or always when the image has no alpha;
    // 64 opaque pixels of a 16 by 16 picture give 0.25.
    int drawn = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!image.HasAlpha() || image.GetAlpha(x, y) > 128)
                ++drawn;
    return double(drawn) / (image.GetWidth() * image.GetHeight());
}
}

TEST(SlatewiseArtProviderTest, OwnPicturesRenderAtBothSizes)
{
    SlatewiseArtProvider::Install();
    const int count = sizeof(kOwnPictures) / sizeof(kOwnPictures[0]);
    // A sheet of every picture at 16 and 32 pixels on white, to look at.
    wxBitmap sheet(count * 40 + 8, 64, 24);
    {
        wxMemoryDC dc(sheet);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        for (int i = 0; i < count; ++i)
        {
            SCOPED_TRACE(kOwnPictures[i]);
            for (int side : {16, 32})
            {
                const wxSize size(side, side);
                const wxBitmap bitmap = SlatewiseArtProvider::Picture(kOwnPictures[i], wxART_TOOLBAR, size).GetBitmap(size);
                ASSERT_TRUE(bitmap.IsOk());
                EXPECT_EQ(size, bitmap.GetSize());
                const double coverage = Coverage(bitmap.ConvertToImage());
                // Above 0.15 rejects a picture that rendered nearly empty; the upper bound lets a
                // fully drawn 1.0 pass despite rounding.
                EXPECT_GT(coverage, 0.15);
                EXPECT_LT(coverage, 1.0001);
                // Each picture takes a 40-pixel column after an 8-pixel margin; the 32-pixel row
                // starts at 26, so it ends at 58, inside the 64-pixel sheet.
                dc.DrawBitmap(bitmap, 8 + i * 40, side == 16 ? 4 : 26, true);
            }
        }
    }
    sheet.SaveFile(TestSupport::LookDir() + "/pictures.png", wxBITMAP_TYPE_PNG);
}

TEST(SlatewiseArtProviderTest, AnswersOnlyForItsOwnNamesAndStockComesAtTheAskedSize)
{
    SlatewiseArtProvider::Install();
    // A stock name finds nothing here, yet the loop below still expects a bitmap of the asked
    // size.
    EXPECT_EQ(nullptr, SlatewiseArtProvider::FindPicture(wxART_NEW));
    EXPECT_NE(nullptr, SlatewiseArtProvider::FindPicture("pagespacing"));
    for (const wxArtID& id : {wxART_NEW, wxART_FILE_OPEN, wxART_UNDO, wxART_QUIT, wxART_HELP})
    {
        SCOPED_TRACE(id);
        for (int side : {16, 32})
        {
            const wxSize size(side, side);
            const wxBitmap bitmap = SlatewiseArtProvider::Picture(id, wxART_MENU, size).GetBitmap(size);
            ASSERT_TRUE(bitmap.IsOk());
            EXPECT_EQ(size, bitmap.GetSize());
        }
    }
}

TEST(SlatewiseArtProviderTest, MainIconComesInTheUsualSizes)
{
    const wxIconBundle icons = SlatewiseArtProvider::MainIcon();
    for (int side : {16, 32, 48})
    {
        // FALLBACK_NONE makes a missing size fail instead of being scaled from another.
        const wxIcon icon = icons.GetIcon(wxSize(side, side), wxIconBundle::FALLBACK_NONE);
        ASSERT_TRUE(icon.IsOk()) << side;
        EXPECT_EQ(side, icon.GetWidth());
    }
}
