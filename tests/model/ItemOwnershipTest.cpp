// Items are given back when the last document holding them lets go: the live document, its undo
// copies and the versions being printed share them, and each drop frees only what nobody holds.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kinds/algebra/EquationPuzzle.h"
#include "model/Document.h"
#include "model/HeldItem.h"
#include "model/Image.h"
#include "model/Question.h"
#include "model/RandomSource.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/WordBank.h"
#include "support/SampleDocuments.h"

namespace
{
// An item that counts its own end.
class Watched : public Question
{
public:
    explicit Watched(int& gone) : gone(gone) { questionType = QT_ARITHMETIC; }
    ~Watched() override { ++gone; }

    // A new item each time, as the generated kinds do.
    Question* Regenerate() override { return new Watched(gone); }

private:
    int& gone;
};

// A math worksheet of a heading and three watched items, held by the document alone.
struct Sheet
{
    Sheet()
    {
        live = std::make_unique<Document>("sheet.swd", 1);
        live->SetProjID(PROJECT_MATH);
        live->AddHeading({"Review", "Math 7", ""});
        for (Question*& item : items)
        {
            item = new Watched(gone);
            live->Add(item);
        }
    }
    int gone = 0;
    std::unique_ptr<Document> live;
    Question* items[3] = {};
};

struct Case
{
    const char* name;
    std::function<void(Sheet&)> act;
    int freed;
    int cellsLeft;
};
}

