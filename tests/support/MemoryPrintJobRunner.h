#pragma once

#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/string.h>

#include "shell/PrintJobRunner.h"

// Prints jobs into memory as the toolkit would drive them on paper of one worksheet page: each
// page is drawn into a memory drawing context (kept as a picture) and into a recording PDF
// context (kept as the texts it drew). It can also act out a cancel or a failure.
class MemoryPrintJobRunner : public PrintJobRunner
{
public:
    struct Page
    {
        wxImage picture;
        // The texts drawn, in order, separated by "|".
        std::string texts;
        bool hasRed = false; // drawn with the answers' red text colour
    };
    struct Job
    {
        wxString title;
        wxString printer;
        bool prompt = false;
        int fromPage = 0;
        int toPage = 0;
        std::vector<Page> pages;
    };

    explicit MemoryPrintJobRunner(std::vector<Job>* jobs, Outcome outcome = Outcome::kPrinted)
        : jobs(jobs), outcome(outcome)
    {
    }

    Outcome Print(wxWindow* parent, wxPrintout& printout, const wxPrintDialogData& settings, bool prompt) override;

private:
    std::vector<Job>* jobs;
    Outcome outcome;
};
