#include "shell/UndoHistory.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/StatComputation.h"
#include "model/Document.h"
#include "model/HeldItem.h"
#include "model/Image.h"
#include "model/ItemDoubles.h"
#include "model/RandomSource.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "support/DocumentState.h"
#include "support/KindSamples.h"
#include "support/PageImage.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

namespace
{
enum class Step
{
    Change,  // an item is added, then the change is recorded
    Undo,
    Redo,
    Save     // written under a name: the live document and the history are marked saved
};

struct Expected
{
    Step step;
    bool moved;       // for Undo and Redo: whether the position moved
    size_t size;      // copies in the history
    size_t position;  // the current copy
    int items;        // items in the live document (the heading counts)
    bool saved;
    // The command states that follow: Undo, Redo, Save.
    bool undo;
    bool redo;
    bool save;
};

const char* Name(Step step)
{
    switch (step)
    {
    case Step::Change: return "change";
    case Step::Undo: return "undo";
    case Step::Redo: return "redo";
    case Step::Save: return "save";
    }
    return "";
}

class UndoHistoryTest : public ::testing::Test
{
protected:
    // A new document with its heading: never saved, recorded once as New does.
    void StartNew(bool saved)
    {
        live.AddHeading({"Title", "Course", "Monday, Jan 1, 2024"});
        live.SetIsSaved(saved);
        history.Record(live);
    }

    void Apply(Step step, bool& moved)
    {
        moved = true;
        switch (step)
        {
        case Step::Change:
            live.Add(pool.Make<ItemDoubles::Item>(pool, 9, 200, 100));
            history.Record(live);
            break;
        case Step::Undo: moved = history.Undo(live); break;
        case Step::Redo: moved = history.Redo(live); break;
        case Step::Save:
            live.SetName("sheet.swd");
            live.SetIsSaved(true);
            history.MarkSaved("sheet.swd");
            break;
        }
    }

    void Run(const std::vector<Expected>& table)
    {
        int row = 0;
        for (const Expected& expected : table)
        {
            SCOPED_TRACE(std::string("row ") + std::to_string(row++) + ": " + Name(expected.step));
            bool moved = false;
            Apply(expected.step, moved);
            if (expected.step == Step::Undo || expected.step == Step::Redo)
                EXPECT_EQ(expected.moved, moved);
            EXPECT_EQ(expected.size, history.Size());
            EXPECT_EQ(expected.position, history.Position());
            EXPECT_EQ(expected.items, live.GetNumItems());
            EXPECT_EQ(expected.saved, live.IsSaved());
            const UndoHistory::CommandStates states = history.States(live);
            EXPECT_EQ(expected.undo, states.undo);
            EXPECT_EQ(expected.redo, states.redo);
            EXPECT_EQ(expected.save, states.save);
        }
    }

