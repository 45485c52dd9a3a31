/*
 * Makes and recognises the names of the program's files beside a saved file, and creates them in
 * an already opened folder. A hidden name is a dot, the target's name cut to fit, a tag and a
 * random tail; the visible kept name is the same without the dot. IsHidden and IsVisibleKept parse
 * such names back. MakeBeside and LinkBeside try fresh random tails until the system reports no
 * clash. PathOfFolder and ForEachName work from the folder's descriptor, so the caller opens the
 * folder once with OpenFolder and passes the descriptor to each of them.
 */
#include "model/BesideNames.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>
#include <vector>

namespace BesideNames
{
const char kTemporaryTag[] = ".slatewise-save-";
// What is left under this name holds the only whole version and is never removed unasked.
const char kUnfinishedTag[] = ".slatewise-unfinished-";
const char kKeptTag[] = ".new-";

namespace
{
// Bounds the retries on EEXIST, so a folder full of clashing names cannot loop the caller forever.
constexpr int kMaxNameAttempts = 100;

// Accepts only ASCII letters and digits, the letters RandomTail draws from; an empty range counts
// as a tail.
bool IsTail(const std::string& name, size_t from)
{
    for (size_t i = from; i < name.size(); ++i)
        if (!(name[i] >= 'a' && name[i] <= 'z') && !(name[i] >= 'A' && name[i] <= 'Z') &&
            !(name[i] >= '0' && name[i] <= '9'))
            return false;
    return true;
}
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // "a/b/c" gives "a/b/" here and "c" from NameOf; "/x" gives "/" and "x"; "c" gives "" and "c".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RandomTail(size_t length)
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::vector<unsigned char> bytes(length);
    // A short read or -1 from getrandom falls back to mixing the clock into the bytes.
    if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
    {
        // Only the uniqueness matters, which O_EXCL checks; the clock will do.
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<unsigned char>((now.tv_nsec >> (i * 5 % 30)) ^ (now.tv_sec >> (i % 16)) ^ i);
    }
    std::string tail;
    for (unsigned char b : bytes)
        tail += kLetters[b % (sizeof kLetters - 1)];
    return tail;
}

std::string StemFor(const std::string& targetName, const char* tag)
{
    std::string stem = "." + targetName;
    // Room for the stem: with the 16-byte temporary tag it is 255 - 16 - 6 = 233 bytes, so stem,
    // tag and tail together never pass 255.
    const size_t room = kMaxNameBytes - std::strlen(tag) - kRandomTail;
    if (stem.size() > room)
        stem.resize(room);
    return stem + tag;
}

std::string VisibleStemFor(const std::string& targetName)
{
    // Drops the leading dot, so a file dialog lists it: "report" gives "report.new-".
    return StemFor(targetName, kKeptTag).substr(1);
}

bool IsHidden(const std::string& name, const char* tag, std::string* targetName)
{
    const size_t length = std::strlen(tag);
    // Checks the length, the leading dot and that the tag sits just before the last six bytes;
    // unlike IsVisibleKept, the tail's characters are not checked.
    if (name.size() < 1 + length + kRandomTail || name[0] != '.' ||
        name.compare(name.size() - kRandomTail - length, length, tag) != 0)
        return false;
    if (targetName)
        *targetName = name.substr(1, name.size() - 1 - length - kRandomTail);
    return true;
}

bool IsVisibleKept(const std::string& name)
{
    const size_t length = sizeof kKeptTag - 1;
    // Strictly greater, so at least one byte must come before the tag.
    return name.size() > length + kRandomTail && name[0] != '.' &&
           name.compare(name.size() - kRandomTail - length, length, kKeptTag) == 0 &&
           IsTail(name, name.size() - kRandomTail);
}

int OpenFolder(const std::string& folder)
{
    // A bare name's folder is "" and means the working folder.
    return ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

std::string PathOfFolder(int folder)
{
    std::vector<char> buffer(8192);
    const std::string link = "/proc/self/fd/" + std::to_string(folder);
    const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
    // A result that fills the buffer may be cut off, and one not starting with '/' is not a
    // folder's path, so either gives "".
    if (n <= 0 || static_cast<size_t>(n) >= buffer.size() || buffer[0] != '/')
        return std::string();
    std::string path(buffer.data(), static_cast<size_t>(n));
    // A folder removed meanwhile is named so; its files are no longer found by a path.
    if (path.size() > 10 && path.compare(path.size() - 10, 10, " (deleted)") == 0)
        return std::string();
    // The slash is added so a name can follow directly; the root already ends in one.
    return path == "/" ? path : path + "/";
}

int MakeBeside(int folder, const std::string& prefix, std::string& name)
{
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt)
    {
        name = prefix + RandomTail();
        // O_EXCL makes an existing name fail with EEXIST instead of opening it, and O_NOFOLLOW
        // refuses a symbolic link in its place; any other error returns at once with openat's
        // errno.
        const int fd = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    // After every attempt clashed, the caller sees EEXIST as if from one clash.
    errno = EEXIST;
    return -1;
}

bool LinkBeside(int folder, const std::string& from, const std::string& prefix, std::string& name)
{
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt)
    {
        name = prefix + RandomTail();
        // linkat never replaces an existing name; a taken one fails with EEXIST and another tail
        // is tried.
        if (::linkat(folder, from.c_str(), folder, name.c_str(), 0) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}

// Listed through an opening of its own: a copy of the folder's descriptor would share its place in
// the listing, left at the end by the last walk.
void ForEachName(int folder, const std::function<bool(const std::string& name)>& visit)
{
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir)
    {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(dir))
        if (!visit(entry->d_name))
            break;
    ::closedir(dir);
}
}
