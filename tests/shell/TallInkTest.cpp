// Some texts ink far outside their lines: stacked combining accents above or below a letter, CJK
// characters drawn from another font. Instructions of such text at the largest length the
// instructions dialog accepts are laid out on a worksheet and drawn by every output (the page
// view, the print preview, the PDF): every drop of ink lies inside its item's box or in the page
// number, so none reaches the next item, the margins or the page number.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filename.h>

#include "model/Document.h"
#include "model/Label.h"
#include "model/Page.h"
#include "model/PageFont.h"
#include "model/QuestionCell.h"
#include "quiz/TypedQuestionText.h"
#include "shell/MainFrame.h"
#include "shell/PrintingCommands.h"
#include "support/PageImage.h"
#include "support/PdfInspection.h"
#include "support/PreviewPages.h"
#include "support/TestSupport.h"
#include "support/WorksheetFrame.h"

namespace
{
// Any channel darker than this is ink.
constexpr int kInkLevel = 250;

// The text of length characters made of the unit again and again, without a blank at its end.
wxString Repeated(const wxString& unit, int length)
{
    wxString text;
    while (static_cast<int>(text.length()) < length)
        text += unit;
    text = text.Left(static_cast<size_t>(length));
    if (text.EndsWith(" "))
        text = text.Left(text.length() - 1) + unit[0];
    return text;
}

// The longest text of the unit the instructions dialog takes, to within one unit. Each try lays
// a long text out, so the search starts where a page's height says it ends.
wxString LongestTaken(const wxString& unit)
{
    auto takes = [&](int n) { return Label::RefusalOf(Repeated(unit, n)).empty(); };
    const int most = TypedQuestionText::kMaxTextLength;
    const int step = static_cast<int>(unit.length());
    // The height grows with the length, line by line: a tenth of the most gives the estimate.
    const int probe = most / 10;
    const std::unique_ptr<Label> part(Label::Instructions(Repeated(unit, probe), PageFont::Sans(12)));
    const int estimate = std::min(most, static_cast<int>(static_cast<long long>(probe) * Page::kItemMaxHeight /
                                                         std::max(1, part->GetHeight())));
    if (estimate == most && takes(most))
        return Repeated(unit, most);
    // A length taken and one refused on either side of the estimate, then halved between.
    int low = estimate, high = estimate;
    for (int reach = most / 100; !takes(low); reach *= 2)
        low = std::max(step, estimate - reach);
    for (int reach = most / 100; high < most && takes(high); reach *= 2)
        high = std::min(most, estimate + reach);
    while (high - low > step)
    {
        const int middle = (low + high) / 2;
        (takes(middle) ? low : high) = middle;
    }
    return Repeated(unit, low);
}

// A picture of a page and where the page lies on it.
struct Output
{
    wxImage image;
    wxPoint origin;
    double scale = 1.0;
};

// The ink of the picture outside every item's box and the page number's, in page pixels: the
// lowest such row and how many pixels there are.
struct Stray
{
    int pixels = 0;
    int lowest = -1;
    int highest = -1;
};

Stray StrayInk(const Output& output, Page& page)
{
    std::vector<wxRect> allowed;
    for (int i = 1; i <= page.GetNumCells(); ++i)
    {
        const QuestionCell* cell = page.GetCell(i);
        allowed.emplace_back(cell->GetX(), cell->GetY(), cell->GetWidth(), cell->GetHeight());
    }
    // The page number stands in the middle of the bottom margin.
    allowed.emplace_back(page.GetWidth() / 2 - 5, page.GetHeight() - 40, 40, 35);
    // The antialiased edge of a glyph may show a pixel beyond where it was measured to end, two
    // on a scaled picture.
    const int slack = std::abs(output.scale - 1.0) < 0.01 ? 1 : 2;
    for (wxRect& box : allowed)
        box.Inflate(slack);
    Stray stray;
    const wxImage& image = output.image;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            if (image.GetRed(x, y) >= kInkLevel && image.GetGreen(x, y) >= kInkLevel && image.GetBlue(x, y) >= kInkLevel)
                continue;
            const wxPoint at(static_cast<int>(std::floor((x - output.origin.x) / output.scale)),
                             static_cast<int>(std::floor((y - output.origin.y) / output.scale)));
            if (at.x < 0 || at.y < 0 || at.x >= Page::kWidth || at.y >= Page::kHeight)
                continue; // the preview's canvas and the paper's shadow
            if (std::any_of(allowed.begin(), allowed.end(), [&](const wxRect& box) { return box.Contains(at); }))
                continue;
            ++stray.pixels;
            stray.lowest = std::max(stray.lowest, at.y);
            stray.highest = stray.highest < 0 ? at.y : std::min(stray.highest, at.y);
        }
    return stray;
}
}