    ItemDoubles::Pool pool;
    Document live{"", 1};
    UndoHistory history;
};

TEST_F(UndoHistoryTest, NewDocumentThroughChangesUndoRedoAndSave)
{
    StartNew(false);
    // The first copy of a new document: nothing to undo, and it was never saved.
    EXPECT_EQ(1u, history.Size());
    EXPECT_FALSE(history.States(live).undo);
    EXPECT_TRUE(history.States(live).save);
    Run({
        //  step          moved size pos items saved  undo   redo   save
        {Step::Change, true, 2, 1, 2, false, true, false, true},
        {Step::Change, true, 3, 2, 3, false, true, false, true},
        {Step::Undo, true, 3, 1, 2, false, true, true, true},
        {Step::Undo, true, 3, 0, 1, false, false, true, true},
        // At the first copy Undo does nothing.
        {Step::Undo, false, 3, 0, 1, false, false, true, true},
        {Step::Redo, true, 3, 1, 2, false, true, true, true},
        // A change after an undo drops the redo tail.
        {Step::Change, true, 3, 2, 3, false, true, false, true},
        {Step::Redo, false, 3, 2, 3, false, true, false, true},
        {Step::Save, true, 3, 2, 3, true, true, false, false},
        // Only the copy that was saved shows as saved.
        {Step::Undo, true, 3, 1, 2, false, true, true, true},
        {Step::Redo, true, 3, 2, 3, true, true, false, false},
        // A change after saving makes the document unsaved again.
        {Step::Change, true, 4, 3, 4, false, true, false, true},
        {Step::Undo, true, 4, 2, 3, true, true, true, false},
    });
}

TEST_F(UndoHistoryTest, OpenedDocumentComesBackSavedAtItsFirstCopy)
{
    StartNew(true);
    EXPECT_FALSE(history.States(live).save);
    Run({
        {Step::Change, true, 2, 1, 2, false, true, false, true},
        {Step::Undo, true, 2, 0, 1, true, false, true, false},
        {Step::Redo, true, 2, 1, 2, false, true, false, true},
        // Saving a later state makes the first copy unsaved.
        {Step::Save, true, 2, 1, 2, true, true, false, false},
        {Step::Undo, true, 2, 0, 1, false, false, true, true},
    });
}

// Saving after an undo marks the state written, not the newest: redoing away from it is unsaved,
// undoing back to it saved again.
TEST_F(UndoHistoryTest, SavingAfterAnUndoMarksTheCurrentCopyNotTheNewest)
{
    StartNew(false);
    Run({
        //  step          moved size pos items saved  undo   redo   save
        {Step::Change, true, 2, 1, 2, false, true, false, true},
        {Step::Change, true, 3, 2, 3, false, true, false, true},
        {Step::Undo, true, 3, 1, 2, false, true, true, true},
        {Step::Save, true, 3, 1, 2, true, true, true, false},
        {Step::Redo, true, 3, 2, 3, false, true, false, true},
        {Step::Undo, true, 3, 1, 2, true, true, true, false},
        {Step::Undo, true, 3, 0, 1, false, false, true, true},
    });
}

TEST_F(UndoHistoryTest, SavedNameReachesEveryCopy)
{
    StartNew(false);
    bool moved = false;
    Apply(Step::Change, moved);
    Apply(Step::Save, moved);
    Apply(Step::Undo, moved);
    EXPECT_EQ("sheet.swd", live.GetName());
}

TEST_F(UndoHistoryTest, DroppingCopiesLeavesTheSharedItemsAlone)
{
    StartNew(false);
    bool moved = false;
    Apply(Step::Change, moved);
    Question* shared = live.GetQuestion(2);
    live.ShowAnswers(true);
    ASSERT_TRUE(shared->GetShowAnswer());
    Apply(Step::Change, moved);
    Apply(Step::Undo, moved);
    // The redo tail goes here, and everything at Clear.
    Apply(Step::Change, moved);
    history.Clear();
    EXPECT_TRUE(shared->GetShowAnswer());
    EXPECT_TRUE(history.IsEmpty());
    EXPECT_FALSE(history.Undo(live));
    EXPECT_FALSE(history.Redo(live));
}
}

// Only the live document tells the window of its saved state: marking the copies saved or
// unsaved is heard by no one, and undoing to a saved copy is heard once, as saved.
TEST_F(UndoHistoryTest, OnlyTheLiveDocumentTellsItsSavedState)
{
    std::vector<bool> heard;
    live.SetSavedListener([&heard](bool saved) { heard.push_back(saved); });
    StartNew(false);
    bool moved = false;
    Apply(Step::Change, moved);
    Apply(Step::Save, moved);
    Apply(Step::Change, moved);
    EXPECT_EQ((std::vector<bool>{false, false, true, false}), heard);
    heard.clear();
    Apply(Step::Undo, moved);
    EXPECT_EQ((std::vector<bool>{true}), heard);
}

