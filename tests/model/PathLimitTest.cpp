#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <wx/filefn.h>

#include "model/SafeFileWriter.h"
#include "support/ProgramWriters.h"
#include "support/StoppedSave.h"
#include "support/TestSupport.h"

using Bytes = std::vector<unsigned char>;
using TestSupport::FilesIn;
using TestSupport::TempDir;

// Paths and names at the system's limits (a name of 255 bytes, a path of 4,095), and beyond them.
// The program's own files beside the target (the temporary file, the kept complete version) take
// longer names than the target's and are named in the open folder, so every path the system takes
// saves; a path it does not take is refused before anything is written.
namespace
{
const Bytes kOld = {'o', 'l', 'd'};
const Bytes kNew(70000, 'n');

// The bytes of a file named in a folder, read through the open folder: the path of the two may
// be longer than the system takes.
Bytes ReadIn(const wxString& folder, const std::string& name)
{
    Bytes bytes;
    const int dir = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int fd = dir >= 0 ? ::openat(dir, name.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    char buffer[65536];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + n);
    if (fd >= 0)
        ::close(fd);
    if (dir >= 0)
        ::close(dir);
    return bytes;
}

void WriteIn(const wxString& folder, const std::string& name, const Bytes& bytes, mode_t mode = 0644)
{
    const int dir = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(dir, 0);
    const int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(static_cast<ssize_t>(bytes.size()), ::write(fd, bytes.data(), bytes.size()));
    ::close(fd);
    ::close(dir);
}

void RemoveIn(const wxString& folder, const std::string& name)
{
    const int dir = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::unlinkat(dir, name.c_str(), 0);
    ::close(dir);
}

bool Save(const wxString& path, const Bytes& bytes, wxString* error = nullptr)
{
    return SafeFileWriter::WriteFile(path, bytes.data(), bytes.size(), error);
}

// Whether a name is one of the program's own files beside the user's.
bool IsProgramsOwn(const wxString& name)
{
    return SafeFileWriter::IsTemporaryName(name) || name.Contains(".slatewise-unfinished-") || name.Contains(".new-");
}

// Folders of 200 bytes below the temporary folder, down to where a name of nameBytes makes a path
// of pathBytes; the deepest folder.
wxString DeepFolder(const TempDir& dir, size_t pathBytes, size_t nameBytes)
{
    wxString folder = dir.Path();
    while (folder.length() + 1 + 200 + 1 + nameBytes <= pathBytes)
    {
        folder += "/" + wxString('f', 200);
        if (!wxDirExists(folder) && !wxMkdir(folder))
            throw std::runtime_error("mkdir failed");
    }
    return folder;
}
}

// Names of 233 to 255 bytes, where the program's own names beside them must be cut to fit, save
// new, over a file of one name and over one of two; a copy in place stopped part-way is found and
// finished from there. A name cut one byte too long fails from 233 bytes on.
TEST(PathLimitTest, NamesUpTo255BytesSaveNewAndOverAnExistingFile)
{
    for (const size_t length : {size_t(232), size_t(233), size_t(234), size_t(254), size_t(255)})
    {
        SCOPED_TRACE(length);
        TempDir dir;
        const wxString path = dir.File(wxString('x', length - 4) + ".swd");
        ASSERT_EQ(length, path.AfterLast('/').length());
        wxString error;
        EXPECT_TRUE(Save(path, kOld, &error)) << "a new file: " << error;
        EXPECT_TRUE(Save(path, kNew, &error)) << "over a file of one name: " << error;
        EXPECT_EQ(kNew, TestSupport::ReadAll(path));
        ASSERT_EQ(0, ::link(path.fn_str(), dir.File("other.swd").fn_str()));
        EXPECT_TRUE(Save(path, kOld, &error)) << "over a file of two names: " << error;
        EXPECT_EQ(kOld, TestSupport::ReadAll(dir.File("other.swd")));
        EXPECT_TRUE(SaveStoppedInTheCopy(path, kNew));
        const wxString kept = SafeFileWriter::FindUnfinished(path);
        EXPECT_FALSE(kept.empty());
        if (!kept.empty())
        {
            EXPECT_TRUE(SafeFileWriter::FinishUnfinished(path, kept, &error)) << error;
            EXPECT_EQ(kNew, TestSupport::ReadAll(dir.File("other.swd")));
        }
        for (const wxString& name : FilesIn(dir.Path()))
            EXPECT_FALSE(IsProgramsOwn(name)) << name;
    }
}

