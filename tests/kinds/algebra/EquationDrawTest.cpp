// What an equation shows: the typeset equation beside its number, its answer beneath in red, and
// a worksheet of every format drawn to build-test/look/ for a person to look at.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <climits>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationType.h"
#include "kinds/algebra/Expression.h"
#include "model/Document.h"
#include "model/FixedMetricsDC.h"
#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/PageDC.h"
#include "model/TextMeasure.h"
#include "support/PageImage.h"
#include "support/RecordingDC.h"
#include "support/TestSupport.h"

namespace
{
// Pixel summary of one drawing: redRows counts rows with any red pixel, firstRedRow is the topmost
// such row or -1 when there is none, and greyPixels counts pixels whose red lies in 121..229 and
// equals green.
struct Drawing
{
    wxImage image;
    int redRows = 0;
    int firstRedRow = -1;
    int greyPixels = 0;
};

bool IsRed(const wxImage& image, int x, int y)
{
    // Only strong red passes, so black text and blended edges are not counted as answer ink.
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80;
}

// Draws the question at (0, 0) as a page cell does, in the page's 12-point font.
Drawing DrawAlone(Equation& q, bool answers)
{
    wxBitmap bitmap(Equation::kWidth, 240, 24);
    {
        // The memory DC lives in its own block, so the bitmap is released from it before
        // ConvertToImage reads the pixels.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        // The flag is set before drawing because drawing a shown answer can rewrite the stored
        // fraction, which the lowest-terms test observes.
        q.SetShowAnswer(answers);
        // Drawn as every output draws a page.
        PageDC::On(dc, [&](wxDC& page) {
            page.SetFont(TextMeasure::DefaultFont());
            q.Draw(page, 1.0, 0, 0);
        });
    }
    Drawing result;
    result.image = bitmap.ConvertToImage();
    for (int y = 0; y < result.image.GetHeight(); ++y)
    {
        bool red = false;
        for (int x = 0; x < result.image.GetWidth(); ++x)
        {
            // Once a red pixel is found the row stays red, and IsRed is no longer called for the
            // rest of the row.
            red = red || IsRed(result.image, x, y);
            const unsigned char r = result.image.GetRed(x, y);
            result.greyPixels += r > 120 && r < 230 && r == result.image.GetGreen(x, y);
        }
        if (red && result.firstRedRow < 0)
            result.firstRedRow = y;
        result.redRows += red;
    }
    return result;
}

std::unique_ptr<Equation> Generated(int top, int bottom)
{
    // Seed 5 fixes the generated equation, and the answer is then overwritten, so each case varies
    // only the fraction.
    RandomSource::Seed(5);
    auto q = std::make_unique<Equation>(
        EquationOptions().Type(EQUATION_DOUBLE1).Min(1).Max(12).Fractions(true).Negative(true));
    q->SetAnswerTop(top);
    q->SetAnswerBottom(bottom);
    return q;
}
}

TEST(EquationDrawing, TheAnswerIsDrawnInLowestTermsAndKeptSo)
{
    const struct
    {
        int top, bottom, shownTop, shownBottom;
    } cases[] = {{-6, 4, -3, 2}, {-3, 2, -3, 2}, {12, 4, 3, 1}, {6, -4, -3, 2}, {5, 1, 5, 1}, {7, 0, 7, 0},
                 // Stored answers may be any 32-bit values; one whose sign cannot move is kept.
                 {INT_MIN, INT_MIN, 1, 1}, {INT_MIN, 2, INT_MIN / 2, 1}, {INT_MIN, -1, INT_MIN, -1},
                 {7, INT_MIN, 7, INT_MIN}, {2000001, 1, 2000001, 1}};
    // Traced: -6/4 divides by 2 to -3/2, and 6/-4 gives the same with the sign moved to the top.
    // 7/0 is left alone. INT_MIN/-1 is kept because moving the sign would need +2147483648, which
    // int cannot hold.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.top << "/" << c.bottom);
        std::unique_ptr<Equation> made = Generated(c.top, c.bottom);
        Equation& q = *made;
        // Drawing with answers hidden comes first, to show that only a shown answer is reduced.
        DrawAlone(q, false);
        EXPECT_EQ(c.top, q.GetAnswerTop()) << "hidden answers stay as generated";
        const Drawing drawn = DrawAlone(q, true);
        EXPECT_EQ(c.shownTop, q.GetAnswerTop());
        EXPECT_EQ(c.shownBottom, q.GetAnswerBottom());
        EXPECT_GT(drawn.redRows, 0);
    }
}