namespace
{
enum class Change
{
    RegenerateAll,
    Shuffle,
    RegenerateLast  // the last item alone, as a choice in the page view does
};

void Apply(Change change, Document& live)
{
    switch (change)
    {
    case Change::RegenerateAll: live.Regenerate(); break;
    case Change::Shuffle: live.Shuffle(); break;
    case Change::RegenerateLast: live.Regenerate({live.GetQuestion(live.GetNumItems())}); break;
    }
}

enum class Tidying
{
    Whole,     // settled between the steps: most items come back from their records
    InSlices,  // a few items at a time, as short idle moments leave it, never to the end
    None       // a held key: the presses come faster than any idle moment
};

const char* Name(Tidying tidying)
{
    switch (tidying)
    {
    case Tidying::Whole: return "tidied between steps";
    case Tidying::InSlices: return "tidied in slices";
    case Tidying::None: return "not tidied";
    }
    return "";
}

void Tidy(UndoHistory& history, Tidying tidying)
{
    switch (tidying)
    {
    case Tidying::Whole: EXPECT_TRUE(history.Settle()); break;
    case Tidying::InSlices:
        history.Settle(3);
        history.Settle(2);
        break;
    case Tidying::None: break;
    }
}

// Every page of the document as the page view draws it, with nothing chosen: the choice is the
// teacher's and draws a frame.
std::vector<wxImage> Drawings(Document& document)
{
    std::vector<Question*> chosen;
    for (int i = 1; i <= document.GetNumItems(); ++i)
        if (document.GetQuestion(i)->GetIsSelected())
            chosen.push_back(document.GetQuestion(i));
    for (Question* item : chosen)
        item->SetIsSelected(false);
    document.SetLayout();
    std::vector<wxImage> pages;
    for (int page = 1; page <= document.GetNumPages(); ++page)
        pages.push_back(PageImage(document, page));
    for (Question* item : chosen)
        item->SetIsSelected(true);
    document.SetLayout();
    return pages;
}

::testing::AssertionResult SameDrawings(const std::vector<wxImage>& expected, const std::vector<wxImage>& actual)
{
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << actual.size() << " pages drawn, " << expected.size() << " expected";
    for (size_t page = 0; page < expected.size(); ++page)
    {
        const wxImage& a = expected[page];
        const wxImage& b = actual[page];
        if (a.GetSize() != b.GetSize() ||
            !std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData()))
            return ::testing::AssertionFailure() << "page " << page + 1 << " is drawn otherwise";
    }
    return ::testing::AssertionSuccess();
}
}

