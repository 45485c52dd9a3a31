// A crossword project with the real puzzle: its clue columns, its file, its regeneration, and
// its pages as the teacher sees and prints them.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "model/Document.h"
#include "model/HeadingFields.h"
#include "model/Label.h"
#include "model/Page.h"
#include "model/RandomSource.h"
#include "puzzles/CrosswordGrid.h"
#include "puzzles/CrosswordPuzzle.h"
#include "support/PageImage.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

namespace
{
using SampleDocuments::Owned;

// The fifteen words and clues every built crossword uses; the regeneration test compares the new
// puzzle's list against a fresh call.
CrosswordPuzzle::WordList Planets()
{
    return {{"mercury", "Closest to the sun"},
            {"venus", "Hottest planet"},
            {"earth", "Our home"},
            {"mars", "The red planet"},
            {"jupiter", "Largest planet"},
            {"saturn", "Famous for its rings"},
            {"uranus", "Rolls on its side"},
            {"neptune", "Farthest planet"},
            {"moon", "Earth's satellite"},
            {"comet", "Icy body with a tail"},
            {"orbit", "Path around the sun"},
            {"gravity", "Keeps us on the ground"},
            {"asteroid", "Rocky body between Mars and Jupiter"},
            {"galaxy", "The Milky Way is one"},
            {"telescope", "Makes far things look near"}};
}

// A crossword project as the topic list builds it: the heading, then the puzzle with its clue
// columns. The holder keeps every item alive.
void BuildCrossword(Owned& owned, std::uint32_t seed)
{
    Document& document = *owned.document;
    document.SetName("Space words");
    document.SetProjID(PROJECT_CROSSWORD);
    document.AddHeading({"The Solar System", "Science 5", "Friday, May 8, 2026"});
    // The seed is set just before the puzzle is built, so the grid it lays out depends only on the
    // seed each test passes.
    RandomSource::Seed(seed);
    CrosswordPuzzle::WordList words = Planets();
    // The options bound the layout to between 10 and 300 attempts.
    document.AddCrossword(new CrosswordPuzzle(words, CrosswordOptions().MinAttempts(10).MaxAttempts(300)));
    // Items are numbered from 1 to GetNumItems inclusive; every one, the clue labels the puzzle
    // brought included, goes to the holder.
    for (int i = 1; i <= document.GetNumItems(); ++i)
        owned.Keep(document.GetQuestion(i));
    // Layout runs only once every item is in, so the page count and page images cover the whole
    // project.
    document.SetLayout();
}

// The clue texts the puzzle's numbering calls for, Down and Across, by number.
std::pair<std::vector<wxString>, std::vector<wxString>> ExpectedClues(CrosswordPuzzle& puzzle)
{
    // Ordered maps sort each column by number; a start cell that begins both a Down and an Across
    // word puts the same number in both maps.
    std::map<int, wxString> down;
    std::map<int, wxString> across;
    for (const auto& [key, word] : puzzle.GetGrid()->GetPlacements())
    {
        // The number is read from the placement's start cell.
        const int number = puzzle.GetGrid()->GetCell(key.x, key.y)->GetNumber();
        (key.isDown ? down : across).emplace(number, wxString::Format("%d)  ", number) + puzzle.GetWordsAndClues()[word]);
    }
    std::vector<wxString> d;
    std::vector<wxString> a;
    for (const auto& entry : down)
        d.push_back(entry.second);
    for (const auto& entry : across)
        a.push_back(entry.second);
    return {d, a};
}

// The clue columns as they stand in the document: labels after the two headers, Down and
// Across in turn.
std::pair<std::vector<wxString>, std::vector<wxString>> DocumentClues(Document& document)
{
    std::vector<wxString> d;
    std::vector<wxString> a;
    // Items 1 to 4 are the heading, the puzzle and the two headers; from item 5 the labels
    // alternate Down, Across, so item 7 holds the second Down slot and item 8 the second Across
    // slot.
    for (int i = 5; i <= document.GetNumItems(); ++i)
    {
        auto* label = dynamic_cast<Label*>(document.GetQuestion(i));
        // The first item that is not a label ends the columns.
        if (!label)
            break;
        // Labels with empty text are left out of both lists, so they hold clue texts only.
        if (!label->GetText().empty())
            ((i - 5) % 2 == 0 ? d : a).push_back(label->GetText());
    }
    return {d, a};
}

// Regenerates the document, the holder keeping the new items it brings.
void Regenerate(Owned& owned)
{
    // Remembering the items from before lets the loop below hand over only items the regeneration
    // created, never one the holder already keeps.
    std::set<Question*> before;
    for (int i = 1; i <= owned.document->GetNumItems(); ++i)
        before.insert(owned.document->GetQuestion(i));
    owned.document->Regenerate();
    for (int i = 1; i <= owned.document->GetNumItems(); ++i)
        if (!before.count(owned.document->GetQuestion(i)))
            owned.Keep(owned.document->GetQuestion(i));
}

// Counts strongly red pixels (red above 200, green and blue below 80); the page tests expect
// answer letters in that colour and none on a page without answers.
int RedPixels(const wxImage& image)
{
    int red = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            red += image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80;
    return red;
}
}

