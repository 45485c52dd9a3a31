#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <wx/string.h>

class wxProgressDialog;

// The progress dialog a teacher sees while a long command runs (writing a PDF, regenerating or
// printing a large sheet): application-modal, its bar following the work. Hand Report() to the
// command, which reports (0, total) as it starts and (done, total) as it goes on. The dialog
// comes once the command has run for showAfter (at once by default), so a command that ends
// sooner shows none, and goes with this object. It never changes what the command does.
class ProgressWindow
{
public:
    // How long a command that is quick on most sheets runs before its progress shows.
    static constexpr std::chrono::milliseconds kLongCommand{1000};

    explicit ProgressWindow(const wxString& message, std::chrono::milliseconds showAfter = {});
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    std::function<void(int done, int total)> Report();

private:
    void Follow(int done, int total);

    wxString message;
    std::chrono::milliseconds showAfter;
    std::chrono::steady_clock::time_point started;
    bool running = false;
    std::unique_ptr<wxProgressDialog> dialog;
    // The bar's last position, in thousandths of the whole: no finer step shows.
    int shownPermille = -1;
};
