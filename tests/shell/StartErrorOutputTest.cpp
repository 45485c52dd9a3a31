// What a start of the program leaves on its error output, where a teacher who starts it from a
// terminal would read it: the program itself, started with a document, on the test display, until
// its window shows the document.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "model/Document.h"
#include "support/DesktopDriver.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

extern char** environ;

namespace
{
// The program as built beside this test program.
wxString Program()
{
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/slatewise";
}
}

// The page view's menus name keys the toolkit cannot read as keys ("Press e"): a start said so on
// the error output, once for each. Nothing is said now.
TEST(StartErrorOutputTest, AStartWithADocumentSaysNothingOnTheErrorOutput)
{
    std::string why;
    if (!DesktopDriver::Available(&why))
        GTEST_SKIP() << why;
    ASSERT_TRUE(wxFileExists(Program())) << "the program is not built beside the tests";
    TestSupport::TempDir folder;
    SampleDocuments::Owned sample;
    SampleDocuments::FillSample(sample);
    const wxString document = folder.File("sample.swd");
    TestSupport::WriteAll(document, SampleDocuments::FileBytes(*sample.document));
    // The teacher's own folders are the test's.
    TestSupport::Environment environment;
    environment.Set("HOME", folder.Path());
    environment.Set("XDG_DATA_HOME", folder.File("data"));
    environment.Set("XDG_CONFIG_HOME", folder.File("config"));

    const std::string errors = std::string(folder.File("errors").fn_str());
    const int output = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(output, 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    const std::string program(Program().fn_str());
    const std::string path(document.fn_str());
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output);
    ASSERT_EQ(0, failed) << "the program did not start";

    // Started: its window shows the document (a sanitised program on a busy machine takes a while).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    bool shown = false;
    while (!shown && std::chrono::steady_clock::now() < deadline)
    {
        // The title as a pattern: "Slatewise 1.0 - [sample.swd]".
        shown = DesktopDriver::Shows("Slatewise 1\\.0 - \\[sample\\.swd\\]");
        if (!shown)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // A moment more for anything said as the window first paints.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(shown) << "the program's window never showed the document";

    const std::vector<unsigned char> said = TestSupport::ReadAll(folder.File("errors"));
    EXPECT_EQ("", std::string(said.begin(), said.end()));
}
