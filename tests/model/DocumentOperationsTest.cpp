// Whole-worksheet operations: the window title, question counts, undo copies and restore,
// regenerate and shuffle with their puzzle groups.
#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "model/Document.h"
#include "model/Heading.h"
#include "model/Image.h"
#include "model/Page.h"
#include "model/ProgressReporter.h"
#include "model/RandomSource.h"
#include "model/RecordWriter.h"
#include "shell/WindowTitle.h"
#include "support/TestSupport.h"
#include "tests/model/ItemDoubles.h"

namespace
{
using ItemDoubles::Item;

// Collects the items by their 1-based indices, heading first.
std::vector<Question*> ItemsOf(const Document& document)
{
    std::vector<Question*> items;
    for (int i = 1; i <= document.GetNumItems(); ++i)
        items.push_back(document.GetQuestion(i));
    return items;
}

// The bytes the document writes through a RecordWriter, for comparing two documents' saved form.
std::vector<unsigned char> FileBytes(Document& document)
{
    RecordWriter file;
    document.WriteTo(file);
    return file.GetBytes();
}

struct Placed
{
    int x, y, page, number;
    // Compares all four fields, so whole layouts can be compared with EXPECT_EQ.
    bool operator==(const Placed& o) const
    {
        return x == o.x && y == o.y && page == o.page && number == o.number;
    }
};

// Position, page and number of each item in document order.
std::vector<Placed> LayoutOf(const Document& document)
{
    std::vector<Placed> placed;
    for (Question* item : ItemsOf(document))
        placed.push_back({item->GetX(), item->GetY(), item->GetPageOn(), item->GetQuestionNumber()});
    return placed;
}

// A frame whose title a document sets, closed at the end of the scope.
struct TitledFrame
{
    // The frame lives on the heap and is closed with Destroy, which is how wxWidgets top-level
    // windows are disposed of.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "start");
    ~TitledFrame() { frame->Destroy(); }
};

class DocumentTest : public ::testing::Test
{
protected:
    ItemDoubles::Pool pool;
    Document document{"quiz.swd", 1};

    void SetUp() override { document.AddHeading({"Assignment", "Math", "today"}); }

