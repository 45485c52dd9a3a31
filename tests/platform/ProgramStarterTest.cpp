#include "platform/ProgramStarter.h"

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "shell/Updater.h"
#include "support/TestSupport.h"

namespace
{
// A program that writes its arguments, one a line, beside itself.
wxString WriteEchoProgram(const wxString& folder, const wxString& name)
{
    const wxString path = folder + "/" + name;
    const std::string script = "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n";
    TestSupport::WriteAll(path, std::vector<unsigned char>(script.begin(), script.end()));
    chmod(path.fn_str(), 0755);
    return path;
}

TEST(ProgramStarterTest, StartsOnlyAProgramThatExistsWithItsArgumentVector)
{
    TestSupport::TempDir dir;
    // A blank in the folder needs no quoting: the arguments are a vector.
    const wxString folder = dir.File("with blank");
    ASSERT_TRUE(wxMkdir(folder));
    EXPECT_FALSE(ProgramStarter::Current().Start(folder + "/missing", {"1"}, true));

    const wxString program = WriteEchoProgram(folder, "SWUpdater.exe");
    ASSERT_TRUE(ProgramStarter::Current().Start(program, {"1", "1.0"}, true));
    const std::vector<unsigned char> written = TestSupport::ReadAll(folder + "/args.txt");
    EXPECT_EQ("1\n1.0\n", std::string(written.begin(), written.end()));
}

TEST(ProgramStarterTest, UpdaterRunsFromItsFolderInTheGivenMode)
{
    TestSupport::TempDir dir;
    const Updater missing(dir.Path());
    EXPECT_FALSE(missing.Start(Updater::CheckNow));
    EXPECT_FALSE(missing.InstallerReady());

    WriteEchoProgram(dir.Path(), "SWUpdater.exe");
    const Updater updater(dir.Path());
    ASSERT_TRUE(updater.Start(Updater::CheckNow));
    const std::vector<unsigned char> written = TestSupport::ReadAll(dir.File("args.txt"));
    EXPECT_EQ("1\n1.0\n", std::string(written.begin(), written.end()));
    TestSupport::WriteAll(dir.File("slatewiselatest.exe"), {0});
    EXPECT_TRUE(updater.InstallerReady());
}
}
