// An item larger than a page (a record from a file made elsewhere, or from before the dialogs
// refused such content) is laid out and drawn whole, shrunk to fit inside its page's margins, on
// every output: every mark inside the box it was placed in, and every word in the PDF.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/Expression.h"
#include "model/CairoPdfDocument.h"
#include "model/Document.h"
#include "model/Page.h"
#include "model/QuestionCell.h"
#include "model/RandomSource.h"
#include "puzzles/WordBank.h"
#include "quiz/MatchingQuestion.h"
#include "support/PdfInspection.h"
#include "support/RecordingDC.h"
#include "support/SampleTexts.h"
#include "support/TestSupport.h"

namespace
{
wxString Words(int length, int seed)
{
    return SampleTexts::Words(length, false, seed).Trim();
}

// Twenty pairs of 100 characters: far taller than a page.
MatchingQuestion* TallMatching()
{
    MatchingQuestion::Pairs pairs;
    for (int k = 0; k < 20; ++k)
        pairs[wxString::Format("%02d ", k) + Words(97, k)] = wxString::Format("%02d ", k) + Words(97, k + 5);
    RandomSource::Seed(4);
    return new MatchingQuestion(TextQuestionFields().Text(Words(250, 0)).Description("matching"), pairs);
}

// Two hundred words of up to 25 letters, as a word bank record holds them.
WordBank* LongBank()
{
    auto* bank = new WordBank();
    for (int k = 0; k < 200; ++k)
        bank->AddWord(wxString(static_cast<char>('a' + k % 26), static_cast<size_t>(12 + k % 14)) +
                      wxString(static_cast<char>('a' + k / 26)));
    bank->CalculateSize();
    return bank;
}

// A custom equation of 250 characters: far wider than a page.
Equation* WideEquation()
{
    wxString text = "x";
    for (int k = 2; text.length() < 240; ++k)
        text += wxString::Format(" + %dx", k);
    return new Equation(Expression::CheckSyntax(text + " = 1"), Expression::CheckSyntax("x = 1/2"));
}

}

TEST(PageFitTest, AnItemLargerThanAPageIsDrawnWholeInsideItsPagesMargins)
{
    Document document("fit.swd", 1);
    document.SetProjID(PROJECT_TEST);
    document.AddHeading({"Too large", "Grade 7", "Friday, March 6, 2026"});
    MatchingQuestion* matching = TallMatching();
    WordBank* bank = LongBank();
    Equation* equation = WideEquation();
    for (Question* item : std::initializer_list<Question*>{matching, bank, equation})
    {
        EXPECT_FALSE(item->FitsPage()) << item->GetClassInfo()->GetClassName() << " " << item->GetWidth() << " x "
                                       << item->GetHeight();
        document.Add(item);
    }
    EXPECT_EQ(3, document.CountShrunkItems());
    document.ShowAnswers(true);
    document.SetLayout();

    RecordingDC dc;
    int cells = 0;
    for (int p = 1; p <= document.GetNumPages(); ++p)
        for (int c = 1; c <= document.GetPage(p)->GetNumCells(); ++c)
        {
            QuestionCell* cell = document.GetPage(p)->GetCell(c);
            const wxRect box(cell->GetX(), cell->GetY(), cell->GetWidth(), cell->GetHeight());
            SCOPED_TRACE(testing::Message() << cell->GetQuestion()->GetClassInfo()->GetClassName() << " on page "
                                            << p << " at (" << box.x << ", " << box.y << ") size " << box.width
                                            << " x " << box.height);
            EXPECT_GE(box.x, Page::kMargin);
            EXPECT_GE(box.y, Page::kMargin);
            EXPECT_LE(box.x + box.width, Page::kWidth - Page::kRowEndRoom);
            EXPECT_LE(box.y + box.height, Page::kHeight - Page::kMargin);
            dc.ClearMarks();
            cell->Print(dc);
            EXPECT_EQ("", RecordingDC::Outside(dc.GetMarks(), box));
            // Shrunk, but not out of sight: the box is as large as the page allows.
            if (!cell->GetQuestion()->FitsPage())
                EXPECT_TRUE(box.width == Page::kItemMaxWidth || box.height == Page::kItemMaxHeight);
            ++cells;
        }
    EXPECT_EQ(4, cells);

    // Every pair, key letter and word is in the PDF.
    TestSupport::TempDir dir;
    CairoPdfDocument pdf;
    ASSERT_TRUE(document.ExportToPDF(&pdf));
    const wxString path = dir.File("fit.pdf");
    wxString error;
    ASSERT_TRUE(pdf.SaveAsFile(path, &error)) << error.ToStdString();
    std::map<std::string, int> expected;
    auto expect = [&](const wxString& text) {
        for (const auto& [word, count] : PdfInspection::WordCounts(std::string(text.utf8_str())))
            expected[word] += count;
    };
    expect(matching->GetMainText());
    for (const auto& [clue, answer] : matching->GetPairs())
    {
        expect(clue);
        expect(answer);
        expect(matching->GetLetter(clue));
    }
    for (const wxString& word : bank->GetWordList())
        expect(word);
    const std::map<std::string, int> found = PdfInspection::WordCounts(PdfInspection::Text(path));
    for (const auto& [word, count] : expected)
    {
        const auto at = found.find(word);
        EXPECT_GE(at == found.end() ? 0 : at->second, count) << "\"" << word << "\"";
    }
}

// An item that fits is placed and drawn at its own size, as before; the room the spacing window
// adds stops at the tallest item a page holds.
TEST(PageFitTest, ItemsThatFitKeepTheirSizeAndGrowOnlyToAPage)
{
    Question item;
    item.SetWidth(Page::kItemMaxWidth);
    item.SetHeight(Page::kItemMaxHeight - 3);
    EXPECT_TRUE(item.FitsPage());
    EXPECT_EQ(1.0, item.GetPageScale());
    EXPECT_EQ(Page::kItemMaxWidth, item.GetPlacedWidth());
    item.IncreaseCanvasHeight();
    EXPECT_EQ(Page::kItemMaxHeight, item.GetHeight());
    item.IncreaseCanvasHeight();
    EXPECT_EQ(Page::kItemMaxHeight, item.GetHeight());

    // Twice as wide and three times as tall as a page: shrunk by the larger need, in proportion.
    item.SetWidth(2 * Page::kItemMaxWidth);
    item.SetHeight(3 * Page::kItemMaxHeight);
    EXPECT_FALSE(item.FitsPage());
    EXPECT_NEAR(1.0 / 3, item.GetPageScale(), 1e-9);
    EXPECT_NEAR(2 * Page::kItemMaxWidth / 3, item.GetPlacedWidth(), 1);
    EXPECT_NEAR(Page::kItemMaxHeight, item.GetPlacedHeight(), 1);
    // A stored item grown taller than a page keeps its height.
    item.IncreaseCanvasHeight();
    EXPECT_EQ(3 * Page::kItemMaxHeight, item.GetHeight());
}
