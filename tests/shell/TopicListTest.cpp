/*
 * Tests the topic list against puzzle documents and the instructions prompt: which rows and
 * columns it shows for crossword and word-search documents, how it follows the puzzle as undo and
 * redo swap it, how new preferences replace the open puzzle as one recorded change, and how
 * activating the first row of a test document adds an instructions label. TopicListTest adds a
 * pool of item doubles; the fixture's TearDown clears the documents before the pool, a member of
 * the derived class, is destroyed. InstructionsTest opens a test project in SetUp and answers the
 * modal prompt through wxTEST_DIALOG.
 */
#include <map>

#include <wx/testing.h>

#include "model/Label.h"
#include "widgets/TextInputBox.h"


#include "model/QuestionType.h"
#include "tests/model/ItemDoubles.h"
#include "tests/shell/TopicListFixture.h"

namespace
{
class TopicListTest : public TopicListFixture
{
protected:
    // The text of one column for each row, top to bottom; an empty list gives an empty vector.
    std::vector<wxString> Column(int column)
    {
        std::vector<wxString> texts;
        for (long row = 0; row < list->GetItemCount(); ++row)
            texts.push_back(list->GetItemText(row, column));
        return texts;
    }

    ItemDoubles::Pool pool;
};

// The pool makes the double, handing it the pool itself, and the caller passes the pointer on to a
// document with Add.
ItemDoubles::Crossword* MakeCrossword(ItemDoubles::Pool& pool, std::vector<ItemDoubles::Crossword::Word> words)
{
    return pool.Make<ItemDoubles::Crossword>(pool, std::move(words));
}
}

TEST_F(TopicListTest, CrosswordListShowsWordsAndCluesInByteOrder)
{
    Document* document = NewDocument(PROJECT_CROSSWORD);
    list->SetDocument(document);
    list->Set(PROJECT_CROSSWORD);
    ASSERT_EQ(1, list->GetItemCount());
    EXPECT_EQ("Edit/Create Word List", list->GetItemText(0));

    // The words come out of order and one starts with a capital: byte order puts "Apple" first
    // because uppercase letters sort before lowercase, then "mango" and "zebra", each clue
    // following its word.
    document->Add(MakeCrossword(pool, {{1, false, "zebra", "striped"}, {2, true, "Apple", "red"}, {3, true, "mango", "sweet"}}));
    list->SetDocument(document);
    ASSERT_EQ(2, list->GetColumnCount());
    // The listed widths, or more where a heading or a row needs it: "Word (double click to
    // edit)" does not fit in 150 pixels.
    EXPECT_GE(list->GetColumnWidth(0), 150);
    // The clue column keeps its width exactly, unlike the word column above.
    EXPECT_EQ(500, list->GetColumnWidth(1));
    for (int c = 0; c < 2; ++c)
    {
        wxListItem heading;
        heading.SetMask(wxLIST_MASK_TEXT);
        list->GetColumn(c, heading);
        // Each heading's text, with 10 pixels to spare, fits inside its column.
        EXPECT_LE(list->GetTextExtent(heading.GetText()).x + 10, list->GetColumnWidth(c)) << heading.GetText();
    }
    EXPECT_TRUE(list->HasFlag(wxLC_VRULES));
    EXPECT_TRUE(list->HasFlag(wxLC_HRULES));
    EXPECT_EQ((std::vector<wxString>{"Apple", "mango", "zebra"}), Column(0));
    EXPECT_EQ((std::vector<wxString>{"red", "sweet", "striped"}), Column(1));
    // After sorting, each row's data equals its position, 0 to 2.
    for (long row = 0; row < 3; ++row)
        EXPECT_EQ(static_cast<wxUIntPtr>(row), list->GetItemData(row));
}

