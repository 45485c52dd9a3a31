#include "shell/MultiVersionPrinting.h"

#include <wx/cmndata.h>
#include <wx/intl.h>

#include "model/Document.h"
#include "model/PdfDocument.h"
#include "shell/DocumentPrintout.h"
#include "shell/MultipleDocumentPrintout.h"
#include "shell/PrintJobRunner.h"
#include "shell/PrintRequestReport.h"
#include "shell/ProgressWindow.h"

namespace
{
const char* const kAnswersSuffix = "-Answers";
}

MultiVersionPrinting::MultiVersionPrinting(Document* open, std::function<void(Document*)> show)
    : open(open), show(std::move(show))
{
}

MultiVersionPrinting::Start MultiVersionPrinting::Remember() const
{
    Start start;
    start.copy = std::make_unique<Document>(open);
    start.answersShown = open->IsShowingAnswers();
    start.horizontalSpacing = open->GetHorizontalSpacing();
    start.saved = open->IsSaved();
    return start;
}

void MultiVersionPrinting::NextVersion(int mode)
{
    open->SetVersion(open->GetVersion() + 1);
    ProgressWindow progress = ProgressWindow::ForRegenerate(*open);
    if (mode == kRegenerate)
        open->Regenerate(&progress);
    else
        open->Shuffle(&progress);
    // The pages still show the previous version's items, which nothing may hold any more: the
    // document is shown (and painted) before it is written.
    open->SetLayout();
}

void MultiVersionPrinting::RestoreOpenDocument(Start& start)
{
    open->Restore(start.copy.get());
    // Restoring gives the document the spacing of an undo step; it keeps its own here.
    open->SetHorizontalSpacing(start.horizontalSpacing);
    open->SetIsSaved(start.saved);
    // A document that goes hides the answers of every item it holds, shared ones included, so
    // the open document's answers are set only once the copies are gone.
    start.copy.reset();
    open->ShowAnswers(start.answersShown);
    open->SetLayout();
    show(open);
}

bool MultiVersionPrinting::ToPdf(PdfDocument& pdf, const Choices& choices)
{
    Start start = Remember();
    auto exportPages = [this, &pdf]() {
        ProgressWindow progress(_("Exporting..."));
        return open->ExportToPDF(&pdf, &progress);
    };
    // Writing a version lays it out first: each version's pages show its own order and numbers.
    auto write = [this, &choices, &exportPages]() {
        open->ShowAnswers(false);
        show(open);
        if (!exportPages())
            return false;
        if (!choices.answerSheets)
            return true;
        open->ShowAnswers(true);
        show(open);
        return exportPages();
    };
    bool ok = write();
    for (int v = 1; ok && v < choices.versions; ++v)
    {
        open->ShowAnswers(false);
        NextVersion(choices.mode);
        ok = write();
    }
    RestoreOpenDocument(start);
    return ok;
}

bool MultiVersionPrinting::ToPrinter(PrintJobRunner& runner, wxWindow* parent, const wxString& printer,
                                     const wxString& title, const Choices& choices)
{
    PrintRequestReport report(printer);
    // Asked before any version is drawn: a printer gone gets none of the jobs.
    if (PrintJobRunner::IsGone(printer))
    {
        report.Add(title, PrintJobRunner::Outcome::kNoPrinter);
        if (choices.answerSheets)
            report.Add(title + kAnswersSuffix, PrintJobRunner::Outcome::kNoPrinter);
        report.ShowIfFailed();
        return false;
    }
    Start start = Remember();
    open->ShowAnswers(false);
    std::vector<std::unique_ptr<Document>> versions;
    for (int v = 0; v < choices.versions; ++v)
    {
        if (v > 0)
            NextVersion(choices.mode);
        versions.push_back(std::make_unique<Document>(open));
        Document* version = versions.back().get();
        // The first version prints as the document stands, so every version keeps its spacing.
        version->SetHorizontalSpacing(start.horizontalSpacing);
        version->SetLayout();
        show(version);
    }
    std::vector<Document*> order;
    for (auto& version : versions)
        order.push_back(version.get());

    wxPrintData paper;
    paper.SetPrinterName(printer);
    paper.SetNoCopies(1);
    DocumentPrintout::SetUpPaper(paper);
    paper.SetQuality(wxPRINT_QUALITY_HIGH);

    auto printJob = [&](const wxString& jobTitle) {
        // Page counts are read when the printout is made: each version's count must be that of
        // its own layout, however many pages the open document has.
        for (Document* version : order)
            version->SetLayout();
        MultipleDocumentPrintout printout(order, jobTitle);
        ProgressWindow progress(_("Printing..."), ProgressWindow::kLongCommand);
        printout.SetProgress(&progress);
        wxPrintDialogData settings(paper);
        settings.SetMinPage(1);
        settings.SetMaxPage(printout.GetTotalPages());
        settings.SetFromPage(1);
        settings.SetToPage(printout.GetTotalPages());
        settings.SetNoCopies(1);
        report.Add(jobTitle, runner.Print(parent, printout, settings, false));
    };
    printJob(title);
    if (choices.answerSheets)
    {
        for (Document* version : order)
            version->ShowAnswers(true);
        printJob(title + kAnswersSuffix);
    }
    // The page view lets go of the last version before the versions go.
    show(open);
    versions.clear();
    RestoreOpenDocument(start);
    report.ShowIfFailed();
    return !report.HasFailures();
}