// A path the system does not take (4,096 bytes or more, which only a program working in the folder
// could make) is refused by every writer with the reason, before anything is written. Such paths
// used to be written as new files, through the open folder: a read-only file there, or one of two
// names, was replaced, and the document then could not be opened again.
TEST(PathLimitTest, APathLongerThanTheSystemTakesIsRefusedByEveryWriter)
{
    const ProgramWriters all;
    TempDir dir;
    for (const size_t pathBytes : {size_t(PATH_MAX), size_t(PATH_MAX + 100)})
    {
        const size_t nameBytes = 50;
        const wxString folder = DeepFolder(dir, pathBytes, nameBytes);
        const std::string name(pathBytes - folder.length() - 1, 'a');
        const wxString path = folder + "/" + wxString(name);
        ASSERT_EQ(pathBytes, path.length());
        for (const ProgramWriters::Writer& writer : all.All())
            for (const bool exists : {false, true})
            {
                SCOPED_TRACE(std::string(writer.name) + ", " + std::to_string(pathBytes) + " bytes, " +
                             (exists ? "a read-only file of two names there" : "no file there"));
                RemoveIn(folder, name);
                RemoveIn(folder, "other");
                if (exists)
                {
                    WriteIn(folder, name, kOld, 0444);
                    const int at = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                    ASSERT_EQ(0, ::linkat(at, name.c_str(), at, "other", 0));
                    ::close(at);
                }
                const std::vector<wxString> before = FilesIn(folder);
                wxString error;
                EXPECT_FALSE(writer.write(path, error));
                EXPECT_TRUE(error.StartsWith("File name too long")) << error;
                EXPECT_EQ(before, FilesIn(folder)) << "nothing is written";
                if (exists)
                    EXPECT_EQ(kOld, ReadIn(folder, name));
            }
    }
}

// At the longest paths the system takes, a save of a file of two names that was stopped part-way
// is finished from its kept version, or that version kept aside, as the next open offers. The
// kept version's path is longer than the file's, and "Finish Saving" used to fail with "File name
// too long" where the save itself had worked.
TEST(PathLimitTest, FinishSavingWorksAtEveryPathThatSaves)
{
    for (const size_t pathBytes : {size_t(PATH_MAX - 2), size_t(PATH_MAX - 1)})
        for (const bool finish : {true, false})
        {
            SCOPED_TRACE(std::to_string(pathBytes) + (finish ? " bytes, finished" : " bytes, kept aside"));
            TempDir dir;
            const wxString folder = DeepFolder(dir, pathBytes, 20);
            const std::string name(pathBytes - folder.length() - 1, 'b');
            const wxString path = folder + "/" + wxString(name);
            ASSERT_EQ(pathBytes, path.length());
            WriteIn(folder, name, kOld);
            ASSERT_EQ(0, ::link(path.fn_str(), (folder + "/other").fn_str()));
            ASSERT_TRUE(SaveStoppedInTheCopy(path, kNew));
            const wxString kept = SafeFileWriter::FindUnfinished(path);
            ASSERT_FALSE(kept.empty());
            wxString error;
            if (finish)
            {
                EXPECT_TRUE(SafeFileWriter::FinishUnfinished(path, kept, &error)) << error;
                EXPECT_EQ(kNew, ReadIn(folder, name));
                EXPECT_EQ(kNew, ReadIn(folder, "other"));
                for (const wxString& left : FilesIn(folder))
                    EXPECT_FALSE(IsProgramsOwn(left)) << left;
            }
            else
            {
                const wxString aside = SafeFileWriter::KeepUnfinishedAside(path, kept, &error);
                ASSERT_FALSE(aside.empty()) << error;
                EXPECT_EQ(kNew, ReadIn(folder, std::string(aside.AfterLast('/').fn_str())));
                EXPECT_EQ("", SafeFileWriter::FindUnfinished(path)) << "kept aside, it is offered no more";
            }
        }
}
