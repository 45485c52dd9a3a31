#include "quiz/QuestionDatabase.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <wx/filename.h>
#include <wx/intl.h>

#include "model/ErrorMessage.h"
#include "model/KindFactory.h"
#include "model/Question.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/SafeFileWriter.h"

namespace
{
enum LoadResult
{
    LOAD_NO_FILE,
    LOAD_DONE,
    LOAD_FAILED
};

wxString SystemReason(int err)
{
    return wxString::FromUTF8(std::strerror(err));
}

// The whole file in memory. Records carry no lengths, so the reader needs them all at hand, and
// the append writes the old bytes again before the new record.
LoadResult LoadFile(const wxString& path, std::vector<unsigned char>& bytes, wxString* error)
{
    if (!wxFileName::Exists(path))
        return LOAD_NO_FILE;
    auto fail = [error](const wxString& reason) {
        if (error)
            *error = reason;
        return LOAD_FAILED;
    };
    if (wxFileName::DirExists(path))
        return fail(SystemReason(EISDIR));
    std::FILE* file = std::fopen(path.fn_str(), "rb");
    if (!file)
        return fail(SystemReason(errno));
    bytes.clear();
    unsigned char buffer[65536];
    bool failed = false;
    int reason = 0;
    for (;;)
    {
        const size_t n = std::fread(buffer, 1, sizeof buffer, file);
        if (n > 0)
        {
            try
            {
                bytes.insert(bytes.end(), buffer, buffer + n);
            }
            catch (const std::bad_alloc&)
            {
                failed = true;
                reason = ENOMEM;
                break;
            }
        }
        if (n < sizeof buffer)
        {
            if (std::ferror(file))
            {
                failed = true;
                reason = errno ? errno : EIO;
            }
            break;
        }
    }
    std::fclose(file);
    if (failed)
    {
        bytes.clear();
        return fail(SystemReason(reason));
    }
    return LOAD_DONE;
}

void Report(const wxString& path, const wxString& reason, wxWindow* parent)
{
    ErrorMessage::Show(wxString::Format(_("Unable to save %s\n%s"), path, reason), _("Error"), parent);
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

bool QuestionDatabase::Append(Question& question, wxString* error) const
{
    std::vector<unsigned char> bytes;
    // A file that is there but cannot be read is not replaced by one holding the new record only.
    if (LoadFile(path, bytes, error) == LOAD_FAILED)
        return false;
    RecordWriter record;
    if (!question.Save(record))
    {
        if (error)
            *error = _("The question could not be stored.");
        return false;
    }
    try
    {
        bytes.insert(bytes.end(), record.GetBytes().begin(), record.GetBytes().end());
    }
    catch (const std::bad_alloc&)
    {
        if (error)
            *error = SystemReason(ENOMEM);
        return false;
    }
    return SafeFileWriter::WriteFile(path, bytes.data(), bytes.size(), error);
}

bool QuestionDatabase::AppendOrReport(Question& question, wxWindow* parent) const
{
    wxString reason;
    if (Append(question, &reason))
        return true;
    Report(path, reason, parent);
    return false;
}

bool QuestionDatabase::ReadRecords(RecordReader& file, std::vector<std::unique_ptr<Question>>& questions)
{
    while (!file.AtEnd())
    {
        std::int32_t type = 0;
        if (!file.ReadInt32(type))
            return false;
        Question* question = KindFactory::Read(file, type);
        if (!question)
            return false;
        questions.emplace_back(question);
    }
    return true;
}

QuestionDatabase::ReadResult QuestionDatabase::Read(std::vector<std::unique_ptr<Question>>& questions,
                                                    wxString* error) const
{
    std::vector<unsigned char> bytes;
    switch (LoadFile(path, bytes, error))
    {
    case LOAD_NO_FILE:
        return READ_NO_FILE;
    case LOAD_FAILED:
        return READ_FAILED;
    case LOAD_DONE:
        break;
    }
    RecordReader file(bytes);
    return ReadRecords(file, questions) ? READ_COMPLETE : READ_DAMAGED_TAIL;
}

bool QuestionDatabase::Rewrite(const std::vector<Question*>& questions, wxString* error) const
{
    RecordWriter file;
    for (Question* question : questions)
    {
        if (!question->Save(file))
        {
            // A record that could not be written whole would hide every record after it.
            if (error)
                *error = _("A question could not be stored.");
            return false;
        }
    }
    return SafeFileWriter::WriteFile(path, file.GetBytes().data(), file.GetSize(), error);
}

bool QuestionDatabase::RewriteOrReport(const std::vector<Question*>& questions, wxWindow* parent) const
{
    wxString reason;
    if (Rewrite(questions, &reason))
        return true;
    Report(path, reason, parent);
    return false;
}
