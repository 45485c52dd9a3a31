#include "quiz/QuestionDatabase.h"

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <functional>
#include <string_view>
#include <wx/filename.h>
#include <wx/intl.h>

#include "model/FileLock.h"
#include "model/KindFactory.h"
#include "model/Question.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/SafeFileWriter.h"
#include "model/SystemReason.h"
#include "platform/FileDisplayName.h"
#include "platform/LargePages.h"
#include "platform/UserDataFolder.h"
#include "quiz/DescriptionKey.h"
#include "quiz/QuestionRecordIndex.h"

namespace
{
size_t HashOf(const unsigned char* data, size_t size)
{
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(data), size));
}

bool Fail(wxString* error, const wxString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// What this process last found whole in a database file: its records from the first byte to
// `size`, in the file of that device and inode, whose last bytes before `size` had that hash. The
// next append reads only what came after (the records appended since, a few hundred bytes), not
// the whole file; a file replaced meanwhile (a bank's rewrite), cut short or changed before that
// point is read whole again.
struct WholePart
{
    wxString path;
    dev_t device = 0;
    ino_t inode = 0;
    size_t size = 0;
    size_t tailHash = 0;
};
constexpr size_t kTailBytes = 4096;

WholePart& LastWhole()
{
    static WholePart part;
    return part;
}

bool ReadRange(int fd, size_t from, size_t to, std::vector<unsigned char>& bytes, wxString* error)
{
    bytes.resize(to - from);
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(from + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Fail(error, SystemReason(n < 0 ? errno : EIO));
        done += static_cast<size_t>(n);
    }
    return true;
}

size_t TailHash(const std::vector<unsigned char>& bytes, size_t bytesStart, size_t end)
{
    const size_t from = std::max(bytesStart, end - std::min(end, kTailBytes));
    return HashOf(bytes.data() + (from - bytesStart), end - from);
}

// A record the bank cannot read hides every record after it: before an append, a file whose
// readable part ends early is copied whole to the backup and cut to what reads.
bool SetAsideUnreadable(const wxString& path, FileLock& lock, wxString* error, wxString* notice)
{
    const int fd = lock.GetDescriptor();
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return Fail(error, SystemReason(errno));
    const size_t size = static_cast<size_t>(st.st_size);
    WholePart& last = LastWhole();
    const bool same = last.path == path && last.device == st.st_dev && last.inode == st.st_ino && last.size <= size;
    size_t bytesStart = same ? last.size - std::min(last.size, kTailBytes) : 0;
    std::vector<unsigned char> bytes;
    if (!ReadRange(fd, bytesStart, size, bytes, error))
        return false;
    size_t checkFrom = 0;
    if (same && TailHash(bytes, bytesStart, last.size) == last.tailHash)
        checkFrom = last.size;
    // The bytes read reach back to where the records still to be checked begin.
    const bool covered = checkFrom >= bytesStart;
    std::vector<QuestionDatabase::Entry> entries;
    if (!covered ||
        !QuestionDatabase::IndexRecords(bytes.data() + (checkFrom - bytesStart), size - checkFrom, entries))
    {
        // Damaged, or only partly read: the whole file, for the count, the copy and the cut.
        if (bytesStart > 0 && !ReadRange(fd, 0, size, bytes, error))
            return false;
        bytesStart = 0;
        checkFrom = 0;
        entries.clear();
        if (!QuestionDatabase::IndexRecords(bytes.data(), size, entries))
        {
            const size_t readable = entries.empty() ? 0 : entries.back().offset + entries.back().length;
            QuestionDatabase database(path);
            const wxString backup = database.BackupPath();
            if (!SafeFileWriter::WriteFile(backup, bytes.data(), bytes.size(), error, SafeFileWriter::NEW_FILE_PRIVATE))
                return false;
            if (::ftruncate(fd, static_cast<off_t>(readable)) != 0)
                return Fail(error, SystemReason(errno));
            bytes.resize(readable);
            if (notice)
                *notice = wxString::Format(_("Only the first %zu questions of %s could be read: the rest of the file "
                                             "is damaged or holds records of another kind.\nSo that the new "
                                             "question is listed, the file as it was is kept in %s and the rest is "
                                             "taken out of the database."),
                                           entries.size(), path, backup);
        }
    }
    const size_t whole = bytesStart + bytes.size();
    last = WholePart{path, st.st_dev, st.st_ino, whole, TailHash(bytes, bytesStart, whole)};
    return true;
}
}

