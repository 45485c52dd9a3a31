/*
 * Stands in for the toolkit's print loop. It records each job's title, printer and prompt flag
 * and, when the runner is set to print, drives the printout through the toolkit's order of calls
 * itself, drawing each page twice. The first draw goes into a 24-bit bitmap on white and is kept
 * as a picture. The second goes into a PdfPageDC over a RecordingPdfDocument, whose recorded calls
 * give the texts and whether red text was set. Any other outcome records the job with no pages and
 * a zero range.
 */
#include "support/MemoryPrintJobRunner.h"

#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/prntbase.h>

#include "model/Page.h"
#include "model/PdfPageDC.h"
#include "support/RecordingPdfDocument.h"

namespace
{
// Gives the printout paper of exactly one page at 96 pixels per inch for both screen and printer,
// so page pixels map one to one onto the bitmap; it is called again for each DC the printout is
// about to draw on.
void Prepare(wxPrintout& printout, wxDC* dc)
{
    printout.SetDC(dc);
    printout.SetPageSizePixels(::Page::kWidth, ::Page::kHeight);
    printout.SetPaperRectPixels(wxRect(0, 0, ::Page::kWidth, ::Page::kHeight));
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(96, 96);
}
}

PrintJobRunner::Outcome MemoryPrintJobRunner::Print(wxWindow*, wxPrintout& printout, const wxPrintDialogData& settings,
                                                    bool prompt)
{
    Job job;
    job.title = printout.GetTitle();
    wxPrintDialogData copy(settings);
    job.printer = copy.GetPrintData().GetPrinterName();
    job.prompt = prompt;
    // A cancel or a failure is acted out without drawing anything, but the job is still recorded.
    if (outcome != Outcome::kPrinted)
    {
        jobs->push_back(job);
        return outcome;
    }

    wxBitmap bitmap(::Page::kWidth, ::Page::kHeight, 24);
    wxMemoryDC memory(bitmap);
    Prepare(printout, &memory);
    printout.OnPreparePrinting();
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    // The toolkit prints the range the settings ask for, when they ask for one.
    if (settings.GetToPage() > 0)
    {
        from = settings.GetFromPage();
        to = settings.GetToPage();
    }
    job.fromPage = from;
    job.toPage = to;
    printout.OnBeginPrinting();
    printout.OnBeginDocument(from, to);
    // Stops early once HasPage says no, so a range of 1 to 9 on a three-page printout yields three
    // pages.
    for (int page = from; page <= to && printout.HasPage(page); ++page)
    {
        MemoryPrintJobRunner::Page printed;
        memory.SelectObject(bitmap);
        Prepare(printout, &memory);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        printout.OnPrintPage(page);
        // The bitmap is deselected before it is converted and selected again for the next page.
        memory.SelectObject(wxNullBitmap);
        printed.picture = bitmap.ConvertToImage();

        RecordingPdfDocument pdf;
        PdfPageDC recorder(&pdf);
        Prepare(printout, &recorder);
        printout.OnPrintPage(page);
        for (const auto& call : pdf.calls)
        {
            if (call.name == "Text")
                printed.texts += call.text + "|";
            // Red is recognised only as a SetTextColor call whose first three numbers are exactly
            // 255, 0 and 0.
            if (call.name == "SetTextColor" && call.numbers.size() >= 3 && call.numbers[0] == 255 &&
                call.numbers[1] == 0 && call.numbers[2] == 0)
                printed.hasRed = true;
        }
        job.pages.push_back(printed);
    }
    // The ending calls get a DC again in case they draw; it is taken away afterwards because the
    // memory DC goes out of scope.
    memory.SelectObject(bitmap);
    Prepare(printout, &memory);
    printout.OnEndDocument();
    printout.OnEndPrinting();
    printout.SetDC(nullptr);
    jobs->push_back(job);
    return outcome;
}
