/*
 * Runs the frame's print, preview, PDF export and multiple-version commands end to end by sending
 * menu events to a real main frame. Each test seeds the random source, builds an arithmetic
 * worksheet and opens it in the frame. Print tests replace the frame's job runner with one that
 * records jobs in memory, and FixedPrinterList supplies the printer names that the options dialog
 * offers. Modal dialogs are answered through wxTEST_DIALOG: a specialisation fills in the options
 * dialog, and the helper classes check and answer the file and message dialogs. PDFs go to a
 * temporary folder and are checked by page count, rendered pages and extracted text, while the
 * open document's bytes, saved state and spacing must come out unchanged.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/spinctrl.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/testing.h>

#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "model/Heading.h"
#include "model/RandomSource.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"
#include "shell/PrintingCommands.h"
#include "shell/PrintingOptionsDialog.h"
#include "shell/Viewer.h"
#include "shell/WindowTitle.h"
#include "support/FixedPrinterList.h"
#include "support/MemoryPrintJobRunner.h"
#include "support/PdfInspection.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

// Fills the options dialog as the user would and presses Print.
struct OptionsChoice
{
    // Row in the options list to select; row 0 is the PDF file entry and the printers follow.
    long entry;
    int versions;
    // True picks the regenerate button; false leaves the dialog's default mode, shuffle,
    // untouched.
    bool regenerate;
    bool answers;
};

// Specialising wxExpectModal lets wxTEST_DIALOG set the options dialog's controls and end it with
// OK, as pressing Print would, without running the dialog's own Print handler.
template <>
class wxExpectModal<PrintingOptionsDialog> : public wxExpectModalBase<PrintingOptionsDialog>
{
public:
    explicit wxExpectModal(const OptionsChoice& choice) : choice(choice) {}

protected:
    int OnInvoked(PrintingOptionsDialog* dialog) const override
    {
        dialog->GetPrinterList()->SetItemState(choice.entry, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        dialog->GetVersionCount()->SetValue(choice.versions);
        if (choice.regenerate)
            dialog->GetRegenerateButton()->SetValue(true);
        dialog->GetAnswerSheetBox()->SetValue(choice.answers);
        return wxID_OK;
    }

private:
    OptionsChoice choice;
};

namespace
{
// Answers the export dialog with a file after checking what it proposes.
class ExpectedExportDialog : public wxExpectModalBase<wxFileDialog>
{
public:
    // An empty path answers Cancel; proposed is the file name the dialog must already offer, which
    // is empty for several versions.
    ExpectedExportDialog(const wxString& path, const wxString& proposed) : path(path), proposed(proposed) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        EXPECT_EQ("Export To PDF", dialog->GetMessage());
        EXPECT_EQ(proposed, dialog->GetFilename());
        EXPECT_EQ("Portable Document Format (*.pdf)|*.pdf", dialog->GetWildcard());
        EXPECT_TRUE(dialog->HasFlag(wxFD_OVERWRITE_PROMPT));
        // Cancelling is how the tests check that nothing is written when the user backs out.
        if (path.empty())
            return wxID_CANCEL;
        dialog->SetPath(path);
        return wxID_OK;
    }

private:
    wxString path;
    wxString proposed;
};

// Answers a message box after checking how its text begins and its caption.
class ExpectedMessage : public wxExpectModalBase<wxMessageDialog>
{
public:
    ExpectedMessage(const wxString& start, const wxString& caption) : start(start), caption(caption) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_TRUE(dialog->GetMessage().StartsWith(start)) << dialog->GetMessage();
        EXPECT_EQ(caption, dialog->GetTitle());
        return wxID_OK;
    }

private:
    wxString start;
    wxString caption;
};

// Returns the text after "Pages:" with leading spaces removed, so "Pages:      3" gives "3", or
// "none" if there is no such line. When no newline follows, end is npos and the substring runs to
// the end of the text.
std::string PageCount(const wxString& pdf)
{
    const std::string info = PdfInspection::Info(pdf);
    const size_t at = info.find("Pages:");
    if (at == std::string::npos)
        return "none";
    const size_t end = info.find('\n', at);
    std::string line = info.substr(at + 6, end - at - 6);
    line.erase(0, line.find_first_not_of(' '));
    return line;
}

class PrintingCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed seed makes the generated questions, and so the page counts asserted later, the
        // same on every run.
        RandomSource::Seed(3);
        frame = new MainFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768));
        frame->Show();
        wxYield();
    }
    void TearDown() override
    {
        // The preview is closed before the frame goes, and the yield lets the delayed destruction
        // run.
        frame->GetPrinting().ClosePreview();
        frame->Destroy();
        wxYield();
    }

    // A worksheet of three pages, heading course Math and title Quiz 1, open in the frame.
    Document* OpenWorksheet(int questions = 100)
    {
        Document* document = new Document("", 1);
        document->SetProjID(PROJECT_MATH);
        document->AddHeading({"Quiz 1", "Math", "Friday, March 6, 2026"});
        // Operations follow i % 3, except every fourth question, which uses 2: i = 0 to 7 gives 0,
        // 1, 2, 2, 1, 2, 0, 2.
        for (int i = 0; i < questions; ++i)
            document->Add(new Arithmetic(ArithmeticOptions().Operation(i % 4 == 3 ? 2 : i % 3).Min(10).Max(999)));
        WindowTitle::Follow(*frame, *document);
        // The frame owns its document: one opened before goes once the view shows the new one.
        std::unique_ptr<Document> before(frame->GetDocument());
        frame->SetDocument(document);
        frame->EnableGeneralMenus(true);
        frame->RecordChangeAndShow();
        return document;
    }
    void Command(int id)
    {
        // The menu event is handled at once by the frame, as if the menu item had been chosen.
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    MainFrame* frame = nullptr;
    TestSupport::TempDir dir;
};

TEST(PrintingCommandsNamesTest, JobTitleAndPdfFileName)
{
    // A slash or a backslash in a title becomes a hyphen; a named document keeps its name as the
    // job title and swaps only its last extension, so unit.3.swd gives unit.3.pdf and notes gains
    // .pdf; an empty title gives empty names.
    struct Case
    {
        const char* name;
        const char* course;
        const char* title;
        const char* job;
        const char* pdf;
    };
    // The PDF is named after the document: its file's name, or a new document's title.
    const Case cases[] = {
        {"", "Math", "Quiz 1", "Quiz 1", "Quiz 1.pdf"},
        {"", "Math", "Unit 3/4", "Unit 3-4", "Unit 3-4.pdf"},
        {"", "Grade 5\\6", "A\\B/C", "A-B-C", "A-B-C.pdf"},
        {"", "Math", "", "", ""},
        {"algebra.swd", "Math", "Unit 3/4", "algebra.swd", "algebra.pdf"},
        {"w1.swd", "Put a custom label here", "Math Worksheet", "w1.swd", "w1.pdf"},
        {"unit.3.swd", "Math", "Quiz", "unit.3.swd", "unit.3.pdf"},
        {"notes", "Math", "Quiz", "notes", "notes.pdf"},
    };
    for (const Case& c : cases)
    {
        Document document(c.name, 1);
        document.AddHeading({c.title, c.course, "Friday, March 6, 2026"});
        EXPECT_EQ(c.job, PrintingCommands::JobTitle(&document));
        EXPECT_EQ(c.pdf, PrintingCommands::PdfFileName(&document));
    }
}

TEST_F(PrintingCommandsTest, ExportWritesEveryPageAsOnScreenAndLeavesTheDocumentAlone)
{
    Document* document = OpenWorksheet();
    // Answers are shown and the layout set before the bytes are taken, because the export must
    // leave both alone.
    document->ShowAnswers(true);
    document->SetLayout();
    ASSERT_EQ(3, document->GetNumPages());
    const std::vector<unsigned char> before = SampleDocuments::FileBytes(*document);
    const wxString path = dir.File("Quiz 1.pdf");
    // The file dialog must propose the title-based name "Quiz 1.pdf".
    wxTEST_DIALOG(Command(ID_EXPORT_PDF), ExpectedExportDialog(path, "Quiz 1.pdf"));
    wxYield();
    EXPECT_EQ("3", PageCount(path));
    for (int page = 1; page <= 3; ++page)
    {
        // Each of the three pages must render; only that a picture comes out is checked.
        const wxImage picture = PdfInspection::Render(path, page, 60, "export-three-pages");
        ASSERT_TRUE(picture.IsOk());
    }
    const std::string text = PdfInspection::Text(path);
    EXPECT_NE(std::string::npos, text.find("Quiz 1"));
    EXPECT_FALSE(document->IsSaved());
    EXPECT_TRUE(document->IsShowingAnswers());
    EXPECT_EQ(before, SampleDocuments::FileBytes(*document));
}

TEST_F(PrintingCommandsTest, CancellingTheExportWritesNothing)
{
    OpenWorksheet(5);
    wxTEST_DIALOG(Command(ID_EXPORT_PDF), ExpectedExportDialog(wxString(), "Quiz 1.pdf"));
    wxYield();
    wxArrayString files;
    EXPECT_EQ(0u, wxDir::GetAllFiles(dir.Path(), &files));
}

TEST_F(PrintingCommandsTest, AnExportThatCannotBeWrittenSaysSoAndWritesNothing)
{
    Document* document = OpenWorksheet(5);
    // A folder that does not exist makes the write fail; WritePDF is called directly so its result
    // can be read.
    const wxString path = dir.File("missing folder") + "/sheet.pdf";
    bool written = true;
    wxTEST_DIALOG(written = frame->GetPrinting().WritePDF(document, path),
                  ExpectedMessage("Unable to Export to PDF.", "Message"));
    EXPECT_FALSE(written);
    EXPECT_FALSE(wxFileName::FileExists(path));
}

TEST_F(PrintingCommandsTest, PrintSendsTheOpenDocumentWithItsAnswersAsTheyAre)
{
    // The same print runs with answers hidden and then shown; every page must carry red content
    // exactly when answers are shown.
    for (bool answers : {false, true})
    {
        Document* document = OpenWorksheet(60);
        document->ShowAnswers(answers);
        document->SetLayout();
        std::vector<MemoryPrintJobRunner::Job> jobs;
        // The runner is replaced on each pass because jobs is local to the pass.
        frame->GetPrinting().SetJobRunner(std::make_unique<MemoryPrintJobRunner>(&jobs));
        Command(ID_PRINT);
        ASSERT_EQ(1u, jobs.size());
        EXPECT_EQ("Quiz 1", jobs[0].title);
        EXPECT_TRUE(jobs[0].prompt);
        ASSERT_EQ(static_cast<size_t>(document->GetNumPages()), jobs[0].pages.size());
        for (const auto& page : jobs[0].pages)
            EXPECT_EQ(answers, page.hasRed);
    }
}

TEST_F(PrintingCommandsTest, AFailedPrintIsToldAndACancelledOneIsNot)
{
    OpenWorksheet(5);
    std::vector<MemoryPrintJobRunner::Job> jobs;
    frame->GetPrinting().SetJobRunner(
        std::make_unique<MemoryPrintJobRunner>(&jobs, PrintJobRunner::Outcome::kCancelled));
    // Called outside wxTEST_DIALOG, so a message box for the cancelled print would be unexpected;
    // both attempts still reach the runner, giving two jobs.
    Command(ID_PRINT);
    frame->GetPrinting().SetJobRunner(std::make_unique<MemoryPrintJobRunner>(&jobs, PrintJobRunner::Outcome::kFailed));
    wxTEST_DIALOG(Command(ID_PRINT), ExpectedMessage("Error Printing", "Error Printing"));
    EXPECT_EQ(2u, jobs.size());
}

TEST_F(PrintingCommandsTest, PreviewOpensBesideTheMainWindowAndClosesOnRequest)
{
    OpenWorksheet(5);
    Command(ID_PRINT_PREVIEW);
    wxYield();
    wxPreviewFrame* preview = frame->GetPrinting().GetPreviewFrame();
    ASSERT_NE(nullptr, preview);
    EXPECT_EQ("Print Preview - Slatewise 1.0", preview->GetTitle());
    EXPECT_TRUE(preview->IsShown());
    // Not modal: the main window still takes commands.
    EXPECT_TRUE(frame->IsEnabled());
    frame->GetPrinting().ClosePreview();
    // Several yields give the closing preview time to finish before the pointer is checked.
    for (int i = 0; i < 5; ++i)
        wxYield();
    EXPECT_EQ(nullptr, frame->GetPrinting().GetPreviewFrame());
}

// The preview's Print button prints as the Print command does: under the job title, with the
// print dialog first, and a failure is told.
TEST_F(PrintingCommandsTest, ThePreviewsPrintButtonPrintsAsThePrintCommandDoes)
{
    Document* document = OpenWorksheet(60);
    document->ShowAnswers(true);
    document->SetLayout();
    std::vector<MemoryPrintJobRunner::Job> jobs;
    frame->GetPrinting().SetJobRunner(std::make_unique<MemoryPrintJobRunner>(&jobs));
    Command(ID_PRINT_PREVIEW);
    wxYield();
    wxPreviewFrame* preview = frame->GetPrinting().GetPreviewFrame();
    ASSERT_NE(nullptr, preview);
    TestSupport::ClickButton(preview, wxID_PREVIEW_PRINT);
    ASSERT_EQ(1u, jobs.size());
    EXPECT_EQ("Quiz 1", jobs[0].title);
    EXPECT_TRUE(jobs[0].prompt);
    ASSERT_EQ(static_cast<size_t>(document->GetNumPages()), jobs[0].pages.size());
    for (const auto& page : jobs[0].pages)
        EXPECT_TRUE(page.hasRed) << "the answers, as shown";

    frame->GetPrinting().ClosePreview();
    wxYield();

    // With a failing runner the preview's Print button must show the same error as the Print
    // command.
    frame->GetPrinting().SetJobRunner(std::make_unique<MemoryPrintJobRunner>(&jobs, PrintJobRunner::Outcome::kFailed));
    Command(ID_PRINT_PREVIEW);
    wxYield();
    preview = frame->GetPrinting().GetPreviewFrame();
    ASSERT_NE(nullptr, preview);
    wxTEST_DIALOG(TestSupport::ClickButton(preview, wxID_PREVIEW_PRINT),
                  ExpectedMessage("Error Printing", "Error Printing"));
    EXPECT_EQ(2u, jobs.size());
    frame->GetPrinting().ClosePreview();
    wxYield();
}

TEST_F(PrintingCommandsTest, CommandsWithoutADocumentDoNothing)
{
    // No worksheet is opened, so each command must return without a dialog or a preview.
    for (int id : {ID_PRINT, ID_PRINT_PREVIEW, ID_EXPORT_PDF, ID_PRINT_MULTIPLE})
        Command(id);
    EXPECT_EQ(nullptr, frame->GetPrinting().GetPreviewFrame());
}

TEST_F(PrintingCommandsTest, SeveralVersionsIntoOnePdfFileLeaveTheOpenDocumentAsItWas)
{
    FixedPrinterList printers({"Office Laser"});
    Document* document = OpenWorksheet(60);
    const int pages = document->GetNumPages();
    ASSERT_EQ(2, pages);
    // Marking the document saved and disabling Save lets the test show that multiple-version
    // printing records no change.
    document->SetIsSaved(true);
    frame->EnableSave(false);
    const std::vector<unsigned char> before = SampleDocuments::FileBytes(*document);
    const int spacing = document->GetHorizontalSpacing();
    const wxString path = dir.File("versions.pdf");
    // Selects the PDF entry, three regenerated versions with answers, and then answers the file
    // dialog, which proposes no name.
    wxTEST_DIALOG(Command(ID_PRINT_MULTIPLE), wxExpectModal<PrintingOptionsDialog>(OptionsChoice{0, 3, true, true}),
                  ExpectedExportDialog(path, ""));
    wxYield();
    // 3 versions times 2, the sheet and its answers, times 2 pages gives 12 pages.
    EXPECT_EQ(std::to_string(3 * 2 * pages), PageCount(path));
    // Version 1 as it was, its answers, version 2 and its answers, and so on.
    PdfInspection::Render(path, 1, 60, "versions-v1");
    PdfInspection::Render(path, 3, 60, "versions-v1-answers");
    PdfInspection::Render(path, 5, 60, "versions-v2");
    const std::string text = PdfInspection::Text(path);
    // Each version carries its own mark in the PDF text.
    for (const char* mark : {"v.1", "v.2", "v.3"})
        EXPECT_NE(std::string::npos, text.find(mark)) << mark;

    EXPECT_EQ(before, SampleDocuments::FileBytes(*document));
    EXPECT_TRUE(document->IsSaved());
    EXPECT_FALSE(frame->GetMenuBar()->FindItem(ID_SAVE)->IsEnabled());
    EXPECT_EQ(spacing, document->GetHorizontalSpacing());
    EXPECT_EQ(document, frame->GetViewer()->GetDocument());
}

TEST_F(PrintingCommandsTest, SeveralVersionsToAPrinterGoAsOneJobThenTheAnswers)
{
    FixedPrinterList printers({"Office Laser", "Art Room Inkjet"});
    Document* document = OpenWorksheet(60);
    document->SetName("algebra.swd");
    const int pages = document->GetNumPages();
    const std::vector<unsigned char> before = SampleDocuments::FileBytes(*document);
    std::vector<MemoryPrintJobRunner::Job> jobs;
    frame->GetPrinting().SetJobRunner(std::make_unique<MemoryPrintJobRunner>(&jobs));
    // Row 2 is the second printer because row 0 is the PDF entry; two shuffled versions with
    // answers.
    wxTEST_DIALOG(Command(ID_PRINT_MULTIPLE), wxExpectModal<PrintingOptionsDialog>(OptionsChoice{2, 2, false, true}));
    ASSERT_EQ(2u, jobs.size());
    EXPECT_EQ("algebra.swd", jobs[0].title);
    EXPECT_EQ("algebra.swd-Answers", jobs[1].title);
    for (const auto& job : jobs)
    {
        EXPECT_EQ("Art Room Inkjet", job.printer);
        // Each job holds both versions, so it has twice the document's pages; the answers go as a
        // second job.
        EXPECT_EQ(static_cast<size_t>(2 * pages), job.pages.size());
    }
    EXPECT_EQ(before, SampleDocuments::FileBytes(*document));
    EXPECT_FALSE(document->IsSaved());
}

TEST_F(PrintingCommandsTest, CancellingTheOptionsChangesNothing)
{
    Document* document = OpenWorksheet(5);
    const std::vector<unsigned char> before = SampleDocuments::FileBytes(*document);
    // OK in the options and then Cancel in the file dialog must leave the document's bytes as they
    // were.
    wxTEST_DIALOG(Command(ID_PRINT_MULTIPLE), wxExpectModal<PrintingOptionsDialog>(OptionsChoice{0, 2, false, false}),
                  ExpectedExportDialog(wxString(), ""));
    EXPECT_EQ(before, SampleDocuments::FileBytes(*document));
}
}
