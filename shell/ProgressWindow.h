#pragma once

#include <chrono>
#include <memory>

#include <wx/string.h>

#include "model/ProgressReporter.h"

class Document;
class wxProgressDialog;

// The progress dialog a teacher sees while a long piece of work runs (writing a PDF, generating
// a crossword, regenerating or printing a large sheet): application-modal, its bar following the
// work it is handed to. The dialog comes once the work has run for showAfter (at once by
// default), so work that ends sooner shows none; once the bar has reached the end the dialog
// hides itself and takes no report after that. It goes with this object, and never changes what
// the work does.
class ProgressWindow : public ProgressReporter
{
public:
    // How long a command that is quick on most sheets runs before its progress shows.
    static constexpr std::chrono::milliseconds kLongCommand{1000};

    explicit ProgressWindow(const wxString& message, std::chrono::milliseconds showAfter = {});
    ~ProgressWindow() override;
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    // The dialog of one crossword's generation, shown as it starts: whichever command makes the
    // puzzle, the teacher waits behind it.
    static ProgressWindow ForCrossword();
    // The one dialog of a regenerate (or a shuffle, which regenerates a puzzle document) of the
    // document: its crossword's when the regenerate is that puzzle's generation, otherwise the
    // sheet's, shown once the command has run long.
    static ProgressWindow ForRegenerate(const Document& document);

    void Report(int done, int total) override;

private:
    wxString message;
    std::chrono::milliseconds showAfter;
    std::chrono::steady_clock::time_point started;
    bool running = false;
    std::unique_ptr<wxProgressDialog> dialog;
    // The bar's last position, in thousandths of the whole: no finer step shows.
    int shownPermille = -1;
};
