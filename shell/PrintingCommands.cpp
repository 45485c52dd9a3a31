/*
 * Runs the main window's output commands for a document: printing, print preview, PDF export and
 * multi-version output. Print, and printing from a preview, both go through PrintAndTell, which
 * runs one job on the shared runner behind a progress window, reports a failure, and hands any
 * jobs the queue took to a QueuedJobsWatch. PDF output first draws the document into a
 * CairoPdfDocument and then saves it, with a failure message at either step. Open preview frames
 * are held by weak reference, so a frame the user closes drops out of the list by itself.
 */
#include "shell/PrintingCommands.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/print.h>

#include "model/AppInfo.h"
#include "model/CairoPdfDocument.h"
#include "model/Document.h"
#include "model/Heading.h"
#include "platform/FileDisplayName.h"
#include "platform/FilePrompt.h"
#include "shell/DocumentPrintout.h"
#include "shell/MultiVersionPrinting.h"
#include "shell/PrintPreview.h"
#include "shell/PrintRequestReport.h"
#include "shell/PrintingOptionsDialog.h"
#include "shell/ProgressPrintout.h"
#include "shell/ProgressWindow.h"
#include "shell/QueuedJobsWatch.h"
#include "shell/ToolkitPrintJobRunner.h"
#include "widgets/ErrorMessage.h"
#include "widgets/WindowPlacement.h"

namespace
{
constexpr int kPreviewZoom = 55;
const wxPoint kPreviewPosition(0, 0);
const wxSize kPreviewSize(950, 730);
const char* const kPdfWildcard = "Portable Document Format (*.pdf)|*.pdf";
const char* const kPdfFolder = "//My Documents";

// Backslashes and slashes would make a title a path.
wxString FitForFileName(wxString text)
{
    // Each separator becomes a hyphen, so a title "Unit 3/4" gives "Unit 3-4".
    text.Replace("\\", "-");
    text.Replace("/", "-");
    return text;
}

// With an empty detail only kPdfFailed shows; otherwise the detail follows it after a blank line.
void ShowPdfFailure(const wxString& detail = wxString())
{
    wxString message = PrintingCommands::kPdfFailed;
    if (!detail.empty())
        message += "\n\n" + detail;
    ErrorMessage::Show(message, "Message");
}
}

const char* const PrintingCommands::kPdfFailed = "Unable to Export to PDF.";

PrintingCommands::PrintingCommands(wxWindow* parent)
    : parent(parent), runner(std::make_unique<ToolkitPrintJobRunner>())
{
}

PrintingCommands::~PrintingCommands() = default;

// Later commands use the replacement; a preview already open keeps the previous runner alive
// through the shared pointer its print callback captured.
void PrintingCommands::SetJobRunner(std::unique_ptr<PrintJobRunner> replacement)
{
    runner = std::move(replacement);
}

wxString PrintingCommands::JobTitle(Document* document)
{
    // The name as file managers show it: the queue and the PDF's reader show it as text.
    if (!document->GetName().empty())
        return FileDisplayName::Of(document->GetName());
    // Without a name the heading's title is used, and a document with neither gives an empty
    // title.
    const Heading* heading = document->GetHeading();
    return heading ? FitForFileName(heading->GetTitle()) : wxString();
}

wxString PrintingCommands::PdfFileName(Document* document)
{
    // The PDF is named after the document it shows: the file's own name, or a new document's
    // title.
    const wxString base = document->GetName().empty() ? JobTitle(document) : wxFileName(document->GetName()).GetName();
    // An empty base proposes no name rather than a bare ".pdf".
    return base.empty() ? wxString() : base + ".pdf";
}

wxString PrintingCommands::AskPdfPath(wxWindow* parent, const wxString& defaultName)
{
    return FilePrompt::Save(parent, "Export To PDF", FilePrompt::UserFolder(kPdfFolder), defaultName, kPdfWildcard);
}

void PrintingCommands::Print(Document* document)
{
    if (!document)
        return;
    // The paper is set up before the printout is made; true asks the print dialog to show, and the
    // main window is parent of both that dialog and later held-job messages.
    wxPrintDialogData settings;
    DocumentPrintout::SetUpPaper(settings.GetPrintData());
    DocumentPrintout printout(document, JobTitle(document));
    PrintAndTell(*runner, parent, parent, printout, settings, true);
}

bool PrintingCommands::PrintAndTell(PrintJobRunner& runner, wxWindow* dialogParent, wxWindow* told,
                                    wxPrintout& printout, const wxPrintDialogData& settings, bool prompt)
{
    // The printer is the one chosen in the toolkit's print dialog, not known here.
    PrintRequestReport report{wxString()};
    ProgressWindow progress(_("Printing..."), ProgressWindow::kLongCommand);
    // Only a ProgressPrintout can report. The progress window is local, so its pointer must be
    // taken back before this method returns.
    auto* reporting = dynamic_cast<ProgressPrintout*>(&printout);
    if (reporting)
        reporting->SetProgress(&progress);
    const PrintJobRunner::Outcome outcome = runner.Print(dialogParent, printout, settings, prompt);
    // A preview's printout prints again later, with a progress of its own.
    if (reporting)
        reporting->SetProgress(nullptr);
    report.Add(printout.GetTitle(), outcome);
    report.ShowIfFailed();
    // Jobs the runner queued are taken from it and watched over told; with no jobs or no window,
    // Start does nothing.
    QueuedJobsWatch::Start(runner.TakeQueuedJobs(), told);
    // Only kPrinted gives true; a held, stopped or unknown outcome gives false.
    return outcome == PrintJobRunner::Outcome::kPrinted;
}

