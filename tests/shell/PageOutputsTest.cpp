// The same page on every output: a worksheet of every kind is drawn by the page view, the print
// preview at several zooms, the toolkit's printing (to a print queue of the test's own, whose
// device keeps what it was sent) and the PDF export; each is rasterised and each item's ink must
// fall where the page view puts it. Then the same worksheets are laid out by a program started
// with another desktop's text scale, window scale or resolution: same pages, same line breaks,
// same positions.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/print.h>
#include <wx/prntbase.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationPuzzle.h"
#include "kinds/algebra/GraphingLines.h"
#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/MixedNumbers.h"
#include "kinds/basic/StatComputation.h"
#include "model/Document.h"
#include "model/Image.h"
#include "model/Page.h"
#include "model/QuestionCell.h"
#include "model/RandomSource.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordSearch.h"
#include "quiz/CustomQuestion.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TrueFalseQuestion.h"
#include "shell/DocumentPrintout.h"
#include "shell/MainFrame.h"
#include "shell/PrintingCommands.h"
#include "shell/ToolkitPrintJobRunner.h"
#include "support/ChildTestRun.h"
#include "support/PageImage.h"
#include "support/PdfInspection.h"
#include "support/PreviewPages.h"
#include "support/PrivatePrintServer.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"
#include "support/WorksheetFrame.h"

using SampleDocuments::Owned;