const char* const QuestionDatabase::kFileName = "question_database.qdb";

QuestionDatabase::QuestionDatabase()
{
    // In the body: the refusal is a member made after the path.
    path = UserDataFolder::FileFor(kFileName, refusal);
}

bool QuestionDatabase::Refused(wxString* error) const
{
    return !refusal.empty() && !Fail(error, refusal);
}

QuestionDatabase::QuestionDatabase(const wxString& filePath) : path(filePath)
{
}

wxString QuestionDatabase::DescriptionFor(const wxString& typed, const wxString& mainTextUnformatted)
{
    return typed.empty() ? mainTextUnformatted : typed;
}

bool QuestionDatabase::IsFiledKind(int type)
{
    return KindFactory::Is(type, &KindInfo::filed);
}

Question* QuestionDatabase::MakeQuestion(int type)
{
    return IsFiledKind(type) ? KindFactory::Create(type) : nullptr;
}

bool QuestionDatabase::Append(Question& question, wxString* error, wxString* notice, bool* busy) const
{
    if (busy)
        *busy = false;
    if (Refused(error))
        return false;
    RecordWriter record;
    if (!IsFiledKind(question.GetQuestionType()) || !question.Save(record))
        return Fail(error, _("The question is larger than the question database can hold."));
    // A record the reader would refuse hides every record appended after it.
    RecordReader check(record.GetBytes());
    std::vector<std::unique_ptr<Question>> readBack;
    if (!ReadRecords(check, readBack) || readBack.size() != 1)
        return Fail(error, _("The question is larger than the question database can hold."));
    // Under the append's lock: no other window appends or rewrites between the look and the cut.
    auto setAsideUnreadable = [this, notice](FileLock& lock, wxString* reason) {
        return SetAsideUnreadable(path, lock, reason, notice);
    };
    return SafeFileWriter::AppendToFile(path, record.GetBytes().data(), record.GetSize(), kMaxFileBytes, error,
                                        setAsideUnreadable, SafeFileWriter::NEW_FILE_PRIVATE, busy);
}

QuestionDatabase::Report QuestionDatabase::SaveFailure(const wxString& reason) const
{
    return Report{false, wxString::Format(_("Unable to save %s\n%s"), FileDisplayName::Of(path), reason), _("Error")};
}

QuestionDatabase::Report QuestionDatabase::File(Question& question) const
{
    wxString reason;
    wxString notice;
    bool busy = false;
    if (!Append(question, &reason, &notice, &busy))
    {
        Report failure = SaveFailure(reason);
        failure.busy = busy;
        return failure;
    }
    if (!notice.empty())
        return Report{true, notice, _("Question Database")};
    return Report();
}

namespace
{
// The next whole record of a test question kind and its kind; NULL when there is none.
std::unique_ptr<Question> ReadRecord(RecordReader& file, std::int32_t& type)
{
    if (!file.ReadInt32(type))
        return nullptr;
    // Another kind's record (a heading, a picture) would break the document it is added to.
    std::unique_ptr<Question> question(QuestionDatabase::MakeQuestion(type));
    if (!question || !question->Read(file))
        return nullptr;
    return question;
}
}

bool QuestionDatabase::ReadRecords(RecordReader& file, std::vector<std::unique_ptr<Question>>& questions)
{
    while (!file.AtEnd())
    {
        std::int32_t type = 0;
        std::unique_ptr<Question> question = ReadRecord(file, type);
        if (!question)
            return false;
        questions.push_back(std::move(question));
    }
    return true;
}

