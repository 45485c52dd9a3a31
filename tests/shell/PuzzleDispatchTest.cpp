/*
 * Drives the crossword and word-search rows of the topic list through their word-list editors,
 * with wxTEST_DIALOG standing in for the user, and checks what the document, the list's words, the
 * recorder's copies and the word database hold afterwards. AnswerEditor plays the editor: it can
 * note the list the editor opened with, put in new words and press create or cancel. AnswerWarning
 * and a local answerer close the left-out-words dialog that generation may raise after the editor
 * closes. Each test gets its project from the fixture's Open, which also lowers the crossword
 * quality preference so generation stays quick.
 */
#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/testing.h>

#include "model/Label.h"
#include "model/Page.h"
#include "puzzles/CrosswordDialog.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/LeftOutWordsDialog.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordListFile.h"
#include "puzzles/WordSearch.h"
#include "puzzles/WordSearchDialog.h"
#include "support/SampleWordLists.h"
#include "tests/puzzles/WordListEditorDriver.h"
#include "tests/puzzles/WordListTestSupport.h"
#include "tests/shell/TopicListFixture.h"

using WordMap = std::map<wxString, wxString>;

namespace
{
// Answers a word-list editor as the user does: notes the words it was opened with, puts in a
// new list (when given one) and presses "Create Puzzle", or "Cancel".
template <typename Editor>
struct AnswerEditor : wxExpectModalBase<Editor, AnswerEditor<Editor>>
{
    // preloaded may be null when the opening list is not wanted, an empty words map keeps whatever
    // the editor opened with, and wordBank matters only for the crossword editor.
    AnswerEditor(WordMap* preloaded, WordMap words, bool create, bool wordBank = false)
        : preloaded(preloaded), words(std::move(words)), create(create), wordBank(wordBank)
    {
    }
    int OnInvoked(Editor* editor) const override
    {
        // Copied before anything is changed, so it is the list the editor was opened with: empty
        // for a new puzzle, the puzzle's words and clues when editing.
        if (preloaded)
            *preloaded = editor->GetWordList();
        if (!words.empty())
        {
            // Both the list view and the editor's map are cleared first, so the given words
            // replace the opening list rather than join it.
            editor->GetWordListView()->DeleteAllItems();
            editor->GetWordList().clear();
            // A local copy is handed over, so this answerer's own words stay as given.
            WordMap list = words;
            editor->SetWordList(list);
        }
        // if constexpr keeps the call out of the WordSearchDialog instantiation, which is never
        // asked for the word bank.
        if constexpr (std::is_same_v<Editor, CrosswordDialog>)
            editor->SetIncludeWordBank(wordBank);
        // The click closes the modal editor; its return code is what the code that opened the
        // editor sees.
        Click(*editor, create ? ID_CREATE_PUZZLE : ID_CANCEL_LIST);
        return editor->GetReturnCode();
    }
    WordMap* preloaded;
    WordMap words;
    bool create;
    bool wordBank;
};

// Closes the list of left-out words with OK, after noting how many rows it shows.
struct AnswerWarning : wxExpectModalBase<LeftOutWordsDialog, AnswerWarning>
{
    // rows must outlive the dialog it is written from; the warning is always closed with OK.
    explicit AnswerWarning(int* rows) : rows(rows) {}
    int OnInvoked(LeftOutWordsDialog* warning) const override
    {
        *rows = warning->GetList()->GetItemCount();
        return wxID_OK;
    }
    int* rows;
};

// Gives the topic list, its Activate and Words helpers and the recorder of copies from
// TopicListFixture, plus a working folder whose word database the tests read back.
class PuzzleDispatchTest : public TopicListFixture
{
protected:
    // The quality is stored through the list after the project is open, so every puzzle the test
    // makes uses it.
    Document* Open(int kind)
    {
        Document* document = OpenProject(kind);
        // Few attempts keep the crossword quick; the kind of puzzle made does not depend on it.
        PreferencesData preferences = list->GetPreferences();
        preferences.crosswordQuality = 10;
        list->StorePreferences(preferences);
        return document;
    }