namespace
{
// Any channel darker than this is ink; the faint edges of small text in a 25% preview count.
constexpr int kInkLevel = 250;

// Wraps a word in the opening and closing bold codes, so formatted text is measured and drawn on
// every output.
const wxString kBold = wxString("\x02" "b") + "Bold" + wxString("\x02" "/b");

// A page of an output: the picture and where the page lies on it.
struct Raster
{
    wxImage image;
    wxPoint origin;     // the page's corner, in picture pixels
    double scale = 1.0; // picture pixels per page pixel
};

// An item's ink on a picture, in picture pixels; empty when right < left.
struct Box
{
    // The defaults make right less than left, so a default-built Box is empty.
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
};

// Maps the cell from page pixels onto the picture through origin and scale, using floor and ceil
// so partly covered pixels count, then clamps to the picture. It returns the bounding box of every
// pixel with any channel below kInkLevel. Example: scale 0.25, origin x 10, and a cell at x 100
// with width 100 (right edge 199) give x0 = 10 + 25 = 35 and x1 = 10 + ceil(49.75) = 60, so
// columns 35 through 59 are scanned.
Box InkIn(const Raster& raster, const wxRect& cell)
{
    const wxImage& image = raster.image;
    const int x0 = std::max(0, raster.origin.x + static_cast<int>(std::floor(cell.x * raster.scale)));
    const int y0 = std::max(0, raster.origin.y + static_cast<int>(std::floor(cell.y * raster.scale)));
    const int x1 = std::min(image.GetWidth(), raster.origin.x + static_cast<int>(std::ceil(cell.GetRight() * raster.scale)));
    const int y1 = std::min(image.GetHeight(), raster.origin.y + static_cast<int>(std::ceil(cell.GetBottom() * raster.scale)));
    Box box;
    // Starting at the picture size lets the first ink pixel pull left and top down.
    box.left = image.GetWidth();
    box.top = image.GetHeight();
    const unsigned char* data = image.GetData();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            // wxImage keeps its colour data as three bytes per pixel, red, green and blue, row
            // after row.
            const unsigned char* p = data + (static_cast<size_t>(y) * image.GetWidth() + x) * 3;
            if (p[0] < kInkLevel || p[1] < kInkLevel || p[2] < kInkLevel)
            {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
        }
    // If no ink was found, right is still -1, so a default empty box is returned rather than one
    // whose left is the image width.
    if (box.right < 0)
        return Box();
    return box;
}

// The rectangles of a page's items (and of its page number).
std::vector<wxRect> Cells(Page& page)
{
    // Cells are numbered from 1. The extra 40 by 30 rectangle, just left of the centre near the
    // bottom, covers the page number, so it is compared like any item.
    std::vector<wxRect> cells;
    for (int i = 1; i <= page.GetNumCells(); ++i)
    {
        const QuestionCell* cell = page.GetCell(i);
        cells.emplace_back(cell->GetX(), cell->GetY(), cell->GetWidth(), cell->GetHeight());
    }
    cells.emplace_back(page.GetWidth() / 2 - 5, page.GetHeight() - 40, 40, 30);
    return cells;
}

// The largest distance, in picture pixels of the output, between an edge of an item's ink there
// and the same edge of its ink in the page view, scaled to the output.
double Offset(const Raster& view, const Raster& output, const wxRect& cell)
{
    // Ink on one side only returns 1e9, far above any tolerance, so a missing or extra item fails;
    // no ink on either side counts as a match. The view's edges are scaled by the output's scale,
    // and the output's edges are taken relative to its origin. Right and bottom add 1 to compare
    // the far side of the last pixel. Example: view left 100 at scale 0.5 against output left 60
    // with origin x 10 gives |50 - 50| = 0.
    const Box a = InkIn(view, cell);
    const Box b = InkIn(output, cell);
    if (a.Empty() != b.Empty())
        return 1e9;
    if (a.Empty())
        return 0;
    const double s = output.scale;
    const double dl = std::abs(a.left * s - (b.left - output.origin.x));
    const double dt = std::abs(a.top * s - (b.top - output.origin.y));
    const double dr = std::abs((a.right + 1) * s - (b.right + 1 - output.origin.x));
    const double db = std::abs((a.bottom + 1) * s - (b.bottom + 1 - output.origin.y));
    return std::max(std::max(dl, dt), std::max(dr, db));
}

// Reads the number after the "Pages:" label, whose length is 6. If the label is absent it gives
// -1, which fails the page-count comparisons.
int PageCount(const wxString& pdf)
{
    const std::string info = PdfInspection::Info(pdf);
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// Treats the picture as one full page with no margin, so scale is picture width over Page::kWidth.
// A picture twice that width gives 2.0. A failed image keeps 1.0, and later IsOk checks report it.
Raster Whole(const wxImage& image)
{
    Raster raster;
    raster.image = image;
    raster.scale = image.IsOk() ? image.GetWidth() / static_cast<double>(Page::kWidth) : 1.0;
    return raster;
}

// The worksheets: every kind, tall typed questions, a line of characters no installed font holds.
struct Sheet
{
    const char* name;
    std::unique_ptr<Owned> owned;
};

void Heading(Owned& owned, int kind, const char* title)
{
    // The project kind is set before the heading is added. Every item the document then holds is
    // passed to Keep.
    owned.document->SetProjID(kind);
    owned.document->AddHeading({title, "Grade 8", "Friday, March 6, 2026"});
    for (int i = 1; i <= owned.document->GetNumItems(); ++i)
        owned.Keep(owned.document->GetQuestion(i));
}

void Directions(Owned& owned, const wxString& text)
{
    owned.document->AddDirections(text);
    // The directions were just added as the last item, so the item count is their index.
    owned.Keep(owned.document->GetQuestion(owned.document->GetNumItems()));
}

std::vector<Sheet> Worksheets()
{
    std::vector<Sheet> sheets;
    // A fixed seed makes the generated questions, and so the layouts, repeat. This lets a child
    // program build the same worksheets for the fingerprint comparison.
    RandomSource::Seed(11);
    {
        auto owned = std::make_unique<Owned>();
        Heading(*owned, PROJECT_MATH, "Everything");
        Directions(*owned, "Solve each question. Show your work in the space beside it, and write the answer on the line.");
        owned->Add(new Arithmetic(ArithmeticOptions().Operation(OPERATION_ADDITION).Min(100).Max(999)));
        owned->Add(new Arithmetic(ArithmeticOptions().Operation(OPERATION_DIVISION).Min(10).Max(999).Remainders(true)));
        owned->Add(new DecimalOperation(DecimalOperationOptions().Operation(2).Max(99).Min(10).MaxMantissa(100)
            .MinMantissa(10)));
        owned->Add(new FactoringIntegers(FactoringIntegersOptions().Exercise(0).Max(100).Min(10)));
        owned->Add(new FractionOperation(FractionOperationOptions().Operation(1).MaxTop(20).MinTop(1).MaxBottom(25)
            .MinBottom(1).Three(true)));
        owned->Add(new MixedNumbers(MixedNumbersOptions().Exercise(MixedNumbers::MIXED_TO_FRACTION).Min(1).Max(9)));
        owned->Add(new StatComputation(StatComputationOptions().Count(8).Min(1).Max(100).Mean(true).Median(true)
                                           .Mode(true).Range(true).Negative(true).InOrder(true)));
        Directions(*owned, "Solve for x.");
        owned->Add(new Equation(EquationOptions().Type(3).Min(1).Max(12).Fractions(true).Negative(true)));
        owned->Add(new GraphingLines(GraphingLinesOptions().Form(2).Min(1).Max(10).Fractions(true)));
        auto* puzzle =
            owned->Add(new EquationPuzzle(EquationPuzzleOptions().Message("Math is fun").Min(1).Max(20).IncludeAll()));
        // The puzzle's equations are also added as items in their own right, after the puzzle.
        for (int j = 0; j < puzzle->GetNumEquations(); ++j)
            owned->Add(puzzle->GetEquation(j));
        wxImage picture = SampleDocuments::Picture(60, 40, 2);
        auto* image = owned->Add(new Image(picture));
        // The picture is placed at a fixed position on page 1 instead of flowing with the text.
        image->SetPosition(600, 900);
        image->SetPageOn(1);
        sheets.push_back({"math", std::move(owned)});
    }
    {
        auto owned = std::make_unique<Owned>();
        Heading(*owned, PROJECT_TEST, "Quiz");
        Directions(*owned, kBold + " Answer every question.");
        owned->Add(new TrueFalseQuestion(TextQuestionFields().Text("The sun is a star.").Description(""), true));
        owned->Add(new TrueFalseQuestion(
            TextQuestionFields().Text("Water boils at 50 degrees at sea level.").Description(""), false));
        std::vector<wxString> choices;
        const wxString line = "a choice long enough to wrap over several lines of the question, ";
        // Six copies of the line make each of the five choices wrap over several lines, which
        // tests line breaking on every output.
        for (int i = 0; i < 5; ++i)
            choices.push_back(line + line + line + line + line + line);
        owned->Add(new MultipleChoiceQuestion(TextQuestionFields().Text(kBold + " Which of these is the longest? " + line + line),
                                              MultipleChoiceAnswers().Choices(choices).Correct(2)));
        MatchingQuestion::Pairs pairs;
        // Twelve pairs keyed by country make a tall matching question.
        for (int i = 0; i < 12; ++i)
            pairs[wxString::Format("Country number %d", i + 1)] = wxString::Format("Capital city %d", i + 1);
        owned->Add(new MatchingQuestion(TextQuestionFields().Text("Match each country with its capital."), pairs));
        wxString tall = "Explain in your own words why the seasons change over the year. ";
        // Doubling four times gives 16 copies of the sentence: 1, 2, 4, 8, 16.
        for (int i = 0; i < 4; ++i)
            tall += tall;
        owned->Add(new CustomQuestion(TextQuestionFields().Text(tall).Description(""), "Because the earth is tilted."));
        // No installed font holds these: each is drawn as a box, as wide everywhere.
        owned->Add(
            new CustomQuestion(TextQuestionFields()
                                   .Text(wxString::FromUTF8("\xE6\x98\xA5\xE5\xA4\x8F\xE7\xA7\x8B\xE5\x86\xAC "
                                                            "\xE6\x98\xA5\xE5\xA4\x8F\xE7\xA7\x8B\xE5\x86\xAC seasons"))
                                   .Description(""),
                               ""));
        sheets.push_back({"test", std::move(owned)});
    }
    {
        auto owned = std::make_unique<Owned>();
        Heading(*owned, PROJECT_WORDSEARCH, "Trees");
        const std::map<wxString, wxString> words = {{"oak", ""}, {"elm", ""}, {"maple", ""}, {"birch", ""}};
        auto* puzzle = owned->Add(new WordSearch(
            words, WordSearchOptions().Columns(12).Rows(12).BackwardsUpDown(false).BackwardsDiagonal(true)));
        owned->Add(WordBank::Of(puzzle->GetWords()));
        sheets.push_back({"word search", std::move(owned)});
    }
    {
        auto owned = std::make_unique<Owned>();
        Heading(*owned, PROJECT_CROSSWORD, "Trees");
        CrosswordPuzzle::WordList words = {{"oak", "a tree with acorns"}, {"elm", "a tall shade tree"},
                                           {"ash", "a tree, and what a fire leaves"}, {"fir", "an evergreen"}};
        // The crossword is added through the document, which adds items of its own. Each item from
        // index 2 on, past the heading, is then passed to Keep.
        owned->document->AddCrossword(
            new CrosswordPuzzle(words, CrosswordOptions().MinAttempts(2).MaxAttempts(50).GiveHints(true)));
        for (int i = 2; i <= owned->document->GetNumItems(); ++i)
            owned->Keep(owned->document->GetQuestion(i));
        sheets.push_back({"crossword", std::move(owned)});
    }
    // Each sheet is named and then laid out once, after all four are built.
    for (Sheet& sheet : sheets)
    {
        sheet.owned->document->SetName(wxString(sheet.name) + ".swd");
        sheet.owned->document->SetLayout();
    }
    return sheets;
}

// The layout of every item and where its ink falls on the page view, as text: two programs that
// lay the worksheets out alike write the same.
std::string Fingerprint(std::vector<Sheet>& sheets)
{
    // Writes each sheet's page count, then each cell's rectangle and its ink box in the page view.
    // A change in pagination, positions or line breaks (which move ink) changes the text.
    std::ostringstream out;
    for (Sheet& sheet : sheets)
    {
        Document& document = *sheet.owned->document;
        out << sheet.name << " pages " << document.GetNumPages() << "\n";
        for (int p = 1; p <= document.GetNumPages(); ++p)
        {
            const Raster view = Whole(PageImage(document, p));
            for (const wxRect& cell : Cells(*document.GetPage(p)))
            {
                const Box ink = InkIn(view, cell);
                out << p << ": " << cell.x << "," << cell.y << " " << cell.width << "x" << cell.height << " ink "
                    << ink.left << "," << ink.top << "-" << ink.right << "," << ink.bottom << "\n";
            }
        }
    }
    return out.str();
}

class PageOutputsTest : public ::testing::Test
{
protected:

    // The page of the preview at the zoom, as the preview frame paints it.
    std::vector<Raster> Preview(Document& document, int zoom)
    {
        // Each shown page keeps the preview's origin and scale, so InkIn can find the page inside
        // the painted frame.
        std::vector<Raster> pages;
        for (const PreviewPages::Shown& shown : PreviewPages::Of(frame, document, zoom))
        {
            Raster raster;
            raster.image = shown.image;
            raster.origin = shown.origin;
            raster.scale = shown.scale;
            pages.push_back(raster);
        }
        return pages;
    }

    // The parent of the preview frames.
    WorksheetFrame open;
    // Declared after open, so open is built first and its frame is ready when this member is
    // initialised.
    MainFrame* frame = open.frame;
};

// Every output of one worksheet against its page view; returns the largest offset per output.
void CompareOutputs(Document& document, const std::map<std::string, std::vector<Raster>>& outputs,
                    std::map<std::string, double>& largest)
{
    // Renders the page view once per page and compares every output's page of the same number with
    // it. The tolerance is 1 picture pixel when the output is at page scale (within 0.01) and 2
    // pixels at other scales, such as the 25% and 200% previews.
    for (int p = 1; p <= document.GetNumPages(); ++p)
    {
        const Raster view = Whole(PageImage(document, p));
        for (const auto& [name, pages] : outputs)
        {
            SCOPED_TRACE(name);
            // A failed ASSERT here returns from CompareOutputs, so pages are never indexed past
            // the end of a short output.
            ASSERT_EQ(static_cast<size_t>(document.GetNumPages()), pages.size()) << "page count";
            const Raster& output = pages[static_cast<size_t>(p - 1)];
            ASSERT_TRUE(output.image.IsOk());
            const double tolerance = std::abs(output.scale - 1.0) < 0.01 ? 1.0 : 2.0;
            for (const wxRect& cell : Cells(*document.GetPage(p)))
            {
                const double offset = Offset(view, output, cell);
                // The first lookup for an output inserts 0, so the map's largest value starts from
                // zero.
                largest[name] = std::max(largest[name], offset);
                EXPECT_LE(offset, tolerance) << "page " << p << ", item at " << cell.x << "," << cell.y << " "
                                             << cell.width << "x" << cell.height;
            }
        }
    }
}
}

TEST_F(PageOutputsTest, EveryOutputPutsEachItemsInkWhereThePageViewDoes)
{
    std::string why;
    // Shared returns a print server, or null with why set. Without one the printer output cannot
    // be captured, so the test is skipped.
    PrivatePrintServer* server = PrivatePrintServer::Shared(&why);
    if (!server)
        GTEST_SKIP() << "No private print scheduler: " << why;
    TestSupport::LetRealDialogsShow real({"wxGtkPrintDialog"});
    std::vector<Sheet> sheets = Worksheets();
    std::map<std::string, double> largest;
    for (Sheet& sheet : sheets)
    {
        SCOPED_TRACE(sheet.name);
        Document& document = *sheet.owned->document;
        std::map<std::string, std::vector<Raster>> outputs;
        for (int zoom : {25, 55, 100, 200})
            outputs["preview " + std::to_string(zoom) + "%"] = Preview(document, zoom);
        document.SetLayout();

        // The PDF goes to a temporary name with ".pdf" added. Its pages are rendered at 96 dpi,
        // and the file is removed once its page count has been read.
        const wxString pdf = wxFileName::CreateTempFileName("slatewise-outputs") + ".pdf";
        PrintingCommands commands(frame);
        ASSERT_TRUE(commands.WritePDF(&document, pdf));
        for (int p = 1; p <= document.GetNumPages(); ++p)
            outputs["PDF"].push_back(Whole(PdfInspection::Render(pdf, p, 96)));
        EXPECT_EQ(document.GetNumPages(), PageCount(pdf));
        wxRemoveFile(pdf);

        // Counting the files the server already holds lets WaitForWritten wait for this job's one
        // new file, which written.back() then gives.
        const size_t before = server->Written().size();
        ToolkitPrintJobRunner runner;
        wxPrintData paper;
        paper.SetPrinterName(PrivatePrintServer::kAccepting);
        // The paper is set up before the dialog data are built from it, so the print job uses the
        // document's paper.
        DocumentPrintout::SetUpPaper(paper);
        wxPrintDialogData settings(paper);
        DocumentPrintout printout(&document, PrintingCommands::JobTitle(&document));
        ASSERT_EQ(PrintJobRunner::Outcome::kPrinted, runner.Print(frame, printout, settings, false));
        const std::vector<PrivatePrintServer::Output> written = server->WaitForWritten(before + 1);
        ASSERT_EQ(before + 1, written.size());
        for (int p = 1; p <= document.GetNumPages(); ++p)
            outputs["printer"].push_back(Whole(PdfInspection::Render(written.back().file, p, 96)));
        EXPECT_EQ(document.GetNumPages(), PageCount(written.back().file));

        // When the environment variable names a folder, every output page is saved there as a PNG
        // named by sheet, output and page, for looking at by eye.
        if (const char* look = std::getenv("SLATEWISE_LOOK_OUTPUTS"))
            for (const auto& [name, pages] : outputs)
                for (size_t p = 0; p < pages.size(); ++p)
                    if (pages[p].image.IsOk())
                        pages[p].image.SaveFile(wxString::Format("%s/%s-%s-%zu.png", look, sheet.name, name, p + 1),
                                                wxBITMAP_TYPE_PNG);
        CompareOutputs(document, outputs, largest);
    }
    // These lines are also picked out of a child program's output by the desktop test below.
    for (const auto& [name, offset] : largest)
        std::cout << "largest offset, " << name << ": " << offset << " px\n";
}

// Run only in a program started with another desktop's settings (see below): writes the
// fingerprint of the worksheets where SLATEWISE_FINGERPRINT says.
TEST_F(PageOutputsTest, DISABLED_WriteFingerprint)
{
    // Without the path there is nowhere to write, so the test fails at once.
    const char* path = std::getenv("SLATEWISE_FINGERPRINT");
    ASSERT_NE(nullptr, path);
    std::vector<Sheet> sheets = Worksheets();
    // The temporary stream closes at the end of the statement, so the file is complete by the time
    // the child exits.
    std::ofstream(path) << Fingerprint(sheets);
}

TEST_F(PageOutputsTest, AnotherDesktopsTextScaleOrResolutionChangesNoPage)
{
    std::vector<Sheet> sheets = Worksheets();
    const std::string here = Fingerprint(sheets);
    for (const ChildTestRun::Desktop& desktop : ChildTestRun::OtherDesktops())
    {
        SCOPED_TRACE(desktop.name);
        const wxString path = wxFileName::CreateTempFileName("slatewise-fingerprint");
        ChildTestRun::Desktop with = desktop;
        // The path goes to the child through its environment, along with the desktop's settings.
        with.environment.push_back("SLATEWISE_FINGERPRINT=" + std::string(path.utf8_str()));
        // The outputs must agree with each other there too.
        const ChildTestRun::Result result =
            ChildTestRun::Run("PageOutputsTest.DISABLED_WriteFingerprint:PageOutputsTest.EveryOutput*", with);
        EXPECT_EQ(0, result.status) << result.output;
        std::istringstream lines(result.output);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("largest offset", 0) == 0)
                std::cout << desktop.name << ": " << line << "\n";
        std::ifstream in(path.utf8_str().data());
        std::stringstream there;
        there << in.rdbuf();
        // Equal text means the same page counts, item rectangles and ink boxes as in this program.
        EXPECT_EQ(here, there.str());
        wxRemoveFile(path);
    }
}
