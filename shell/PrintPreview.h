#pragma once

#include <functional>

#include <wx/print.h>

// The print preview, whose Print button prints as the Print command does: the job named by the
// program's job title, a failure told and a job the queue keeps from the printer watched. The
// toolkit's own preview prints past all of that, under the toolkit's default job name.
class PrintPreview : public wxPrintPreview
{
public:
    // Sends the printout with the preview's settings; prompt shows the print dialog first, over
    // the preview's frame.
    using Printing = std::function<bool(wxWindow* frame, wxPrintout& printout, const wxPrintDialogData& settings,
                                        bool prompt)>;

    // As the toolkit's preview: the preview owns both printouts.
    PrintPreview(wxPrintout* preview, wxPrintout* printout, wxPrintDialogData* data, Printing print);

    bool Print(bool interactive) override;

private:
    Printing print;
};
