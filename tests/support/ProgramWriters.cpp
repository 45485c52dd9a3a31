/*
 * Builds the table of every program writer for the tests that try them all on one path. A Material
 * holds one sample document, its PDF export, one custom question and a two-word map. Each Writer
 * pairs a lambda that writes from that material to the path a test gives with bytes a file there
 * may already hold. The material sits on the heap behind a unique_ptr that the object owns for its
 * whole life, so the lambdas' references to it stay valid as long as the ProgramWriters object
 * lives.
 */
#include "support/ProgramWriters.h"

#include <stdexcept>
#include <string>

#include "model/CairoPdfDocument.h"
#include "model/Document.h"
#include "puzzles/WordListFile.h"
#include "quiz/CustomQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

namespace
{
// The string's bytes exactly as they are, with no terminating zero.
std::vector<unsigned char> Text(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

// Writes a real one-question bank into a temporary folder and returns its bytes, so the "old"
// content the bank writers meet is a well-formed bank. The bytes are read while dir is still in
// scope.
std::vector<unsigned char> BankBytes(const char* description)
{
    TestSupport::TempDir dir;
    CustomQuestion question(TextQuestionFields().Text("Name a river.").Description(description), "The Nile.");
    QuestionDatabase(dir.File("bank.qdb")).Rewrite({&question});
    return TestSupport::ReadAll(dir.File("bank.qdb"));
}
}

struct ProgramWriters::Material
{
    SampleDocuments::Owned owned;
    CairoPdfDocument pdf;
    CustomQuestion question{TextQuestionFields().Text("Who wrote Hamlet?").Description("hamlet"), "Shakespeare."};
    std::map<wxString, wxString> words = {{"otter", "swims"}, {"heron", "wades"}};
};

ProgramWriters::ProgramWriters() : material(std::make_unique<Material>())
{
    Material& m = *material;
    SampleDocuments::FillSample(m.owned);
    // The PDF writer saves m.pdf, so the export has to happen here, before any writer runs; a
    // failed export throws instead of leaving a table with an empty PDF.
    if (!m.owned.document->ExportToPDF(&m.pdf))
        throw std::runtime_error("the sample document could not be exported");
    // Carriage-return line ends and a tab; the word list and word database entries share these old
    // bytes.
    const std::vector<unsigned char> oldText = Text("\r\nzebra\tstriped\r\n");
    // Each lambda captures m by reference, so every writer depends on the material this object
    // owns.
    writers = {
        {"document", Text("old document"), false,
         [&m](const wxString& path, wxString& error) {
             return m.owned.document->SaveFile(path, &error, false) == DocumentBase::SAVE_DONE;
         }},
        {"PDF", Text("%PDF-1.5 old"), false,
         [&m](const wxString& path, wxString& error) { return m.pdf.SaveAsFile(path, &error); }},
        {"word list", oldText, false,
         [&m](const wxString& path, wxString& error) { return WordListFile::Save(path, m.words, error); }},
        {"bank append", BankBytes("rivers"), true,
         [&m](const wxString& path, wxString& error) { return QuestionDatabase(path).Append(m.question, &error); }},
        {"bank rewrite", BankBytes("rivers"), false,
         [&m](const wxString& path, wxString& error) {
             // Unlike "bank append", the only entry whose addsInPlace is true, this entry replaces
             // the bank's whole content with the one question.
             return QuestionDatabase(path).Rewrite({&m.question}, &error);
         }},
        {"word database", oldText, false,
         [&m](const wxString& path, wxString& error) {
             return WordListFile::AppendToDatabase(path, m.words, {}, error);
         }},
    };
}

// Defined here, where Material is complete, because the unique_ptr's deleter needs the full type.
ProgramWriters::~ProgramWriters() = default;
