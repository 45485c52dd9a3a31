/*
 * Checks that TrustedProgram resolves a path one name at a time, as the kernel would, and ends
 * with an open descriptor on the regular file it reached, or with a missing flag, or with a
 * reason. A temporary working folder holds bin, other and loops, with one program in each of the
 * first two and links of every kind. Each case builds a TrustedProgram and compares IsTrusted,
 * IsMissing, GetReason and the file behind GetDescriptor.
 */
#include "platform/TrustedProgram.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "model/SystemReason.h"
#include "support/TestSupport.h"

namespace
{
// Compares device and inode numbers, and stat follows links, so a link path matches the file it
// names. A negative descriptor or a failed fstat or stat gives false.
bool SameFile(int fd, const wxString& path)
{
    struct stat opened;
    struct stat named;
    return fd >= 0 && ::fstat(fd, &opened) == 0 && ::stat(path.fn_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}
}

// The walk a name at a time, as the system's own lookup would resolve the path: relative paths,
// ".", "..", links relative to the folder they lie in or absolute, and the paths that name no
// program, each with its reason.
TEST(TrustedProgramTest, ThePathIsWalkedAsTheSystemResolvesIt)
{
    TestSupport::TempWorkingDir dir;
    const wxString at = wxGetCwd();
    ASSERT_EQ(0, chmod(at.fn_str(), 0755));
    for (const char* folder : {"/bin", "/other", "/loops"})
        ASSERT_TRUE(wxMkdir(at + folder, 0755));
    const wxString program = at + "/other/prog";
    TestSupport::WriteAll(program, {'#', '!'});
    ASSERT_EQ(0, chmod(program.fn_str(), 0755));
    TestSupport::WriteAll(at + "/bin/prog", {'#', '!'});
    ASSERT_EQ(0, chmod((at + "/bin/prog").fn_str(), 0755));
    ASSERT_EQ(0, symlink("../other/prog", (at + "/bin/relative").fn_str()));
    ASSERT_EQ(0, symlink(program.fn_str(), (at + "/bin/absolute").fn_str()));
    // Two hops: chain names relative, which names ../other/prog.
    ASSERT_EQ(0, symlink("relative", (at + "/bin/chain").fn_str()));
    // The ".." after this link applies to the folder it resolves to, not to the text.
    // "@/bin/folder/../bin/prog" goes to @/other, up to @, then to @/bin/prog. Read as plain text
    // it would become @/bin/bin/prog, which does not exist.
    ASSERT_EQ(0, symlink("../other", (at + "/bin/folder").fn_str()));
    ASSERT_EQ(0, symlink("nothing", (at + "/bin/dangling").fn_str()));
    // a and b name each other, so the walk runs into ELOOP. Only the end of that reason is fixed,
    // since the text before ": " is not checked.
    ASSERT_EQ(0, symlink("b", (at + "/loops/a").fn_str()));
    ASSERT_EQ(0, symlink("a", (at + "/loops/b").fn_str()));

    struct Case
    {
        const char* path;   // "@" stands for the test's folder
        // Compared by file identity through SameFile, not by the text of any path.
        const char* runs;   // the file started, or nullptr
        // A dangling link and a missing folder count as missing, not refused, and leave the reason
        // empty.
        bool missing;
        const char* reason; // with nothing started and nothing missing; "@" as above
    };
    const wxString loop = SystemReason(ELOOP);
    // "@/other/prog/more" fails with ENOTDIR at prog and is reported as the path walked so far,
    // then ": ", then this text.
    const wxString notFolder = SystemReason(ENOTDIR);
    const Case cases[] = {
        {"@/other/prog", "@/other/prog", false, ""},
        {"other/prog", "@/other/prog", false, ""},
        {"./bin/../other/./prog", "@/other/prog", false, ""},
        {"@/bin/relative", "@/other/prog", false, ""},
        {"@/bin/absolute", "@/other/prog", false, ""},
        {"@/bin/chain", "@/other/prog", false, ""},
        {"@/bin/folder/prog", "@/other/prog", false, ""},
        {"@/bin/folder/../bin/prog", "@/bin/prog", false, ""},
        {"@/bin/dangling", nullptr, true, ""},
        {"@/missing/prog", nullptr, true, ""},
        {"@/bin", nullptr, false, "@/bin is not a regular file."},
        {"@/bin/folder", nullptr, false, "@/other is not a regular file."},
        {"@/other/prog/more", nullptr, false, "@/other/prog: %n"},
        {"@/loops/a", nullptr, false, "%l"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        wxString path = c.path;
        path.Replace("@", at);
        const TrustedProgram checked(path);
        EXPECT_EQ(c.runs != nullptr, checked.IsTrusted()) << checked.GetReason();
        if (c.runs)
        {
            wxString runs = c.runs;
            runs.Replace("@", at);
            EXPECT_TRUE(SameFile(checked.GetDescriptor(), runs));
        }
        EXPECT_EQ(c.missing, checked.IsMissing());
        wxString reason = c.reason;
        reason.Replace("@", at);
        reason.Replace("%n", notFolder);
        if (reason == "%l")
            EXPECT_TRUE(checked.GetReason().EndsWith(": " + loop)) << checked.GetReason();
        else
            EXPECT_EQ(reason, checked.GetReason());
    }
}