TEST(ItemOwnershipTest, EachDropFreesWhatNobodyElseHolds)
{
    const std::vector<Case> cases = {
        {"removing an item held by this document alone", [](Sheet& s) { s.live->Remove(s.items[1]); }, 1, 3},
        {"replacing an item", [](Sheet& s) { s.live->ReplaceQuestion(s.items[1], new Watched(s.gone)); }, 1, 4},
        {"replacing an item by itself", [](Sheet& s) { s.live->ReplaceQuestion(s.items[1], s.items[1]); }, 0, 4},
        {"a replacement refused for an item not in the document",
         [](Sheet& s) {
             Watched stranger(s.gone);
             s.live->ReplaceQuestion(&stranger, new Watched(s.gone));
             EXPECT_EQ(1, s.gone) << "the refused replacement";
         },
         2, 4},
        {"removing every question but the heading", [](Sheet& s) { s.live->RemoveAllQuestions(); }, 3, 1},
        {"regenerating the worksheet", [](Sheet& s) { s.live->Regenerate(); }, 3, 4},
        {"an item removed from the live document and kept by a copy",
         [](Sheet& s) {
             Document copy(s.live.get());
             s.live->Remove(s.items[0]);
             EXPECT_EQ(0, s.gone) << "the copy still holds it";
         },
         1, 3},
        {"an undo that drops what only the live document held",
         [](Sheet& s) {
             auto copy = std::make_unique<Document>(s.live.get());
             s.live->Add(new Watched(s.gone));
             s.live->Remove(s.items[0]);
             s.live->Restore(copy.get());
             EXPECT_EQ(1, s.gone) << "the added item goes; the removed one comes back";
         },
         1, 4},
        {"a copy letting go without touching the answers of shared items",
         [](Sheet& s) {
             s.live->ShowAnswers(true);
             auto copy = std::make_unique<Document>(s.live.get());
             copy->ForgetItems();
             copy.reset();
             EXPECT_TRUE(s.items[0]->GetShowAnswer());
         },
         0, 4},
        {"closing the document", [](Sheet& s) { s.live.reset(); }, 3, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const long before = Question::GetLiveCount();
        {
            Sheet sheet;
            c.act(sheet);
            EXPECT_EQ(c.freed, sheet.gone);
            EXPECT_EQ(c.cellsLeft, sheet.live ? sheet.live->GetNumItems() : 0);
        }
        EXPECT_EQ(before, Question::GetLiveCount()) << "what is left goes with the document";
    }
}

TEST(ItemOwnershipTest, CopiesFreeTheirOwnHeadingsAndPictures)
{
    const long before = Question::GetLiveCount();
    {
        SampleDocuments::Owned owned;
        SampleDocuments::FillSample(owned);
        std::vector<std::unique_ptr<Document>> copies;
        for (int i = 0; i < 20; ++i)
            copies.push_back(std::make_unique<Document>(owned.document.get()));
        owned.document->RemoveAllImages();
        // Twenty headings of their own, the items and pictures shared.
        EXPECT_EQ(before + 20 + 6, Question::GetLiveCount());
    }
    EXPECT_EQ(before, Question::GetLiveCount());
}

// The clue rebuild drops the old puzzle and clue labels and puts the same word bank back.
TEST(ItemOwnershipTest, CrosswordRebuildKeepsItsWordBankAndFreesTheOldClues)
{
    RandomSource::Seed(21);
    const long before = Question::GetLiveCount();
    {
        Document document("crossword.swd", 1);
        document.SetProjID(PROJECT_CROSSWORD);
        document.AddHeading({"Trees", "Science", ""});
        std::map<wxString, wxString> words = {{"oak", "acorns"}, {"elm", "tall"}, {"ash", "grey"}, {"fir", "evergreen"}};
        document.AddCrossword(new CrosswordPuzzle(words, CrosswordOptions().MinAttempts(2).MaxAttempts(10)));
        document.Add(WordBank::Of(words));
        for (int i = 0; i < 3; ++i)
        {
            document.Regenerate();
            ASSERT_EQ(QT_WORDBANK, document.GetQuestion(document.GetNumItems())->GetQuestionType());
            EXPECT_EQ((std::vector<wxString>{"ASH", "ELM", "FIR", "OAK"}),
                      static_cast<WordBank*>(document.GetQuestion(document.GetNumItems()))->GetWordList());
        }
        // The heading, the puzzle, at most ten clue labels (two headers and four rows of two) and
        // the bank: nothing piles up.
        EXPECT_LE(Question::GetLiveCount() - before, 13);
    }
    EXPECT_EQ(before, Question::GetLiveCount());
}

// A puzzle holds the equations it made: those no document took go with it.
TEST(ItemOwnershipTest, HiddenMessageEquationsGoWithThePuzzleOrTheDocument)
{
    RandomSource::Seed(8);
    const long before = Question::GetLiveCount();
    {
        EquationPuzzle alone(EquationPuzzleOptions().Message("abc").Min(1).Max(12).Include(
            {EQUATION_RATIO, EQUATION_SINGLE1, EQUATION_SINGLE2, EQUATION_DOUBLE1}));
        EXPECT_EQ(3, alone.GetNumEquations());
    }
    EXPECT_EQ(before, Question::GetLiveCount());
    {
        Document document("hidden.swd", 1);
        document.SetProjID(PROJECT_MATH);
        document.AddHeading({"Hidden", "Math 7", ""});
        auto* puzzle = new EquationPuzzle(EquationPuzzleOptions().Message("abc").Min(1).Max(12).Include(
            {EQUATION_RATIO, EQUATION_SINGLE1, EQUATION_SINGLE2, EQUATION_DOUBLE1}));
        document.Add(puzzle);
        for (int i = 0; i < puzzle->GetNumEquations(); ++i)
            document.Add(puzzle->GetEquation(i));
        for (int i = 0; i < 4; ++i)
            document.Regenerate();
        EXPECT_EQ(5, document.GetNumItems());
        // The heading, one puzzle and its three equations.
        EXPECT_EQ(before + 5, Question::GetLiveCount());
    }
    EXPECT_EQ(before, Question::GetLiveCount());
}

TEST(ItemOwnershipTest, HeldItemKeepsAnItemUntilItLetsGo)
{
    int gone = 0;
    HeldItem chosen;
    {
        Document document;
        auto* item = new Watched(gone);
        document.Add(item);
        chosen = item;
    }
    EXPECT_EQ(0, gone);
    chosen = nullptr;
    EXPECT_EQ(1, gone);
}
