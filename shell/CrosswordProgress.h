#pragma once

#include <memory>

class wxProgressDialog;

// The progress dialog a teacher sees while a crossword is generated: application-modal, its bar
// following the attempts. Install() has every generation report to one; the dialog goes with
// its generation.
class CrosswordProgress
{
public:
    CrosswordProgress();
    ~CrosswordProgress();
    CrosswordProgress(const CrosswordProgress&) = delete;
    CrosswordProgress& operator=(const CrosswordProgress&) = delete;

    // Every crossword generated from now on shows a dialog of its own.
    static void Install();

    // One report of the generation: the attempts done of total.
    void Report(int done, int total);

private:
    std::unique_ptr<wxProgressDialog> dialog;
};
