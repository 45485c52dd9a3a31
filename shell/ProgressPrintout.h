#pragma once

#include <wx/prntbase.h>

#include "model/ProgressReporter.h"

// A printout that tells how far a print job has come: (0, pages) before its first page is drawn,
// then (n, pages) after each. A job of a large sheet takes long, and the teacher sees its
// progress; a preview draws the same pages without telling.
class ProgressPrintout : public wxPrintout
{
public:
    explicit ProgressPrintout(const wxString& title) : wxPrintout(title) {}

    // NULL stops the reports.
    void SetProgress(ProgressReporter* report)
    {
        progress = report;
        printed = 0;
    }

protected:
    // Around the drawing of each page of a job of `pages` pages.
    void PageStarts(int pages)
    {
        if (progress && printed == 0)
            progress->Report(0, pages);
    }
    void PageDone(int pages)
    {
        ++printed;
        if (progress)
            progress->Report(printed, pages);
    }

private:
    ProgressReporter* progress = nullptr;
    int printed = 0;
};
