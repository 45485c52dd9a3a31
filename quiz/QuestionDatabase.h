#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <wx/string.h>

class Question;
class RecordReader;
class RecordWriter;

// The store of typed test questions kept from one run to the next: question records back to back,
// with no header and no count, in "question_database.qdb" in the user's data folder
// (UserDataFolder). Every confirmed typed-question dialog appends the question it made; the
// question bank reads the whole file and writes it anew with what it kept.
//
// Several program windows may use the file at once. An append adds its record in one write
// under an exclusive lock on the file; the bank's rewrite takes the same lock for the whole
// read-modify-replace, and keeps the records appended since the bank read the file.
//
// The file is outside input: reading stops at the first record that cannot be read whole, or
// that is not a typed test question, and keeps what came before; nothing is read past its end.
// What is written is what the reader takes back: a record it would refuse is not appended, and
// a file larger than any the program writes is refused by its size before it is read.
class QuestionDatabase
{
public:
    // How a read went.
    enum ReadResult
    {
        READ_NO_FILE,       // there is no file: an empty bank
        READ_COMPLETE,      // every byte belonged to a whole record
        READ_DAMAGED_TAIL,  // the records before a damaged, cut-short or foreign one were read
        READ_FAILED         // the file is there but could not be loaded: nothing was read
    };

    // What a read found, for the rewrite that follows it.
    struct Snapshot
    {
        ReadResult result = READ_NO_FILE;
        size_t size = 0;    // the file's length
        size_t hash = 0;    // of its bytes: a later rewrite tells appended bytes from a new file
        size_t readQuestions = 0;
        bool busy = false;  // READ_FAILED as another program held the file's lock
    };

    // Where a whole record lies in the bytes read, its kind, and its description in UTF-8. Kept
    // small for a hundred thousand of them: a description that is UTF-8 as it stands (nearly
    // every one) is only found in the bytes, not copied; any other is kept converted.
    struct Entry
    {
        int type = 0;
        // Offsets in the bytes read, which are never larger than kMaxFileBytes.
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        std::uint32_t descriptionOffset = 0;
        std::uint32_t descriptionLength = 0;
        // The description made UTF-8, where it is not as it stands; NULL otherwise.
        std::unique_ptr<std::string> converted;
        // The description; data: the bytes the entry was found in.
        std::string_view Description(const unsigned char* data) const;
    };

    // What the user is to be told after the file was used: a failure or a notice, under its
    // caption; no message when there is nothing to tell. The database opens no window: the
    // dialog that used it shows the message.
    struct Report
    {
        bool done = true;
        wxString message;
        wxString caption;
        // Not done as another program held the file's lock: trying again later may succeed, so
        // the dialog asks the user to try again or to cancel.
        bool busy = false;

        bool HasMessage() const { return !message.empty(); }
    };

    static const char* const kFileName;
    // No database is larger: an append or rewrite past it is refused, and so is a larger file.
    static constexpr size_t kMaxFileBytes = size_t(256) << 20;

    // The file of that name in the user's data folder; a folder that is not the user's own is
    // refused: nothing is read or written there, and every operation gives the reason.
    QuestionDatabase();
    explicit QuestionDatabase(const wxString& path);

    const wxString& GetPath() const { return path; }

    // The description a question is filed under: the one typed into the dialog, or, when that is
    // exactly empty, the main text as typed (line breaks kept, no format codes).
    static wxString DescriptionFor(const wxString& typed, const wxString& mainTextUnformatted);

    // The kinds the database holds: the typed test questions.
    static bool IsFiledKind(int type);
    // The empty question of a filed kind, to read a record into; NULL for any other kind.
    static Question* MakeQuestion(int type);

    // Adds the question's record after the bytes the file holds (creating the file), so the bank
    // lists it. A file whose readable part ends early (a damaged record, or one of another kind)
    // would hide it: the whole file is first copied, byte for byte, to BackupPath() and the
    // unreadable rest cut off, which *notice then tells. False, with the reason, when the record
    // could not be added; the file is then unchanged.
    bool Append(Question& question, wxString* error = nullptr, wxString* notice = nullptr,
                bool* busy = nullptr) const;
    // Files a question confirmed in its dialog: appends it, and tells when that failed (the
    // question still goes into the document) or when the rest of the file was set aside.
    Report File(Question& question) const;

    // Reads the questions of every whole record, in file order, into questions (the caller owns
    // them). On READ_FAILED the reason goes to error.
    ReadResult Read(std::vector<std::unique_ptr<Question>>& questions, wxString* error = nullptr,
                    Snapshot* snapshot = nullptr) const;
    // Reads records until the bytes end or a record cannot be read whole; true when all were.
    static bool ReadRecords(RecordReader& file, std::vector<std::unique_ptr<Question>>& questions);

    // The same read, keeping the file's bytes and, for each whole record, where it lies instead of
    // its question: the question bank lists a hundred thousand records and builds the questions
    // of the few it shows or hands out (QuestionAt).
    ReadResult Index(std::vector<unsigned char>& bytes, std::vector<Entry>& entries, wxString* error = nullptr,
                     Snapshot* snapshot = nullptr) const;
    static bool IndexRecords(const unsigned char* data, size_t size, std::vector<Entry>& entries);
    // The question of a record found by Index; NULL if the bytes are not those it was found in.
    static std::unique_ptr<Question> QuestionAt(const std::vector<unsigned char>& bytes, const Entry& entry);

    // The bank's read: Index, and what to tell of a file that could not be loaded or read whole.
    Report ReadBank(std::vector<unsigned char>& bytes, std::vector<Entry>& entries, Snapshot& snapshot) const;
    // Of the records of one description (letter case ignored) the last is listed, in its own
    // place: the earlier ones are taken out of entries. data: the bytes the entries were found in.
    static void KeepLastOfEachDescription(const unsigned char* data, std::vector<Entry>& entries);
    // The entry of that description (letter case ignored), which a question of the same
    // description replaces; -1 for none.
    static long FindDescription(const unsigned char* data, const std::vector<Entry>& entries,
                                std::string_view description);
    // What the bank's OK and Cancel write back: the entries in order, each read record as it was
    // read, byte for byte, and each question taken in since (an entry of length 0) written out
    // from questions, which runs beside entries. Records other windows appended since the read
    // follow. A file that could not be loaded is left alone: the bank would replace questions it
    // never held. Nor is a file written whose bytes would stay the same: entries that are every
    // record read, in order, with the file still beginning with the bytes read.
    Report WriteBank(const std::vector<unsigned char>& bytes, const std::vector<Entry>& entries,
                     const std::vector<Question*>& questions, const Snapshot* since) const;

    // Replaces the file by the records of the questions, in order. Given the snapshot of the read
    // the questions came from, the records appended since follow them; a file replaced since is
    // left alone; and a file whose read stopped early is first copied, byte for byte, to
    // BackupPath(). False, with the reason, when that failed; the file is then unchanged.
    bool Rewrite(const std::vector<Question*>& questions, wxString* error = nullptr,
                 const Snapshot* since = nullptr) const;
    // The same with the records already written out (whole records, back to back).
    bool RewriteRecords(RecordWriter& records, wxString* error = nullptr, const Snapshot* since = nullptr,
                        bool* busy = nullptr) const;

    // Where a copy of a file that did not read whole is kept: the file's name with ".bak", or
    // with a number before it when that name is taken.
    wxString BackupPath() const;

private:
    // True, with the reason, when the data folder may not be used.
    bool Refused(wxString* error) const;
    // The message of a write that failed for that reason.
    Report SaveFailure(const wxString& reason) const;

    wxString path;
    wxString refusal;
};
