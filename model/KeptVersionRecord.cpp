/*
 * Keeps a per-user record in the state folder with two kinds of checked, tab-separated lines. An F
 * line holds a file key, a save's mark, the file's old and new sizes, a block size and a hash of
 * each old block. A K line holds a kept version's identity, size, file key, mark and folder.
 * Readers call ReadLines without a lock and skip any line whose check fails. Every change goes
 * through Change, which takes the record's exclusive lock, edits the lines, prunes them, and
 * writes a new record beside the old one before renaming it into place. Describe records a file
 * before a copy, so that HoldsACopyStopped can later tell whether the file's bytes are that copy
 * stopped part-way.
 */
#include "model/KeptVersionRecord.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/intl.h>

#include "model/BesideNames.h"
#include "model/FileLock.h"
#include "model/StateFolder.h"
#include "model/SystemReason.h"

namespace KeptVersionRecord
{
namespace
{
// The record's name inside StateFolder::Path(), which RecordPath and the rename in Change both
// use.
const char kRecordName[] = "kept-versions";
// Written as the first line of each record. It has no tab, so Unchecked rejects it and LinesOf
// never returns it as a line.
const char kHeading[] = "slatewise kept versions 1";
const char kNewRecordPrefix[] = ".kept-versions-new-";
// A record longer than this is no record of ours.
constexpr off_t kMaxRecordBytes = 16 * 1024 * 1024;
// Small files are described in small blocks, so another file of the inode has little room to
// pass for a stopped copy; a large one in at most so many, so its line stays small.
constexpr size_t kSmallestBlock = 256;
constexpr size_t kMostBlocks = 2048;

// A 64-bit hash that xors in each byte and then multiplies. Passing an earlier result as hash
// continues it over more data.
uint64_t Hash(const char* data, size_t length, uint64_t hash = 1469598103934665603ULL)
{
    for (size_t i = 0; i < length; ++i)
        hash = (hash ^ static_cast<unsigned char>(data[i])) * 1099511628211ULL;
    return hash;
}

// Always 16 zero-padded lowercase digits, so ParseFile can cut the F line's block field into fixed
// 16-character hashes.
std::string Hex(uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

// Two lowercase digits per byte, so a folder path holding tabs or newlines cannot break a line's
// fields.
std::string HexOfBytes(const std::string& bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char c : bytes)
    {
        text += kDigits[c >> 4];
        text += kDigits[c & 15];
    }
    return text;
}

// Rejects odd lengths and any character HexOfBytes never writes, so each stoi call sees two valid
// hex digits.
bool BytesOfHex(const std::string& text, std::string& bytes)
{
    if (text.size() % 2 != 0 || text.find_first_not_of("0123456789abcdef") != std::string::npos)
        return false;
    bytes.clear();
    for (size_t i = 0; i < text.size(); i += 2)
        bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    return true;
}

// At most 18 digits, so stoll cannot overflow: 999,999,999,999,999,999 is below the long long
// maximum of about 9.22e18. Signs are rejected as well.
bool Number(const std::string& text, long long& value)
{
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoll(text);
    return true;
}

// Splits on every tab, so a field that holds a tab would shift every later field and fail the
// count checks in the parsers.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

// A line with its check after the last tab.
std::string Checked(const std::string& body)
{
    return body + "\t" + Hex(Hash(body.data(), body.size()));
}

// The line's fields when its check holds.
bool Unchecked(const std::string& line, std::vector<std::string>& fields)
{
    // The check is found from the last tab, so the body itself may hold any number of tabs.
    const size_t tab = line.rfind('\t');
    if (tab == std::string::npos)
        return false;
    const std::string body = line.substr(0, tab);
    if (line.substr(tab + 1) != Hex(Hash(body.data(), body.size())))
        return false;
    fields = Fields(body);
    return true;
}

// Field order: K, kept key, size, file key, mark, hex of the folder. ParseKept reads the same
// order.
std::string TextOf(const KeptLine& line)
{
    return Checked("K\t" + line.keptKey + "\t" + std::to_string(line.size) + "\t" + line.fileKey + "\t" + line.mark +
                   "\t" + HexOfBytes(line.folder));
}

// Field order: F, file key, mark, old size, new size, block size, concatenated block hashes. The
// line fails unless its block count fits the old size.
bool ParseFile(const std::string& text, FileLine& line)
{
    std::vector<std::string> f;
    long long oldSize = 0, newSize = 0, blockSize = 0;
    if (!Unchecked(text, f) || f.size() != 7 || f[0] != "F" || f[1].empty() || f[2].empty() ||
        !Number(f[3], oldSize) || !Number(f[4], newSize) || !Number(f[5], blockSize) || blockSize <= 0 ||
        f[6].size() % 16 != 0)
        return false;
    line.fileKey = f[1];
    line.mark = f[2];
    line.oldSize = static_cast<off_t>(oldSize);
    line.newSize = static_cast<off_t>(newSize);
    line.blockSize = static_cast<size_t>(blockSize);
    line.oldBlocks.clear();
    // Each 16-digit chunk is one block hash. A non-hex chunk fails the whole line rather than only
    // skipping that block.
    for (size_t i = 0; i < f[6].size(); i += 16)
    {
        const std::string digits = f[6].substr(i, 16);
        if (digits.find_first_not_of("0123456789abcdef") != std::string::npos)
            return false;
        line.oldBlocks.push_back(std::strtoull(digits.c_str(), nullptr, 16));
    }
    // A ceiling division. For an old size of 1000 and 256-byte blocks, (1000 + 255) / 256 = 4
    // hashes are required.
    return line.oldBlocks.size() == (static_cast<size_t>(line.oldSize) + line.blockSize - 1) / line.blockSize;
}

bool ParseKept(const std::string& text, KeptLine& line)
{
    std::vector<std::string> f;
    long long size = 0;
    if (!Unchecked(text, f) || f.size() != 6 || f[0] != "K" || f[1].empty() || !Number(f[2], size) ||
        f[3].empty() || f[4].empty() || !BytesOfHex(f[5], line.folder))
        return false;
    line.keptKey = f[1];
    line.size = static_cast<off_t>(size);
    line.fileKey = f[3];
    line.mark = f[4];
    return true;
}

// A path built fresh on each call from StateFolder::Path().
std::string RecordPath()
{
    return std::string(StateFolder::Path().fn_str()) + "/" + kRecordName;
}

// Whether a record open is one the user may trust: the user's own file that no one else may write.
bool IsOwn(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0 && st.st_size <= kMaxRecordBytes;
}

// The lines of the record open, whose checks hold.
std::vector<std::string> LinesOf(int fd)
{
    std::vector<std::string> lines;
    // An unopened record (fd below zero) and one IsOwn refuses both read as having no lines.
    if (fd < 0 || !IsOwn(fd))
        return lines;
    std::string text;
    std::vector<char> buffer(1 << 16);
    // Reads to end of file with pread; an EINTR retries, and an error or zero bytes ends the read.
    for (off_t offset = 0;;)
    {
        const ssize_t n = ::pread(fd, buffer.data(), buffer.size(), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer.data(), static_cast<size_t>(n));
        offset += n;
    }
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> unused;
    // Keeps only lines whose check holds, so a truncated last line or a foreign line is dropped
    // silently.
    while (std::getline(in, line))
        if (Unchecked(line, unused))
            lines.push_back(line);
    return lines;
}

std::vector<std::string> ReadLines()
{
    // O_NONBLOCK keeps the open from waiting for a writer if a FIFO sits at the path, and IsOwn
    // then rejects anything that is not a regular file.
    const int fd = ::open(RecordPath().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    std::vector<std::string> lines = LinesOf(fd);
    if (fd >= 0)
        ::close(fd);
    return lines;
}

// Whether a line is the kept version of that identity, or what the file of that identity says.
bool IsKept(const std::string& line, const std::string& keptKey)
{
    KeptLine kept;
    return ParseKept(line, kept) && kept.keptKey == keptKey;
}

// An empty mark matches any save's F line for the file. Restore, Keep and Forget use this to drop
// every such line.
bool IsFile(const std::string& line, const std::string& fileKey, const std::string& mark = std::string())
{
    FileLine file;
    return ParseFile(line, file) && file.fileKey == fileKey && (mark.empty() || file.mark == mark);
}

// Lines of kept versions no longer on the disk go, and so do the files' lines of their saves:
// neither can offer anything any more.
void Prune(std::vector<std::string>& lines)
{
    // Pairs of file key and mark for each K line whose kept file is still found. These decide
    // which F lines survive.
    std::vector<std::pair<std::string, std::string>> present;
    std::vector<std::string> kept;
    for (const std::string& line : lines)
    {
        KeptLine k;
        if (ParseKept(line, k))
        {
            // Temporary names count as present here, so a version still being written is not
            // pruned before it is renamed.
            if (Locate(k, true).empty())
                continue;
            present.emplace_back(k.fileKey, k.mark);
        }
        kept.push_back(line);
    }
    lines.clear();
    // Lines that parse as neither F nor K pass through unchanged.
    for (const std::string& line : kept)
    {
        FileLine f;
        if (ParseFile(line, f) &&
            std::find(present.begin(), present.end(), std::make_pair(f.fileKey, f.mark)) == present.end())
            continue;
        lines.push_back(line);
    }
}

// Changes the record under its lock and puts the new one in its place whole; empty, or the reason.
// The change answers whether anything changed.
wxString Change(const std::function<bool(std::vector<std::string>&)>& change)
{
    // A nonempty refusal from the state folder is returned as the reason, and the record stays
    // untouched.
    const wxString refusal = StateFolder::Refusal();
    if (!refusal.empty())
        return refusal;
    const std::string path = RecordPath();
    // Created as 0600 when missing, so IsOwn still accepts it. Every change holds this exclusive
    // lock until the rename is done.
    FileLock lock(wxString(path.c_str(), wxConvFile), FileLock::EXCLUSIVE, O_RDWR | O_CREAT | O_NOFOLLOW, 0600);
    if (!lock.IsLocked())
        return lock.GetError();
    // Lines are read from the locked descriptor, so a change made under another holder's lock is
    // never lost.
    std::vector<std::string> lines = LinesOf(lock.GetDescriptor());
    // When the change reports nothing changed, nothing is written and the result is empty, the
    // same as success.
    if (!change(lines))
        return wxString();
    Prune(lines);
    std::string text = std::string(kHeading) + "\n";
    for (const std::string& line : lines)
        text += line + "\n";

    const int folder = BesideNames::OpenFolder(BesideNames::FolderOf(path));
    if (folder < 0)
        return SystemReason(errno);
    // A new record another process left when it was stopped; under the lock, none is being written.
    BesideNames::ForEachName(folder, [folder](const std::string& name) {
        if (name.compare(0, sizeof kNewRecordPrefix - 1, kNewRecordPrefix) == 0)
            ::unlinkat(folder, name.c_str(), 0);
        return true;
    });
    std::string name;
    // The new record is written under a fresh name in the same folder, so the rename below
    // replaces the record whole.
    const int out = BesideNames::MakeBeside(folder, kNewRecordPrefix, name);
    int err = out < 0 ? errno : 0;
    for (size_t done = 0; err == 0 && done < text.size();)
    {
        const ssize_t n = ::write(out, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            err = n < 0 ? errno : EIO;
        else
            done += static_cast<size_t>(n);
    }
    // Synced before the rename, so a power cut cannot leave the record's name pointing at
    // unwritten data.
    if (err == 0 && ::fsync(out) != 0)
        err = errno;
    if (out >= 0 && ::close(out) != 0 && err == 0)
        err = errno;
    // The rename replaces the record atomically: readers without the lock see either the old
    // record or the new one.
    if (err == 0 && ::renameat(folder, name.c_str(), folder, kRecordName) != 0)
        err = errno;
    // On any failure after the name was made, the partial new record is removed and the old record
    // stays as it was.
    if (err != 0 && out >= 0)
        ::unlinkat(folder, name.c_str(), 0);
    // Syncs the folder so the rename itself survives a power cut.
    if (err == 0)
        ::fsync(folder);
    ::close(folder);
    return err == 0 ? wxString() : SystemReason(err);
}

// Fails when the file ends before length bytes, so a short read never passes as a whole block.
bool ReadAt(int fd, off_t offset, size_t length, std::string& bytes)
{
    bytes.resize(length);
    size_t done = 0;
    while (done < length)
    {
        const ssize_t n = ::pread(fd, &bytes[done], length - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
}

// Takes the first F line for the key, and Keep leaves at most one per key. Reads without the lock.
bool FileSays(const std::string& fileKey, FileLine& line)
{
    for (const std::string& text : ReadLines())
        if (ParseFile(text, line) && line.fileKey == fileKey)
            return true;
    return false;
}

bool KeptSays(const std::string& keptKey, KeptLine& line)
{
    for (const std::string& text : ReadLines())
        if (ParseKept(text, line) && line.keptKey == keptKey)
            return true;
    return false;
}

// Finds the kept version that the save with this mark made for the file.
bool KeptBy(const std::string& fileKey, const std::string& mark, KeptLine& line)
{
    for (const std::string& text : ReadLines())
        if (ParseKept(text, line) && line.fileKey == fileKey && line.mark == mark)
            return true;
    return false;
}

// F line text in the order ParseFile expects, with the block hashes joined with no separator.
std::string Text(const FileLine& line)
{
    std::string blocks;
    for (uint64_t block : line.oldBlocks)
        blocks += Hex(block);
    return Checked("F\t" + line.fileKey + "\t" + line.mark + "\t" + std::to_string(line.oldSize) + "\t" +
                   std::to_string(line.newSize) + "\t" + std::to_string(line.blockSize) + "\t" + blocks);
}

std::string Locate(const KeptLine& line, bool temporaryToo)
{
    // A K line with no folder cannot be found, and neither can one whose folder no longer opens.
    if (line.folder.empty())
        return std::string();
    const int folder = BesideNames::OpenFolder(line.folder);
    if (folder < 0)
        return std::string();
    // Avoids a doubled slash when the recorded folder is the root or already ends with a slash.
    const std::string prefix = line.folder.back() == '/' ? line.folder : line.folder + "/";
    std::string found;
    BesideNames::ForEachName(folder, [&](const std::string& name) {
        const bool ours = BesideNames::IsHidden(name, BesideNames::kUnfinishedTag) || BesideNames::IsVisibleKept(name) ||
                          (temporaryToo && BesideNames::IsHidden(name, BesideNames::kTemporaryTag));
        struct stat st;
        // Matches on the "device:inode" text of the name itself, not of a link's target, against
        // the recorded kept key.
        if (ours && ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) == line.keptKey)
            found = prefix + name;
        // Returning false stops the walk at the first match.
        return found.empty();
    });
    ::close(folder);
    return found;
}

// Fails when the file cannot be read whole, so no F line ever describes only part of a file.
bool Describe(int file, off_t newSize, FileLine& line)
{
    struct stat st;
    if (::fstat(file, &st) != 0)
        return false;
    line.oldSize = st.st_size;
    line.newSize = newSize;
    line.blockSize = kSmallestBlock;
    // Doubles the block size until the file has fewer than 2048 blocks of it. For 1 MiB: 256 gives
    // 4096, 512 gives 2048, and 1024 gives 1024, where it stops.
    while (static_cast<size_t>(st.st_size) / line.blockSize >= kMostBlocks)
        line.blockSize *= 2;
    line.oldBlocks.clear();
    std::string block;
    for (off_t offset = 0; offset < st.st_size; offset += static_cast<off_t>(line.blockSize))
    {
        // The last block may be short. For 1000 bytes in 256-byte blocks, the hashes cover 256,
        // 256, 256 and 232 bytes.
        const size_t length = static_cast<size_t>(std::min<off_t>(st.st_size - offset, static_cast<off_t>(line.blockSize)));
        if (!ReadAt(file, offset, length, block))
            return false;
        line.oldBlocks.push_back(Hash(block.data(), block.size()));
    }
    return true;
}

// Compares the file block by block with the open kept version and with the old block hashes in the
// line.
bool HoldsACopyStopped(const FileLine& line, int file, int kept)
{
    struct stat st;
    if (::fstat(file, &st) != 0)
        return false;
    // The copy grows the file as it writes past the old length, and cuts it to the new one last.
    const off_t size = st.st_size;
    // Allowed sizes are the new size, or any size from old to max(old, new). For old 1000 and new
    // 600, only 600 or 1000 pass, so 800 fails.
    if (size != line.newSize && (size < line.oldSize || size > std::max(line.oldSize, line.newSize)))
        return false;
    // From its start the file holds the new version, up to the block where the copy stopped (which
    // may hold some of each); after it, each block is the old version's, or the new one's where the
    // disk took a later write before an earlier one (a power cut).
    bool copying = true;
    std::string here, there;
    // Walks the file's current length, not the new size, so any bytes past the new size are
    // checked against the old hashes.
    for (off_t offset = 0; offset < size; offset += static_cast<off_t>(line.blockSize))
    {
        const size_t length = static_cast<size_t>(std::min<off_t>(size - offset, static_cast<off_t>(line.blockSize)));
        if (!ReadAt(file, offset, length, here))
            return false;
        const bool inNew = offset + static_cast<off_t>(length) <= line.newSize;
        const bool isNew = inNew && ReadAt(kept, offset, length, there) && here == there;
        if (copying)
        {
            // The first block that differs from the kept version ends the copied run. That block
            // is allowed as it is, since the copy may have stopped inside it.
            copying = isNew;
            continue;
        }
        const size_t index = static_cast<size_t>(offset) / line.blockSize;
        // The block must be a complete old block at this offset, and the old hashes must reach
        // this index, before its hash is compared.
        const bool wholeOldBlock =
            index < line.oldBlocks.size() &&
            static_cast<off_t>(length) == std::min<off_t>(line.oldSize - offset, static_cast<off_t>(line.blockSize));
        if (!isNew && !(wholeOldBlock && Hash(here.data(), here.size()) == line.oldBlocks[index]))
            return false;
    }
    return true;
}

wxString Keep(const FileLine& file, const KeptLine& kept)
{
    // Replaces any F line for this file and any K line for this kept version, so each key has at
    // most one line of each kind.
    return Change([&](std::vector<std::string>& lines) {
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const std::string& line) {
                                       return IsFile(line, file.fileKey) || IsKept(line, kept.keptKey);
                                   }),
                    lines.end());
        lines.push_back(Text(file));
        lines.push_back(TextOf(kept));
        return true;
    });
}

// Puts back an F line read earlier. A text that does not parse, or belongs to another key, only
// removes the file's current line.
void Restore(const std::string& fileKey, const std::string& text)
{
    FileLine earlier;
    const bool restores = ParseFile(text, earlier) && earlier.fileKey == fileKey;
    Change([&](std::vector<std::string>& lines) {
        const size_t before = lines.size();
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const std::string& line) { return IsFile(line, fileKey); }),
                    lines.end());
        if (restores)
            lines.push_back(text);
        // A restored line survives Prune only while a K line with the same file key and mark
        // remains.
        return restores || lines.size() != before;
    });
}

// Drops the file's F line only when it carries this save's mark.
void Clear(const std::string& fileKey, const std::string& mark)
{
    // Asked at every whole save on such a file system: the record is written only when it changes.
    bool said = false;
    // Reads without the lock first so that the usual case, no line to clear, writes nothing.
    // Change then checks again under the lock.
    for (const std::string& line : ReadLines())
        said = said || IsFile(line, fileKey, mark);
    if (!said)
        return;
    Change([&](std::vector<std::string>& lines) {
        const size_t before = lines.size();
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const std::string& line) { return IsFile(line, fileKey, mark); }),
                    lines.end());
        return lines.size() != before;
    });
}

// Drops the K line whose kept key matches; no other line is touched directly.
void Forget(const std::string& keptKey)
{
    // The save's line of the file goes with it: a file line whose kept version the record no longer
    // knows is pruned.
    Change([&](std::vector<std::string>& lines) {
        const size_t before = lines.size();
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const std::string& line) { return IsKept(line, keptKey); }),
                    lines.end());
        return lines.size() != before;
    });
}
}
