#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "model/Document.h"
#include "model/FileIdentity.h"
#include "model/FileLock.h"
#include "model/Image.h"
#include "model/SafeFileWriter.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

using Bytes = std::vector<unsigned char>;
using TestSupport::FilesIn;
using TestSupport::ReadAll;
using TestSupport::TempDir;
using TestSupport::WriteAll;

// Two windows (or two programs) save one file of two names, one through each name. The first is
// held once the complete version is kept beside the file, just before its copy into the file
// begins; the second starts its save then. The copy into the file used to take no lock, and the
// check whether the file changed on disk ran before it: the second save wrote the whole file and
// said it was saved, then the first wrote over it and said so too (two windows of one document,
// a later version silently lost; on a slow disk the copies ran at once and left neither version).
// Now the second waits for the first to be done with the file, then is told it changed on disk,
// as for a file of one name, and the file holds the first's version under both names.
namespace
{
// A save run in a process of its own, held at the start of its copy into the file when asked.
class SaveProcess
{
public:
    using Save = std::function<bool(wxString& error, bool& changed)>;

    SaveProcess(const Save& save, bool holdAtTheCopy)
    {
        if (::pipe(copying) != 0 || ::pipe(letGo) != 0 || ::pipe(result) != 0)
            throw std::runtime_error("pipe failed");
        child = ::fork();
        if (child < 0)
            throw std::runtime_error("fork failed");
        if (child == 0)
        {
            ::close(copying[0]);
            ::close(letGo[1]);
            ::close(result[0]);
            // Another window waits as long as the test needs, not the few seconds a person waits.
            FileLock::SetWaitForTesting(120000);
            SafeFileWriter::Faults faults;
            if (holdAtTheCopy)
                faults.atStep = [this](SafeFileWriter::Step step, const wxString&) {
                    if (step != SafeFileWriter::STEP_COPYING)
                        return;
                    const char byte = 'C';
                    if (::write(copying[1], &byte, 1) != 1)
                        ::_exit(3);
                    char go = 0;
                    if (::read(letGo[0], &go, 1) != 1)
                        ::_exit(3);
                };
            SafeFileWriter::SetFaultsForTesting(faults);
            wxString error;
            bool changed = false;
            const bool saved = save(error, changed);
            const std::string text = std::string(saved ? "1" : "0") + (changed ? "1" : "0") + error.utf8_string();
            if (::write(result[1], text.data(), text.size()) < 0)
                ::_exit(3);
            ::_exit(0);
        }
        ::close(copying[1]);
        ::close(letGo[0]);
        ::close(result[1]);
    }
    ~SaveProcess()
    {
        ::close(letGo[1]);
        if (child > 0)
            ::waitpid(child, nullptr, 0);
    }
    SaveProcess(const SaveProcess&) = delete;
    SaveProcess& operator=(const SaveProcess&) = delete;

