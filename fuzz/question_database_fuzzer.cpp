// Feeds arbitrary bytes to the question bank as its database file: the bank reads the file of the
// user's data folder as it does when the user opens it, lists the questions, and shows each in its
// preview, which is drawn. Every question read must also save and read back to the same record.
// Then a question dialog appends a question: the bank must list it last, whatever the file held,
// and a file that did not read whole must have been kept byte for byte beside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/listctrl.h>

#include "fuzz/FuzzToolkit.h"
#include "fuzz/QuarterPageCanvas.h"
#include "model/Question.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "quiz/CustomQuestion.h"
#include "quiz/DatabaseDialog.h"
#include "quiz/QuestionDatabase.h"
#include "widgets/QuestionPreview.h"

namespace
{
wxFrame* host = nullptr;

std::vector<unsigned char> Record(Question& question)
{
    RecordWriter file;
    if (!question.Save(file))
        std::abort();
    return file.GetBytes();
}

void ReadsBackAlike(Question& question)
{
    const std::vector<unsigned char> first = Record(question);
    RecordReader file(first);
    std::vector<std::unique_ptr<Question>> again;
    if (!QuestionDatabase::ReadRecords(file, again) || again.size() != 1)
        std::abort();
    if (Record(*again.front()) != first)
        std::abort();
}

void WriteDatabase(const uint8_t* data, size_t size)
{
    wxFile file(QuestionDatabase::kFileName, wxFile::write);
    if (!file.IsOpened() || (size > 0 && file.Write(data, size) != size))
        std::abort();
}

std::vector<unsigned char> ReadFile(const wxString& path)
{
    std::vector<unsigned char> bytes;
    wxFile file(path);
    if (!file.IsOpened())
        std::abort();
    bytes.resize(static_cast<size_t>(file.Length()));
    if (!bytes.empty() && file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    return bytes;
}

void AppendedQuestionIsListed(const uint8_t* data, size_t size)
{
    const QuestionDatabase database;
    CustomQuestion question(TextQuestionFields().Text("Appended?").Description("appended by the fuzz target"), "Yes.");
    wxString error;
    wxString notice;
    if (!database.Append(question, &error, &notice))
        std::abort();
    std::vector<std::unique_ptr<Question>> read;
    if (database.Read(read) != QuestionDatabase::READ_COMPLETE || read.empty() ||
        read.back()->GetDescription() != question.GetDescription())
        std::abort();
    const wxString backup = database.GetPath() + ".bak";
    if (notice.empty() != !wxFileExists(backup))
        std::abort();
    if (!notice.empty() && ReadFile(backup) != std::vector<unsigned char>(data, data + size))
        std::abort();
    wxRemoveFile(backup);
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartToolkitForFuzzing(argc, argv);
    // The bank reads the database of the working directory.
    WorkInFreshFolder("slatewise-bank-fuzz");
    host = new wxFrame(nullptr, wxID_ANY, "bank");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteDatabase(data, size);
    static QuarterPageCanvas canvas(400, 400);
    {
        DatabaseDialog bank(host);
        for (size_t i = 0; i < bank.GetBankSize(); ++i)
            ReadsBackAlike(*bank.GetBankQuestion(i));
        wxListView* list = bank.GetBankList();
        for (long row = 0; row < list->GetItemCount(); ++row)
        {
            // Choosing a row shows its question in the preview.
            list->Select(row, true);
            bank.GetPreview()->Render(canvas.Start());
            canvas.Finish();
            list->Select(row, false);
        }
    }
    // The bank's Escape leaves the file as it was.
    WriteDatabase(data, size);
    AppendedQuestionIsListed(data, size);
    return 0;
}