TEST(CrosswordDocumentTest, CluesFollowThePuzzlesNumbers)
{
    Owned owned;
    BuildCrossword(owned, 12);
    Document& document = *owned.document;
    auto* puzzle = dynamic_cast<CrosswordPuzzle*>(document.GetQuestion(2));
    ASSERT_NE(nullptr, puzzle);
    EXPECT_EQ(ExpectedClues(*puzzle), DocumentClues(document));
    const auto [down, across] = DocumentClues(document);
    // Every placement yields one clue, so the two columns together hold as many clues as the grid
    // has placements.
    EXPECT_EQ(puzzle->GetGrid()->GetPlacements().size(), down.size() + across.size());
    // The count is the fifteen words given, not the number of items the document holds.
    EXPECT_EQ(15, document.CountQuestionsOrWords());
}

TEST(CrosswordDocumentTest, DocumentFileReadsBackWithThePuzzleAndItsClues)
{
    Owned owned;
    BuildCrossword(owned, 5);
    const std::vector<unsigned char> bytes = SampleDocuments::FileBytes(*owned.document);

    Owned back;
    ASSERT_TRUE(SampleDocuments::Read(bytes, back));
    Document& document = *back.document;
    ASSERT_EQ(owned.document->GetNumItems(), document.GetNumItems());
    auto* original = dynamic_cast<CrosswordPuzzle*>(owned.document->GetQuestion(2));
    auto* puzzle = dynamic_cast<CrosswordPuzzle*>(document.GetQuestion(2));
    ASSERT_NE(nullptr, puzzle);
    EXPECT_EQ(original->GetWordsAndClues(), puzzle->GetWordsAndClues());
    EXPECT_EQ(DocumentClues(*owned.document), DocumentClues(document));
    // The first 34 columns and every row are compared cell by cell, letter and number.
    for (int x = 0; x < 34; ++x)
        for (int y = 0; y < original->GetGrid()->GetHeight(); ++y)
        {
            EXPECT_EQ(original->GetGrid()->GetCell(x, y)->GetLetter(), puzzle->GetGrid()->GetCell(x, y)->GetLetter());
            EXPECT_EQ(original->GetGrid()->GetCell(x, y)->GetNumber(), puzzle->GetGrid()->GetCell(x, y)->GetNumber());
        }
    // Once laid out, the read-back document saves to the very same bytes, so reading keeps
    // everything the file holds.
    document.SetLayout();
    EXPECT_EQ(bytes, SampleDocuments::FileBytes(document));
    EXPECT_EQ(owned.document->GetNumPages(), document.GetNumPages());
}