namespace
{
// The bytes of the file, read under a shared lock: no append is half done meanwhile.
QuestionDatabase::ReadResult Load(const wxString& path, std::vector<unsigned char>& bytes, wxString* error,
                                  QuestionDatabase::Snapshot& seen)
{
    FileLock lock(path, FileLock::SHARED, O_RDONLY);
    if (!lock.IsLocked() && lock.IsMissing())
        return seen.result = QuestionDatabase::READ_NO_FILE;
    seen.busy = lock.IsBusy();
    // A bank of a hundred thousand questions is 20 MB, read into memory the process never
    // touched before: its room is asked for in large pages before it is filled.
    const long long size = lock.IsLocked() ? lock.GetSize() : -1;
    if (size > 0 && static_cast<unsigned long long>(size) <= QuestionDatabase::kMaxFileBytes)
    {
        bytes.reserve(static_cast<size_t>(size));
        LargePages::Advise(bytes.data(), bytes.capacity());
    }
    if (!lock.IsLocked() || !lock.ReadAll(bytes, QuestionDatabase::kMaxFileBytes))
    {
        Fail(error, lock.GetError());
        return seen.result = QuestionDatabase::READ_FAILED;
    }
    seen.size = bytes.size();
    seen.hash = HashOf(bytes.data(), bytes.size());
    return seen.result = QuestionDatabase::READ_COMPLETE;
}
}

QuestionDatabase::ReadResult QuestionDatabase::Read(std::vector<std::unique_ptr<Question>>& questions,
                                                    wxString* error, Snapshot* snapshot) const
{
    Snapshot seen;
    if (Refused(error))
        seen.result = READ_FAILED;
    std::vector<unsigned char> bytes;
    if (seen.result != READ_FAILED && Load(path, bytes, error, seen) == READ_COMPLETE)
    {
        const size_t before = questions.size();
        RecordReader file(bytes);
        seen.result = ReadRecords(file, questions) ? READ_COMPLETE : READ_DAMAGED_TAIL;
        seen.readQuestions = questions.size() - before;
    }
    if (snapshot)
        *snapshot = seen;
    return seen.result;
}

QuestionDatabase::ReadResult QuestionDatabase::Index(std::vector<unsigned char>& bytes, std::vector<Entry>& entries,
                                                     wxString* error, Snapshot* snapshot) const
{
    Snapshot seen;
    bytes.clear();
    if (Refused(error))
        seen.result = READ_FAILED;
    if (seen.result != READ_FAILED && Load(path, bytes, error, seen) == READ_COMPLETE)
    {
        const size_t before = entries.size();
        seen.result = IndexRecords(bytes.data(), bytes.size(), entries) ? READ_COMPLETE : READ_DAMAGED_TAIL;
        seen.readQuestions = entries.size() - before;
    }
    if (snapshot)
        *snapshot = seen;
    return seen.result;
}

std::string_view QuestionDatabase::Entry::Description(const unsigned char* data) const
{
    if (converted)
        return *converted;
    return std::string_view(reinterpret_cast<const char*>(data) + descriptionOffset, descriptionLength);
}

bool QuestionDatabase::IndexRecords(const unsigned char* data, size_t size, std::vector<Entry>& entries)
{
    // Walked whole, as the kinds' readers would read them, but no question is built.
    return QuestionRecordIndex::IndexRecords(data, size, entries);
}

std::unique_ptr<Question> QuestionDatabase::QuestionAt(const std::vector<unsigned char>& bytes, const Entry& entry)
{
    if (entry.offset > bytes.size() || entry.length > bytes.size() - entry.offset)
        return nullptr;
    RecordReader file(bytes.data() + entry.offset, entry.length);
    std::vector<std::unique_ptr<Question>> read;
    if (!ReadRecords(file, read) || read.size() != 1)
        return nullptr;
    return std::move(read[0]);
}