// Every kind of item comes back from the history as it was, by the bytes a save writes, by what
// the file leaves out and by what the pages draw, but for the page view's choice, which stays the
// teacher's: what she has chosen stays chosen while it stays, and nothing comes back chosen. A
// document of each kind changed again and again, then walked back to its first state and forward
// again three times: not tidied at all (a held key, straight after the changes, when the most
// items are still live), tidied a little at a time, and tidied between the steps (so most items
// come back from their records). The changes and the drawings of each state are made once for all
// three walks: a walk back and forth ends where it began.
TEST(UndoHistoryKindsTest, EveryKindComesBackWholeThroughUndoAndRedo)
{
    const Change changes[] = {Change::RegenerateAll, Change::Shuffle, Change::RegenerateLast,
                              Change::RegenerateAll, Change::RegenerateAll, Change::Shuffle};
    for (const KindSamples::Sample& sample : KindSamples::Documents())
    {
        SCOPED_TRACE(sample.name);
        SampleDocuments::Owned owned;
        sample.fill(owned);
        Document& live = *owned.document;
        RandomSource::Seed(21);
        // Every item seen stays alive to the end: no later item takes the memory of one that
        // was put away, so the items new in a state can be told from the others.
        std::vector<HeldItem> seen;
        UndoHistory history;
        history.Record(live);
        std::vector<DocumentState> states{DocumentState::Of(live)};
        std::vector<std::vector<wxImage>> drawings{Drawings(live)};
        for (Change change : changes)
        {
            std::set<Question*> before;
            for (int i = 1; i <= live.GetNumItems(); ++i)
            {
                seen.emplace_back(live.GetQuestion(i));
                before.insert(live.GetQuestion(i));
            }
            Apply(change, live);
            history.Record(live);
            drawings.push_back(Drawings(live));
            // One question new in this state is chosen, as a click leaves it: an undo or redo
            // that brings it back must not bring back the choice.
            for (int i = 1; i <= live.GetNumItems(); ++i)
                if (!before.count(live.GetQuestion(i)) && live.GetQuestion(i)->GetIsSelectable())
                {
                    live.GetQuestion(i)->SetIsSelected(true);
                    break;
                }
            states.push_back(DocumentState::Of(live));
        }
        for (Tidying tidying : {Tidying::None, Tidying::InSlices, Tidying::Whole})
        {
            SCOPED_TRACE(Name(tidying));
            // The drawings are compared where the items come back from their records.
            const bool drawn = tidying != Tidying::None;
            auto check = [&](size_t s, const char* how) {
                EXPECT_TRUE(SameState(states[s].Unchosen(), DocumentState::Of(live).Unchosen())) << how << " to state " << s;
                if (drawn)
                    EXPECT_TRUE(SameDrawings(drawings[s], Drawings(live))) << how << " to state " << s;
            };
            for (size_t s = states.size() - 1; s-- > 0;)
            {
                Tidy(history, tidying);
                const std::set<const Question*> chosen = DocumentState::Chosen(live);
                ASSERT_TRUE(history.Undo(live));
                check(s, "undone");
                EXPECT_TRUE(ChoiceKept(chosen, live)) << "undone to state " << s;
            }
            for (size_t s = 1; s < states.size(); ++s)
            {
                Tidy(history, tidying);
                const std::set<const Question*> chosen = DocumentState::Chosen(live);
                ASSERT_TRUE(history.Redo(live));
                check(s, "redone");
                EXPECT_TRUE(ChoiceKept(chosen, live)) << "redone to state " << s;
            }
        }
    }
}

// A step keeps what changed: a regenerate leaves the replaced questions as records, not as items,
// once they are no longer next to the current step; what stayed (directions, a picture) is the
// very same item in every step, so an undo leaves it as it was in the page view.
TEST(UndoHistoryKindsTest, ReplacedQuestionsAreKeptAsRecordsAndWhatStayedIsShared)
{
    RandomSource::Seed(4);
    constexpr int kQuestions = 40;
    constexpr int kRegenerates = 30;
    const long before = Question::GetLiveCount();
    {
        Document live("sheet.swd", 1);
        live.SetProjID(PROJECT_MATH);
        live.AddHeading({"Review", "Math 7", ""});
        live.AddDirections("Add.");
        for (int i = 0; i < kQuestions; ++i)
            live.Add(new Arithmetic(ArithmeticOptions().Operation(i % 4).Min(10).Max(999)));
        wxImage pixels = SampleDocuments::Picture(20, 10);
        live.Add(new Image(pixels));
        UndoHistory history;
        history.Record(live);
        const long opened = Question::GetLiveCount();
        // At most the questions of two states besides the live one, and a heading for each step.
        const long most = opened + 2 * kQuestions + kRegenerates;
        for (int r = 0; r < kRegenerates; ++r)
        {
            live.Regenerate();
            history.Record(live);
        }
        EXPECT_LE(Question::GetLiveCount(), most);

        Question* directions = live.GetQuestion(2);
        Image* picture = live.GetImage(1);
        directions->SetIsSelected(true);
        for (int r = 0; r < kRegenerates; ++r)
        {
            ASSERT_TRUE(history.Undo(live));
            EXPECT_TRUE(history.Settle());
            EXPECT_LE(Question::GetLiveCount(), most) << "after " << r + 1 << " undos";
            EXPECT_EQ(directions, live.GetQuestion(2));
            EXPECT_EQ(picture, live.GetImage(1));
        }
        EXPECT_TRUE(directions->GetIsSelected());
        history.Clear();
    }
    EXPECT_EQ(before, Question::GetLiveCount());
}

