/*
 * Hands out a callback, holding this object, that creates the dialog on its first call, ranged by
 * that call's total, and moves the bar whenever done is above zero.
 */
#include "shell/ExportProgress.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/progdlg.h>

ExportProgress::ExportProgress() = default;

ExportProgress::~ExportProgress() = default;

std::function<void(int done, int total)> ExportProgress::Report()
{
    return [this](int done, int total) {
        // A progress dialog refuses a maximum of 0.
        if (!dialog)
            dialog = std::make_unique<wxProgressDialog>(_("Progress..."), _("Exporting..."), std::max(total, 1),
                                                        nullptr, wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        if (done > 0)
            dialog->Update(done);
    };
}
