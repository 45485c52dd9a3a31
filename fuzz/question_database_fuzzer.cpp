// Feeds arbitrary bytes to the question bank as its database file: the bank reads the file of the
// working directory as it does when the user opens it, lists the questions, and shows each in its
// preview, which is drawn. Every question read must also save and read back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <wx/file.h>
#include <wx/frame.h>
#include <wx/listctrl.h>

#include "fuzz/FuzzToolkit.h"
#include "fuzz/QuarterPageCanvas.h"
#include "model/Question.h"
#include "model/QuestionPreview.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "quiz/DatabaseDialog.h"
#include "quiz/QuestionDatabase.h"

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
    return 0;
}
