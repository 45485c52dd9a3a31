// The page has colours of its own, black ink on white paper and the program's reds for answers,
// whatever the desktop's theme: a dark theme's light text colour must not reach it. Every sample
// document of every kind is drawn by the page view (as the screen shows it), by the print preview
// (as the screen shows it) and into the PDF (rasterised), and the question and heading previews
// of the dialogs are drawn too, by a program started under a dark theme and by one started under
// the default theme (GTK reads its theme once, when it starts); every picture must be the same
// pixel for pixel. Each program runs on a display of its own, tall enough to show a whole page.
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/print.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "model/Document.h"
#include "model/Page.h"
#include "model/Question.h"
#include "model/QuestionCell.h"
#include "shell/HeadingPreview.h"
#include "shell/MainFrame.h"
#include "shell/PageViewGeometry.h"
#include "shell/PrintingCommands.h"
#include "shell/Viewer.h"
#include "support/ChildTestRun.h"
#include "support/DrawingCheck.h"
#include "support/KindSamples.h"
#include "support/PdfInspection.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"
#include "widgets/QuestionPreview.h"

namespace
{
const char kPicturesVariable[] = "SLATEWISE_THEME_PICTURES";
const char kPartVariable[] = "SLATEWISE_THEME_PART";
// The samples are drawn in parts, each part by a program of its own under each theme, so that
// each test holds well within its time on a slow machine.
constexpr int kParts = 4;
// Tall enough for a whole page in the page view and in the preview at full size.
const char kScreen[] = "1280x1700x24";
const wxSize kFrameSize(1150, 1680);

void Save(const wxImage& picture, const wxString& folder, const wxString& name)
{
    ASSERT_TRUE(picture.IsOk()) << name;
    ASSERT_TRUE(picture.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG)) << name;
}

// The page of the page view as the screen shows it, scrolled so that the whole page is in view.
wxImage PageViewOnScreen(Viewer& viewer, Document& document, int number)
{
    int stepX = 0, stepY = 0;
    viewer.GetScrollPixelsPerUnit(&stepX, &stepY);
    viewer.Scroll(0, stepY > 0 ? PageViewGeometry::PageTop(number) / stepY : 0);
    viewer.Refresh();
    TestSupport::LetPaint();
    TestSupport::LetPaint();
    const Page* page = document.GetPage(number);
    const wxPoint corner = viewer.ClientToScreen(viewer.CalcScrolledPosition(wxPoint(page->GetX(), page->GetY())));
    return TestSupport::ScreenImage(wxRect(corner, wxSize(Page::kWidth, Page::kHeight)));
}

// The paper of the preview's page as the screen shows it: the white part of its canvas.
wxImage PreviewOnScreen(wxPrintPreviewBase& preview, int number)
{
    preview.SetCurrentPage(number);
    wxPreviewCanvas* canvas = preview.GetCanvas();
    canvas->Refresh();
    TestSupport::LetPaint();
    TestSupport::LetPaint();
    const wxImage shown = TestSupport::ScreenImage(canvas->GetScreenRect());
    const wxRect paper = DrawingCheck::WhiteBox(shown);
    return paper.IsEmpty() ? wxImage() : shown.GetSubImage(paper);
}

wxPrintPreviewBase* PreviewOf(wxPreviewFrame& frame)
{
    for (wxWindow* child : frame.GetChildren())
        if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child))
            return bar->GetPrintPreview();
    return nullptr;
}

// A small window showing one picture-drawing panel, as a dialog shows it.
wxImage PanelOnScreen(wxWindow& panel)
{
    panel.GetParent()->Show();
    panel.Refresh();
    TestSupport::LetPaint();
    TestSupport::LetPaint();
    const wxImage shown = TestSupport::ScreenImage(panel.GetScreenRect());
    panel.GetParent()->Hide();
    return shown;
}

// The samples of a part: every kParts-th from the part's number on.
std::vector<const KindSamples::Sample*> SamplesOfPart(int part)
{
    std::vector<const KindSamples::Sample*> samples;
    const std::vector<KindSamples::Sample>& all = KindSamples::Documents();
    for (size_t i = static_cast<size_t>(part); i < all.size(); i += kParts)
        samples.push_back(&all[i]);
    return samples;
}