wxString QuestionDatabase::BackupPath() const
{
    wxString backup = path + ".bak";
    for (int n = 2; wxFileName::Exists(backup); ++n)
        backup = wxString::Format("%s.%d.bak", path, n);
    return backup;
}

bool QuestionDatabase::Rewrite(const std::vector<Question*>& questions, wxString* error, const Snapshot* since) const
{
    RecordWriter file;
    for (Question* question : questions)
    {
        if (!question->Save(file))
        {
            // A record that could not be written whole would hide every record after it.
            return Fail(error, _("A question could not be stored."));
        }
    }
    return RewriteRecords(file, error, since);
}

bool QuestionDatabase::RewriteRecords(RecordWriter& file, wxString* error, const Snapshot* since, bool* busy) const
{
    if (busy)
        *busy = false;
    if (Refused(error))
        return false;
    // From here to the rename no window may append: its record would go to the file replaced.
    FileLock lock(path, FileLock::EXCLUSIVE, O_RDONLY | O_CREAT, 0600);
    if (busy)
        *busy = lock.IsBusy();
    if (!lock.IsLocked())
        return Fail(error, lock.GetError());
    if (since)
    {
        std::vector<unsigned char> now;
        if (!lock.ReadAll(now, kMaxFileBytes))
            return Fail(error, lock.GetError());
        size_t kept = 0;
        if (since->result == READ_NO_FILE)
            kept = 0;
        else if (now.size() >= since->size && HashOf(now.data(), since->size) == since->hash)
            kept = since->size;
        else
            return Fail(error, _("Another window changed the question database while the bank was open; it is left "
                                 "as it is."));
        if (since->result == READ_DAMAGED_TAIL &&
            !SafeFileWriter::WriteFile(BackupPath(), now.data(), now.size(), error, SafeFileWriter::NEW_FILE_PRIVATE))
            return false;
        // Records other windows appended since the bank read the file.
        if (file.GetSize() + (now.size() - kept) > kMaxFileBytes)
            return Fail(error, _("The question database would grow larger than it may."));
        file.WriteBytes(now.data() + kept, now.size() - kept);
    }
    if (file.GetSize() > kMaxFileBytes)
        return Fail(error, _("The question database would grow larger than it may."));
    return SafeFileWriter::WriteFile(path, file.GetBytes().data(), file.GetSize(), error,
                                     SafeFileWriter::NEW_FILE_PRIVATE, &lock);
}

QuestionDatabase::Report QuestionDatabase::ReadBank(std::vector<unsigned char>& bytes, std::vector<Entry>& entries,
                                                    Snapshot& snapshot) const
{
    wxString reason;
    const ReadResult result = Index(bytes, entries, &reason, &snapshot);
    if (result == READ_FAILED)
        return Report{false, wxString::Format(_("Unable to read %s\n%s"), FileDisplayName::Of(path), reason),
                      _("Error"), snapshot.busy};
    if (result == READ_DAMAGED_TAIL)
    {
        // Told before anything is written: the rewrite drops what could not be read.
        return Report{true,
                      wxString::Format(_("Only the first %zu questions of %s could be read: the rest of the "
                                         "file is damaged or holds records of another kind.\n"
                                         "When the bank is closed with OK or Cancel, the file as it is now is "
                                         "first copied to %s, then written anew with the questions listed."),
                                       snapshot.readQuestions, path, BackupPath()),
                      _("Question Database")};
    }
    return Report();
}

