#include "model/FileRights.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include <wx/intl.h>

#include "model/DescriptorGuard.h"
#include "model/KeptVersion.h"
#include "model/SystemReason.h"

namespace
{
// The group bits of a mode whose file has an access list are the list's mask, the most any
// named user or group may have; the owning group itself may have less. A file that cannot carry
// the list must not give the owning group the mask's rights.
mode_t ModeWithin(acl_t acl, mode_t mode)
{
    if (acl_equiv_mode(acl, nullptr) == 0)
        return mode;
    unsigned groupBits = 07;
    unsigned maskBits = 07;
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1; which = ACL_NEXT_ENTRY)
    {
        acl_tag_t tag;
        acl_permset_t permissions;
        if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &permissions) != 0)
            continue;
        const unsigned bits = (acl_get_perm(permissions, ACL_READ) == 1 ? 4u : 0u) |
                              (acl_get_perm(permissions, ACL_WRITE) == 1 ? 2u : 0u) |
                              (acl_get_perm(permissions, ACL_EXECUTE) == 1 ? 1u : 0u);
        if (tag == ACL_GROUP_OBJ)
            groupBits = bits;
        else if (tag == ACL_MASK)
            maskBits = bits;
    }
    return (mode & ~static_cast<mode_t>(070)) | static_cast<mode_t>((groupBits & maskBits) << 3);
}

// The names of the file's attributes, each ended by a NUL, as the system lists them.
bool AttributeNames(int from, const std::string& path, std::vector<char>& names)
{
    for (;;)
    {
        const ssize_t size = from >= 0 ? ::flistxattr(from, nullptr, 0) : ::llistxattr(path.c_str(), nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP;
        names.resize(static_cast<size_t>(size));
        const ssize_t got = from >= 0 ? ::flistxattr(from, names.data(), names.size())
                                      : ::llistxattr(path.c_str(), names.data(), names.size());
        if (got >= 0)
        {
            names.resize(static_cast<size_t>(got));
            return true;
        }
        // Another attribute came meanwhile: ask again.
        if (errno != ERANGE)
            return false;
    }
}

bool AttributeValue(int from, const std::string& path, const char* name, std::vector<char>& value)
{
    for (;;)
    {
        const ssize_t size =
            from >= 0 ? ::fgetxattr(from, name, nullptr, 0) : ::lgetxattr(path.c_str(), name, nullptr, 0);
        if (size < 0)
            return false;
        value.resize(static_cast<size_t>(size));
        const ssize_t got = from >= 0 ? ::fgetxattr(from, name, value.data(), value.size())
                                      : ::lgetxattr(path.c_str(), name, value.data(), value.size());
        if (got >= 0)
        {
            value.resize(static_cast<size_t>(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

// Why a file system that keeps no permissions refuses to set them.
bool NoPermissionsHere(int err)
{
    return err == ENOSYS || err == EPERM || err == ENOTSUP || err == EOPNOTSUPP;
}

}

namespace FileRights
{
wxString Copy(const std::string& oldPath, const struct stat& old, int to)
{
    // Read through the file itself where it may be opened, so the rights are those of the file
    // that was checked; a file the user may write but not read is asked by its path.
    const int from = ::open(oldPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const DescriptorGuard closer(from);

    acl_t acl = from >= 0 ? acl_get_fd(from) : acl_get_file(oldPath.c_str(), ACL_TYPE_ACCESS);
    if (!acl && errno != ENOTSUP)
        return wxString::Format(_("The file's access list could not be read: %s"), SystemReason(errno));
    const mode_t mode = acl ? ModeWithin(acl, old.st_mode & 07777) : old.st_mode & 07777;
    // A file system without permissions (FAT, some network shares) refuses to set any: the file
    // has what the system gives every file there, as a new file has.
    if (::fchmod(to, mode) != 0 && !NoPermissionsHere(errno))
    {
        const int err = errno;
        if (acl)
            acl_free(acl);
        return SystemReason(err);
    }
    if (acl)
    {
        // Setting the list sets the group bits to its mask, as the old file had them.
        const int set = acl_set_fd(to, acl);
        const int err = errno;
        acl_free(acl);
        // A file system without permissions answers for the mode alone, and takes no list.
        if (set != 0 && !NoPermissionsHere(err))
            return wxString::Format(_("The file's access list could not be kept: %s"), SystemReason(err));
    }

    std::vector<char> names;
    if (!AttributeNames(from, oldPath, names))
        return wxString::Format(_("The file's attributes could not be read: %s"), SystemReason(errno));
    std::vector<char> value;
    for (size_t at = 0; at < names.size();)
    {
        const char* name = names.data() + at;
        const size_t length = ::strnlen(name, names.size() - at);
        at += length + 1;
        // The program's own marks of a kept version are not the file's.
        if (std::strncmp(name, "user.", 5) != 0 || KeptVersion::IsMark(name))
            continue;
        // Removed meanwhile: nothing to keep.
        if (!AttributeValue(from, oldPath, name, value))
        {
            if (errno == ENODATA)
                continue;
            return wxString::Format(_("The file's attribute %s could not be read: %s"), name, SystemReason(errno));
        }
        if (::fsetxattr(to, name, value.data(), value.size(), 0) != 0)
            return wxString::Format(_("The file's attribute %s could not be kept: %s"), name, SystemReason(errno));
    }
    return wxString();
}
}