// Each change to the document is followed by SetDocument, the call through which the list reads
// the document again.
TEST_F(TopicListTest, UndoAndRedoBetweenTwoPuzzlesShowTheWordsOfThePuzzleInTheDocument)
{
    Document* document = NewDocument(PROJECT_CROSSWORD);
    list->SetDocument(document);
    list->Set(PROJECT_CROSSWORD);
    auto* first = MakeCrossword(pool, {{1, false, "cat", "pet"}, {2, true, "cow", "farm"}});
    auto* second = MakeCrossword(pool, {{1, false, "oak", "tree"}, {2, true, "elm", "tree"}, {3, true, "ash", "tree"}});

    document->Add(first);
    list->SetDocument(document);
    EXPECT_EQ((std::vector<wxString>{"cat", "cow"}), Column(0));

    // The document now holds the other puzzle in place of the first, as an undo restores it.
    document->ReplaceQuestion(first, second);
    list->SetDocument(document);
    // The second puzzle's words, in byte order.
    EXPECT_EQ((std::vector<wxString>{"ash", "elm", "oak"}), Column(0));

    document->ReplaceQuestion(second, first);
    list->SetDocument(document);
    EXPECT_EQ((std::vector<wxString>{"cat", "cow"}), Column(0));

    // Back to the heading alone: the word-list row again; and forward to a puzzle: its words.
    document->RemoveAllQuestions();
    list->SetDocument(document);
    ASSERT_EQ(1, list->GetItemCount());
    EXPECT_EQ("Edit/Create Word List", list->GetItemText(0));
    document->Add(second);
    list->SetDocument(document);
    EXPECT_EQ((std::vector<wxString>{"ash", "elm", "oak"}), Column(0));
}

// The map's keys are already in byte order, so the column shows them in the same order as the map.
TEST_F(TopicListTest, WordSearchListShowsItsWords)
{
    Document* document = NewDocument(PROJECT_WORDSEARCH);
    std::map<wxString, wxString> words = {{"river", ""}, {"lake", ""}, {"sea", ""}};
    document->Add(pool.Make<ItemDoubles::WordSearch>(pool, words));
    list->SetDocument(document);
    list->Set(PROJECT_WORDSEARCH);
    ASSERT_EQ(1, list->GetColumnCount());
    EXPECT_EQ(500, list->GetColumnWidth(0));
    EXPECT_TRUE(list->HasFlag(wxLC_VRULES));
    EXPECT_FALSE(list->HasFlag(wxLC_HRULES));
    EXPECT_EQ((std::vector<wxString>{"lake", "river", "sea"}), Column(0));
}

// The list goes by the type of the second item, not by the project kind, and shows only the
// word-list row when they disagree.
TEST_F(TopicListTest, SecondItemOfAnotherKindIsNotTakenForThePuzzle)
{
    // A word search where a crossword document expects its crossword, and the reverse.
    Document* crosswordDocument = NewDocument(PROJECT_CROSSWORD);
    crosswordDocument->Add(pool.Make<ItemDoubles::WordSearch>(pool, std::map<wxString, wxString>{{"sun", ""}}));
    crosswordDocument->SetIsSaved(true);
    list->SetDocument(crosswordDocument);
    list->Set(PROJECT_CROSSWORD);
    ASSERT_EQ(1, list->GetItemCount());
    EXPECT_EQ("Edit/Create Word List", list->GetItemText(0));
    // With no puzzle of the project's kind, new preferences leave the saved document saved.
    list->SetPreferences(PreferencesData{true, 500, 12, 15, false, false});
    EXPECT_TRUE(crosswordDocument->IsSaved());

    list->SetDocument(nullptr);
    // Clearing both the document and the kind first lets the next Set build the word-search list
    // afresh.
    list->Set(-1);
    Document* searchDocument = NewDocument(PROJECT_WORDSEARCH);
    searchDocument->Add(MakeCrossword(pool, {{1, false, "moon", "night"}}));
    list->SetDocument(searchDocument);
    list->Set(PROJECT_WORDSEARCH);
    ASSERT_EQ(1, list->GetItemCount());
    EXPECT_EQ("Edit/Create Word List", list->GetItemText(0));
}