void PrintingCommands::Preview(Document* document)
{
    if (!document)
        return;
    // wxPrintPreview takes two printouts: one drawn in the preview, one printed from it, both
    // under the same title.
    const wxString title = JobTitle(document);
    wxPrintDialogData paper;
    DocumentPrintout::SetUpPaper(paper.GetPrintData());
    // Printed from the preview, the job goes the Print command's way. The preview may outlive
    // these commands (it closes with the main window), so it keeps the runner alive itself.
    std::shared_ptr<PrintJobRunner> printer = runner;
    // Local copies, so the callback captures nothing of this object.
    wxWindow* mainWindow = parent;
    wxPrintPreview* preview = new PrintPreview(
        new DocumentPrintout(document, title), new DocumentPrintout(document, title), &paper,
        [printer, mainWindow](wxWindow* frame, wxPrintout& printout, const wxPrintDialogData& settings, bool prompt) {
            return PrintAndTell(*printer, frame, mainWindow, printout, settings, prompt);
        });
    // A preview that fails is deleted here and no frame is made.
    if (!preview->IsOk())
    {
        delete preview;
        ErrorMessage::Show("There was a problem previewing.\nPerhaps your current printer is not set correctly?",
                           "Previewing");
        return;
    }
    preview->SetZoom(kPreviewZoom);
    wxPreviewFrame* frame =
        new wxPreviewFrame(preview, parent, wxString("Print Preview - ") + AppInfo::kProductName + " " + AppInfo::kVersion,
                           kPreviewPosition, kPreviewSize, wxDEFAULT_FRAME_STYLE, "frame");
    // The main window stays usable while the preview is open.
    frame->InitializeWithModality(wxPreviewFrame_NonModal);
    WindowPlacement::KeepSizeAndCentre(*frame);
    frame->Show();
    // When the user closes the frame, its weak reference becomes null; GetPreviewFrame and
    // ClosePreview skip such entries.
    previews.emplace_back(frame);
}

wxPreviewFrame* PrintingCommands::GetPreviewFrame() const
{
    // Walks from the newest entry back, so the latest open frame wins over older ones.
    for (auto it = previews.rbegin(); it != previews.rend(); ++it)
        if (it->get())
            return it->get();
    return nullptr;
}

void PrintingCommands::ClosePreview()
{
    for (auto& frame : previews)
        if (frame.get())
            frame->Close(true);
    // Every entry is dropped, including those already null.
    previews.clear();
}

bool PrintingCommands::WritePDF(Document* document, const wxString& path)
{
    CairoPdfDocument pdf;
    pdf.SetTitle(JobTitle(document));
    bool exported = false;
    {
        // Scoped so the progress dialog is gone before any failure message appears.
        ProgressWindow progress(_("Exporting..."));
        exported = document->ExportToPDF(&pdf, &progress);
    }
    if (!exported)
    {
        // An export failure shows the PDF's own error; a save failure names the file before the
        // error.
        ShowPdfFailure(pdf.GetError());
        return false;
    }
    wxString error;
    if (!pdf.SaveAsFile(path, &error))
    {
        ShowPdfFailure(FileDisplayName::Of(path) + "\n" + error);
        return false;
    }
    return true;
}

bool PrintingCommands::ExportPDF(Document* document)
{
    if (!document)
        return false;
    const wxString path = AskPdfPath(parent, PdfFileName(document));
    // Cancelling the prompt returns false with nothing written.
    if (path.empty())
        return false;
    return WritePDF(document, path);
}

void PrintingCommands::MultiPrinting(Document* document, const std::function<void(Document*)>& show)
{
    if (!document)
        return;
    PrintingOptionsDialog options(parent);
    if (options.ShowModal() != wxID_OK)
        return;
    const wxString printer = options.GetSelectedPrinter();
    MultiVersionPrinting::Choices choices;
    choices.versions = options.GetNumVersions();
    choices.mode = options.GetVersionMode();
    choices.answerSheets = options.GetIncludeAnswers();
    // The choices are read first; an empty printer name ends the command with nothing done.
    if (printer.empty())
        return;

    MultiVersionPrinting printing(document, show);
    // Any entry but kPdfEntry is a printer name; its queued jobs are watched as Print's are.
    if (printer != PrintingOptionsDialog::kPdfEntry)
    {
        printing.ToPrinter(*runner, parent, printer, JobTitle(document), choices);
        QueuedJobsWatch::Start(runner->TakeQueuedJobs(), parent);
        return;
    }
    // Unlike ExportPDF, no file name is proposed here.
    const wxString path = AskPdfPath(parent, wxString());
    if (path.empty())
        return;
    CairoPdfDocument pdf;
    pdf.SetTitle(JobTitle(document));
    if (!printing.ToPdf(pdf, choices))
    {
        ShowPdfFailure(pdf.GetError());
        return;
    }
    wxString error;
    if (!pdf.SaveAsFile(path, &error))
        ShowPdfFailure(FileDisplayName::Of(path) + "\n" + error);
}
