// A word-search project as the program builds it: heading, puzzle and word bank, saved, read
// back, laid out, regenerated, changed by the preferences and drawn for a person to look at.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "model/Document.h"
#include "model/CairoPdfDocument.h"
#include "model/Heading.h"
#include "model/Page.h"
#include "model/RandomSource.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordSearch.h"
#include "puzzles/WordSearchGrid.h"
#include "shell/PreferencesData.h"
#include "support/PageImage.h"
#include "support/PdfInspection.h"
#include "support/SampleDocuments.h"
#include "support/SampleWordLists.h"
#include "support/TestSupport.h"
#include "tests/shell/TopicListFixture.h"

namespace
{
using WordList = std::map<wxString, wxString>;
using Bytes = std::vector<unsigned char>;

// Fifteen words with no clues. The longest, telescope, has nine letters, and asteroid and galaxy
// are close behind, which is why a 10 by 10 request grows in the regeneration test.
const WordList kPlanets = {{"mercury", ""}, {"venus", ""},  {"earth", ""},  {"mars", ""},   {"jupiter", ""},
                           {"saturn", ""},  {"uranus", ""}, {"neptune", ""}, {"pluto", ""}, {"comet", ""},
                           {"asteroid", ""}, {"galaxy", ""}, {"nebula", ""}, {"orbit", ""}, {"telescope", ""}};

// Heading, puzzle and word bank, in the order the word-search topic adds them.
void FillWordSearch(SampleDocuments::Owned& owned, int columns, int rows, bool upDown, bool diagonal)
{
    Document& document = *owned.document;
    document.SetName("Planets");
    document.SetProjID(PROJECT_WORDSEARCH);
    // Items are numbered from 1: the heading is item 1, the puzzle item 2 and the bank item 3,
    // which PuzzleOf and ExpectBankOfTheGrid rely on.
    Heading* heading = owned.Add(new Heading());
    heading->SetCourse("Science 5");
    heading->SetTitle("The Solar System");
    WordSearch* puzzle = owned.Add(new WordSearch(
        kPlanets, WordSearchOptions().Columns(columns).Rows(rows).BackwardsUpDown(upDown).BackwardsDiagonal(diagonal)));
    // The bank is built from the puzzle's words after the puzzle exists, so it reflects the grid
    // just made.
    owned.Add(WordBank::Of(puzzle->GetWords()));
}

WordSearch& PuzzleOf(Document& document)
{
    // Item 2 is the puzzle in every document these tests build; any other type there fails the
    // test at this check.
    auto* puzzle = dynamic_cast<WordSearch*>(document.GetQuestion(2));
    EXPECT_NE(nullptr, puzzle);
    return *puzzle;
}

// Sixty words of 20 to 25 letters: more than a grid that fits the page can hide.
WordList LongWords()
{
    return SampleWordLists::LongWords(20);
}

// The third item is a bank of exactly the words the puzzle's grid hides, each readable from its
// placement.
void ExpectBankOfTheGrid(Document& document)
{
    WordSearch& puzzle = PuzzleOf(document);
    auto* bank = dynamic_cast<WordBank*>(document.GetQuestion(3));
    ASSERT_NE(nullptr, bank);
    std::set<wxString> hidden;
    WordSearchGrid& grid = *puzzle.GetGrid();
    for (const auto& [key, word] : grid.GetPlacements())
    {
        // The placement key names a direction by flags; dx and dy are the step from one letter to
        // the next, for example across gives (1, 0), down (0, 1), diagonal (1, 1), back (-1, 0),
        // up (0, -1) and diagonalBack (-1, -1).
        const int dx = key.across || key.diagonal ? 1 : key.back || key.diagonalBack ? -1 : 0;
        const int dy = key.down || key.diagonal ? 1 : key.up || key.diagonalBack ? -1 : 0;
        wxString read;
        for (int i = 0; i < static_cast<int>(word.length()); ++i)
            if (WordSearchCell* cell = grid.GetCell(key.x + dx * i, key.y + dy * i))
                read += wxUniChar(static_cast<unsigned char>(cell->GetLetter()));
        EXPECT_EQ(word, read);
        hidden.insert(word);
    }
    // The set sorts the hidden words and holds each once, so the bank must list exactly those
    // words in that order.
    EXPECT_EQ(std::vector<wxString>(hidden.begin(), hidden.end()), bank->GetWordList());
    // Every word of the puzzle is either hidden or left out; a word hidden twice collapses in the
    // set and breaks this count.
    EXPECT_EQ(puzzle.GetWords().size(), hidden.size() + puzzle.GetLeftOutWords().size());
}

// Whether the area holds dark (letter or frame) pixels.
bool HasInk(const wxImage& image, wxRect area)
{
    // Dark means red, green and blue all below 100; GetBottom and GetRight are inclusive, so the
    // whole rectangle is searched and must lie inside the image.
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            if (image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100)
                return true;
    return false;
}
}

