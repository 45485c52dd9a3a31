#include "model/SafeFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>

namespace
{
SafeFileWriter::Faults& ActiveFaults()
{
    static SafeFileWriter::Faults faults;
    return faults;
}

wxString SystemReason(int err)
{
    return wxString::FromUTF8(std::strerror(err));
}
}

void SafeFileWriter::SetFaultsForTesting(const Faults& faults)
{
    ActiveFaults() = faults;
}

SafeFileWriter::SafeFileWriter(const wxString& targetPath) : target(targetPath)
{
    wxFileName name(targetPath);
    // A hidden name with a random tail in the same folder, so the rename stays on one file system
    // and a left-over file is never taken for a document.
    wxString pattern = name.GetPathWithSep() + "." + name.GetFullName() + ".XXXXXX";
    std::string buffer = std::string(pattern.fn_str());
    std::vector<char> templ(buffer.begin(), buffer.end());
    templ.push_back('\0');
    fd = mkstemp(templ.data());
    if (fd < 0)
    {
        Fail(SystemReason(errno));
        return;
    }
    tempPath = wxString(templ.data(), wxConvFile);
    // mkstemp creates the file readable by the owner alone; give it the usual permissions.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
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
                return Fail(SystemReason(ENOSPC));
            chunk = std::min(chunk, limit - written);
        }
        const ssize_t n = ::write(fd, p, chunk);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return Fail(SystemReason(errno));
        }
        p += n;
        length -= static_cast<size_t>(n);
        written += static_cast<size_t>(n);
    }
    return true;
}

bool SafeFileWriter::Commit()
{
    if (fd < 0 || !error.empty())
        return Fail(_("The file could not be written."));
    if (fsync(fd) != 0)
        return Fail(SystemReason(errno));
    const int closed = close(fd);
    fd = -1;
    if (closed != 0)
        return Fail(SystemReason(errno));
    if (ActiveFaults().failRename)
        return Fail(SystemReason(EIO));
    if (rename(tempPath.fn_str(), target.fn_str()) != 0)
        return Fail(SystemReason(errno));
    committed = true;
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
