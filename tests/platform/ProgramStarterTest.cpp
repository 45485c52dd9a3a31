#include "platform/ProgramStarter.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "platform/TrustedProgram.h"
#include "shell/Updater.h"
#include "support/OtherUser.h"
#include "support/TestSupport.h"

namespace
{
// A program that writes its arguments, one a line, to args.txt in the folder it was made in (it is
// started from its descriptor, so its own name for itself is not that folder), or to another
// file named.
wxString WriteEchoProgram(const wxString& folder, const wxString& name, const wxString& output = "args.txt")
{
    const wxString path = folder + "/" + name;
    const std::string script = "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > " +
                               OtherUser::Quoted(folder + "/" + output) + "\n";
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
    EXPECT_FALSE(ProgramStarter::Current().Start(TrustedProgram(folder + "/missing"), {"1"}, true));

    const wxString program = WriteEchoProgram(folder, "SWUpdater.exe");
    ASSERT_TRUE(ProgramStarter::Current().Start(TrustedProgram(program), {"1", "1.0"}, true));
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

// The updater is looked up once, a name at a time, and what starts is the file that was checked:
// another file put at its path between the check and the start (a link flipped, a file renamed
// over it) is not what runs. The check and the start used to look the path up each on its own,
// and another user's script ran in a dozen starts out of forty.
TEST(ProgramStarterTest, WhatRunsIsTheFileThatWasChecked)
{
    TestSupport::TempDir dir;
    const wxString folder = dir.File("program");
    ASSERT_TRUE(wxMkdir(folder));
    WriteEchoProgram(folder, "SWUpdater.exe", "checked.txt");
    const wxString other = WriteEchoProgram(folder, "swapped-in", "swapped.txt");
    for (const bool wait : {true, false})
    {
        SCOPED_TRACE(wait ? "waited for" : "not waited for");
        if (wxFileExists(folder + "/checked.txt"))
            wxRemoveFile(folder + "/checked.txt");
        WriteEchoProgram(folder, "SWUpdater.exe", "checked.txt");
        WriteEchoProgram(folder, "swapped-in", "swapped.txt");
        TrustedProgram::SetCheckedHookForTesting([&other](const wxString& path) {
            ASSERT_EQ(0, ::rename(other.fn_str(), path.fn_str()));
        });
        const bool started = Updater(folder).Start(wait ? Updater::CheckNow : Updater::Exiting);
        TrustedProgram::SetCheckedHookForTesting(nullptr);
        ASSERT_TRUE(started);
        // Not waited for, it ends when it ends.
        for (int i = 0; i < 1000 && !wxFileExists(folder + "/checked.txt"); ++i)
            ::usleep(10000);
        EXPECT_TRUE(wxFileExists(folder + "/checked.txt"));
        EXPECT_FALSE(wxFileExists(folder + "/swapped.txt"));
    }
}

// Links on the way to the updater count as the folders do: one that another user owns, or one
// in another user's folder, could be pointed at another program whenever that user likes. The
// other user makes its links and folders in a process of its own; fs.protected_symlinks is off,
// so the rule that refuses them is the program's.
TEST(ProgramStarterTest, TheUpdaterIsNotRunThroughALinkAnotherUserCouldChange)
{
    OtherUser other;
    if (!other.IsAvailable())
        GTEST_SKIP() << other.GetReason();
    struct Case
    {
        const char* name;
        bool otherOwnsShare;   // the sticky folder open to everyone
        bool otherMakesLink;
        const char* reason;    // nullptr: it runs; "%l" stands for the link
    };
    const Case cases[] = {
        {"another user's link in a sticky folder open to all", false, true,
         "The symbolic link %l on its path belongs to another user."},
        {"the teacher's link in another user's sticky folder", true, false,
         "The folder %s on its path belongs to another user."},
        {"the teacher's link in root's sticky folder", false, false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir dir;
        ASSERT_EQ(0, chmod(dir.Path().fn_str(), 0755));
        const wxString installed = dir.File("installed");
        ASSERT_TRUE(wxMkdir(installed));
        WriteEchoProgram(installed, "SWUpdater.exe");
        const wxString share = dir.File("share");
        ASSERT_TRUE(wxMkdir(share));
        ASSERT_EQ(0, chmod(share.fn_str(), 01777));
        if (c.otherOwnsShare)
            ASSERT_EQ(0, chown(share.fn_str(), other.Uid(), other.Gid()));
        // The program's folder is reached through a link in the shared folder.
        const wxString link = share + "/slatewise";
        if (c.otherMakesLink)
            ASSERT_TRUE(other.Run("ln -s " + OtherUser::Quoted(installed) + " " + OtherUser::Quoted(link)));
        else
            ASSERT_EQ(0, symlink(installed.fn_str(), link.fn_str()));
        wxString refused;
        const bool started = Updater(link).Start(Updater::CheckNow, &refused);
        EXPECT_EQ(c.reason == nullptr, started);
        EXPECT_EQ(started, wxFileExists(installed + "/args.txt"));
        wxString expected = c.reason ? c.reason : "";
        expected.Replace("%l", link);
        expected.Replace("%s", share);
        EXPECT_EQ(expected, refused);
    }
}
}