TEST(WordSearchDocumentTest, SavedProjectReadsBackAsTheSamePuzzle)
{
    // A fixed seed makes each run build the same grid, so a failure can be repeated.
    RandomSource::Seed(30);
    SampleDocuments::Owned owned;
    FillWordSearch(owned, 20, 15, true, true);
    const Bytes bytes = SampleDocuments::FileBytes(*owned.document);

    SampleDocuments::Owned back;
    ASSERT_TRUE(SampleDocuments::Read(bytes, back));
    Document& document = *back.document;
    ASSERT_EQ(3, document.GetNumItems());
    EXPECT_EQ(QT_HEADING, document.GetQuestion(1)->GetQuestionType());
    WordSearch& puzzle = PuzzleOf(document);
    EXPECT_EQ(kPlanets, puzzle.GetWords());
    auto* bank = dynamic_cast<WordBank*>(document.GetQuestion(3));
    ASSERT_NE(nullptr, bank);
    ASSERT_EQ(kPlanets.size(), bank->GetWordList().size());
    // The bank lists the words in capitals and in sorted order, so asteroid, first in the map,
    // comes first.
    EXPECT_EQ("ASTEROID", bank->GetWordList().front());
    // A word-search document counts the puzzle's words as its questions.
    EXPECT_EQ(static_cast<int>(kPlanets.size()), document.CountQuestionsOrWords());
    // Writing the read-back document gives the same bytes: a save and read neither loses nor adds
    // anything.
    EXPECT_EQ(bytes, SampleDocuments::FileBytes(document));

    // The same letters in the same places.
    WordSearchGrid* before = PuzzleOf(*owned.document).GetGrid();
    WordSearchGrid* after = puzzle.GetGrid();
    ASSERT_EQ(before->GetWidth(), after->GetWidth());
    ASSERT_EQ(before->GetHeight(), after->GetHeight());
    for (int column = 0; column < before->GetWidth(); ++column)
        for (int row = 0; row < before->GetHeight(); ++row)
            ASSERT_EQ(before->GetCell(column, row)->GetLetter(), after->GetCell(column, row)->GetLetter());
}

TEST(WordSearchDocumentTest, ProjectWithoutItsWordBankIsRefused)
{
    RandomSource::Seed(31);
    SampleDocuments::Owned owned;
    FillWordSearch(owned, 12, 12, true, true);
    // Swap the bank for a second heading-less item: the project needs its bank third.
    Question* bank = owned.document->GetQuestion(3);
    auto* plain = new Question(1);
    owned.Keep(plain);
    // The bank's place now holds a plain question, so the file still writes but lacks the word
    // bank the project needs third.
    owned.document->ReplaceQuestion(bank, plain);
    SampleDocuments::Owned back;
    // Reading fails because item 3 is no word bank.
    EXPECT_FALSE(SampleDocuments::Read(SampleDocuments::FileBytes(*owned.document), back));
}

