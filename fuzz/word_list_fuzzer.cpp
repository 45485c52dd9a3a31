// Feeds arbitrary bytes to the crossword and word-search editors as a word list file and as the
// word database, as opening them does. A list that was taken must save and read back to the same
// words and clues; the puzzles made from it are put into documents as the topic list does, laid
// out and drawn with their answers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/frame.h>

#include "fuzz/FuzzToolkit.h"
#include "fuzz/QuarterPageCanvas.h"
#include "model/Document.h"
#include "model/Page.h"
#include "model/RandomSource.h"
#include "puzzles/CrosswordDialog.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordListFile.h"
#include "puzzles/WordSearch.h"
#include "puzzles/WordSearchDialog.h"

namespace
{
wxFrame* host = nullptr;
wxString listPath;
wxString savedPath;
// Few placement attempts keep each input quick; the placing itself is the same.
constexpr int kCrosswordAttempts = 10;
// The editors make a crossword of 2 to 60 words and a word search of 1 to 60.
constexpr size_t kCrosswordMinWords = 2;
constexpr size_t kWordSearchMinWords = 1;

// What "Create Puzzle" takes: a list of the right length, whose new words go to the database.
bool Created(WordListEditor::WordMap& words, size_t minWords)
{
    if (words.size() < minWords || words.size() > static_cast<size_t>(WordListEditor::kMaxWords))
        return false;
    wxString error;
    WordListFile::AppendToDatabase(WordListFile::kDatabaseName, words, {}, error);
    return true;
}

void WriteFile(const wxString& path, const uint8_t* data, size_t size)
{
    wxFile file(path, wxFile::write);
    if (!file.IsOpened() || (size > 0 && file.Write(data, size) != size))
        std::abort();
}

void DrawEveryPage(Document& document)
{
    static QuarterPageCanvas canvas(Page::kWidth, Page::kHeight);
    document.ShowAnswers(true);
    document.SetLayout();
    for (int number = 1; number <= document.GetNumPages(); ++number)
    {
        document.GetPage(number)->Draw(canvas.Start());
        canvas.Finish();
    }
}

void SavesAndReadsBack(WordListEditor::WordMap& words, WordListEditor& reader)
{
    wxString error;
    if (!WordListFile::Save(savedPath, words, error))
        std::abort();
    reader.ReadInWordList(savedPath, WORD_LIST_FILE);
    if (reader.GetWordList() != words)
        std::abort();
}

void Crossword(WordListEditor::WordMap& words)
{
    Document document("fuzz.swd", 1);
    document.SetProjID(PROJECT_CROSSWORD);
    document.AddHeading({"Crossword", "Fuzz", ""});
    auto* puzzle = new CrosswordPuzzle(
        words, CrosswordOptions().MinAttempts(kCrosswordAttempts).MaxAttempts(kCrosswordAttempts).GiveHints(true));
    document.AddCrossword(puzzle);
    document.Add(WordBank::Of(puzzle->GetWordsAndClues()));
    DrawEveryPage(document);
}

void WordSearchOf(WordListEditor::WordMap& words)
{
    Document document("fuzz.swd", 1);
    document.SetProjID(PROJECT_WORDSEARCH);
    document.AddHeading({"Word Search", "Fuzz", ""});
    auto* search =
        new WordSearch(words, WordSearchOptions().Columns(30).Rows(20).BackwardsUpDown(true).BackwardsDiagonal(true));
    document.Add(search);
    document.Add(WordBank::Of(search->GetWords()));
    DrawEveryPage(document);
}

// The file read by an editor as the word database and as a word list, and what it took made into
// a puzzle.
template <typename Editor>
void Edit(size_t minWords, void (*makePuzzle)(WordListEditor::WordMap&))
{
    Editor editor(host);
    editor.ReadInWordList(listPath, WORD_DATABASE);
    editor.ReadInWordList(listPath, WORD_LIST_FILE);
    WordListEditor::WordMap words = editor.GetWordList();
    if (words.empty())
        return;
    // A list read back replaces the one the editor holds.
    SavesAndReadsBack(words, editor);
    if (Created(words, minWords))
        makePuzzle(words);
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartToolkitForFuzzing(argc, argv);
    // The word database lives in the working directory.
    const wxString folder = WorkInFreshFolder("slatewise-words-fuzz");
    listPath = folder + "/list.txt";
    savedPath = folder + "/saved.txt";
    host = new wxFrame(nullptr, wxID_ANY, "words");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteFile(listPath, data, size);
    wxRemoveFile(WordListFile::kDatabaseName);
    RandomSource::Seed(1);
    Edit<CrosswordDialog>(kCrosswordMinWords, Crossword);
    Edit<WordSearchDialog>(kWordSearchMinWords, WordSearchOf);
    return 0;
}