TEST(TallInkTest, InstructionsOfTallScriptsAtTheLargestLengthStayInsideTheirBoxOnEveryOutput)
{
    struct Case
    {
        const char* name;
        const char* unit; // UTF-8
    };
    const Case cases[] = {
        {"CJK words", "\xE6\x98\xA5\xE5\xA4\x8F\xE7\xA7\x8B\xE5\x86\xAC\xE6\x98\xA5\xE5\xA4\x8F "},
        {"CJK without blanks", "\xE6\x98\xA5\xE5\xA4\x8F\xE7\xA7\x8B\xE5\x86\xAC"},
        {"accents stacked above", "a\xCC\x81\xCC\x81\xCC\x81\xCC\x81\xCC\x81\xCC\x81 "},
        {"accents stacked below", "a\xCC\xA3\xCC\xA3\xCC\xA3\xCC\xA3\xCC\xA3\xCC\xA3 "},
    };
    WorksheetFrame open;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxString text = LongestTaken(wxString::FromUTF8(c.unit));
        Document document("tall.swd", 1);
        document.SetProjID(PROJECT_TEST);
        document.AddHeading({"Tall", "Grade 7", "Friday, March 6, 2026"});
        // Nearly a page tall, the instructions end at the foot of a page, just above the page number.
        Label* label = Label::Instructions(text, PageFont::Sans(12));
        ASSERT_TRUE(label->FitsPage());
        document.Add(label);
        document.SetLayout();
        std::cout << c.name << ": " << text.length() << " characters, " << label->GetHeight() << " high, "
                  << document.GetNumPages() << " pages\n";

        std::vector<std::pair<std::string, std::vector<Output>>> outputs;
        std::vector<Output> view;
        for (int p = 1; p <= document.GetNumPages(); ++p)
            view.push_back({PageImage(document, p), wxPoint(0, 0), 1.0});
        outputs.emplace_back("page view", view);

        std::vector<Output> preview;
        for (const PreviewPages::Shown& shown : PreviewPages::Of(open.frame, document, 100))
            preview.push_back({shown.image, shown.origin, shown.scale});
        outputs.emplace_back("preview", preview);
        document.SetLayout();

        TestSupport::TempDir folder;
        const wxString pdf = folder.File("tall.pdf");
        ASSERT_TRUE(PrintingCommands(open.frame).WritePDF(&document, pdf));
        std::vector<Output> printed;
        for (int p = 1; p <= document.GetNumPages(); ++p)
            printed.push_back({PdfInspection::Render(pdf, p, 96), wxPoint(0, 0), 1.0});
        outputs.emplace_back("PDF", printed);

        for (const auto& [name, pages] : outputs)
        {
            SCOPED_TRACE(name);
            if (const char* look = std::getenv("SLATEWISE_LOOK_OUTPUTS"))
                for (size_t p = 0; p < pages.size(); ++p)
                    pages[p].image.SaveFile(wxString::Format("%s/tall-%s-%s-%zu.png", look, c.name, name, p + 1),
                                            wxBITMAP_TYPE_PNG);
            ASSERT_EQ(static_cast<size_t>(document.GetNumPages()), pages.size());
            for (int p = 1; p <= document.GetNumPages(); ++p)
            {
                const Stray stray = StrayInk(pages[static_cast<size_t>(p - 1)], *document.GetPage(p));
                EXPECT_EQ(0, stray.pixels) << "page " << p << ": ink outside the items from page row "
                                           << stray.highest << " to " << stray.lowest;
            }
        }
    }
}