TEST(WordSearchDocumentTest, RegeneratedPuzzleKeepsItsOwnGridSizeAndReadsBack)
{
    RandomSource::Seed(32);
    SampleDocuments::Owned owned;
    // A long word in a small grid: the puzzle grows past the size asked for.
    FillWordSearch(owned, 10, 10, true, true);
    Document& document = *owned.document;
    WordSearch& first = PuzzleOf(document);
    // A grid cell is 25 pixels, so a height above 250 means more than 10 rows: the grid grew to
    // hold the words.
    ASSERT_GT(first.GetHeight(), 250) << "telescope and asteroid should not all fit in 10 by 10";
    Question* bank = document.GetQuestion(3);

    // Regenerate puts a new puzzle and a new bank in items 2 and 3, as the address checks below
    // confirm; both new objects are passed to owned.Keep.
    document.Regenerate();
    WordSearch& fresh = PuzzleOf(document);
    owned.Keep(&fresh);
    ASSERT_NE(&first, &fresh);
    EXPECT_EQ(25 * fresh.GetGrid()->GetHeight(), fresh.GetHeight());
    EXPECT_EQ(25 * fresh.GetGrid()->GetWidth(), fresh.GetWidth());
    // Regeneration starts from the grown grid, not the 10 by 10 first asked for, so the new puzzle
    // is never shorter.
    EXPECT_GE(fresh.GetHeight(), first.GetHeight());
    EXPECT_EQ(first.GetWords(), fresh.GetWords());
    // The new grid comes with a bank of its own.
    Question* freshBank = document.GetQuestion(3);
    ASSERT_NE(bank, freshBank);
    owned.Keep(freshBank);
    ExpectBankOfTheGrid(document);

    SampleDocuments::Owned back;
    ASSERT_TRUE(SampleDocuments::Read(SampleDocuments::FileBytes(document), back));
    // Pixel height and row count both survive a save, so the grown size is stored in the file.
    EXPECT_EQ(fresh.GetHeight(), PuzzleOf(*back.document).GetHeight());
    EXPECT_EQ(fresh.GetGrid()->GetHeight(), PuzzleOf(*back.document).GetGrid()->GetHeight());
}

TEST(WordSearchDocumentTest, LayoutCentresThePuzzleAndPutsTheBankBelowIt)
{
    RandomSource::Seed(33);
    SampleDocuments::Owned owned;
    FillWordSearch(owned, 20, 16, true, true);
    Document& document = *owned.document;
    // SetLayout assigns each item its page and position; the puzzle and the bank both land on page
    // 1.
    document.SetLayout();
    WordSearch& puzzle = PuzzleOf(document);
    Question* bank = document.GetQuestion(3);
    EXPECT_EQ(1, puzzle.GetPageOn());
    EXPECT_EQ(1, bank->GetPageOn());
    // The puzzle's centre must be within 20 pixels of the page's, and the bank must start at or
    // below the puzzle's bottom edge.
    const int middle = puzzle.GetX() + puzzle.GetWidth() / 2;
    EXPECT_NEAR(Page::kWidth / 2, middle, 20);
    EXPECT_GE(bank->GetY(), puzzle.GetY() + puzzle.GetHeight());

    // The page is laid out and drawn once without and once with answers; each image is saved to
    // the look folder for a person to inspect.
    for (bool answers : {false, true})
    {
        document.ShowAnswers(answers);
        document.SetLayout();
        ASSERT_EQ(1, document.GetNumPages());
        const wxImage page = PageImage(document, 1);
        page.SaveFile(TestSupport::LookDir() + (answers ? "/wordsearch-page-answers.png" : "/wordsearch-page.png"),
                          wxBITMAP_TYPE_PNG);
        // Letters in the grid's first and last cells, the word bank below it.
        EXPECT_TRUE(HasInk(page, wxRect(puzzle.GetX() + 3, puzzle.GetY() + 3, 20, 20)));
        EXPECT_TRUE(HasInk(page, wxRect(puzzle.GetX() + puzzle.GetWidth() - 23,
                                            puzzle.GetY() + puzzle.GetHeight() - 23, 20, 20)));
        // A strip 10 pixels below the bank's top must hold its text.
        EXPECT_TRUE(HasInk(page, wxRect(bank->GetX(), bank->GetY() + 10, 80, 15)));
    }
}

