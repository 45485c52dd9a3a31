#include "shell/ProgressWindow.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/progdlg.h>

#include "model/Document.h"

ProgressWindow::ProgressWindow(const wxString& message, std::chrono::milliseconds showAfter)
    : message(message), showAfter(showAfter)
{
}

ProgressWindow::~ProgressWindow() = default;

ProgressWindow ProgressWindow::ForCrossword()
{
    return ProgressWindow(_("Generating Puzzle..."));
}

ProgressWindow ProgressWindow::ForRegenerate(const Document& document)
{
    return document.RegeneratesByItsPuzzle() ? ForCrossword() : ProgressWindow(_("Regenerating..."), kLongCommand);
}

void ProgressWindow::Report(int done, int total)
{
    const auto now = std::chrono::steady_clock::now();
    if (!running)
    {
        started = now;
        running = true;
    }
    // A progress dialog refuses a maximum of 0.
    const int range = std::max(total, 1);
    if (!dialog)
    {
        if (now - started < showAfter)
            return;
        dialog = std::make_unique<wxProgressDialog>(_("Progress..."), message, range, nullptr,
                                                    wxPD_APP_MODAL | wxPD_AUTO_HIDE);
    }
    // Once the bar has reached the end the dialog hides itself, and stays hidden.
    if (!dialog->IsShown())
        return;
    const int value = std::min(std::max(done, 0), dialog->GetRange());
    // Each update lets the windows repaint: a long command reports far more often than the bar
    // can show.
    const int permille = static_cast<int>(static_cast<long long>(value) * 1000 / dialog->GetRange());
    if (value > 0 && permille != shownPermille)
    {
        shownPermille = permille;
        dialog->Update(value);
    }
}