    Item* Add(int type, int w = 200, int h = 200)
    {
        Item* item = pool.Make<Item>(pool, type, w, h);
        document.Add(item);
        return item;
    }
};

TEST(DocumentTitleTest, TitleShowsNameAndSavedState)
{
    TitledFrame window;
    wxFrame* frame = window.frame;
    // The title shows the name in brackets, adding * and (unsaved) while unsaved; an unnamed
    // unsaved document shows Untitled, but a saved unnamed one shows empty brackets.
    const struct
    {
        const char* name;
        bool saved;
        const char* title;
    } cases[] = {
        {"quiz.swd", true, "Slatewise 1.0 - [quiz.swd]"},
        {"quiz.swd", false, "Slatewise 1.0 - *[quiz.swd] (unsaved)"},
        {"", false, "Slatewise 1.0 - *[Untitled] (unsaved)"},
        {"", true, "Slatewise 1.0 - []"},
    };
    for (const auto& c : cases)
    {
        Document document(c.name, 1);
        // Follow makes the frame's title track this document, so the SetIsSaved after it sets the
        // title; each case's document is a fresh one at the same frame.
        WindowTitle::Follow(*frame, document);
        document.SetIsSaved(c.saved);
        EXPECT_EQ(c.saved, document.IsSaved());
        EXPECT_EQ(c.title, frame->GetTitle());
    }
    // Without a frame only the flag changes.
    Document alone("a.swd", 1);
    alone.SetIsSaved(true);
    EXPECT_TRUE(alone.IsSaved());
}

// The document tells its listener of every change to its saved state; a copy taken for undo
// tells no one, and restoring the live document from it is told as the copy's state.
TEST_F(DocumentTest, SavedStateIsToldToTheListenerAndNotByCopies)
{
    std::vector<bool> heard;
    document.SetSavedListener([&heard](bool saved) { heard.push_back(saved); });
    document.SetIsSaved(true);
    document.SetIsSaved(false);
    // The copy is taken after both changes, and its own SetIsSaved(true) reaches no listener.
    Document copy(&document);
    copy.SetIsSaved(true);
    EXPECT_EQ((std::vector<bool>{true, false}), heard);
    // Restore takes the copy's saved state, true, and the live document's listener hears it.
    document.Restore(&copy);
    EXPECT_EQ((std::vector<bool>{true, false, true}), heard);
}

TEST_F(DocumentTest, HeadingIsAddedWithItsFields)
{
    Heading* heading = document.GetHeading();
    ASSERT_NE(nullptr, heading);
    EXPECT_EQ("Assignment", heading->GetTitle());
    EXPECT_EQ("Math", heading->GetCourse());
    EXPECT_EQ("today", heading->GetDate());
    EXPECT_TRUE(heading->GetShowVersion());
    // The heading shows the version by default and is cell 0, the first cell.
    EXPECT_EQ(0, heading->GetCellNumber());
}

TEST_F(DocumentTest, PuzzleDocumentsCountWordsOnlyOfARealPuzzle)
{
    std::map<wxString, wxString> words{{"cat", ""}, {"dog", ""}, {"emu", ""}};
    document.SetProjID(PROJECT_WORDSEARCH);
    document.SetLayout();
    // A word-search document holding only its heading counts 0.
    EXPECT_EQ(0, document.CountQuestionsOrWords());
    // Something else in the puzzle's place is not taken for a puzzle.
    Add(QT_WORDSEARCH, 750, 500);
    Add(QT_ARITHMETIC);
    document.SetLayout();
    // The item at the puzzle's place has only the word-search type, so no puzzle words are
    // counted; the result is 1.
    EXPECT_EQ(1, document.CountQuestionsOrWords());

    Document search("words.swd", 1);
    search.SetProjID(PROJECT_WORDSEARCH);
    search.AddHeading({"", "", ""});
    search.Add(pool.Make<ItemDoubles::WordSearch>(pool, words));
    // A real word search counts its three words.
    EXPECT_EQ(3, search.CountQuestionsOrWords());

    Document crossword("cross.swd", 1);
    crossword.SetProjID(PROJECT_CROSSWORD);
    crossword.AddHeading({"", "", ""});
    crossword.Add(pool.Make<ItemDoubles::Crossword>(
        pool, std::vector<ItemDoubles::Crossword::Word>{{1, true, "cat", "a pet"}, {2, false, "dog", "barks"}}));
    EXPECT_EQ(2, crossword.CountQuestionsOrWords());
    // A word search is not a crossword, whatever the document's kind says.
    crossword.SetProjID(PROJECT_WORDSEARCH);
    // With the kind changed, the crossword's two words are no longer counted.
    EXPECT_EQ(0, crossword.CountQuestionsOrWords());
}

// A crossword out of its place in a sheet (only in a file written elsewhere) is made anew inside
// the sheet's regenerate: its attempts move the one progress the command handed in, within its
// item's share, instead of a progress of their own.
TEST_F(DocumentTest, ACrosswordInASheetReportsWithinItsItemsShareOfTheSheetsProgress)
{
    class Heard : public ProgressReporter
    {
    public:
        void Report(int done, int total) override { reports.push_back({done, total}); }
        std::vector<std::pair<int, int>> reports;
    } heard;
    Document sheet("sheet.swd", 1);
    sheet.SetProjID(PROJECT_MATH);
    sheet.AddHeading({"", "", ""});
    sheet.AddDirections("Add.");
    auto* puzzle = pool.Make<ItemDoubles::Crossword>(
        pool, std::vector<ItemDoubles::Crossword::Word>{{1, true, "cat", "a pet"}, {2, false, "dog", "barks"}});
    // While being made anew the crossword reports attempts 0, 5 and 10 of a range that ends at 10.
    puzzle->attemptsReported = {0, 5, 10};
    sheet.Add(puzzle);
    sheet.AddDirections("Solve.");
    // Heading, directions, crossword, directions: the crossword is the third of four items.
    ASSERT_EQ(4, sheet.GetNumItems());

    sheet.Regenerate(&heard);
    ASSERT_NE(nullptr, puzzle->reportedTo);
    // The crossword is handed a reporter of its own rather than &heard; its reports still reach
    // heard scaled into the sheet's progress.
    EXPECT_NE(static_cast<ProgressReporter*>(&heard), puzzle->reportedTo);
    ASSERT_FALSE(heard.reports.empty());
    const int total = heard.reports.front().second;
    std::vector<int> done;
    for (const auto& report : heard.reports)
    {
        // Every report carries the same total, and done never goes back.
        EXPECT_EQ(total, report.second);
        EXPECT_TRUE(done.empty() || report.first >= done.back()) << report.first << " after " << done.back();
        done.push_back(report.first);
    }
    EXPECT_EQ(0, done.front());
    EXPECT_EQ(total, done.back());
    // The third of four items: its attempts go from a half to three quarters of the way.
    const std::vector<int> crossword{total / 2, total / 2 + total / 8, total * 3 / 4};
    // std::search requires the three values as one consecutive run of reports.
    EXPECT_NE(done.end(), std::search(done.begin(), done.end(), crossword.begin(), crossword.end()));
}

// A crossword made anew reports to the progress the command handed in for it, whichever command
// makes it: Regenerate, Regenerate of the chosen puzzle, or Shuffle (which regenerates a puzzle).
TEST_F(DocumentTest, ACrosswordMadeAnewReportsToTheProgressHandedIn)
{
    class Silent : public ProgressReporter
    {
    public:
        void Report(int, int) override {}
    };
    Document crossword("cross.swd", 1);
    crossword.SetProjID(PROJECT_CROSSWORD);
    crossword.AddHeading({"", "", ""});
    crossword.Add(pool.Make<ItemDoubles::Crossword>(
        pool, std::vector<ItemDoubles::Crossword::Word>{{1, true, "cat", "a pet"}, {2, false, "dog", "barks"}}));
    // Puzzle() is looked up again each time because every command puts a new crossword in its
    // place.
    auto puzzle = [&crossword] { return static_cast<ItemDoubles::Crossword*>(crossword.Puzzle()); };
    Silent all, chosen, shuffled;

    ItemDoubles::Crossword* before = puzzle();
    crossword.Regenerate(&all);
    // The old crossword was made anew through &all, and the new one has replaced it.
    EXPECT_EQ(&all, before->reportedTo);
    ASSERT_NE(before, puzzle());

    before = puzzle();
    // Regenerating just the chosen puzzle returns true and hands &chosen to it.
    EXPECT_TRUE(crossword.Regenerate({before}, &chosen));
    EXPECT_EQ(&chosen, before->reportedTo);

    before = puzzle();
    crossword.Shuffle(&shuffled);
    EXPECT_EQ(&shuffled, before->reportedTo);
}

TEST_F(DocumentTest, CopySharesItemsButNotTheHeading)
{
    document.SetProjID(PROJECT_MATH);
    document.SetVerticalSpacing(30);
    document.GetHeading()->SetShowVersion(false);
    for (int i = 0; i < 5; ++i)
        Add(QT_ARITHMETIC);
    Image* picture = pool.Make<Image>();
    document.Add(picture);
    document.ShowAnswers(true);
    document.SetIsSaved(true);
    document.SetLayout();

    Document copy(&document);
    // A copy holds no pages until it is laid out itself.
    EXPECT_EQ(0, copy.GetNumPages());
    EXPECT_EQ("quiz.swd", copy.GetName());
    EXPECT_EQ(30, copy.GetVerticalSpacing());
    // 20 is the default horizontal spacing, never set in this test.
    EXPECT_EQ(20, copy.GetHorizontalSpacing());
    EXPECT_EQ(PROJECT_MATH, copy.GetProjID());
    EXPECT_TRUE(copy.IsSaved());
    EXPECT_TRUE(copy.IsShowingAnswers());
    ASSERT_EQ(document.GetNumItems(), copy.GetNumItems());
    // Only the heading is the copy's own, carrying the same fields; every other item is the same
    // pointer.
    EXPECT_NE(document.GetHeading(), copy.GetHeading());
    EXPECT_FALSE(copy.GetHeading()->GetShowVersion());
    EXPECT_EQ("Math", copy.GetHeading()->GetCourse());
    for (int i = 2; i <= document.GetNumItems(); ++i)
        EXPECT_EQ(document.GetQuestion(i), copy.GetQuestion(i));
    EXPECT_EQ(picture, copy.GetImage(1));

    const std::vector<Placed> original = LayoutOf(document);
    const std::vector<unsigned char> bytes = FileBytes(document);
    copy.SetLayout();
    EXPECT_EQ(original, LayoutOf(copy));
    // Laying out the copy puts the shared items back where the original put them, and both write
    // the same bytes.
    EXPECT_EQ(bytes, FileBytes(copy));
}

TEST_F(DocumentTest, RestoreTakesTheCopysStateAndLaysOut)
{
    TitledFrame window;
    wxFrame* frame = window.frame;
    WindowTitle::Follow(*frame, document);
    document.SetProjID(PROJECT_MATH);
    for (int i = 0; i < 14; ++i)
        Add(QT_ARITHMETIC);
    document.SetLayout();
    // The bytes and the undo copy are taken with 15 items: heading plus 14 questions.
    const std::vector<unsigned char> bytes = FileBytes(document);
    Document undo(&document);

    // Changes after the copy: another question, a new name, another spacing.
    Add(QT_ARITHMETIC);
    document.SetName("other.swd");
    document.SetVerticalSpacing(40);
    document.SetLayout();

    // Restore brings back the copy's items, name and spacing, marks the document unsaved and lays
    // it out.
    document.Restore(&undo);
    EXPECT_EQ(15, document.GetNumItems());
    EXPECT_EQ("quiz.swd", document.GetName());
    EXPECT_EQ(10, document.GetVerticalSpacing());
    EXPECT_EQ("Slatewise 1.0 - *[quiz.swd] (unsaved)", frame->GetTitle());
    // 14 questions fill two pages: 12 below the heading on page 1 and two on page 2.
    EXPECT_EQ(2, document.GetNumPages());
    EXPECT_EQ(bytes, FileBytes(document));
    EXPECT_NE(undo.GetHeading(), document.GetHeading());
    for (int i = 2; i <= undo.GetNumItems(); ++i)
    {
        EXPECT_EQ(undo.GetQuestion(i), document.GetQuestion(i));
        // Cell numbers count from 0 at the heading, so item i is cell i − 1.
        EXPECT_EQ(i - 1, document.GetQuestion(i)->GetCellNumber());
    }
    // After an undo the items of a row stand as far apart as in a document read from its file
    // (the file does not keep the spacing), so undoing never moves a row that a reopen would
    // move back.
    EXPECT_EQ(20, document.GetHorizontalSpacing());
    // Item 3 is the second question of the row: 25 + 200 + 20 = 245.
    EXPECT_EQ(245, document.GetQuestion(3)->GetX());
    undo.SetLayout();
    document.SetLayout();
    EXPECT_EQ(LayoutOf(undo), LayoutOf(document));
}

TEST_F(DocumentTest, DeletingACopyHidesSharedAnswersUntilTheNextLayout)
{
    Item* item = Add(QT_ARITHMETIC);
    document.ShowAnswers(true);
    {
        Document copy(&document);
        // While the copy exists, the shared item shows the answer.
        EXPECT_TRUE(item->GetShowAnswer());
    }
    // Destroying the copy hides the answer; the document's next layout shows it again from its own
    // setting.
    EXPECT_FALSE(item->GetShowAnswer());
    document.SetLayout();
    EXPECT_TRUE(item->GetShowAnswer());
}

TEST_F(DocumentTest, RegenerateReplacesRegenerableItemsKeepingTheirHeight)
{
    document.SetProjID(PROJECT_MATH);
    Item* label = Add(QT_LABEL, 770, 30);
    Item* first = Add(QT_ARITHMETIC);
    Item* second = Add(QT_ARITHMETIC);
    // A height set on an item is carried into its replacement, as item 4 shows below.
    second->SetHeight(225);
    Item* stays = Add(QT_ARITHMETIC);
    // regeneratesToNull makes this item's regenerate give back nothing, so it keeps its place.
    stays->regeneratesToNull = true;
    Item* fixed = Add(QT_CUSTOM);
    // An item that cannot regenerate is left alone.
    fixed->SetCanRegenerate(false);
    Heading* heading = document.GetHeading();

    document.Regenerate();
    ASSERT_EQ(6, document.GetNumItems());
    EXPECT_EQ(heading, document.GetQuestion(1));
    EXPECT_EQ(label, document.GetQuestion(2));
    EXPECT_NE(first, document.GetQuestion(3));
    EXPECT_EQ(1, static_cast<Item*>(document.GetQuestion(3))->generation);
    // first is replaced by a generation-1 item with the default height 200.
    EXPECT_EQ(200, document.GetQuestion(3)->GetHeight());
    EXPECT_EQ(225, document.GetQuestion(4)->GetHeight());
    // NULL from an item's Regenerate leaves the item in its place.
    EXPECT_EQ(stays, document.GetQuestion(5));
    EXPECT_EQ(fixed, document.GetQuestion(6));
    // After the replacements every cell number is set again from 0.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(i - 1, document.GetQuestion(i)->GetCellNumber());
}

TEST_F(DocumentTest, RegeneratedWordSearchKeepsItsNewSize)
{
    document.SetProjID(PROJECT_WORDSEARCH);
    auto* search = pool.Make<ItemDoubles::WordSearch>(pool, std::map<wxString, wxString>{{"cat", ""}}, 500);
    // freshHeight is the height the new search takes; the document keeps it instead of the old
    // 500.
    search->freshHeight = 300;
    document.Add(search);
    Add(QT_WORDBANK, 700, 100);
    document.Regenerate();
    EXPECT_NE(search, document.GetQuestion(2));
    EXPECT_EQ(300, document.GetQuestion(2)->GetHeight());
}

TEST_F(DocumentTest, RegenerateReplacesAPuzzleAndExactlyItsEquations)
{
    document.SetProjID(PROJECT_MATH);
    Item* before = Add(QT_ARITHMETIC);
    auto* puzzle = pool.Make<ItemDoubles::Puzzle>(pool, 3);
    document.Add(puzzle);
    for (Item* equation : puzzle->Equations())
        document.Add(equation);
    Item* after = Add(QT_EQUATION, 370, 85);

    document.Regenerate();
    // Heading, question, puzzle, its three equations and the last equation make 7.
    ASSERT_EQ(7, document.GetNumItems());
    auto* fresh = dynamic_cast<ItemDoubles::Puzzle*>(document.GetQuestion(3));
    ASSERT_NE(nullptr, fresh);
    EXPECT_NE(puzzle, fresh);
    // The new puzzle's equations take exactly indices 4 to 6.
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(fresh->GetEquation(j), document.GetQuestion(4 + j));
    // The question after the group is regenerated on its own.
    EXPECT_NE(after, document.GetQuestion(7));
    EXPECT_NE(before, document.GetQuestion(2));
}

TEST_F(DocumentTest, PuzzleGroupMissingAnEquationNeverOverwritesWhatFollows)
{
    document.SetProjID(PROJECT_MATH);
    auto* puzzle = pool.Make<ItemDoubles::Puzzle>(pool, 3);
    document.Add(puzzle);
    document.Add(puzzle->Equations()[0]);
    document.Add(puzzle->Equations()[1]);
    // The third equation was removed by the user; directions follow.
    Item* label = Add(QT_LABEL, 770, 30);

    document.Regenerate();
    // Only the two equations present are replaced; the group ends at the label, which stays at 5.
    ASSERT_EQ(5, document.GetNumItems());
    auto* fresh = dynamic_cast<ItemDoubles::Puzzle*>(document.GetQuestion(2));
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(fresh->GetEquation(0), document.GetQuestion(3));
    EXPECT_EQ(fresh->GetEquation(1), document.GetQuestion(4));
    EXPECT_EQ(label, document.GetQuestion(5));
}

TEST_F(DocumentTest, PuzzleThatStaysKeepsItsEquations)
{
    document.SetProjID(PROJECT_MATH);
    auto* puzzle = pool.Make<ItemDoubles::Puzzle>(pool, 2);
    puzzle->regeneratesToNull = true;
    document.Add(puzzle);
    for (Item* equation : puzzle->Equations())
        document.Add(equation);
    const std::vector<Question*> items = ItemsOf(document);
    document.Regenerate();
    // The puzzle and its equations remain the very same pointers in the same order.
    EXPECT_EQ(items, ItemsOf(document));
}

TEST_F(DocumentTest, ShuffleKeepsLabelsInPlaceAndPermutesEachGroup)
{
    document.SetProjID(PROJECT_TEST);
    Item* a = Add(QT_LABEL, 770, 30);
    std::vector<Question*> group{Add(QT_CUSTOM), Add(QT_CUSTOM), Add(QT_CUSTOM)};
    Item* b = Add(QT_LABEL, 770, 30);
    Item* q4 = Add(QT_CUSTOM);
    Heading* heading = document.GetHeading();

    // With every draw 0, a group a, b, c becomes c, a, b.
    TestSupport::ScriptedRandom draws({0, 0, 0, 0, 0});
    document.Shuffle();
    // The labels a and b keep their places; only the group between them moves.
    const std::vector<Question*> expected{heading, a, group[2], group[0], group[1], b, q4};
    EXPECT_EQ(expected, ItemsOf(document));
    EXPECT_EQ(2u, draws.Used());
    for (int i = 1; i <= document.GetNumItems(); ++i)
        EXPECT_EQ(i - 1, document.GetQuestion(i)->GetCellNumber());
}

TEST_F(DocumentTest, ShuffleKeepsAPuzzlesEquationsTogether)
{
    document.SetProjID(PROJECT_MATH);
    std::vector<Question*> before{Add(QT_ARITHMETIC), Add(QT_ARITHMETIC)};
    auto* puzzle = pool.Make<ItemDoubles::Puzzle>(pool, 3);
    document.Add(puzzle);
    for (Item* equation : puzzle->Equations())
        document.Add(equation);
    std::vector<Question*> after{Add(QT_ARITHMETIC), Add(QT_ARITHMETIC)};

    // A fixed seed makes the twenty rounds run the same way each time.
    RandomSource::Seed(7);
    for (int round = 0; round < 20; ++round)
    {
        document.Shuffle();
        const std::vector<Question*> items = ItemsOf(document);
        ASSERT_EQ(9u, items.size());
        // The puzzle never leaves index 4, and every shuffle stays inside its own group.
        EXPECT_EQ(puzzle, items[3]);
        EXPECT_TRUE(std::is_permutation(items.begin() + 1, items.begin() + 3, before.begin()));
        EXPECT_TRUE(std::is_permutation(items.begin() + 4, items.begin() + 7, puzzle->Equations().begin()));
        EXPECT_TRUE(std::is_permutation(items.begin() + 7, items.end(), after.begin()));
    }
}

TEST_F(DocumentTest, ShuffleOfAPuzzleDocumentRegenerates)
{
    document.SetProjID(PROJECT_WORDSEARCH);
    auto* search = pool.Make<ItemDoubles::WordSearch>(pool, std::map<wxString, wxString>{{"cat", ""}});
    document.Add(search);
    Item* bank = Add(QT_WORDBANK, 700, 100);
    document.Shuffle();
    auto* fresh = dynamic_cast<ItemDoubles::WordSearch*>(document.GetQuestion(2));
    ASSERT_NE(nullptr, fresh);
    EXPECT_NE(search, fresh);
    // The new grid may hide other words: the bank is the new puzzle's.
    EXPECT_NE(bank, document.GetQuestion(3));
    // The bank is made once by the new puzzle and has the height 1 it was given.
    EXPECT_EQ(1, fresh->banksMade);
    EXPECT_EQ(QT_WORDBANK, document.GetQuestion(3)->GetQuestionType());
    EXPECT_EQ(1, document.GetQuestion(3)->GetHeight());
    EXPECT_EQ(3, document.GetNumItems());
}

TEST(DocumentEmptyTest, EmptyDocumentsShuffleCopyAndLayOutQuietly)
{
    // Shuffle, Regenerate, SetLayout, copying and Restore on a document with no items change
    // nothing and leave zero pages and items.
    Document empty;
    empty.Shuffle();
    empty.Regenerate();
    empty.SetLayout();
    EXPECT_EQ(0, empty.GetNumPages());
    Document copy(&empty);
    EXPECT_EQ(0, copy.GetNumItems());
    empty.Restore(&copy);
    EXPECT_EQ(0, empty.GetNumItems());
}
}