TEST(WordSearchDocumentTest, ExportedWithAnswersShowsTheLettersOutlinesAndWordBank)
{
    RandomSource::Seed(35);
    SampleDocuments::Owned owned;
    FillWordSearch(owned, 18, 14, true, true);
    Document& document = *owned.document;
    document.ShowAnswers(true);
    document.SetLayout();
    CairoPdfDocument pdf;
    ASSERT_TRUE(document.ExportToPDF(&pdf));
    TestSupport::TempDir dir;
    const wxString path = dir.File("planets.pdf");
    wxString error;
    ASSERT_TRUE(pdf.SaveAsFile(path, &error)) << error.ToStdString();

    // The text taken from the PDF must hold the bank heading and bank words in capitals.
    const std::string text = PdfInspection::Text(path);
    for (const char* expected : {"Word Bank:", "ASTEROID", "TELESCOPE", "VENUS"})
        EXPECT_NE(std::string::npos, text.find(expected)) << expected << " in\n" << text;
    const wxImage page = PdfInspection::Render(path, 1, 96, "wordsearch-export");
    int red = 0;
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x)
            red += page.GetRed(x, y) > 200 && page.GetGreen(x, y) < 80 && page.GetBlue(x, y) < 80;
    // More than 1000 such pixels on the page rendered at 96 dpi stand for the answer outlines.
    EXPECT_GT(red, 1000) << "the answer outlines are missing from the PDF";
    WordSearch& puzzle = PuzzleOf(document);
    EXPECT_TRUE(HasInk(page, wxRect(puzzle.GetX() + 3, puzzle.GetY() + 3, 20, 20)));
}

TEST(WordSearchDocumentTest, TheLargestGeneratedGridEndsOnThePageOfItsHeading)
{
    RandomSource::Seed(36);
    SampleDocuments::Owned owned;
    Document& document = *owned.document;
    document.SetProjID(PROJECT_WORDSEARCH);
    owned.Add(new Heading());
    WordSearch* puzzle = owned.Add(new WordSearch(
        LongWords(), WordSearchOptions().Columns(30).Rows(20).BackwardsUpDown(true).BackwardsDiagonal(true)));
    owned.Add(puzzle->MakeWordBank());
    // At least one word must be left out, else the grid would not have reached the page limit.
    ASSERT_FALSE(puzzle->GetLeftOutWords().empty());
    ASSERT_EQ(WordSearch::PageRows(), puzzle->GetGrid()->GetHeight());
    document.SetLayout();
    EXPECT_EQ(1, puzzle->GetPageOn());
    // The frame's pen reaches a pixel beyond the grid.
    EXPECT_LE(puzzle->GetY() + puzzle->GetHeight() + 1, Page::kHeight - Page::kMargin);
    EXPECT_GE(puzzle->GetX() - 1, Page::kMargin);
    EXPECT_LE(puzzle->GetX() + puzzle->GetWidth() + 1, Page::kWidth - Page::kMargin);
    ExpectBankOfTheGrid(document);

    // One row more and the grid no longer fits below the heading: that is where growing stops.
    puzzle->SetHeight(25 * (WordSearch::PageRows() + 1));
    document.SetLayout();
    // The taller puzzle moves to page 2 rather than overrunning page 1.
    EXPECT_EQ(2, puzzle->GetPageOn());
}

TEST(WordSearchDocumentTest, RegeneratingRemakesTheBankFromTheNewGrid)
{
    SampleDocuments::Owned owned;
    Document& document = *owned.document;
    document.SetProjID(PROJECT_WORDSEARCH);
    owned.Add(new Heading());
    RandomSource::Seed(37);
    WordSearch* puzzle = owned.Add(new WordSearch(
        LongWords(), WordSearchOptions().Columns(30).Rows(20).BackwardsUpDown(true).BackwardsDiagonal(true)));
    owned.Add(puzzle->MakeWordBank());
    // Two rounds check that every regeneration, not only the first, replaces the bank with one
    // made from the new grid.
    for (int round = 0; round < 2; ++round)
    {
        Question* oldBank = document.GetQuestion(3);
        document.Regenerate();
        owned.Keep(document.GetQuestion(2));
        ASSERT_NE(oldBank, document.GetQuestion(3)) << "the bank of the old grid stayed";
        owned.Keep(document.GetQuestion(3));
        ExpectBankOfTheGrid(document);
    }
}

