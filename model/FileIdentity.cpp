/*
 * Builds a file's identity from its stat record, reached by path or by open descriptor, and
 * compares two identities: SameFile looks at device and inode alone, while equality adds length
 * and both times to the nanosecond.
 */
#include "model/FileIdentity.h"

#include <sys/stat.h>

FileIdentity FileIdentity::Of(const struct stat& st)
{
    FileIdentity identity;
    identity.exists = true;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.size = st.st_size;
    identity.modified = st.st_mtim;
    identity.changed = st.st_ctim;
    return identity;
}

FileIdentity FileIdentity::OfPath(const wxString& path)
{
    struct stat st;
    // Any failed stat, not only a missing file, gives the no-file identity.
    if (::stat(path.fn_str(), &st) != 0)
        return FileIdentity();
    return Of(st);
}

FileIdentity FileIdentity::OfDescriptor(int fd)
{
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return FileIdentity();
    return Of(st);
}

bool FileIdentity::SameFile(const FileIdentity& other) const
{
    return exists && other.exists && device == other.device && inode == other.inode;
}

namespace
{
bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}
}

bool FileIdentity::operator==(const FileIdentity& other) const
{
    // An absent side equals only another absent side, and is never the same file as anything.
    if (!exists || !other.exists)
        return exists == other.exists;
    return SameFile(other) && size == other.size && SameTime(modified, other.modified) &&
           SameTime(changed, other.changed);
}
