#include "model/SafeFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <wx/intl.h>

#include "model/FileLock.h"

namespace
{
// Temporary files are hidden and carry the program's mark, so a left-over one is never taken
// for a document and the clean-up never touches another program's files.
const char kTemporaryTag[] = ".slatewise-save-";
constexpr size_t kRandomTail = 6;   // the XXXXXX of mkstemp
constexpr size_t kMaxNameBytes = 255;
// More links in a row than the system itself follows means a loop.
constexpr int kMaxLinkHops = 40;

timespec Now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

// Set before main runs: a temporary file older than this was left by an earlier run.
const timespec kProgramStart = Now();

SafeFileWriter::Faults& ActiveFaults()
{
    static SafeFileWriter::Faults faults;
    return faults;
}

wxString SystemReason(int err)
{
    return wxString::FromUTF8(std::strerror(err));
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path names once its symbolic links are followed; a link to a file that does not
// exist yet names that file.
bool ResolveLinks(const std::string& path, std::string& resolved, int& err)
{
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop)
    {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        {
            resolved = current;
            return true;
        }
        std::vector<char> buffer(static_cast<size_t>(std::max<off_t>(st.st_size, 255)) + 1);
        const ssize_t n = ::readlink(current.c_str(), buffer.data(), buffer.size());
        if (n < 0)
        {
            err = errno;
            return false;
        }
        const std::string link(buffer.data(), static_cast<size_t>(n));
        if (link.empty())
        {
            err = ENOENT;
            return false;
        }
        current = link[0] == '/' ? link : FolderOf(current) + link;
    }
    err = ELOOP;
    return false;
}

// Why an existing file may not be replaced; empty when it may.
wxString RefusalOf(const std::string& path, const struct stat& st)
{
    if (S_ISDIR(st.st_mode))
        return SystemReason(EISDIR);
    // Root may write anything: a file that no one may write is refused for root as well, as the
    // user made it read-only on purpose.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return _("The file is read-only.");
    // Checked as the user the process acts for, not the one who started it.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return SystemReason(errno);
    return wxString();
}

bool OlderThanProgram(const struct stat& st)
{
    if (st.st_mtim.tv_sec != kProgramStart.tv_sec)
        return st.st_mtim.tv_sec < kProgramStart.tv_sec;
    return st.st_mtim.tv_nsec < kProgramStart.tv_nsec;
}

// Temporary files of an earlier run in the folder: that run was killed before its rename.
void RemoveStrayTemporaries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        if (!SafeFileWriter::IsTemporaryName(wxString(name.c_str(), wxConvFile)))
            continue;
        const std::string path = folder + name;
        struct stat st;
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && OlderThanProgram(st))
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

void SyncFolder(const std::string& folder)
{
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    ::fsync(dir);
    ::close(dir);
}
}

void SafeFileWriter::SetFaultsForTesting(const Faults& faults)
{
    ActiveFaults() = faults;
}

bool SafeFileWriter::IsTemporaryName(const wxString& name)
{
    const std::string bytes(name.fn_str());
    const size_t tag = sizeof kTemporaryTag - 1;
    if (bytes.size() < 1 + tag + kRandomTail || bytes[0] != '.')
        return false;
    return bytes.compare(bytes.size() - kRandomTail - tag, tag, kTemporaryTag) == 0;
}

