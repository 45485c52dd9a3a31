#pragma once

#include <cstddef>
#include <memory>
#include <vector>
#include <wx/string.h>

class Question;
class RecordReader;
class wxWindow;

// The store of typed test questions kept from one run to the next: question records back to back,
// with no header and no count, in "question_database.qdb" in the working directory. Every
// confirmed typed-question dialog appends the question it made; the question bank reads the whole
// file and writes it anew with what it kept.
//
// The file is outside input: reading stops at the first record that cannot be read whole and keeps
// what came before; nothing is read past its end. Writing goes through SafeFileWriter, so a failed
// append or rewrite leaves the file as it was.
class QuestionDatabase
{
public:
    // How a read went.
    enum ReadResult
    {
        READ_NO_FILE,       // there is no file: an empty bank
        READ_COMPLETE,      // every byte belonged to a whole record
        READ_DAMAGED_TAIL,  // the records before a damaged or cut-short one were read
        READ_FAILED         // the file is there but could not be loaded: nothing was read
    };

    static const char* const kFileName;

    // The file of the bare name, in the working directory.
    QuestionDatabase();
    explicit QuestionDatabase(const wxString& path);

    const wxString& GetPath() const { return path; }

    // The description a question is filed under: the one typed into the dialog, or, when that is
    // exactly empty, the main text as typed (line breaks kept, no format codes).
    static wxString DescriptionFor(const wxString& typed, const wxString& mainTextUnformatted);

    // Adds the question's record after the bytes the file holds (creating the file). False, with
    // the reason, when the file could not be read or written; it is then unchanged.
    bool Append(Question& question, wxString* error = nullptr) const;
    // The same, telling the user when it failed.
    bool AppendOrReport(Question& question, wxWindow* parent) const;

    // Reads the questions of every whole record, in file order, into questions (the caller owns
    // them). On READ_FAILED the reason goes to error.
    ReadResult Read(std::vector<std::unique_ptr<Question>>& questions, wxString* error = nullptr) const;
    // Reads records until the bytes end or a record cannot be read whole; true when all were.
    static bool ReadRecords(RecordReader& file, std::vector<std::unique_ptr<Question>>& questions);

    // Replaces the file by the records of the questions, in order. False, with the reason, when
    // that failed; the file is then unchanged.
    bool Rewrite(const std::vector<Question*>& questions, wxString* error = nullptr) const;
    bool RewriteOrReport(const std::vector<Question*>& questions, wxWindow* parent) const;

private:
    wxString path;
};