// A word search is made anew and a crossword copied with its hints rolled again, each one change
// to undo: the old puzzle, which the undo history holds, stays as it was.
TEST_F(TopicListTest, PreferencesRemakeTheOpenWordSearchAndRollACrosswordsHintsAsOneChangeEach)
{
    Document* document = NewDocument(PROJECT_WORDSEARCH);
    auto* search = pool.Make<ItemDoubles::WordSearch>(pool, std::map<wxString, wxString>{{"sun", ""}, {"moon", ""}});
    document->Add(search);
    list->SetDocument(document);
    list->Set(PROJECT_WORDSEARCH);
    document->SetIsSaved(true);

    // 12 columns by 15 rows, no backwards up-down words, backwards diagonals kept.
    list->SetPreferences(PreferencesData{false, 100, 12, 15, false, true});
    EXPECT_EQ(0, search->gridsMade) << "the old puzzle, which the undo history holds, was changed";
    auto* remade = dynamic_cast<ItemDoubles::WordSearch*>(document->Puzzle());
    ASSERT_NE(nullptr, remade);
    EXPECT_NE(search, remade);
    EXPECT_EQ(1, remade->gridsMade);
    // The expected sizes count 25 pixels a cell: 12 * 25 = 300 wide, 15 * 25 = 375 high.
    EXPECT_EQ(12 * 25, remade->GetWidth());
    EXPECT_EQ(15 * 25, remade->GetHeight());
    EXPECT_FALSE(remade->backwardsUpDown);
    EXPECT_TRUE(remade->backwardsDiagonal);
    // The new puzzle carries the old one's words over unchanged.
    EXPECT_EQ(search->GetWords(), remade->GetWords());
    EXPECT_EQ(nullptr, document->WordBank()) << "a puzzle without a bank is given none";
    EXPECT_FALSE(document->IsSaved()) << "closing must ask to save the re-made puzzle";
    EXPECT_EQ(1, recorder.copies);
    EXPECT_GE(document->GetNumPages(), 1) << "the document is laid out again";
    EXPECT_EQ(2, list->GetItemCount()) << "the list shows the words of the new puzzle";

    Document* crosswordDocument = NewDocument(PROJECT_CROSSWORD);
    auto* crossword = MakeCrossword(pool, {{1, false, "cat", "pet"}});
    crosswordDocument->Add(crossword);
    list->SetDocument(nullptr);
    list->Set(-1);
    list->SetDocument(crosswordDocument);
    list->Set(PROJECT_CROSSWORD);
    crosswordDocument->SetIsSaved(true);
    // A second change on another document; the recorder's count runs on from the word search's.
    list->SetPreferences(PreferencesData{true, 1500, 30, 20, true, true});
    EXPECT_FALSE(crossword->giveHints) << "the old puzzle, which the undo history holds, was changed";
    auto* rolled = dynamic_cast<ItemDoubles::Crossword*>(crosswordDocument->Puzzle());
    ASSERT_NE(nullptr, rolled);
    EXPECT_NE(crossword, rolled);
    EXPECT_TRUE(rolled->giveHints);
    EXPECT_FALSE(crosswordDocument->IsSaved());
    EXPECT_EQ(2, recorder.copies) << "the word search's and the crossword's";
    EXPECT_EQ(1500, list->GetPreferences().crosswordQuality);
}

// A math document has no puzzle, so the preferences change nothing in it but are still kept by the
// list.
TEST_F(TopicListTest, PreferencesWithoutAPuzzleAreOnlyStored)
{
    Document* document = NewDocument(PROJECT_MATH);
    list->SetDocument(document);
    list->Set(PROJECT_MATH);
    document->SetIsSaved(true);
    list->SetPreferences(PreferencesData{true, 500, 11, 12, false, false});
    EXPECT_TRUE(document->IsSaved());
    EXPECT_EQ(11, list->GetPreferences().wordSearchWidth);
    EXPECT_EQ(12, list->GetPreferences().wordSearchHeight);
}