SafeFileWriter::SafeFileWriter(const wxString& targetPath) : target(targetPath)
{
    std::string resolved;
    int err = 0;
    if (!ResolveLinks(std::string(targetPath.fn_str()), resolved, err))
    {
        FailWith(err);
        return;
    }
    target = wxString(resolved.c_str(), wxConvFile);

    struct stat old;
    const bool hadTarget = ::stat(resolved.c_str(), &old) == 0;
    if (hadTarget)
    {
        const wxString refusal = RefusalOf(resolved, old);
        if (!refusal.empty())
        {
            Fail(refusal);
            return;
        }
        inPlace = S_ISREG(old.st_mode) && old.st_nlink > 1;
    }

    const std::string folder = FolderOf(resolved);
    RemoveStrayTemporaries(folder);

    // A hidden name with a random tail in the same folder, so the rename stays on one file system.
    std::string name = "." + NameOf(resolved);
    const size_t room = kMaxNameBytes - (sizeof kTemporaryTag - 1) - kRandomTail;
    if (name.size() > room)
        name.resize(room);
    std::string pattern = folder + name + kTemporaryTag + "XXXXXX";
    std::vector<char> templ(pattern.begin(), pattern.end());
    templ.push_back('\0');
    fd = mkstemp(templ.data());
    if (fd < 0)
    {
        FailWith(errno);
        return;
    }
    tempPath = wxString(templ.data(), wxConvFile);
    if (hadTarget)
    {
        // The owner first: changing it clears the set-id bits that the mode then restores.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        {
            // A user may give a file any of their groups but no other owner.
            if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
            {
                // Neither can be set: the file stays the user's own.
            }
        }
        ::fchmod(fd, old.st_mode & 07777);
    }
    else
    {
        // mkstemp creates the file readable by the owner alone; give it the usual permissions.
        mode_t mask = umask(0);
        umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
}

SafeFileWriter::~SafeFileWriter()
{
    if (fd >= 0)
        close(fd);
    if (!committed && !tempPath.empty())
        unlink(tempPath.fn_str());
}

bool SafeFileWriter::Fail(const wxString& reason)
{
    if (error.empty())
        error = reason;
    return false;
}

bool SafeFileWriter::FailWith(int err)
{
    return Fail(SystemReason(err));
}

bool SafeFileWriter::Write(const void* data, size_t length)
{
    if (fd < 0 || !error.empty())
        return false;
    const char* p = static_cast<const char*>(data);
    while (length > 0)
    {
        size_t chunk = length;
        const Faults& faults = ActiveFaults();
        if (faults.failAfterBytes >= 0)
        {
            const size_t limit = static_cast<size_t>(faults.failAfterBytes);
            if (written >= limit)
                return FailWith(ENOSPC);
            chunk = std::min(chunk, limit - written);
        }
        const ssize_t n = ::write(fd, p, chunk);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return FailWith(errno);
        }
        p += n;
        length -= static_cast<size_t>(n);
        written += static_cast<size_t>(n);
    }
    return true;
}

// The temporary file holds the whole new content; the target is overwritten from it byte for
// byte and cut to its length. The room is reserved first, so a full disk stops the save before
// the first old byte is lost.
bool SafeFileWriter::CopyInPlace()
{
    const std::string name(target.fn_str());
    const int out = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
    if (out < 0)
        return FailWith(errno);
    struct stat st;
    if (::fstat(out, &st) != 0)
    {
        const int err = errno;
        ::close(out);
        return FailWith(err);
    }
    const off_t oldSize = st.st_size;
    const off_t newSize = static_cast<off_t>(written);
    if (newSize > oldSize)
    {
        const int err = ::posix_fallocate(out, 0, newSize);
        if (err != 0)
        {
            ::ftruncate(out, oldSize);
            ::close(out);
            return FailWith(err);
        }
    }
    const long failAfter = ActiveFaults().failInPlaceAfterBytes;
    std::vector<char> buffer(1 << 16);
    off_t offset = 0;
    int err = 0;
    while (offset < newSize && err == 0)
    {
        size_t chunk = static_cast<size_t>(std::min<off_t>(newSize - offset, static_cast<off_t>(buffer.size())));
        if (failAfter >= 0)
        {
            if (offset >= failAfter)
            {
                err = EIO;
                break;
            }
            chunk = std::min(chunk, static_cast<size_t>(failAfter - offset));
        }
        const ssize_t n = ::pread(fd, buffer.data(), chunk, offset);
        if (n <= 0)
        {
            err = n < 0 ? errno : EIO;
            break;
        }
        ssize_t done = 0;
        while (done < n)
        {
            const ssize_t m = ::pwrite(out, buffer.data() + done, static_cast<size_t>(n - done), offset + done);
            if (m < 0 && errno == EINTR)
                continue;
            if (m <= 0)
            {
                err = m < 0 ? errno : EIO;
                break;
            }
            done += m;
        }
        offset += done;
    }
    if (err == 0 && ::ftruncate(out, newSize) != 0)
        err = errno;
    if (err == 0 && ::fsync(out) != 0)
        err = errno;
    if (err != 0 && offset == 0)
    {
        // Not one old byte was overwritten: the file is as it was.
        ::ftruncate(out, oldSize);
        ::close(out);
        return FailWith(err);
    }
    ::close(out);
    if (err == 0)
        return true;
    // The old bytes are partly overwritten; the complete new content must not go with the
    // temporary file.
    const wxString kept = target + ".new";
    if (::rename(tempPath.fn_str(), kept.fn_str()) == 0)
    {
        committed = true;
        return Fail(SystemReason(err) + "\n" +
                    wxString::Format(_("The complete new version is kept as %s."), kept));
    }
    return FailWith(err);
}