TEST(CrosswordDocumentTest, RegeneratingMakesANewPuzzleWithMatchingClues)
{
    Owned owned;
    BuildCrossword(owned, 8);
    Document& document = *owned.document;
    Question* old = document.GetQuestion(2);
    // A new seed gives the regeneration draws of its own, apart from the build's.
    RandomSource::Seed(99);
    Regenerate(owned);
    auto* fresh = dynamic_cast<CrosswordPuzzle*>(document.GetQuestion(2));
    ASSERT_NE(nullptr, fresh);
    // The puzzle item is a new object, yet its word list is unchanged and its clue columns match
    // its new numbering.
    EXPECT_NE(old, fresh);
    EXPECT_EQ(Planets(), fresh->GetWordsAndClues());
    EXPECT_EQ(ExpectedClues(*fresh), DocumentClues(document));
    document.SetLayout();

    // A regenerated puzzle read back from its file regenerates too.
    Owned back;
    ASSERT_TRUE(SampleDocuments::Read(SampleDocuments::FileBytes(document), back));
    // Regenerating the copy read from the file checks that a loaded puzzle can still rebuild its
    // grid and clue columns.
    Regenerate(back);
    auto* again = dynamic_cast<CrosswordPuzzle*>(back.document->GetQuestion(2));
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(ExpectedClues(*again), DocumentClues(*back.document));
}

TEST(CrosswordDocumentTest, HeadingOnlyCrosswordProjectReadsBack)
{
    // Saved before any word list was made.
    Owned owned;
    owned.document->SetProjID(PROJECT_CROSSWORD);
    // A heading with no date and no puzzle item at all: the smallest crossword project there is.
    HeadingFields undated{"Crossword"};
    undated.showDate = false;
    owned.document->AddHeading(undated);
    owned.Keep(owned.document->GetQuestion(1));
    owned.document->SetLayout();
    Owned back;
    // Reading succeeds with only the heading, and the project kind comes back with it.
    EXPECT_TRUE(SampleDocuments::Read(SampleDocuments::FileBytes(*owned.document), back));
    EXPECT_EQ(PROJECT_CROSSWORD, back.document->GetProjID());
}

// The pages with and without answers, to build-test/look/ for a person to look at.
TEST(CrosswordDocumentTest, PagesShowTheGridAndItsLettersOnlyWithAnswers)
{
    Owned owned;
    BuildCrossword(owned, 2026);
    Document& document = *owned.document;
    ASSERT_GE(document.GetNumPages(), 1);
    document.ShowAnswers(false);
    // The same page is rendered twice, once with answers off and once with them on.
    const wxImage puzzle = PageImage(document, 1);
    document.ShowAnswers(true);
    const wxImage answers = PageImage(document, 1);
    const wxString dir = TestSupport::LookDir();
    ASSERT_TRUE(puzzle.SaveFile(dir + "/crossword-puzzle.png", wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(answers.SaveFile(dir + "/crossword-answers.png", wxBITMAP_TYPE_PNG));
    // The later pages are saved only for a person to look at; none of them is checked.
    for (int number = 2; number <= document.GetNumPages(); ++number)
        ASSERT_TRUE(PageImage(document, number).SaveFile(dir + wxString::Format("/crossword-answers-%d.png", number),
                                                       wxBITMAP_TYPE_PNG));
    // Without answers no letter on the page is drawn red; with them, more than 100 red pixels
    // show.
    EXPECT_EQ(0, RedPixels(puzzle));
    EXPECT_GT(RedPixels(answers), 100);

    // With hints on, some letters show without the answers.
    auto* crossword = dynamic_cast<CrosswordPuzzle*>(document.GetQuestion(2));
    // The seed is set before hints are turned on, so the hinted page comes out the same on each
    // run.
    RandomSource::Seed(4);
    crossword->SetGiveHints(true);
    document.ShowAnswers(false);
    const wxImage hinted = PageImage(document, 1);
    ASSERT_TRUE(hinted.SaveFile(dir + "/crossword-hints.png", wxBITMAP_TYPE_PNG));
    EXPECT_GT(RedPixels(hinted), 0);
    // Hints show some letters in red, but fewer than the full answers do.
    EXPECT_LT(RedPixels(hinted), RedPixels(answers));
}