// The luminance of a colour, 0 to 255.
int Luminance(const wxColour& colour)
{
    return (colour.Red() * 299 + colour.Green() * 587 + colour.Blue() * 114) / 1000;
}
}

// Run only in a program started under a theme (see below): draws every picture of the samples of
// the part SLATEWISE_THEME_PART names into the folder SLATEWISE_THEME_PICTURES names, and the
// theme's text and window colours into theme.txt there.
TEST(PageThemeOnScreenChild, DISABLED_DrawEveryPictureOfThePage)
{
    const char* folderName = std::getenv(kPicturesVariable);
    ASSERT_NE(nullptr, folderName);
    const char* partName = std::getenv(kPartVariable);
    ASSERT_NE(nullptr, partName);
    const int part = std::atoi(partName);
    const wxString folder = wxString::FromUTF8(folderName);
    std::ofstream(folder.utf8_str().data() + std::string("/theme.txt"))
        << Luminance(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)) << " "
        << Luminance(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)) << "\n";

    MainFrame* frame = new MainFrame("Slatewise 1.0", wxPoint(0, 0), kFrameSize);
    frame->Show();
    TestSupport::LetPaint();
    Viewer* viewer = frame->GetViewer();
    ASSERT_GE(viewer->GetClientSize().y, Page::kHeight + 2 * PageViewGeometry::kTopMargin + 60)
        << "the page view cannot show a whole page";

    auto* panelFrame = new wxFrame(nullptr, wxID_ANY, "Pictures", wxPoint(0, 0), wxSize(900, 700));
    auto* questions = new QuestionPreview(panelFrame, wxSize(860, 400));
    questions->SetScale(0.6);
    auto* heading = new HeadingPreview(panelFrame, wxPoint(0, 420), wxSize(860, 100));
    heading->Update({"Cells and Tissues", "Grade 8 Science", "Friday, March 6, 2026", 3});
    if (part == 0)
        Save(PanelOnScreen(*heading), folder, "heading-preview");

    for (const KindSamples::Sample* each : SamplesOfPart(part))
    {
        const KindSamples::Sample& sample = *each;
        SCOPED_TRACE(sample.name);
        SampleDocuments::Owned owned;
        sample.fill(owned);
        Document& document = *owned.document;
        document.SetLayout();
        const wxString name = sample.name;

        viewer->SetDocument(&document);
        for (int p = 1; p <= document.GetNumPages(); ++p)
            Save(PageViewOnScreen(*viewer, document, p), folder, wxString::Format("%s-view-%d", name, p));
        viewer->SetDocument(nullptr);

        PrintingCommands commands(frame);
        commands.Preview(&document);
        wxPreviewFrame* previewFrame = commands.GetPreviewFrame();
        ASSERT_NE(nullptr, previewFrame);
        previewFrame->SetSize(wxRect(wxPoint(0, 0), kFrameSize));
        wxPrintPreviewBase* preview = PreviewOf(*previewFrame);
        ASSERT_NE(nullptr, preview);
        preview->SetZoom(100);
        for (int p = 1; p <= document.GetNumPages(); ++p)
            Save(PreviewOnScreen(*preview, p), folder, wxString::Format("%s-preview-%d", name, p));
        commands.ClosePreview();
        wxYield();

        document.SetLayout();
        const wxString pdf = folder + "/" + name + ".pdf";
        ASSERT_TRUE(commands.WritePDF(&document, pdf));
        for (int p = 1; p <= document.GetNumPages(); ++p)
            Save(PdfInspection::Render(pdf, p, 96), folder, wxString::Format("%s-pdf-%d", name, p));
        wxRemoveFile(pdf);

        // The question preview of the dialogs, showing the sample's items with their answers.
        questions->RemovePreviewQuestions();
        for (int i = 1; i <= document.GetNumItems(); ++i)
            if (document.GetQuestion(i)->GetQuestionType() != QT_HEADING)
                questions->AddPreviewQuestion(document.GetQuestion(i), true);
        Save(PanelOnScreen(*questions), folder, name + "-question-preview");
        questions->RemovePreviewQuestions();
    }
    panelFrame->Destroy();
    frame->Destroy();
    wxYield();
}

class PageThemeOnScreenTest : public ::testing::TestWithParam<int>
{
};