    // Items are numbered from 1, so the loop runs to GetNumItems inclusive; the result is the
    // document's item types in order.
    std::vector<int> Kinds(Document* document)
    {
        std::vector<int> kinds;
        for (int i = 1; i <= document->GetNumItems(); ++i)
            kinds.push_back(document->GetQuestion(i)->GetQuestionType());
        return kinds;
    }

    WorkingFolder folder;
};

// std::map keeps keys sorted, so these lists come out as mars, saturn, venus and apple, pear in
// the list's words and in the database.
const WordMap kPlanets = {{"mars", "The red planet"}, {"venus", "The morning star"}, {"saturn", "It has rings"}};
const WordMap kFruit = {{"apple", "Red or green"}, {"pear", "Shaped like a bell"}};
}

// A new crossword document holds one item; after the editor is confirmed, item 2 is the puzzle,
// item 3 the Down header, the last item the word bank, and one copy is recorded.
TEST_F(PuzzleDispatchTest, AConfirmedCrosswordListMakesThePuzzleItsCluesAndItsWordBank)
{
    Document* document = Open(PROJECT_CROSSWORD);
    WordMap preloaded = {{"not", "touched"}};
    wxTEST_DIALOG(Activate(0), AnswerEditor<CrosswordDialog>(&preloaded, kPlanets, true, true));

    EXPECT_TRUE(preloaded.empty()) << "a document without a puzzle opens an empty editor";
    ASSERT_GE(document->GetNumItems(), 5);
    auto* puzzle = dynamic_cast<CrosswordPuzzle*>(document->GetQuestion(2));
    ASSERT_NE(nullptr, puzzle);
    EXPECT_EQ(kPlanets, puzzle->GetWordsAndClues());
    EXPECT_EQ(QT_LABEL, document->GetQuestion(3)->GetQuestionType()) << "the Down header follows the puzzle";
    EXPECT_EQ(QT_WORDBANK, document->GetQuestion(document->GetNumItems())->GetQuestionType());
    EXPECT_EQ(1, recorder.copies);
    EXPECT_EQ((std::vector<wxString>{"mars", "saturn", "venus"}), Words(list));

    // Each confirmed list is written to the database as a line break, then one word, a tab and its
    // clue per line, in key order.
    const auto database = TestSupport::ReadAll(folder.File(WordListFile::kDatabaseName));
    EXPECT_EQ("\r\nmars\tThe red planet\r\nsaturn\tIt has rings\r\nvenus\tThe morning star\r\n",
              std::string(database.begin(), database.end()));
}

// The second Activate, on row 1, has to reopen the editor with the puzzle's words and build a new
// puzzle object holding kFruit.
TEST_F(PuzzleDispatchTest, EditingTheCrosswordAgainStartsFromItsWordsAndReplacesEverything)
{
    Document* document = Open(PROJECT_CROSSWORD);
    wxTEST_DIALOG(Activate(0), AnswerEditor<CrosswordDialog>(nullptr, kPlanets, true, true));
    Question* first = document->GetQuestion(2);

    // Any row of the word list opens the editor, preloaded with the puzzle's words and clues.
    WordMap preloaded;
    wxTEST_DIALOG(Activate(1), AnswerEditor<CrosswordDialog>(&preloaded, kFruit, true, false));
    EXPECT_EQ(kPlanets, preloaded);
    auto* puzzle = dynamic_cast<CrosswordPuzzle*>(document->GetQuestion(2));
    ASSERT_NE(nullptr, puzzle);
    EXPECT_NE(first, puzzle);
    EXPECT_EQ(kFruit, puzzle->GetWordsAndClues());
    // wordBank is false this time, so every item after the puzzle is a clue label and the earlier
    // word bank is gone.
    for (int i = 3; i <= document->GetNumItems(); ++i)
        EXPECT_EQ(QT_LABEL, document->GetQuestion(i)->GetQuestionType()) << "only clue labels, no word bank";
    EXPECT_EQ(2, recorder.copies);
    EXPECT_EQ((std::vector<wxString>{"apple", "pear"}), Words(list));
}