    pid_t Pid() const { return child; }
    // Waits until the save holds at its copy; false when it ended instead.
    bool WaitUntilCopying()
    {
        char byte = 0;
        pollfd wait{copying[0], POLLIN, 0};
        return ::poll(&wait, 1, 120000) == 1 && ::read(copying[0], &byte, 1) == 1;
    }
    void LetGo()
    {
        const char byte = 'G';
        if (::write(letGo[1], &byte, 1) != 1)
            ADD_FAILURE() << "the held save could not be let go";
    }
    // Whether the process has ended (without waiting).
    bool HasEnded()
    {
        int status = 0;
        if (ended || ::waitpid(child, &status, WNOHANG) == child)
        {
            if (!ended)
                child = -1;
            ended = true;
        }
        return ended;
    }
    struct Result
    {
        bool saved = false;
        bool changed = false;
        wxString error;
    };
    Result Wait()
    {
        std::string text;
        char buffer[512];
        for (ssize_t n; (n = ::read(result[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(n));
        ::close(result[0]);
        Result r;
        if (text.size() < 2)
        {
            r.error = "the saving process ended without a word";
            return r;
        }
        r.saved = text[0] == '1';
        r.changed = text[1] == '1';
        r.error = wxString::FromUTF8(text.substr(2).c_str());
        return r;
    }

private:
    int copying[2] = {-1, -1};
    int letGo[2] = {-1, -1};
    int result[2] = {-1, -1};
    pid_t child = -1;
    bool ended = false;
};

// Whether the process waits for a lock on the file, as the system lists it ("1: -> FLOCK ...").
bool WaitsForALock(pid_t pid, const struct stat& file)
{
    std::ifstream locks("/proc/locks");
    const std::string inode = ":" + std::to_string(file.st_ino) + " ";
    for (std::string line; std::getline(locks, line);)
        if (line.find("->") != std::string::npos && line.find(" " + std::to_string(pid) + " ") != std::string::npos &&
            line.find(inode) != std::string::npos)
            return true;
    return false;
}

// Waits until the process waits for a lock on the file or has ended; true for the first.
bool WaitsOrEnds(SaveProcess& process, const wxString& path)
{
    struct stat file{};
    ::stat(path.fn_str(), &file);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (WaitsForALock(process.Pid(), file))
            return true;
        if (process.HasEnded())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "the second save neither waited nor ended";
    return false;
}

Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}
}

TEST(TwoWindowsSaveTest, TwoSavesOfOneFileOfTwoNamesNeverCopyIntoItAtOnce)
{
    SampleDocuments::Owned first, second;
    SampleDocuments::FillSample(first);
    SampleDocuments::FillSample(second);
    wxImage pixels = SampleDocuments::Picture(300, 240, 7);
    second.Add(new Image(pixels));
    const Bytes firstBytes = SampleDocuments::FileBytes(*first.document);
    const Bytes secondBytes = SampleDocuments::FileBytes(*second.document);
    ASSERT_NE(firstBytes, secondBytes);
    struct Case
    {
        const char* name;
        bool asRead;   // the second saves only over the file as it read it; otherwise over what is there
    };
    for (const Case& c : {Case{"each window saves over the file it read", true},
                          Case{"the second saves over whatever is there (Save As onto it)", false}})
    {
        SCOPED_TRACE(c.name);
        TempDir one, two;
        const wxString path = one.File("unit 5.swd");
        const wxString other = two.File("unit 5 for Ann.swd");
        WriteAll(path, Text("last week's version"));
        ASSERT_EQ(0, ::link(path.fn_str(), other.fn_str()));
        // Both windows read the file before either saves.
        const FileIdentity read = FileIdentity::OfPath(path);
        SaveProcess a(
            [&](wxString& error, bool& changed) {
                const DocumentBase::SaveResult result = first.document->SaveFile(path, &error, true);
                changed = result == DocumentBase::SAVE_CHANGED_ON_DISK;
                return result == DocumentBase::SAVE_DONE;
            },
            true);
        ASSERT_TRUE(a.WaitUntilCopying());
        SaveProcess b(
            [&](wxString& error, bool& changed) {
                SafeFileWriter writer(other, c.asRead ? &read : nullptr);
                const bool saved = writer.Write(secondBytes.data(), secondBytes.size()) && writer.Commit();
                error = writer.GetError();
                changed = writer.IsChangedOnDisk();
                return saved;
            },
            false);
        // The second either waits for the file while the first copies into it, or is told at once
        // that the file is no longer the one it read; it never writes meanwhile.
        WaitsOrEnds(b, path);
        a.LetGo();
        const SaveProcess::Result resultA = a.Wait();
        const SaveProcess::Result resultB = b.Wait();
        EXPECT_TRUE(resultA.saved) << resultA.error;
        EXPECT_FALSE(resultB.saved) << "both said the file was saved";
        EXPECT_TRUE(resultB.changed) << resultB.error;
        EXPECT_EQ("The file was changed on disk by another program since it was read.", resultB.error);
        EXPECT_EQ(firstBytes, ReadAll(path));
        EXPECT_EQ(firstBytes, ReadAll(other));
        EXPECT_EQ(std::vector<wxString>{"unit 5.swd"}, FilesIn(one.Path()));
        EXPECT_EQ(std::vector<wxString>{"unit 5 for Ann.swd"}, FilesIn(two.Path()));
    }
}
