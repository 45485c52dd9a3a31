/*
 * Checks that PageFont gives each wxFontFamily one fixed face, that fonts built with Make keep
 * every other quality asked for, and that InFace gives a font from elsewhere the face of its
 * family. It also prints a whole page through a recording context and checks that every text is
 * drawn in one of the three faces FaceName returns.
 */
#include <gtest/gtest.h>

#include <set>

#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "model/FixedMetricsDC.h"
#include "model/Label.h"
#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/TextFormatCode.h"
#include "model/TextMeasure.h"

namespace
{
TEST(PageFontTest, EachFamilyHasItsFaceAndKeepsItsFamily)
{
    // Each row pairs a requested family with the face it must get and the family wxWidgets then
    // reports. DEFAULT and DECORATIVE fall to the sans face, and MODERN and TELETYPE fall to the
    // mono face.
    struct Case
    {
        wxFontFamily family;
        const char* face;
        wxFontFamily reported; // as the toolkit reports the family of the font made
    };
    const Case cases[] = {
        {wxFONTFAMILY_SWISS, "Liberation Sans", wxFONTFAMILY_SWISS},
        {wxFONTFAMILY_DEFAULT, "Liberation Sans", wxFONTFAMILY_SWISS},
        {wxFONTFAMILY_DECORATIVE, "Liberation Sans", wxFONTFAMILY_SWISS},
        {wxFONTFAMILY_ROMAN, "Liberation Serif", wxFONTFAMILY_ROMAN},
        {wxFONTFAMILY_MODERN, "Liberation Mono", wxFONTFAMILY_TELETYPE},
        {wxFONTFAMILY_TELETYPE, "Liberation Mono", wxFONTFAMILY_TELETYPE},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.face, PageFont::FaceName(c.family));
        // Italic, bold and underline are all set away from their defaults, so a quality that Make
        // dropped would fail one of the checks below.
        const wxFont font = PageFont::Make(14, c.family, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, true);
        EXPECT_EQ(c.face, font.GetFaceName());
        // The PDF drawing context chooses its face by the family the toolkit reports.
        EXPECT_EQ(c.reported, font.GetFamily()) << c.face;
        EXPECT_EQ(14, font.GetPointSize());
        EXPECT_EQ(wxFONTSTYLE_ITALIC, font.GetStyle());
        EXPECT_EQ(wxFONTWEIGHT_BOLD, font.GetWeight());
        EXPECT_TRUE(font.GetUnderlined());
    }
}

TEST(PageFontTest, AFontReadFromAFileIsDrawnInTheFaceOfItsFamily)
{
    // A serif face outside the chosen three, with italic and bold, stands for a font read from a
    // saved document. InFace must replace only its face.
    const wxFont read(wxFontInfo(16).FaceName("DejaVu Serif").Italic().Bold());
    const wxFont drawn = PageFont::InFace(read);
    EXPECT_EQ("Liberation Serif", drawn.GetFaceName());
    EXPECT_EQ(16, drawn.GetPointSize());
    EXPECT_EQ(wxFONTSTYLE_ITALIC, drawn.GetStyle());
    EXPECT_EQ(wxFONTWEIGHT_BOLD, drawn.GetWeight());
    // A default-constructed wxFont is invalid, and InFace gives it the sans face at 12 points, as
    // this check and the next require.
    EXPECT_EQ("Liberation Sans", PageFont::InFace(wxFont()).GetFaceName()) << "an unreadable font";
    EXPECT_EQ(12, PageFont::InFace(wxFont()).GetPointSize());
}

TEST(PageFontTest, EveryTextOfAPageIsDrawnInAChosenFace)
{
    // The fixed seed makes the random addition problems, and so the drawn texts, the same on every
    // run.
    RandomSource::Seed(3);
    TextMeasure::FixedMetrics fixed(10, 16);
    Document document("faces.swd", 1);
    document.SetProjID(PROJECT_MATH);
    document.AddHeading({"Faces", "Math 7", "Friday, March 6, 2026", 2});
    document.AddDirections("Add.");
    // The italic and underline format codes make the label draw its runs in more than one font
    // style.
    document.Add(new Label("Some " + TextFormatCode::On('i') + "italic" + TextFormatCode::On('u') + " underlined",
                           PageFont::Sans(12), wxSize(770, 30)));
    for (int i = 0; i < 3; ++i)
        document.Add(new Arithmetic(ArithmeticOptions().Operation(OPERATION_ADDITION).Min(10).Max(99)));
    document.ShowAnswers(true);
    document.SetLayout();
    FixedMetricsDC& dc = fixed.GetDC();
    // Page 1 is printed into the recording context. The heading, directions, label and three
    // problems with answers must give more than ten texts.
    document.PrintPage(dc, 1);

    // The allowed faces come from FaceName itself, so the check follows the mapping rather than
    // spelling face names.
    const std::set<wxString> faces = {PageFont::FaceName(wxFONTFAMILY_SWISS), PageFont::FaceName(wxFONTFAMILY_ROMAN),
                                      PageFont::FaceName(wxFONTFAMILY_MODERN)};
    const auto& drawn = dc.GetDrawnTexts();
    ASSERT_GT(drawn.size(), 10u);
    for (const FixedMetricsDC::DrawnText& text : drawn)
        EXPECT_EQ(1u, faces.count(text.font.GetFaceName())) << text.text << " in " << text.font.GetFaceName();
}
}