// Cancel leaves each document with its single item, records no copy and writes no database file,
// for both puzzle kinds.
TEST_F(PuzzleDispatchTest, CancellingTheEditorChangesNothing)
{
    Document* document = Open(PROJECT_CROSSWORD);
    wxTEST_DIALOG(Activate(0), AnswerEditor<CrosswordDialog>(nullptr, kPlanets, false));
    EXPECT_EQ(1, document->GetNumItems());
    EXPECT_EQ(0, recorder.copies);
    EXPECT_FALSE(wxFileExists(folder.File(WordListFile::kDatabaseName)));

    Document* search = Open(PROJECT_WORDSEARCH);
    wxTEST_DIALOG(Activate(0), AnswerEditor<WordSearchDialog>(nullptr, kPlanets, false));
    EXPECT_EQ(1, search->GetNumItems());
    EXPECT_EQ(0, recorder.copies);
}

// Three words go in, one cannot be placed: the warning lists exactly that one, the puzzle records
// it as impossible, and the word bank is still made.
TEST_F(PuzzleDispatchTest, LeftOutWordsAreShownAndStillGoIntoTheWordBank)
{
    Document* document = Open(PROJECT_CROSSWORD);
    // "zzz" shares no letter with the others: the generator must leave it out.
    const WordMap words = {{"cat", "a pet"}, {"act", "a deed"}, {"zzz", "sleep"}};
    int warningRows = 0;
    wxTEST_DIALOG(Activate(0), AnswerEditor<CrosswordDialog>(nullptr, words, true, true),
                  AnswerWarning(&warningRows).Describe("left-out words"));
    EXPECT_EQ(1, warningRows);
    auto* puzzle = dynamic_cast<CrosswordPuzzle*>(document->GetQuestion(2));
    ASSERT_NE(nullptr, puzzle);
    EXPECT_EQ(1u, puzzle->GetImpossibleWords().count("zzz"));
    auto* bank = dynamic_cast<WordBank*>(document->GetQuestion(document->GetNumItems()));
    ASSERT_NE(nullptr, bank);
    EXPECT_EQ(words, puzzle->GetWordsAndClues()) << "the bank is built from every word given";
    EXPECT_EQ(1, recorder.copies);
}

// With 12 columns set in the preferences, the grid's width comes out as 12 × 25 = 300, as the
// expectation gives it.
TEST_F(PuzzleDispatchTest, AWordSearchAlwaysComesWithItsWordBankAndIsReplacedWhole)
{
    Document* document = Open(PROJECT_WORDSEARCH);
    PreferencesData preferences = list->GetPreferences();
    preferences.wordSearchWidth = 12;
    preferences.wordSearchHeight = 15;
    list->StorePreferences(preferences);

    wxTEST_DIALOG(Activate(0), AnswerEditor<WordSearchDialog>(nullptr, kPlanets, true));
    EXPECT_EQ((std::vector<int>{QT_HEADING, QT_WORDSEARCH, QT_WORDBANK}), Kinds(document));
    auto* search = dynamic_cast<WordSearch*>(document->GetQuestion(2));
    ASSERT_NE(nullptr, search);
    EXPECT_EQ(kPlanets, search->GetWords());
    EXPECT_EQ(12 * 25, search->GetWidth()) << "12 columns requested";
    EXPECT_EQ((std::vector<wxString>{"mars", "saturn", "venus"}), Words(list));
    EXPECT_EQ(1, recorder.copies);

    // Reopening from row 2 shows the planets again; confirming fruit swaps in a new WordSearch,
    // keeps the heading, grid and bank layout, and makes a second copy.
    WordMap preloaded;
    wxTEST_DIALOG(Activate(2), AnswerEditor<WordSearchDialog>(&preloaded, kFruit, true));
    EXPECT_EQ(kPlanets, preloaded);
    EXPECT_EQ((std::vector<int>{QT_HEADING, QT_WORDSEARCH, QT_WORDBANK}), Kinds(document));
    auto* again = dynamic_cast<WordSearch*>(document->GetQuestion(2));
    ASSERT_NE(nullptr, again);
    EXPECT_NE(search, again);
    EXPECT_EQ(kFruit, again->GetWords());
    EXPECT_EQ((std::vector<wxString>{"apple", "pear"}), Words(list));
    EXPECT_EQ(2, recorder.copies);

    // The database is appended to, not rewritten: the planets block stays and the fruit block
    // follows it.
    const auto database = TestSupport::ReadAll(folder.File(WordListFile::kDatabaseName));
    EXPECT_EQ("\r\nmars\tThe red planet\r\nsaturn\tIt has rings\r\nvenus\tThe morning star\r\n"
              "\r\napple\tRed or green\r\npear\tShaped like a bell\r\n",
              std::string(database.begin(), database.end()));
}