TEST(EquationDrawing, TheAnswerTextIsTheUnknownAndTheNumberOrAQuestionMark)
{
    // Fixed metrics make text positions exact, so the answer line can be picked out by its
    // coordinates.
    TextMeasure::FixedMetrics fixed(10, 16);
    FixedMetricsDC& dc = fixed.GetDC();
    const struct
    {
        int top, bottom;
        const char* shown;
    } cases[] = {{12, 4, "3"}, {7, 0, "?"}, {INT_MIN, -1, "2147483648"}};
    for (const auto& c : cases)
    {
        std::unique_ptr<Equation> made = Generated(c.top, c.bottom);
        Equation& q = *made;
        q.SetUnknownSym("k");
        q.SetShowAnswer(true);
        dc.ClearDrawnTexts();
        q.Draw(dc, 1.0, 0, 0);
        wxString answerLine;
        for (const auto& text : dc.GetDrawnTexts())
            if (text.y >= q.GetDrawnHeight() - Equation::kAnswerRoom + 50 && text.x >= 65)
                answerLine += text.text;
        answerLine.Replace(" ", "");
        // A zero denominator shows only "?". Otherwise the text is "k=" and the reduced value, so
        // 12/4 shows k=3 and INT_MIN/-1 shows the positive 2147483648.
        EXPECT_EQ(c.bottom == 0 ? wxString("?") : wxString("k=") + c.shown, answerLine);
    }
}

TEST(EquationDrawing, AGeneratedEquationIsAsHighAsItsTypesetTextAndTheAnswerRoom)
{
    for (int type = 0; type < EQUATION_TYPE_COUNT; ++type)
        for (bool fractions : {false, true})
        {
            // The seed depends on the format, so each format gets a repeatable equation of its
            // own.
            RandomSource::Seed(30 + type);
            Equation q(EquationOptions().Type(type).Min(1).Max(49).Fractions(fractions).Negative(true));
            EXPECT_EQ(Equation::kWidth, q.GetWidth());
            const int height = q.GetHeight();
            EXPECT_GT(height, Equation::kAnswerRoom);
            DrawAlone(q, true);
            EXPECT_EQ(height, q.GetHeight()) << "drawing never changes the height";
            // A whole-number answer fits the answer room; one over a fraction bar may need more.
            if (fractions)
                EXPECT_GE(height, q.GetDrawnHeight());
            else
                EXPECT_EQ(height, q.GetDrawnHeight());
        }
    RandomSource::Seed(1);
    // Reseeding just before keeps the two heights the same on every run.
    Equation ratio(EquationOptions().Type(EQUATION_RATIO).Min(1).Max(12));
    Equation plain(EquationOptions().Type(EQUATION_SINGLE1).Min(1).Max(12));
    // A stacked fraction is taller than a line of text.
    EXPECT_GT(ratio.GetHeight(), plain.GetHeight());
}

// A tall typeset equation moves down within its box instead of drawing above it, over the item
// above; the box grows to hold all it draws, its answer included.
TEST(EquationDrawing, EverythingAnEquationDrawsIsInsideItsBox)
{
    RecordingDC dc;
    // Deeply nested fractions and powers push the typeset text far above its baseline, so each
    // case checks that every recorded mark stays inside the box placed at (25, 300).
    for (const char* typed : {"1/(1+1/(1+1/(1+1/(1+1/(1+x))))) = (((x/2)/3)/4)/5",
                              "((x+1)/(x-1))^((n+1)/(n-1)) = 2^(2^(2^(2^x)))", "((x/2)^2 + 1)/3 = x",
                              "x + 1/2 = 3/(x+1)", "2x + 3 = 7", "y = -(x-3)^2 + 4"})
    {
        SCOPED_TRACE(typed);
        Equation q(Expression::CheckSyntax(typed), Expression::CheckSyntax("x = -1/2"));
        q.SetQuestionNumber(12);
        q.SetShowAnswer(true);
        dc.ClearMarks();
        dc.SetFont(PageFont::Sans(12));
        q.Draw(dc, 1.0, 25, 300);
        // Outside returns an empty string when no recorded mark leaves the rectangle.
        EXPECT_EQ("", RecordingDC::Outside(dc.GetMarks(), wxRect(25, 300, q.GetWidth(), q.GetHeight())));
    }
}