namespace
{
// Answers the instructions prompt: types the text (coded as the text box takes it) and presses
// the given button.
struct TypeInstructions : wxExpectModalBase<TextInputBox, TypeInstructions>
{
    // Keeps the text to type and the id of the button to press.
    TypeInstructions(wxString const& text, int id) : text(text), id(id) {}
    // Checks the prompt's title, fills its box and returns the id as the dialog's result, so
    // wxID_CANCEL closes it as a cancel.
    int OnInvoked(TextInputBox* dialog) const override
    {
        EXPECT_EQ("Enter Instructions", dialog->GetTitle());
        dialog->SetText(text);
        return id;
    }
    wxString text;
    int id;
};

class InstructionsTest : public TopicListTest
{
protected:
    void SetUp() override
    {
        TopicListTest::SetUp();
        // OpenProject also points the recorder at the document, so each recorded change lays it
        // out, which is what gives the info box a page count.
        document = OpenProject(PROJECT_TEST);
        // Stale values, to see whether the box is refreshed.
        info->SetNumQuestions(77);
        info->SetNumPages(88);
        info->SetVersionNumber(99);
    }

    // Double-clicks "New Instructions/Directions" and answers the prompt.
    void AddInstructions(wxString const& typed, int button)
    {
        // Guards that row 0 is the add-instructions entry, indented by four blanks as the list
        // shows items.
        ASSERT_EQ("    New Instructions/Directions", list->GetItemText(0));
        wxTEST_DIALOG(Activate(0), TypeInstructions(typed, button));
    }

    Document* document = nullptr;
};
}

TEST_F(InstructionsTest, AddsOneLabelRecordsOneUndoCopyAndRefreshesTheInfoBox)
{
    // The leading blanks are trimmed from the label's text; version 1 comes from NewDocument, and
    // a label is not counted as a numbered question, so the count reads 0.
    AddInstructions("  Read every question twice.", wxID_OK);
    ASSERT_EQ(2, document->GetNumItems());
    auto* label = wxDynamicCast(document->GetQuestion(2), Label);
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("Read every question twice.", label->GetText());
    EXPECT_EQ(770, label->GetWidth());
    EXPECT_EQ(12, label->GetFont().GetPointSize());
    EXPECT_EQ(wxFONTWEIGHT_NORMAL, label->GetFont().GetWeight());
    EXPECT_EQ(wxFONTSTYLE_NORMAL, label->GetFont().GetStyle());
    EXPECT_EQ(1, recorder.copies);
    EXPECT_EQ("0", info->GetNumQuestionsText());
    EXPECT_EQ("1", info->GetNumPagesText());
    EXPECT_EQ("1", info->GetVersionText());
}

TEST_F(InstructionsTest, BoldRunsKeepTheirCodes)
{
    // The control bytes stay in the label's text exactly as typed.
    AddInstructions("\x02" "bNote:\x02" "/b work alone.", wxID_OK);
    ASSERT_EQ(2, document->GetNumItems());
    auto* label = wxDynamicCast(document->GetQuestion(2), Label);
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(wxString("\x02" "bNote:\x02" "/b work alone."), label->GetText());
}

// The cases run one after another on the same document, so each check holds for every case so far:
// still only the heading, no undo copy, and the stale page count left by SetUp.
TEST_F(InstructionsTest, CancelOrBlankTextAddsNothing)
{
    struct Case
    {
        const char* typed;
        int button;
    };
    const Case cases[] = {
        {"Read every question twice.", wxID_CANCEL},
        {"     ", wxID_OK},
        {"", wxID_OK},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        AddInstructions(c.typed, c.button);
        EXPECT_EQ(1, document->GetNumItems());
        EXPECT_EQ(0, recorder.copies);
        // 88 is the stale value SetUp wrote; a refresh would have replaced it.
        EXPECT_EQ("88", info->GetNumPagesText()) << "the info box is not touched";
    }
}