bool SafeFileWriter::Commit()
{
    if (fd < 0 || !error.empty())
        return Fail(_("The file could not be written."));
    if (fsync(fd) != 0)
        return FailWith(errno);
    if (inPlace)
    {
        const bool copied = CopyInPlace();
        close(fd);
        fd = -1;
        return copied;
    }
    const int closed = close(fd);
    fd = -1;
    if (closed != 0)
        return FailWith(errno);
    if (ActiveFaults().failRename)
        return FailWith(EIO);
    if (rename(tempPath.fn_str(), target.fn_str()) != 0)
        return FailWith(errno);
    committed = true;
    SyncFolder(FolderOf(std::string(target.fn_str())));
    return true;
}

bool SafeFileWriter::WriteFile(const wxString& path, const void* data, size_t length, wxString* error)
{
    SafeFileWriter writer(path);
    const bool ok = writer.Write(data, length) && writer.Commit();
    if (!ok && error)
        *error = writer.GetError();
    return ok;
}

bool SafeFileWriter::AppendToFile(const wxString& path, const void* data, size_t length, size_t maxFileBytes,
                                  wxString* error)
{
    auto fail = [error](const wxString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    const std::string name(path.fn_str());
    struct stat st;
    if (::stat(name.c_str(), &st) == 0)
    {
        const wxString refusal = RefusalOf(name, st);
        if (!refusal.empty())
            return fail(refusal);
    }
    FileLock lock(path, FileLock::EXCLUSIVE, O_WRONLY | O_APPEND | O_CREAT);
    if (!lock.IsLocked())
        return fail(lock.GetError());
    const long long size = lock.GetSize();
    if (size < 0)
        return fail(lock.GetError());
    if (static_cast<unsigned long long>(size) + length > maxFileBytes)
        return fail(wxString::Format(_("The file would grow beyond %zu MB, more than it may hold."),
                                     maxFileBytes / (1024 * 1024)));
    if (length == 0)
        return true;
    size_t chunk = length;
    const long failAfter = ActiveFaults().failAfterBytes;
    if (failAfter >= 0)
        chunk = std::min(chunk, static_cast<size_t>(failAfter));
    // One write while the lock is held: no other record can come between its bytes.
    ssize_t n;
    do
        n = chunk ? ::write(lock.GetDescriptor(), data, chunk) : 0;
    while (n < 0 && errno == EINTR);
    int err = n < 0 ? errno : 0;
    if (static_cast<size_t>(std::max<ssize_t>(n, 0)) != length)
    {
        // A record cut short would hide every record appended after it.
        if (::ftruncate(lock.GetDescriptor(), static_cast<off_t>(size)) != 0 && err == 0)
            err = errno;
        return fail(SystemReason(err ? err : ENOSPC));
    }
    // Not flushed to the disk here: that would cost more than the rest of the append, and a
    // crash of the whole system in the next moments loses at most this record, which a reader
    // takes for a damaged tail. The bytes before it are never touched.
    return true;
}
