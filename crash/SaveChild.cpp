// Saves one kind of file the way the program does, for the crash table: the test starts it with
// the kill shim preloaded (KillShim.cpp), which stops it at a chosen call of the save.
//
//   slatewise_save_child KIND TARGET REFERENCE [DOCUMENT]
//
// KIND is document, pdf, word-list, bank-append, bank-rewrite or word-database. First, with the
// shim not yet counting, the same save goes to REFERENCE (for an append, onto a copy of TARGET),
// so the test knows the whole new version; then the process tells it is ready (one byte on the
// descriptor SLATEWISE_READY_FD names, if any), arms the shim and saves TARGET. DOCUMENT is the
// document file that document and pdf save. Prints "calls N" (the calls the shim counted) and
// exits 0 when the save succeeded.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "model/CairoPdfDocument.h"
#include "model/Document.h"
#include "model/DocumentReader.h"
#include "puzzles/WordListFile.h"
#include "quiz/CustomQuestion.h"
#include "quiz/QuestionDatabase.h"

namespace
{
bool CopyFile(const char* from, const char* to)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    return static_cast<bool>(out);
}

std::map<wxString, wxString> Words(int count)
{
    std::map<wxString, wxString> words;
    for (int i = 0; i < count; ++i)
    {
        wxString word;
        for (int n = i + 1; n > 0; n /= 26)
            word += static_cast<char>('a' + n % 26);
        words[word + "ing"] = wxString::Format("clue number %d, long enough to make the file span many blocks", i);
    }
    return words;
}

std::vector<std::unique_ptr<Question>> Questions(int count)
{
    std::vector<std::unique_ptr<Question>> questions;
    for (int i = 0; i < count; ++i)
        questions.push_back(std::make_unique<CustomQuestion>(
            TextQuestionFields()
                .Text(wxString::Format("Question %d: what does the water cycle move, and how?", i))
                .Description(wxString::Format("water cycle %d", i)),
            "Water, by evaporation, condensation and precipitation."));
    return questions;
}

std::vector<Question*> Pointers(const std::vector<std::unique_ptr<Question>>& owned)
{
    std::vector<Question*> pointers;
    for (const auto& question : owned)
        pointers.push_back(question.get());
    return pointers;
}

void Arm()
{
    if (const char* fd = std::getenv("SLATEWISE_READY_FD"))
    {
        const char ready = 'R';
        if (::write(std::atoi(fd), &ready, 1) != 1)
            std::exit(3);
    }
    if (auto arm = reinterpret_cast<void (*)()>(::dlsym(RTLD_DEFAULT, "slatewise_kill_arm")))
        arm();
}

long Counted()
{
    auto count = reinterpret_cast<long (*)()>(::dlsym(RTLD_DEFAULT, "slatewise_kill_count"));
    return count ? count() : -1;
}

// The save of one kind, to the reference first and then, armed, to the target.
bool Save(const std::string& kind, const wxString& target, const wxString& reference, const wxString& document,
          wxString& error)
{
    if (kind == "document" || kind == "pdf")
    {
        Document read;
        if (!DocumentReader::ReadFile(document, read))
        {
            error = "the document could not be read";
            return false;
        }
        bool saved = false;
        if (kind == "document")
        {
            saved = read.Save(reference, &error);
            Arm();
            saved = saved && read.SaveFile(target, &error, false) == DocumentBase::SAVE_DONE;
        }
        else
        {
            CairoPdfDocument pdf;
            saved = read.ExportToPDF(&pdf) && pdf.SaveAsFile(reference, &error);
            Arm();
            saved = saved && pdf.SaveAsFile(target, &error);
        }
        DocumentReader::DiscardItems(read);
        return saved;
    }
    if (kind == "word-list")
    {
        const std::map<wxString, wxString> words = Words(1500);
        const bool saved = WordListFile::Save(reference, words, error);
        Arm();
        return saved && WordListFile::Save(target, words, error);
    }
    if (kind == "word-database")
    {
        const std::map<wxString, wxString> words = Words(300);
        const bool saved = CopyFile(target.fn_str(), reference.fn_str()) &&
                           WordListFile::AppendToDatabase(reference, words, {}, error);
        Arm();
        return saved && WordListFile::AppendToDatabase(target, words, {}, error);
    }
    if (kind == "bank-append")
    {
        CustomQuestion question(TextQuestionFields().Text("Which gas do plants take in?").Description("plants"),
                                "Carbon dioxide.");
        const bool saved = CopyFile(target.fn_str(), reference.fn_str()) &&
                           QuestionDatabase(reference).Append(question, &error);
        Arm();
        return saved && QuestionDatabase(target).Append(question, &error);
    }
    if (kind == "bank-rewrite")
    {
        const auto questions = Questions(400);
        const bool saved = QuestionDatabase(reference).Rewrite(Pointers(questions), &error);
        Arm();
        return saved && QuestionDatabase(target).Rewrite(Pointers(questions), &error);
    }
    error = "unknown kind " + kind;
    return false;
}
}

int main(int argc, char** argv)
{
    if (argc < 4)
    {
        std::fprintf(stderr, "usage: %s KIND TARGET REFERENCE [DOCUMENT]\n", argv[0]);
        return 2;
    }
    const std::string kind = argv[1];
    const wxString target = wxString::FromUTF8(argv[2]);
    const wxString reference = wxString::FromUTF8(argv[3]);
    const wxString document = argc > 4 ? wxString::FromUTF8(argv[4]) : wxString();
    // Items hold fonts and measure their texts, which the toolkit does only once it is started.
    wxApp::SetInstance(new wxApp);
    int toolkitArgc = 1;
    if (!wxEntryStart(toolkitArgc, argv))
        return 2;
    wxLog::EnableLogging(false);
    wxString error;
    const bool saved = Save(kind, target, reference, document, error);
    std::printf("calls %ld\n", Counted());
    if (!saved)
        std::fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
    wxEntryCleanup();
    return saved ? 0 : 1;
}