TEST_P(PageThemeOnScreenTest, EveryPictureOfThePageIsTheSameUnderADarkTheme)
{
    const int part = GetParam();
    const std::vector<const KindSamples::Sample*> samples = SamplesOfPart(part);
    struct Run
    {
        const char* theme;
        TestSupport::TempDir folder;
        int textLuminance = -1;
    };
    Run runs[2] = {{"Adwaita", {}, -1}, {"Adwaita:dark", {}, -1}};
    for (Run& run : runs)
    {
        SCOPED_TRACE(run.theme);
        ChildTestRun::Desktop desktop{run.theme,
                                      {std::string("GTK_THEME=") + run.theme,
                                       std::string(kPicturesVariable) + "=" + std::string(run.folder.Path().utf8_str()),
                                       std::string(kPartVariable) + "=" + std::to_string(part)},
                                      "",
                                      kScreen};
        const ChildTestRun::Result result =
            ChildTestRun::Run("PageThemeOnScreenChild.DISABLED_DrawEveryPictureOfThePage", desktop);
        ASSERT_EQ(0, result.status) << result.output;
        std::ifstream(run.folder.File("theme.txt").utf8_str().data()) >> run.textLuminance;
    }
    // The themes really differ: light text under the dark one, dark text under the default.
    EXPECT_LT(runs[0].textLuminance, 100);
    EXPECT_GT(runs[1].textLuminance, 160);

    std::vector<wxString> pictures;
    for (const wxString& name : TestSupport::FilesIn(runs[0].folder.Path()))
        if (name.EndsWith(".png"))
            pictures.push_back(name);
    EXPECT_EQ(pictures.size() + 1, TestSupport::FilesIn(runs[1].folder.Path()).size()) << "the same pictures";
    // Page view, preview and PDF of every sample and the question preview of each: at least four
    // pictures a sample.
    EXPECT_GE(pictures.size(), 4 * samples.size());
    std::map<wxString, wxImage> dark;
    for (const wxString& name : pictures)
    {
        SCOPED_TRACE(std::string(name.utf8_str()));
        const wxImage usual(runs[0].folder.File(name), wxBITMAP_TYPE_PNG);
        const wxImage darkened(runs[1].folder.File(name), wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(usual.IsOk());
        ASSERT_TRUE(darkened.IsOk()) << "not drawn under the dark theme";
        ASSERT_EQ(usual.GetSize(), darkened.GetSize());
        int differing = 0;
        wxPoint first(-1, -1);
        for (int y = 0; y < usual.GetHeight(); ++y)
            for (int x = 0; x < usual.GetWidth(); ++x)
                if (usual.GetRed(x, y) != darkened.GetRed(x, y) || usual.GetGreen(x, y) != darkened.GetGreen(x, y) ||
                    usual.GetBlue(x, y) != darkened.GetBlue(x, y))
                {
                    if (differing++ == 0)
                        first = wxPoint(x, y);
                }
        EXPECT_EQ(0, differing) << "first at " << first.x << "," << first.y;
        dark[name] = darkened;
    }

    // What the pictures hold: the heading's texts in black ink, on every output, under the dark
    // theme as under the default one (a light text colour drew them nearly white).
    for (const KindSamples::Sample* each : samples)
    {
        const KindSamples::Sample& sample = *each;
        SampleDocuments::Owned owned;
        sample.fill(owned);
        owned.document->SetLayout();
        QuestionCell* cell = owned.document->GetNumPages() > 0 ? owned.document->GetPage(1)->GetHeadingCell() : nullptr;
        if (!cell)
            continue;
        const wxRect box(cell->GetX(), cell->GetY(), cell->GetWidth(), cell->GetHeight());
        for (const char* output : {"view", "pdf"})
        {
            SCOPED_TRACE(std::string(sample.name) + " " + output);
            const auto found = dark.find(wxString::Format("%s-%s-1.png", sample.name, output));
            ASSERT_NE(dark.end(), found);
            const wxImage& page = found->second;
            int black = 0;
            for (int y = box.y; y < box.GetBottom() && y < page.GetHeight(); ++y)
                for (int x = box.x; x < box.GetRight() && x < page.GetWidth(); ++x)
                    black += page.GetRed(x, y) < 60 && page.GetGreen(x, y) < 60 && page.GetBlue(x, y) < 60;
            // The title alone, 14 points, inks well over a hundred pixels.
            EXPECT_GT(black, 100);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, PageThemeOnScreenTest, ::testing::Range(0, kParts));
