#pragma once

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

#include "kinds/KindTable.h"

// A toolkit assertion is a fault like any other: it is printed and the target crashes at once, so
// the fuzzer keeps the input. The toolkit's own handler would show a box nobody answers, which the
// fuzzer could only report as a timeout.
inline void CrashOnToolkitAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                                 const wxString& msg)
{
    std::fprintf(stderr, "wx assert %s:%d in %s: %s %s\n", static_cast<const char*>(file.utf8_str()), line,
                 static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
                 static_cast<const char*>(msg.utf8_str()));
    std::abort();
}

// The target works in a new folder of its own, which is both its working directory and the user's
// data folder (where the question database and the word database live).
inline wxString WorkInFreshFolder(const wxString& prefix)
{
    const wxString home = wxFileName::CreateTempFileName(prefix);
    wxRemoveFile(home);
    const wxString folder = home + "/slatewise";
    if (!wxMkdir(home) || !wxMkdir(folder) || !wxSetWorkingDirectory(folder) || !wxSetEnv("XDG_DATA_HOME", home))
        std::abort();
    return folder;
}

// Starts the toolkit once for a fuzz target: items hold fonts and draw, which the toolkit does
// only with a display (scripts/fuzz starts Xvfb).
inline void StartToolkitForFuzzing(int* argc, char*** argv)
{
    wxSetAssertHandler(CrashOnToolkitAssert);
    KindTable::Install();
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(*argc, *argv))
        std::abort();
    // Set again once the toolkit is up, whatever its start-up did: every input runs with it.
    if (wxSetAssertHandler(CrashOnToolkitAssert) != CrashOnToolkitAssert)
        std::abort();
    // Messages would pile up for a log window that is never shown.
    wxLog::EnableLogging(false);
    // Input the program refuses is told to the user in a message box: every modal dialog is
    // answered at once, as a user would close it.
    struct AnswerEveryDialog : wxModalDialogHook
    {
        int Enter(wxDialog*) override { return wxID_CANCEL; }
        void Exit(wxDialog*) override {}
    };
    static AnswerEveryDialog answers;
    answers.Register();
}
