#include "puzzles/WordListFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>
#include <wx/intl.h>

#include "model/FileKind.h"
#include "model/FileLock.h"
#include "model/SafeFileWriter.h"
#include "model/SystemReason.h"
#include "model/TextConversion.h"
#include "platform/UserDataFolder.h"
#include "puzzles/WordRows.h"

namespace WordListFile
{
const char kDatabaseName[] = "database.swwl";
const char kWildcard[] = "Word List (*.swwl)|*.swwl";
const char kDefaultName[] = "mywordlist.swwl";
const char kFolder[] = "//My Documents//Slatewise Documents//Word Lists";
}

namespace
{
const char kLineEnd[] = "\r\n";
const char kByteOrderMark[] = "\xEF\xBB\xBF";


wxString Megabytes(unsigned long long bytes)
{
    return wxString::Format("%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
}

// Reads a file line by line in blocks: memory holds one block and one line, whatever the size of
// the file. A line longer than any the rules accept is kept only in part, long enough to be
// refused. Plain C I/O: the toolkit's file classes report failures through the log, which the
// program would show as a second, later message box.
class LineReader
{
public:
    // Enough bytes for more characters than a line may have, however they are encoded.
    static constexpr size_t kKeptBytes = 4 * (WordListFile::kMaxLineLength + 1);

    // take receives each line's bytes, without the line end.
    explicit LineReader(const std::function<void(const char*, size_t)>& take) : take(take) {}

    bool Read(std::FILE* file, wxString& error)
    {
        char buffer[65536];
        bool atStart = true;
        for (;;)
        {
            const size_t got = std::fread(buffer, 1, sizeof buffer, file);
            size_t n = got;
            const char* data = buffer;
            if (atStart)
            {
                // Editors elsewhere put a byte-order mark before UTF-8 text; it would otherwise
                // become part of the first word and cost the file its first entry.
                if (n >= 3 && std::memcmp(data, kByteOrderMark, 3) == 0)
                {
                    data += 3;
                    n -= 3;
                }
                atStart = false;
            }
            Take(data, n);
            if (got < sizeof buffer)
                break;
        }
        if (std::ferror(file))
        {
            error = SystemReason(errno ? errno : EIO);
            return false;
        }
        if (pendingLine)
            EndLine();
        return true;
    }

private:
    void Take(const char* data, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
        {
            const char c = data[i];
            if (c == '\n' && afterCarriageReturn)
            {
                afterCarriageReturn = false;
                continue;
            }
            afterCarriageReturn = c == '\r';
            if (c == '\r' || c == '\n')
            {
                EndLine();
                continue;
            }
            pendingLine = true;
            if (line.size() < kKeptBytes)
                line += c;
        }
    }

    void EndLine()
    {
        take(line.data(), line.size());
        line.clear();
        pendingLine = false;
    }

    const std::function<void(const char*, size_t)>& take;
    std::string line;
    bool pendingLine = false;
    bool afterCarriageReturn = false;
};

bool ReadEachLine(const wxString& path, const std::function<void(const char*, size_t)>& take, wxString& error)
{
    std::FILE* file = std::fopen(path.fn_str(), "rb");
    if (!file)
    {
        error = SystemReason(errno);
        return false;
    }
    LineReader reader(take);
    const bool ok = reader.Read(file, error);
    std::fclose(file);
    return ok;
}

// The size of the file at path; false with the reason when there is none to read.
bool FileSize(const wxString& path, unsigned long long& size, wxString& error)
{
    struct stat info;
    if (stat(path.fn_str(), &info) != 0)
    {
        error = SystemReason(errno);
        return false;
    }
    // A named pipe would keep the editor waiting for a writer.
    const wxString kind = FileKind::WhyNotRegular(info.st_mode);
    if (!kind.empty())
    {
        error = kind;
        return false;
    }
    size = static_cast<unsigned long long>(info.st_size);
    return true;
}

// Whether there is a file at path to read, of at most maxBytes (0: no limit); false with the
// reason otherwise. A file too large is refused before a byte is read: no list the editors
// write comes near the limit.
bool IsReadable(const wxString& path, size_t maxBytes, wxString& error)
{
    unsigned long long size = 0;
    if (!FileSize(path, size, error))
        return false;
    if (maxBytes > 0 && size > maxBytes)
    {
        error = wxString::Format(_("The file holds %s, more than any word list (at most %s): it is not read."),
                                 Megabytes(size), Megabytes(maxBytes));
        return false;
    }
    return true;
}

// Copies the file at path into the writer, a block at a time.
bool CopyInto(const wxString& path, SafeFileWriter& writer, wxString& error)
{
    std::FILE* file = std::fopen(path.fn_str(), "rb");
    if (!file)
    {
        error = SystemReason(errno);
        return false;
    }
    char buffer[65536];
    bool ok = true;
    for (;;)
    {
        const size_t n = std::fread(buffer, 1, sizeof buffer, file);
        if (n > 0 && !writer.Write(buffer, n))
        {
            error = writer.GetError();
            ok = false;
            break;
        }
        if (n < sizeof buffer)
        {
            if (std::ferror(file))
            {
                error = SystemReason(errno ? errno : EIO);
                ok = false;
            }
            break;
        }
    }
    std::fclose(file);
    return ok;
}

bool IsLetter(wxUniChar c)
{
    return c >= 'a' && c <= 'z';
}

// A clue never holds a line break in a file; one arriving from elsewhere must not split its line.
wxString OneLine(wxString text)
{
    text.Replace("\r\n", " ");
    text.Replace("\r", " ");
    text.Replace("\n", " ");
    return text;
}

void AppendEntry(std::string& out, const wxString& word, const wxString& clue)
{
    out += TextConversion::ToFileBytes(word);
    out += '\t';
    out += TextConversion::ToFileBytes(OneLine(clue));
    out += kLineEnd;
}

// The same line for a word and a clue held as their UTF-8 bytes: each line break of the clue a
// blank (a CR LF pair one blank), every terminator dropped.
void AppendEntryBytes(std::string& out, std::string_view word, std::string_view clue)
{
    auto plain = [](std::string_view text) {
        return std::none_of(text.begin(), text.end(),
                            [](char c) { return c == '\r' || c == '\n' || c == TextConversion::kTerminator; });
    };
    // Nearly every word and clue is taken as it stands.
    auto append = [&out, &plain](std::string_view text) {
        if (plain(text))
        {
            out.append(text);
            return;
        }
        for (size_t i = 0; i < text.size(); ++i)
        {
            const char c = text[i];
            if (c == '\r' || c == '\n')
            {
                out += ' ';
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
            }
            else if (c != TextConversion::kTerminator)
                out += c;
        }
    };
    // A word is letters: it holds no line break to turn into a blank.
    append(word);
    out += '\t';
    append(clue);
    out += kLineEnd;
}

// Opening refuses a file larger than a word list may be; saving one would make a list that never
// opens again. False with the reason for a list of that many bytes.
bool FitsAList(size_t bytes, wxString& error)
{
    if (bytes <= WordListFile::kMaxFileBytes)
        return true;
    error = wxString::Format(_("The word list would take %s, more than a word list may (at most %s)."),
                             Megabytes(bytes), Megabytes(WordListFile::kMaxFileBytes));
    return false;
}

// The lines made, written whole in place of the file; a list that would not open again is not
// written.
bool WriteList(const wxString& path, const std::string& out, wxString& error)
{
    return FitsAList(out.size(), error) && SafeFileWriter::WriteFile(path, out.data(), out.size(), &error);
}

// A row by its word's bytes, the first eight of them also as one number: most words differ there.
struct KeyedRow
{
    std::uint64_t start;
    std::string_view word;
    std::uint32_t row;
};

// The rows in the order a map of the words keeps them, the order by character, which is the
// words' UTF-8 bytes' order; of rows holding the same word the first is kept, as the map keeps it.
std::vector<KeyedRow> InWordOrder(const WordRows& rows)
{
    std::vector<KeyedRow> order(rows.Size());
    for (size_t row = 0; row < order.size(); ++row)
    {
        const std::string_view word = rows.WordBytes(row);
        std::uint64_t start = 0;
        for (size_t i = 0; i < 8; ++i)
            start = (start << 8) | (i < word.size() ? static_cast<unsigned char>(word[i]) : 0U);
        order[row] = {start, word, static_cast<std::uint32_t>(row)};
    }
    std::sort(order.begin(), order.end(), [](const KeyedRow& a, const KeyedRow& b) {
        if (a.start != b.start)
            return a.start < b.start;
        const int byBytes = a.word.compare(b.word);
        return byBytes != 0 ? byBytes < 0 : a.row < b.row;
    });
    order.erase(std::unique(order.begin(), order.end(),
                            [](const KeyedRow& a, const KeyedRow& b) { return a.start == b.start && a.word == b.word; }),
                order.end());
    return order;
}
}

namespace WordListFile
{
wxString DatabasePath(wxString& refused)
{
    return UserDataFolder::FileFor(kDatabaseName, refused);
}

bool ReadLines(const wxString& path, std::vector<wxString>& lines, wxString& error)
{
    if (!IsReadable(path, kMaxFileBytes, error))
        return false;
    std::vector<wxString> read;
    auto keep = [&read](const char* bytes, size_t length) {
        // Whole, NULs and terminators and all: a line that is not text, or a clue no worksheet
        // can store, must be refused as such, not cut short or changed unseen.
        read.push_back(TextConversion::DecodeEveryByte(bytes, length));
    };
    if (!ReadEachLine(path, keep, error))
        return false;
    lines.swap(read);
    return true;
}

wxString Line::Text() const
{
    return TextConversion::DecodeEveryByte(bytes, length);
}

bool ReadEntries(const wxString& path, int maxLength, size_t maxBytes, const std::function<void(const Line&)>& take,
                 wxString& error)
{
    if (!IsReadable(path, maxBytes, error))
        return false;
    // A list of a hundred thousand lines is read while the user waits: the usual line, a word
    // of plain letters, is taken apart from its bytes, the clue alone converted, and judged in
    // the order CheckLine judges. Any other line goes the long way, through CheckLine itself.
    // One line's texts are kept at a time, their memory reused from line to line.
    Line line;
    std::wstring wide;
    auto judge = [&](const char* bytes, size_t length) {
        ++line.number;
        if (length == 0)
            return;
        line.bytes = bytes;
        line.length = length;
        const char* tab = static_cast<const char*>(std::memchr(bytes, '\t', length));
        const size_t wordLength = tab ? static_cast<size_t>(tab - bytes) : length;
        const bool plain = std::memchr(bytes, '\0', length) == nullptr &&
                           std::memchr(bytes, TextConversion::kTerminator, length) == nullptr &&
                           std::all_of(bytes, bytes + wordLength, [](char c) {
                               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                           });
        if (!plain)
        {
            const wxString text = TextConversion::DecodeEveryByte(bytes, length);
            line.word.clear();
            line.problem = CheckLine(text, maxLength, &line.word);
            line.clue = ParseForClue(text);
            take(line);
            return;
        }
        wide.assign(bytes, bytes + wordLength);
        for (wchar_t& c : wide)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<wchar_t>(c - 'A' + 'a');
        line.word.assign(wide.data(), wide.size());
        line.clue.clear();
        if (tab)
        {
            const char* clueStart = tab + 1;
            const size_t clueLength = length - wordLength - 1;
            if (std::all_of(clueStart, clueStart + clueLength, [](char c) { return c > TextConversion::kTerminator; }))
            {
                wide.assign(clueStart, clueStart + clueLength);
                line.clue.assign(wide.data(), wide.size());
            }
            else
            {
                line.clue = TextConversion::DecodeEveryByte(clueStart, clueLength);
            }
        }
        if (wordLength + (tab ? 1 : 0) + line.clue.length() > kMaxLineLength)
            line.problem = LINE_TOO_LONG;
        else if (wordLength == 0)
            line.problem = WORD_EMPTY;
        else if (wordLength < 2)
            line.problem = WORD_TOO_SHORT;
        else if (wordLength > static_cast<size_t>(maxLength))
            line.problem = WORD_TOO_LONG;
        else
            line.problem = WORD_OK;
        take(line);
    };
    return ReadEachLine(path, judge, error);
}

bool ReadDatabase(const wxString& path, int maxLength, const std::function<void(const wxString&, const wxString&)>& take,
                  wxString& error)
{
    // The database has no size limit: it grows with every puzzle made.
    auto accepted = [&take](const Line& line) {
        if (line.problem == WORD_OK)
            take(line.word, line.clue);
    };
    return ReadEntries(path, maxLength, 0, accepted, error);
}

bool Exists(const wxString& path)
{
    struct stat info;
    return stat(path.fn_str(), &info) == 0;
}

wxString LowerLetters(const wxString& text)
{
    // Only the 26 letters: the toolkit's lower-casing would turn the Kelvin sign into a "k".
    wxString lower = text;
    for (wxString::iterator it = lower.begin(); it != lower.end(); ++it)
        if (*it >= 'A' && *it <= 'Z')
            *it = wxUniChar(static_cast<int>((*it).GetValue()) - 'A' + 'a');
    return lower;
}

wxString ParseForWord(const wxString& line)
{
    return LowerLetters(line.BeforeFirst('\t'));
}

wxString ParseForClue(const wxString& line)
{
    const int tab = line.Find('\t');
    return tab == wxNOT_FOUND ? wxString() : line.Mid(static_cast<size_t>(tab) + 1);
}

WordProblem CheckWord(const wxString& word, int maxLength)
{
    if (word.empty())
        return WORD_EMPTY;
    bool blank = false;
    for (wxUniChar c : word)
    {
        if (c == ' ')
            blank = true;
        else if (!IsLetter(c))
            return WORD_NOT_LETTERS;
    }
    if (blank)
        return WORD_HAS_BLANK;
    if (word.length() < 2)
        return WORD_TOO_SHORT;
    if (word.length() > static_cast<size_t>(maxLength))
        return WORD_TOO_LONG;
    return WORD_OK;
}

WordProblem CheckLine(const wxString& line, int maxLength, wxString* word)
{
    if (line.length() > kMaxLineLength)
        return LINE_TOO_LONG;
    if (line.find(wxUniChar(0)) != wxString::npos)
        return LINE_NOT_TEXT;
    const wxString parsed = ParseForWord(line);
    if (word)
        *word = parsed;
    const WordProblem problem = CheckWord(parsed, maxLength);
    // A worksheet file ends each text at this byte: the clue could never be stored as it reads.
    if (problem == WORD_OK && line.find(wxUniChar(TextConversion::kTerminator)) != wxString::npos)
        return CLUE_NOT_STORABLE;
    return problem;
}

wxString Describe(WordProblem problem, int maxLength)
{
    switch (problem)
    {
    case WORD_OK:
        return wxString();
    case WORD_EMPTY:
        return _("there is no word before the tab.");
    case WORD_NOT_LETTERS:
        return _("a word may hold only the letters a to z.");
    case WORD_HAS_BLANK:
        return _("a word may not hold a blank.");
    case WORD_TOO_SHORT:
        return _("a word must have at least 2 letters.");
    case WORD_TOO_LONG:
        return wxString::Format(_("a word may have at most %d letters."), maxLength);
    case LINE_TOO_LONG:
        return wxString::Format(_("the line is longer than %d characters."), static_cast<int>(kMaxLineLength));
    case LINE_NOT_TEXT:
        return _("the line is not text.");
    case WORD_LISTED:
        return _("the word is already in the list.");
    case CLUE_NOT_STORABLE:
        return _("the clue holds the control character 0x01, which a worksheet cannot store.");
    }
    return wxString();
}

wxString Reason(WordProblem problem, int maxLength)
{
    // An empty word has no tab before it here: it is simply too short.
    const wxString reason = Describe(problem == WORD_EMPTY ? WORD_TOO_SHORT : problem, maxLength);
    return reason.Left(1).Upper() + reason.Mid(1);
}

CheckedWords CheckWords(const std::map<wxString, wxString>& words, int maxLength)
{
    CheckedWords checked;
    std::set<wxString> taken;
    for (auto const& entry : words)
    {
        const wxString word = LowerLetters(entry.first);
        WordProblem problem = CheckWord(word, maxLength);
        if (problem == WORD_OK && !taken.insert(word).second)
            problem = WORD_LISTED;
        if (problem == WORD_OK)
            checked.usable.emplace_back(word, entry.first);
        else
            checked.refused.emplace(entry.first, Reason(problem, maxLength));
    }
    return checked;
}

bool Save(const wxString& path, const std::map<wxString, wxString>& words, wxString& error)
{
    std::string out;
    for (auto const& entry : words)
        AppendEntry(out, entry.first, entry.second);
    return WriteList(path, out, error);
}

bool Save(const wxString& path, const WordRows& rows, wxString& error)
{
    const std::vector<KeyedRow> order = InWordOrder(rows);
    // A row's line takes its two texts' bytes and three more at most: only line breaks and
    // terminators change, and they shrink. A list that may be too large is measured first.
    if (rows.Bytes() + rows.Size() * (1 + std::strlen(kLineEnd)) > kMaxFileBytes)
    {
        size_t bytes = 0;
        std::string line;
        for (const KeyedRow& row : order)
        {
            line.clear();
            AppendEntryBytes(line, row.word, rows.SecondBytes(row.row));
            bytes += line.size();
        }
        if (!FitsAList(bytes, error))
            return false;
    }
    // Written a block at a time: the whole list made first would be megabytes of new memory
    // touched for the first time.
    constexpr size_t kBlock = 64 * 1024;
    SafeFileWriter writer(path);
    std::string block;
    block.reserve(kBlock + 2 * kMaxLineLength);
    bool written = true;
    for (size_t i = 0; i < order.size() && written; ++i)
    {
        AppendEntryBytes(block, order[i].word, rows.SecondBytes(order[i].row));
        if (block.size() >= kBlock)
        {
            written = writer.Write(block.data(), block.size());
            block.clear();
        }
    }
    if (!written || (!block.empty() && !writer.Write(block.data(), block.size())) || !writer.Commit())
    {
        error = writer.GetError();
        return false;
    }
    return true;
}

bool AppendToDatabase(const wxString& path, const std::map<wxString, wxString>& words,
                      const std::vector<wxString>& knownWords, wxString& error, bool* busy)
{
    if (busy)
        *busy = false;
    std::set<wxString> known;
    for (wxString const& row : knownWords)
        known.insert(row.Lower());
    // The empty line marks where this puzzle's words begin; it also ends a last line that had no
    // line end of its own.
    std::string added = kLineEnd;
    for (auto const& entry : words)
        if (!known.count(entry.first.Lower()))
            AppendEntry(added, entry.first, entry.second);

    // The database only ever grows: its bytes are copied as they stand, a block at a time, and
    // a database that cannot be read is not written at all, nor one whose last save did not finish.
    // Under the lock every writer of a shared file takes (the question bank's too): another
    // window's words are not lost to this copy, and a save still copying into the file is waited
    // for.
    bool exists = Exists(path);
    std::unique_ptr<FileLock> lock;
    if (exists)
    {
        lock = std::make_unique<FileLock>(path, FileLock::EXCLUSIVE, O_RDONLY);
        if (busy)
            *busy = lock->IsBusy();
        if (!lock->IsLocked() && !lock->IsMissing())
        {
            error = lock->GetError();
            return false;
        }
        exists = lock->IsLocked();
    }
    if (exists)
    {
        error = SafeFileWriter::UnfinishedSaveRefusal(path);
        if (!error.empty())
            return false;
    }
    SafeFileWriter writer(path, nullptr, SafeFileWriter::NEW_FILE_PRIVATE, exists ? lock.get() : nullptr);
    if (exists)
    {
        unsigned long long size = 0;
        if (!FileSize(path, size, error) || !CopyInto(path, writer, error))
            return false;
    }
    if (!writer.Write(added.data(), added.size()) || !writer.Commit())
    {
        error = writer.GetError();
        return false;
    }
    return true;
}
}
