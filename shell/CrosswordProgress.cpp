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
        return [shown, report = shown->Report()](int done, int total) { report(done, total); };
    });
}

std::function<void(int done, int total)> CrosswordProgress::Report()
{
    return [this](int done, int total) {
        // The dialog comes with the first report, which gives the range it keeps.
        if (!dialog)
            dialog = std::make_unique<wxProgressDialog>("Progress...", "Generating Puzzle...", std::max(total, 1),
                                                        nullptr, wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        // Once the bar has reached the end the dialog hides itself, and stays hidden.
        if (dialog->IsShown())
            dialog->Update(std::min(done, dialog->GetRange()));
    };
}
