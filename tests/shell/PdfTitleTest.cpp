// A PDF the program writes carries the document's name as its title, as a reader shows it:
// the export, several versions into one PDF file, and a print job where the printing writes PDF.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/cmndata.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/spinctrl.h>
#include <wx/testing.h>

#include "model/Document.h"
#include "model/RandomSource.h"
#include "shell/DocumentPrintout.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"
#include "shell/PrintingCommands.h"
#include "shell/PrintingOptionsDialog.h"
#include "shell/ToolkitPrintJobRunner.h"
#include "support/PdfInspection.h"
#include "support/PrivatePrintServer.h"
#include "support/TestSupport.h"
#include "support/WorksheetFrame.h"

namespace
{
// Picks "Print to PDF file" with two versions in the options dialog and names the file.
class VersionsIntoAFile : public wxModalDialogHook
{
public:
    // Registering in the constructor and unregistering in the destructor tie the hook to a scope.
    // Every modal dialog opened while it lives passes through Enter, so the test puts only the
    // printing command inside that scope.
    explicit VersionsIntoAFile(const wxString& path) : path(path) { Register(); }
    ~VersionsIntoAFile() override { Unregister(); }

protected:
    // A returned button id ends the dialog with that result without showing it. wxID_NONE lets
    // every other dialog run as usual.
    int Enter(wxDialog* dialog) override
    {
        if (auto* choices = dynamic_cast<PrintingOptionsDialog*>(dialog))
        {
            wxListCtrl* list = choices->GetPrinterList();
            // Searching from -1 starts at the first entry. The PDF entry is selected and two
            // versions are set before OK, so the command writes a file and then asks for its path
            // through the file dialog below.
            const long entry = list->FindItem(-1, PrintingOptionsDialog::kPdfEntry);
            list->SetItemState(entry, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            choices->GetVersionCount()->SetValue(2);
            return wxID_OK;
        }
        if (auto* file = dynamic_cast<wxFileDialog*>(dialog))
        {
            file->SetPath(path);
            return wxID_OK;
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    wxString path;
};

// Finds the Title line in the PDF's information text and returns what follows the six characters
// of the label and its padding spaces, up to the end of that line. For example, "Title:   Unit
// 3\n" gives "Unit 3". When there is no such line, the result is empty.
std::string Title(const wxString& pdf)
{
    const std::string info = PdfInspection::Info(pdf);
    const size_t at = info.find("Title:");
    if (at == std::string::npos)
        return std::string();
    const size_t start = info.find_first_not_of(' ', at + 6);
    return info.substr(start, info.find('\n', at) - start);
}

class PdfTitleTest : public ::testing::Test
{
protected:
    // The fixed seed makes anything the worksheet draws at random the same on every run.
    void SetUp() override { RandomSource::Seed(3); }

    TestSupport::TempDir folder;
    WorksheetFrame open{4, wxString::FromUTF8("Fractions \xE2\x80\x94 week 3.swd")};
    Document* document = open.document;
};
}

TEST_F(PdfTitleTest, TheExportAndSeveralVersionsAreTitledWithTheDocumentsName)
{
    const std::string name = "Fractions \xE2\x80\x94 week 3.swd";
    const wxString exported = folder.Path() + "/export.pdf";
    // wxTEST_DIALOG answers the export's file dialog with the path, and fails the test if that
    // dialog never opens.
    wxTEST_DIALOG(open.Command(ID_EXPORT_PDF), wxExpectModal<wxFileDialog>(exported));
    EXPECT_EQ(name, Title(exported));

    const wxString versions = folder.Path() + "/versions.pdf";
    {
        // The braces end the hook before the checks, so no later dialog is answered by it.
        VersionsIntoAFile answers(versions);
        open.Command(ID_PRINT_MULTIPLE);
    }
    ASSERT_TRUE(wxFileExists(versions));
    EXPECT_EQ(name, Title(versions));

    // A document never saved is titled as its print job is: by its heading's title.
    document->SetName("");
    wxTEST_DIALOG(open.Command(ID_EXPORT_PDF), wxExpectModal<wxFileDialog>(exported));
    EXPECT_EQ("Unit 3", Title(exported));
}

TEST_F(PdfTitleTest, APrintJobWrittenAsPdfIsTitledWithTheDocumentsName)
{
    std::string why;
    PrivatePrintServer* server = PrivatePrintServer::Shared(&why);
    // Without a print scheduler of its own, the test is skipped with the reason rather than
    // failed.
    if (!server)
        GTEST_SKIP() << "No private print scheduler: " << why;
    TestSupport::LetRealDialogsShow real({"wxGtkPrintDialog"});
    // Counting the files the shared server has already written lets the test wait for exactly one
    // more, even after earlier tests printed.
    const size_t before = server->Written().size();
    wxPrintData paper;
    paper.SetPrinterName(PrivatePrintServer::kAccepting);
    DocumentPrintout::SetUpPaper(paper);
    wxPrintDialogData settings(paper);
    // The printout gets the title the print command gives its jobs, so the checked title is the
    // one a real print job carries.
    DocumentPrintout printout(document, PrintingCommands::JobTitle(document));
    ToolkitPrintJobRunner runner;
    ASSERT_EQ(PrintJobRunner::Outcome::kPrinted, runner.Print(open.frame, printout, settings, false));
    const std::vector<PrivatePrintServer::Output> written = server->WaitForWritten(before + 1);
    ASSERT_EQ(before + 1, written.size());
    EXPECT_EQ("Fractions \xE2\x80\x94 week 3.swd", Title(written.back().file));
}
