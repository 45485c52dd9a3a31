#pragma once

#include "shell/PrintJobRunner.h"

// Prints through the toolkit's printing (on GTK, its print operation, which reaches CUPS).
class ToolkitPrintJobRunner : public PrintJobRunner
{
public:
    Outcome Print(wxWindow* parent, wxPrintout& printout, const wxPrintDialogData& settings, bool prompt) override;
};