// Every one of the sixty words is either hidden, and so in the bank in upper case in map order, or
// a warning row whose second column gives WordSearch::kNotHiddenReason.
TEST_F(PuzzleDispatchTest, WordsTheWordSearchCannotHideAreNamedAndLeftOutOfTheBank)
{
    Document* document = Open(PROJECT_WORDSEARCH);
    // Sixty words of 20 to 25 letters: more than a grid that fits the page can hide.
    const WordMap words = SampleWordLists::LongWords(20, 3);
    int warningRows = 0;
    wxString advice;
    // Defined in the test so it can check each row's reason and capture the dialog's explanation
    // through the two pointers.
    struct AnswerWordSearchWarning : wxExpectModalBase<LeftOutWordsDialog, AnswerWordSearchWarning>
    {
        AnswerWordSearchWarning(int* rows, wxString* advice) : rows(rows), advice(advice) {}
        int OnInvoked(LeftOutWordsDialog* warning) const override
        {
            *rows = warning->GetList()->GetItemCount();
            for (int row = 0; row < *rows; ++row)
                EXPECT_EQ(WordSearch::kNotHiddenReason, warning->GetList()->GetItemText(row, 1));
            *advice = warning->GetExplanation();
            return wxID_OK;
        }
        int* rows;
        wxString* advice;
    };
    wxTEST_DIALOG(Activate(0), AnswerEditor<WordSearchDialog>(nullptr, words, true),
                  AnswerWordSearchWarning(&warningRows, &advice).Describe("words left out"));
    EXPECT_EQ(LeftOutWordsDialog::kWordSearchExplanation, advice);
    auto* search = dynamic_cast<WordSearch*>(document->GetQuestion(2));
    ASSERT_NE(nullptr, search);
    EXPECT_EQ(words, search->GetWords()) << "the list keeps every word, for editing and regenerating";
    EXPECT_EQ(static_cast<int>(search->GetLeftOutWords().size()), warningRows);
    EXPECT_GT(warningRows, 0);
    auto* bank = dynamic_cast<WordBank*>(document->GetQuestion(3));
    ASSERT_NE(nullptr, bank);
    std::vector<wxString> hidden;
    for (const auto& entry : words)
        if (!search->GetLeftOutWords().count(entry.first))
            hidden.push_back(entry.first.Upper());
    EXPECT_EQ(hidden, bank->GetWordList());
    EXPECT_EQ(60u, hidden.size() + warningRows);
    // The grid and its frame end on the page of the heading.
    document->SetLayout();
    EXPECT_EQ(1, search->GetPageOn());
    EXPECT_LE(search->GetY() + search->GetHeight() + 1, Page::kHeight - Page::kMargin);
}
