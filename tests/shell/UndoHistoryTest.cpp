#include "shell/UndoHistory.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Document.h"
#include "model/ItemDoubles.h"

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
        live.AddHeading("Title", "Course", "Monday, Jan 1, 2024", 1, true, true);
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
            EXPECT_EQ(expected.items, live.GetNumCells());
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