class WordSearchPreferencesTest : public TopicListFixture
{
};

TEST_F(WordSearchPreferencesTest, TheBankFollowsTheGridThePreferencesMake)
{
    SampleDocuments::Owned owned;
    Document* document = owned.document.get();
    document->SetProjID(PROJECT_WORDSEARCH);
    owned.Add(new Heading());
    RandomSource::Seed(38);
    WordSearch* puzzle = owned.Add(new WordSearch(
        kPlanets, WordSearchOptions().Columns(30).Rows(20).BackwardsUpDown(true).BackwardsDiagonal(true)));
    owned.Add(puzzle->MakeWordBank());
    // The words are replaced by long ones after the bank is made, so the bank and grid match only
    // if the preferences below make a new puzzle.
    puzzle->GetWords() = LongWords();
    recorder.document = document;
    list->Set(PROJECT_WORDSEARCH);
    list->SetDocument(document);

    Question* oldBank = document->GetQuestion(3);
    // The preferences ask for 30 columns by 30 rows with both backward directions, which should
    // make a new puzzle and bank from the long words.
    list->SetPreferences(PreferencesData{false, QUALITY_GOOD, 30, 30, true, true});
    // If the bank was not replaced, the test stops here, after detaching the document from the
    // list as the normal end does.
    if (document->GetQuestion(3) == oldBank)
    {
        ADD_FAILURE() << "the bank of the old grid stayed";
        list->SetDocument(nullptr);
        return;
    }
    owned.Keep(document->GetQuestion(3));
    owned.Keep(document->GetQuestion(2));
    // The change must make a new puzzle object rather than alter the one given, so the undo
    // history's copy stays as it was.
    EXPECT_NE(puzzle, document->Puzzle()) << "the old puzzle, which the undo history holds, was changed";
    EXPECT_FALSE(PuzzleOf(*document).GetLeftOutWords().empty());
    ExpectBankOfTheGrid(*document);
    list->SetDocument(nullptr);
}

TEST_F(WordSearchPreferencesTest, ConfirmedPreferencesRemakeThePuzzleAtTheirSizeAndDirections)
{
    RandomSource::Seed(34);
    SampleDocuments::Owned owned;
    FillWordSearch(owned, 30, 20, true, true);
    Document* document = owned.document.get();
    document->SetIsSaved(true);
    recorder.document = document;
    list->Set(PROJECT_WORDSEARCH);
    list->SetDocument(document);

    // 14 columns by 12 rows with both backward directions off; four rounds check that applying the
    // same settings again gives the same size and directions each time.
    PreferencesData data{false, QUALITY_GOOD, 14, 12, false, false};
    for (int round = 0; round < 4; ++round)
    {
        list->SetPreferences(data);
        WordSearch& puzzle = PuzzleOf(*document);
        EXPECT_EQ(14 * 25, puzzle.GetWidth());
        EXPECT_EQ(12 * 25, puzzle.GetHeight());
        EXPECT_FALSE(puzzle.GetBackwardsUpDown());
        EXPECT_FALSE(puzzle.GetBackwardsDiagonal());
        // With backward directions off, every placement must read across, down or down-right.
        for (const auto& placed : puzzle.GetGrid()->GetPlacements())
            EXPECT_TRUE(placed.first.across || placed.first.down || placed.first.diagonal) << placed.second;
    }
    // Confirming preferences marks the document unsaved, though it was saved before.
    EXPECT_FALSE(document->IsSaved());
    // The document goes before the list does.
    list->SetDocument(nullptr);
}