// The history lets go of an item read back from its record without writing the record again: it
// relies on no held item being changed where the record would see it. A change made in place, as
// no command makes it, is reported when the item is put away.
TEST(UndoHistoryKindsTest, AnItemChangedInPlaceWhileTheHistoryHoldsItIsReported)
{
#ifdef NDEBUG
    GTEST_SKIP() << "checked where assertions are on";
#endif
    RandomSource::Seed(5);
    Document live("sheet.swd", 1);
    live.SetProjID(PROJECT_MATH);
    live.AddDirections("Add.");
    for (int i = 0; i < 4; ++i)
        live.Add(new Arithmetic(ArithmeticOptions().Operation(i % 4).Min(10).Max(999)));
    UndoHistory history;
    history.Record(live);
    for (int r = 0; r < 3; ++r)
    {
        live.Regenerate();
        history.Record(live);
    }
    // Back to the first step, whose questions were put away: they are read back.
    for (int r = 0; r < 3; ++r)
        ASSERT_TRUE(history.Undo(live));
    Question* readBack = live.GetQuestion(2);
    readBack->SetHeight(readBack->GetHeight() + 40);
    // Two steps on, the first one is no longer near: its questions are put away.
    EXPECT_THROW(
        {
            history.Redo(live);
            history.Redo(live);
            history.Settle();
        },
        TestSupport::AssertFailure);
}

// A held Undo or Redo key sends its presses faster than any idle moment comes: each press reads
// back the items of the step it comes to and puts away, as it reads, those only the steps left
// behind hold, so the items held never grow with the presses, whichever way the key walks.
TEST(UndoHistoryKindsTest, AHeldKeyHoldsNoMoreItemsThanTheStepsNearTheCurrentOne)
{
    RandomSource::Seed(8);
    constexpr int kRuns = 6;
    constexpr int kRegenerates = 12;
    Document live("sheet.swd", 1);
    live.SetProjID(PROJECT_MATH);
    live.AddHeading({"Review", "Math 7", ""});
    live.AddDirections("Answer each question.");
    const MatchingQuestion::Pairs pairs = {{"France", "Paris"}, {"Chile", "Santiago"}, {"Norway", "Oslo"}};
    const std::vector<wxString> choices = {"Mars", "Jupiter", "Venus", "Earth", ""};
    for (int i = 0; i < kRuns; ++i)
    {
        live.Add(new Arithmetic(ArithmeticOptions().Operation(i % 4).Min(10).Max(999)));
        live.Add(new MatchingQuestion(TextQuestionFields().Text("Match each country with its capital."), pairs));
        live.Add(new MultipleChoiceQuestion(TextQuestionFields().Text("Which planet is largest?"),
                                            MultipleChoiceAnswers().Choices(choices).Correct(1)));
        live.Add(new StatComputation(StatComputationOptions().Count(5 + i % 4).Min(1).Max(50).Mean(true)));
    }
    const long questions = 4 * kRuns;
    UndoHistory history;
    history.Record(live);
    for (int r = 0; r < kRegenerates; ++r)
    {
        live.Regenerate();
        history.Record(live);
    }
    ASSERT_TRUE(history.Settle());
    // The current step and the one before it are held once settled at the newest step; a held
    // key holds the step it came to and the one it left.
    const long settled = Question::GetLiveCount();
    int presses = 0;
    for (int walk = 0; walk < 2; ++walk)
    {
        for (bool undo : {true, false})
            while (undo ? history.Undo(live) : history.Redo(live))
            {
                ++presses;
                EXPECT_LE(Question::GetLiveCount(), settled + questions) << "after " << presses << " presses";
            }
    }
    EXPECT_EQ(4 * kRegenerates, presses);
}
