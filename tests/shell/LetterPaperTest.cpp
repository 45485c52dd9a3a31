// Every print path sends US Letter in portrait, whatever paper the locale prefers: the jobs a
// print queue of the test's own receives are looked at under C.UTF-8 and en_GB.UTF-8, both of
// which default to A4.
#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/cmndata.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>

#include "model/RandomSource.h"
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
// Prints what a command hands the toolkit, with the settings it made, to the test's queue: the
// toolkit's print dialog would otherwise wait for a person.
class ToTheQueue : public PrintJobRunner
{
public:
    Outcome Print(wxWindow* parent, wxPrintout& printout, const wxPrintDialogData& settings, bool) override
    {
        wxPrintDialogData data(settings);
        data.GetPrintData().SetPrinterName(PrivatePrintServer::kAccepting);
        return ToolkitPrintJobRunner().Print(parent, printout, data, false);
    }
};

// The options dialog of several-version printing picks the queue, two versions, answer sheets.
class VersionsToTheQueue : public wxModalDialogHook
{
public:
    VersionsToTheQueue() { Register(); }
    ~VersionsToTheQueue() override { Unregister(); }
    int messages = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* choices = dynamic_cast<PrintingOptionsDialog*>(dialog))
        {
            wxListCtrl* list = choices->GetPrinterList();
            const long entry = list->FindItem(-1, PrivatePrintServer::kAccepting);
            list->SetItemState(entry, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            choices->GetVersionCount()->SetValue(2);
            choices->GetAnswerSheetBox()->SetValue(true);
            return wxID_OK;
        }
        if (dynamic_cast<wxMessageDialog*>(dialog))
        {
            ++messages;
            return wxID_OK;
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

// The paper the locale prefers, for the scope; the toolkit reads it whenever it sets up a job.
class PaperLocale
{
public:
    explicit PaperLocale(const char* name) : before(std::setlocale(LC_PAPER, nullptr))
    {
        ok = std::setlocale(LC_PAPER, name) != nullptr;
    }
    ~PaperLocale() { std::setlocale(LC_PAPER, before.c_str()); }
    bool ok = false;

private:
    std::string before;
};

std::string PageSize(const wxString& pdf)
{
    const std::string info = PdfInspection::Info(pdf);
    const size_t at = info.find("Page size:");
    return at == std::string::npos ? info : info.substr(at, info.find('\n', at) - at);
}
}

TEST(LetterPaperTest, PrintPrintWithAnswersAndSeveralVersionsSendLetterUnderAnyLocale)
{
    std::string why;
    PrivatePrintServer* server = PrivatePrintServer::Shared(&why);
    if (!server)
        GTEST_SKIP() << "No private print scheduler: " << why;
    TestSupport::LetRealDialogsShow real({"wxGtkPrintDialog"});
    RandomSource::Seed(5);
    WorksheetFrame open(6, "letter.swd");
    open.frame->GetPrinting().SetJobRunner(std::make_unique<ToTheQueue>());

    for (const char* locale : {"C.UTF-8", "en_GB.UTF-8"})
    {
        SCOPED_TRACE(locale);
        PaperLocale paper(locale);
        ASSERT_TRUE(paper.ok) << "the locale " << locale << " is not installed (scripts/setup.sh makes it)";
        const size_t before = server->Written().size();
        open.Command(ID_PRINT);
        open.Command(ID_SHOW_ANSWERS);
        open.Command(ID_PRINT);
        open.Command(ID_SHOW_ANSWERS);
        {
            VersionsToTheQueue answers;
            open.Command(ID_PRINT_MULTIPLE);
            EXPECT_EQ(0, answers.messages);
        }
        // Print, print with answers, the versions and their answer sheets.
        const std::vector<PrivatePrintServer::Output> written = server->WaitForWritten(before + 4);
        ASSERT_EQ(before + 4, written.size());
        for (size_t i = before; i < written.size(); ++i)
        {
            SCOPED_TRACE(std::string(written[i].title.utf8_str()));
            EXPECT_NE(std::string::npos, PageSize(written[i].file).find("612 x 792 pts")) << PageSize(written[i].file);
        }
    }
}
