#include "quiz/QuestionDatabase.h"

#include <fcntl.h>
#include <functional>
#include <string_view>
#include <wx/filename.h>
#include <wx/intl.h>

#include "model/ErrorMessage.h"
#include "model/FileLock.h"
#include "model/Question.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/SafeFileWriter.h"
#include "quiz/CustomQuestion.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TrueFalseQuestion.h"

namespace
{
void Report(const wxString& path, const wxString& reason, wxWindow* parent)
{
    ErrorMessage::Show(wxString::Format(_("Unable to save %s\n%s"), path, reason), _("Error"), parent);
}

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
}

const char* const QuestionDatabase::kFileName = "question_database.qdb";

QuestionDatabase::QuestionDatabase() : path(kFileName)
{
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
    return type == QT_CUSTOM || type == QT_TRUEFALSE || type == QT_MULTIPLECHOICE || type == QT_MATCHING;
}

Question* QuestionDatabase::MakeQuestion(int type)
{
    switch (type)
    {
    case QT_CUSTOM:
        return new CustomQuestion();
    case QT_TRUEFALSE:
        return new TrueFalseQuestion();
    case QT_MULTIPLECHOICE:
        return new MultipleChoiceQuestion();
    case QT_MATCHING:
        return new MatchingQuestion();
    default:
        return nullptr;
    }
}

bool QuestionDatabase::Append(Question& question, wxString* error) const
{
    RecordWriter record;
    if (!IsFiledKind(question.GetQuestionType()) || !question.Save(record))
        return Fail(error, _("The question is larger than the question database can hold."));
    // A record the reader would refuse hides every record appended after it.
    RecordReader check(record.GetBytes());
    std::vector<std::unique_ptr<Question>> readBack;
    if (!ReadRecords(check, readBack) || readBack.size() != 1)
        return Fail(error, _("The question is larger than the question database can hold."));
    return SafeFileWriter::AppendToFile(path, record.GetBytes().data(), record.GetSize(), kMaxFileBytes, error);
}

bool QuestionDatabase::AppendOrReport(Question& question, wxWindow* parent) const
{
    wxString reason;
    if (Append(question, &reason))
        return true;
    Report(path, reason, parent);
    return false;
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
    std::vector<unsigned char> bytes;
    if (Load(path, bytes, error, seen) == READ_COMPLETE)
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
    if (Load(path, bytes, error, seen) == READ_COMPLETE)
    {
        const size_t before = entries.size();
        seen.result = IndexRecords(bytes.data(), bytes.size(), entries) ? READ_COMPLETE : READ_DAMAGED_TAIL;
        seen.readQuestions = entries.size() - before;
    }
    if (snapshot)
        *snapshot = seen;
    return seen.result;
}

bool QuestionDatabase::IndexRecords(const unsigned char* data, size_t size, std::vector<Entry>& entries)
{
    RecordReader file(data, size);
    while (!file.AtEnd())
    {
        Entry entry;
        entry.offset = file.GetPosition();
        std::int32_t type = 0;
        // Read whole, as any reader would, but only its description is kept.
        const std::unique_ptr<Question> question = ReadRecord(file, type);
        if (!question)
            return false;
        entry.type = type;
        entry.length = file.GetPosition() - entry.offset;
        entry.description = question->GetDescription().utf8_string();
        entries.push_back(std::move(entry));
    }
    return true;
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

bool QuestionDatabase::RewriteRecords(RecordWriter& file, wxString* error, const Snapshot* since) const
{
    // From here to the rename no window may append: its record would go to the file replaced.
    FileLock lock(path, FileLock::EXCLUSIVE, O_RDONLY | O_CREAT);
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
            !SafeFileWriter::WriteFile(BackupPath(), now.data(), now.size(), error))
            return false;
        // Records other windows appended since the bank read the file.
        if (file.GetSize() + (now.size() - kept) > kMaxFileBytes)
            return Fail(error, _("The question database would grow larger than it may."));
        file.WriteBytes(now.data() + kept, now.size() - kept);
    }
    if (file.GetSize() > kMaxFileBytes)
        return Fail(error, _("The question database would grow larger than it may."));
    return SafeFileWriter::WriteFile(path, file.GetBytes().data(), file.GetSize(), error);
}

bool QuestionDatabase::RewriteOrReport(const std::vector<Question*>& questions, wxWindow* parent,
                                       const Snapshot* since) const
{
    wxString reason;
    if (Rewrite(questions, &reason, since))
        return true;
    Report(path, reason, parent);
    return false;
}

bool QuestionDatabase::RewriteRecordsOrReport(RecordWriter& records, wxWindow* parent, const Snapshot* since) const
{
    wxString reason;
    if (RewriteRecords(records, &reason, since))
        return true;
    Report(path, reason, parent);
    return false;
}
