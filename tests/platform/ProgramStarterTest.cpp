#include "platform/ProgramStarter.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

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

// The updater runs with all the teacher's rights: it is started only when no one but root or the
// teacher could have put it there.
TEST(ProgramStarterTest, TheUpdaterRunsOnlyWhenNoOtherUserCouldHaveReplacedIt)
{
    const bool root = geteuid() == 0;
    struct Case
    {
        const char* name;
        mode_t file;
        mode_t folder;
        bool otherOwnsFile;
        bool otherOwnsFolder;
        const char* reason;   // nullptr: it runs; "%s" stands for the updater's path, "%f" for its folder
    };
    const Case cases[] = {
        {"the user's, written by no one else", 0755, 0755, false, false, nullptr},
        {"the group may write it", 0775, 0755, false, false, "%s may be written by other users."},
        {"anyone may write it", 0757, 0755, false, false, "%s may be written by other users."},
        {"anyone may write its folder", 0755, 0777, false, false, "Its folder %f may be written by other users."},
        {"a folder open to all, with the sticky bit", 0755, 01777, false, false,
         "Its folder %f may be written by other users."},
        {"the group may write its folder", 0755, 0775, false, false, "Its folder %f may be written by other users."},
        {"another user's file", 0755, 0755, true, false, "%s belongs to another user."},
        {"another user's folder", 0755, 0755, false, true, "Its folder %f belongs to another user."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if ((c.otherOwnsFile || c.otherOwnsFolder) && !root)
        {
            std::printf("skipped \"%s\": only root can give a file to another user\n", c.name);
            continue;
        }
        TestSupport::TempDir dir;
        const wxString folder = dir.File("program");
        ASSERT_TRUE(wxMkdir(folder));
        const wxString program = WriteEchoProgram(folder, "SWUpdater.exe");
        ASSERT_EQ(0, chmod(program.fn_str(), c.file));
        if (c.otherOwnsFile)
            ASSERT_EQ(0, chown(program.fn_str(), 12345, 12345));
        if (c.otherOwnsFolder)
            ASSERT_EQ(0, chown(folder.fn_str(), 12345, 12345));
        ASSERT_EQ(0, chmod(folder.fn_str(), c.folder));
        wxString refused;
        const bool started = Updater(folder).Start(Updater::CheckNow, &refused);
        EXPECT_EQ(c.reason == nullptr, started);
        EXPECT_EQ(started, wxFileExists(folder + "/args.txt"));
        wxString expected = c.reason ? c.reason : "";
        expected.Replace("%s", program);
        expected.Replace("%f", folder);
        EXPECT_EQ(expected, refused);
        ASSERT_EQ(0, chmod(folder.fn_str(), 0755));
    }

    // Through a link, the file it names and the folders of both count.
    TestSupport::TempDir dir;
    const wxString shared = dir.File("shared");
    ASSERT_TRUE(wxMkdir(shared));
    const wxString real = WriteEchoProgram(shared, "real-updater");
    ASSERT_EQ(0, chmod(shared.fn_str(), 0777));
    const wxString folder = dir.File("program");
    ASSERT_TRUE(wxMkdir(folder));
    ASSERT_EQ(0, symlink(real.fn_str(), (folder + "/SWUpdater.exe").fn_str()));
    wxString refused;
    EXPECT_FALSE(Updater(folder).Start(Updater::Exiting, &refused));
    EXPECT_EQ("Its folder " + shared + " may be written by other users.", refused);
}
}