void QuestionDatabase::KeepLastOfEachDescription(const unsigned char* data, std::vector<Entry>& entries)
{
    // Open addressing in a table at most half full, each slot the index + 1 of the last entry
    // of its description so far (0 for none): small and flat for a hundred thousand entries.
    size_t size = 16;
    while (size < 2 * entries.size())
        size *= 2;
    std::vector<std::uint32_t> slots(size, 0);
    const DescriptionKey::Hash hash;
    const DescriptionKey::Equal equal;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const std::string_view description = entries[i].Description(data);
        size_t slot = hash(description) & (size - 1);
        while (slots[slot] != 0 && !equal(entries[slots[slot] - 1].Description(data), description))
            slot = (slot + 1) & (size - 1);
        slots[slot] = static_cast<std::uint32_t>(i + 1);
    }
    std::vector<bool> last(entries.size(), false);
    for (std::uint32_t slot : slots)
        if (slot != 0)
            last[slot - 1] = true;
    // The last record of a description takes the place of that last record; the entries kept
    // move up in place.
    size_t kept = 0;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        if (!last[i])
            continue;
        if (kept != i)
            entries[kept] = std::move(entries[i]);
        ++kept;
    }
    entries.resize(kept);
}

long QuestionDatabase::FindDescription(const unsigned char* data, const std::vector<Entry>& entries,
                                       std::string_view description)
{
    // One question at a time is taken in, so a look through the bank will do.
    const auto same = std::find_if(entries.begin(), entries.end(), [data, description](const Entry& e) {
        return DescriptionKey::Equal()(e.Description(data), description);
    });
    return same == entries.end() ? -1 : static_cast<long>(same - entries.begin());
}

namespace
{
// Whether the entries are every record of a whole read, in the order read, and nothing else.
bool IsAsRead(const std::vector<QuestionDatabase::Entry>& entries, const QuestionDatabase::Snapshot& read)
{
    if (read.result != QuestionDatabase::READ_COMPLETE)
        return false;
    size_t end = 0;
    for (const QuestionDatabase::Entry& entry : entries)
    {
        // A question taken in since (no record read), or a record left out or moved.
        if (entry.length == 0 || entry.offset != end)
            return false;
        end += entry.length;
    }
    return end == read.size;
}

// Whether the file at path begins with these bytes. Without the lock: an append only ever adds
// after them, and a bank that needs no writing must not wait for another program's lock (it used
// to wait twice, then ask to try again a write that was never needed). Compared a block at a time,
// in memory already the process's own.
bool FileStartsWith(const wxString& path, const unsigned char* data, size_t size)
{
    const int fd = ::open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= static_cast<off_t>(size);
    constexpr size_t kBlock = 64 * 1024;
    std::vector<unsigned char> block;
    for (size_t done = 0; same && done < size; done += block.size())
        same = ReadRange(fd, done, std::min(size, done + kBlock), block, nullptr) &&
               std::memcmp(block.data(), data + done, block.size()) == 0;
    ::close(fd);
    return same;
}
}

QuestionDatabase::Report QuestionDatabase::WriteBank(const std::vector<unsigned char>& bytes,
                                                     const std::vector<Entry>& entries,
                                                     const std::vector<Question*>& questions,
                                                     const Snapshot* since) const
{
    if (since && since->result == READ_FAILED)
        return Report{false, wxString(), wxString()};
    // A bank closed as it was read: the rewrite would give back the file as it is, its records
    // and any appended since, so nothing is written. Cancel used to write all of a large bank
    // anew, for seconds, and wear the disk.
    if (since && IsAsRead(entries, *since) && FileStartsWith(path, bytes.data(), since->size))
        return Report();
    // Records go back as they were read, byte for byte; only questions taken in otherwise are
    // written out.
    RecordWriter records;
    bool whole = true;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        if (entries[i].length > 0)
            records.WriteBytes(bytes.data() + entries[i].offset, entries[i].length);
        else
            whole = questions[i]->Save(records) && whole;
    }
    // A record that could not be written whole would hide every record after it.
    if (!whole)
        return SaveFailure(_("A question could not be stored."));
    wxString reason;
    bool busy = false;
    if (!RewriteRecords(records, &reason, since, &busy))
    {
        Report failure = SaveFailure(reason);
        failure.busy = busy;
        return failure;
    }
    return Report();
}