TEST(EquationDrawing, UnformattedTextIsGreyAndShowsNoAnswer)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    // The typed text has an unmatched ')' and is passed as a plain string. SetFormat(false) then
    // draws it exactly as typed.
    Equation raw("3(x - 2) = 12)", Expression::CheckSyntax("x = 6"));
    raw.SetFormat(false);
    raw.SetShowAnswer(true);
    raw.SetQuestionNumber(3);
    fixed.GetDC().ClearDrawnTexts();
    raw.Draw(fixed.GetDC(), 1.0, 100, 200);
    const auto& texts = fixed.GetDC().GetDrawnTexts();
    // Only two texts are drawn, the number and the raw text, so no answer appears even with
    // answers shown. The raw text sits 35 right of and 30 below the origin (100, 200).
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ("3) ", texts[0].text);
    EXPECT_EQ("3(x - 2) = 12)", texts[1].text);
    EXPECT_EQ(135, texts[1].x);
    EXPECT_EQ(230, texts[1].y);
    EXPECT_EQ(50, raw.GetDrawnHeight());
    // Sized when it was made, typeset with its answer.
    EXPECT_GE(raw.GetHeight(), Equation::kCustomHeight);
}

// The answer line under an equation, and an answer over a fraction bar, stay inside the
// question's box: a typed equation takes more than its 85 pixels where its answer needs them,
// and a generated one more than its answer room.
TEST(EquationDrawing, EveryEquationHoldsItsAnswer)
{
    std::vector<std::unique_ptr<Equation>> equations;
    // Two typed equations, one with a fractional answer, plus six seeded ones per format with
    // fractions and negatives allowed, cover answers drawn over a fraction bar.
    equations.push_back(std::make_unique<Equation>(Expression::CheckSyntax("3(x - 2) = 12"),
                                                   Expression::CheckSyntax("x = 6")));
    equations.push_back(std::make_unique<Equation>(Expression::CheckSyntax("(x + 1)/(2x - 3) = 4/5"),
                                                   Expression::CheckSyntax("x = 17/6")));
    for (int type = 0; type < EQUATION_TYPE_COUNT; ++type)
        for (unsigned seed = 1; seed <= 6; ++seed)
        {
            RandomSource::Seed(seed);
            equations.push_back(
                std::make_unique<Equation>(EquationOptions().Type(type).Min(8).Max(49).Fractions(true).Negative(true)));
        }
    for (auto& q : equations)
    {
        RecordingDC dc;
        dc.SetFont(PageFont::Sans(12));
        q->SetShowAnswer(true);
        q->SetQuestionNumber(12);
        // Each question gets a fresh recorder, so marks from one equation never count against
        // another's box.
        q->Draw(dc, 1.0, 25, 40);
        EXPECT_EQ("", RecordingDC::Outside(dc.GetMarks(), wxRect(25, 40, q->GetWidth(), q->GetHeight())))
            << q->GetEquation();
    }
}

