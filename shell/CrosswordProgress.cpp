#include "shell/CrosswordProgress.h"

#include <algorithm>

#include <wx/progdlg.h>

#include "puzzles/CrosswordPuzzle.h"

CrosswordProgress::CrosswordProgress() = default;

CrosswordProgress::~CrosswordProgress() = default;

void CrosswordProgress::Install()
{
    CrosswordPuzzle::ReportProgressTo([] {
        auto shown = std::make_shared<CrosswordProgress>();
        return [shown](int done, int total) { shown->Report(done, total); };
    });
}

void CrosswordProgress::Report(int done, int total)
{
    // The dialog comes with the first report, which gives the range it keeps.
    if (!dialog)
        dialog = std::make_unique<wxProgressDialog>("Progress...", "Generating Puzzle...", std::max(total, 1), nullptr,
                                                    wxPD_APP_MODAL | wxPD_AUTO_HIDE);
    // Once the bar has reached the end the dialog hides itself, and stays hidden.
    if (dialog->IsShown())
        dialog->Update(std::min(done, dialog->GetRange()));
}