TEST(EquationDrawing, ACustomEquationShowsItsTypedSolutionOrNothing)
{
    Equation solved(Expression::CheckSyntax("2x + 1 = 9"), Expression::CheckSyntax("x = 4"));
    // With answers hidden nothing red is drawn. Shown, the red begins no higher than 50 below the
    // top of the answer room.
    EXPECT_EQ(0, DrawAlone(solved, false).redRows);
    const Drawing shown = DrawAlone(solved, true);
    EXPECT_GT(shown.redRows, 5);
    EXPECT_GE(shown.firstRedRow, solved.GetDrawnHeight() - Equation::kAnswerRoom + 50);
    // An answer the syntax check rejects, "x = 4/", draws nothing red even with answers shown.
    Equation unsolved(Expression::CheckSyntax("2x + 1 = 9"), Expression::CheckSyntax("x = 4/"));
    EXPECT_EQ(0, DrawAlone(unsolved, true).redRows);
}

// Files written when "x-" was stored as x and a binary minus (and drawn as x - 0) still read;
// such a text is shown as it was stored, not completed with an operand nobody typed.
TEST(EquationDrawing, AStoredTextTheSyntaxCheckNoLongerAcceptsIsShownAsStored)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    // The stored text ends in the binary-minus marker and the answer is "x=", so both go in as
    // plain strings, as read from a file.
    Equation stored("x" + wxString(wxUniChar(BinaryMinusMarker)), "x=");
    stored.SetShowAnswer(true);
    stored.SetQuestionNumber(2);
    fixed.GetDC().ClearDrawnTexts();
    stored.Draw(fixed.GetDC(), 1.0, 0, 0);
    const auto& texts = fixed.GetDC().GetDrawnTexts();
    // Three texts: the number, the equation shown as "x-" in black at (35, 25), and "x=" in red at
    // (65, 16 + 50). The drawn height is 16 plus the answer room.
    ASSERT_EQ(3u, texts.size());
    EXPECT_EQ("x-", texts[1].text);
    EXPECT_EQ(wxPoint(35, 25), wxPoint(texts[1].x, texts[1].y));
    EXPECT_EQ(wxColour(0, 0, 0), texts[1].colour);
    EXPECT_EQ("x=", texts[2].text);
    EXPECT_EQ(wxPoint(65, 16 + 50), wxPoint(texts[2].x, texts[2].y));
    EXPECT_EQ(wxColour(255, 0, 0), texts[2].colour);
    EXPECT_EQ(16 + Equation::kAnswerRoom, stored.GetDrawnHeight());
}

TEST(EquationDrawing, AWorksheetOfEveryFormatWithAnswers)
{
    RandomSource::Seed(2026);
    std::vector<std::unique_ptr<Question>> questions;
    for (int type = 0; type < EQUATION_TYPE_COUNT; ++type)
        for (bool fractions : {false, true})
            for (int i = 0; i < 2; ++i)
                questions.emplace_back(new Equation(
                    EquationOptions().Type(type).Min(1).Max(type < 3 ? 12 : 49).Fractions(fractions).Negative(i == 1)));
    questions.emplace_back(new Equation(Expression::CheckSyntax("3(x - 2) = 12 - x"), Expression::CheckSyntax("x = 9/2")));
    questions.emplace_back(new Equation(Expression::CheckSyntax("x^2 + 2x/(x+1) = 1"), ""));

    Document document("equations.swd", 1);
    document.SetProjID(PROJECT_MATH);
    document.AddHeading({"Equations", "Algebra 1", "Friday, March 13, 2026"});
    document.AddDirections("Solve for the unknown.");
    for (auto& q : questions)
        document.Add(q.release());
    // The layout is set before answers are turned on and before any page is drawn.
    document.SetLayout();
    document.ShowAnswers(true);
    int redRows = 0;
    for (int number = 1; number <= document.GetNumPages(); ++number)
    {
        const wxImage image = PageImage(document, number);
        // Each page is saved as a PNG under the look directory for a person to inspect.
        ASSERT_TRUE(image.SaveFile(TestSupport::LookDir() + wxString::Format("/equation-worksheet-page%d.png", number),
                                   wxBITMAP_TYPE_PNG));
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (IsRed(image, x, y))
                {
                    ++redRows;
                    // The break moves on to the next row once a row holds any red, so each row is
                    // counted at most once.
                    break;
                }
    }
    document.RemoveAllQuestions();
    // The count is summed over all pages.
    EXPECT_GT(redRows, 100);
}
