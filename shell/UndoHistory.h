#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <limits>
#include <vector>

#include <wx/string.h>

#include "model/RecordWriter.h"

class Document;
class KeptItem;
class Question;

// The undo history of the open document: one step for each recorded state, oldest first, and the
// position of the step that matches the live document. A step holds what a copy of the document
// would (name, version, spacing, saved state, a heading of its own) and its items, each shared by
// every step that has it, so a step costs only what changed since the one before.
//
// The items of the current step and of the steps on either side of it are held as they are, so
// one Undo or Redo only hands them to the live document. Every other item is kept as its record
// (KeptItem), a fraction of its size: Settle, run while the program is idle, reads back the items
// of the steps that came next to the current one and puts away those that no longer are. An Undo
// or Redo that gets ahead of it (a held key) reads back what it needs itself, and first puts away
// as many items as it will read back, so the items held never grow beyond the steps near the
// current one and the one it left. No window is needed: the main window asks for the command
// states.
class UndoHistory
{
public:
    // Which of Undo, Redo and Save the live document allows.
    struct CommandStates
    {
        bool undo = false;
        bool redo = false;
        bool save = false;
    };

    UndoHistory() = default;
    ~UndoHistory();
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // Records the live document. The first step (a new or opened document) leaves the saved flag
    // alone; every later one is a change: the redo tail goes and the document becomes unsaved.
    // The step is taken before the live document is laid out again.
    void Record(Document& live);
    // Move one step back or forward and give the live document its state; false at either end,
    // and when an item of that step could not be read back (the live document then stays as it
    // is).
    bool Undo(Document& live);
    bool Redo(Document& live);
    // After the live document was written under this name: every step takes the name, and only
    // the current one counts as saved, so undoing away from it shows the document unsaved.
    void MarkSaved(const wxString& name);
    void Clear();
    // Holds the items of the current step and its neighbours and puts away every other, going
    // over at most `items` of them (each one looked at counts, whether or not it was read back or
    // put away); true when nothing is left to do. It never touches the live document or an item
    // it has. Called again, it goes on where it stopped.
    bool Settle(size_t items = std::numeric_limits<size_t>::max());
    // The same for about `slice` of time, as an idle moment allows.
    bool SettleFor(std::chrono::microseconds slice);
    // Whether Settle has anything left to do.
    bool IsSettled() const { return settled; }

    bool IsEmpty() const { return steps.empty(); }
    size_t Size() const { return steps.size(); }
    size_t Position() const { return position; }
    bool CanUndo() const { return !steps.empty() && position > 0; }
    bool CanRedo() const { return position + 1 < steps.size(); }
    CommandStates States(const Document& live) const;

private:
    struct Step
    {
        wxString name;
        int version = 1;
        int verticalSpacing = 10;
        bool saved = false;
        // The step's own heading (a whole copy); NULL for a document without one.
        Question* heading = nullptr;
        std::vector<KeptItem*> items;
        std::vector<KeptItem*> pictures;
        // The items and then the pictures as held, while every one of them is: an Undo or Redo to
        // the step takes them from here rather than asking each kept item, which on a large sheet
        // costs more than the rest of the step. Empty while any may be put away.
        std::vector<Question*> ready;
        // The kept items whose first step this is, and those whose last step it is: what may be
        // put away once the current step is far enough from this one, found without looking at
        // every item of the step.
        std::vector<KeptItem*> startsHere;
        std::vector<KeptItem*> endsHere;

        bool IsReady() const { return ready.size() == items.size() + pictures.size(); }
    };

    // Where Settle stands, so that each idle moment goes on from there: reading back the near
    // steps' items, and putting away what the other steps alone have, a share as each item is
    // read back and the rest after.
    struct Tidying
    {
        bool puttingAway = false;
        size_t step = 0;
        size_t item = 0;
        // The items of the near step gone over so far, as held.
        std::vector<Question*> ready;
        // How many items the near steps have to read back and the steps left behind to put away,
        // once counted, and how many of each have been gone over.
        bool counted = false;
        size_t toRead = 0;
        size_t leftBehind = 0;
        size_t read = 0;
        size_t awayLookedAt = 0;
        // Where putting away stands.
        size_t awayStep = 0;
        size_t awayItem = 0;
    };

    // The step of the live document, sharing the current step's items where they are the same.
    // Also notes which of the current step's items end there.
    Step Take(Document& live);
    // Gives the step the live document's pictures, sharing the current step's that are the same.
    static void TakePictures(Document& live, const Step& current, Step& step, size_t index);
    bool MoveTo(size_t index, Document& live);
    // Reads the step's items back into its ready list; false, the list empty, when one does not.
    bool BringBack(Step& target, bool wasSettled);
    static void UnchooseArriving(const Step& target, const Document& live);
    // The live document becomes what the step holds.
    static void Show(const Step& target, Document& live);
    // The first and last step whose items are held once settled.
    size_t FirstNear() const { return position > 0 ? position - 1 : 0; }
    size_t LastNear() const { return position + 1 < steps.size() ? position + 1 : position; }
    bool IsNear(size_t s) const { return s >= FirstNear() && s <= LastNear(); }
    // Puts away the held items that no step near the current one has, of the steps an Undo or Redo
    // left since the history was last settled, going over at most `most` of them; true when it
    // went over all.
    bool PutAwayLeftBehind(size_t& most);
    // How many items the steps left behind may still hold: those PutAwayLeftBehind goes over.
    size_t LeftBehindCount() const;
    // Puts away, of leftBehind items, the share due once `read` of toRead items were read back,
    // beyond the lookedAt already gone over (which it counts on).
    void PutAwayShareOf(size_t read, size_t toRead, size_t leftBehind, size_t& lookedAt);
    // Whether the item belongs to no step near the current one.
    bool IsFar(const KeptItem& kept) const;
    // Tidying must start over: the current step or the steps changed.
    void Unsettle();
    void DropAfter(size_t last);
    static void Release(Step& step);

    // Never moved as it grows: a step holds the lists of a whole sheet, and a string in it could
    // only be copied, with every list, when a vector of them moved to a larger block.
    std::deque<Step> steps;
    size_t position = 0;
    // The steps that may have held items: those near the current one and those an Undo or Redo
    // went through since the history was last settled.
    size_t firstHeld = 0;
    size_t lastHeld = 0;
    bool settled = true;
    Tidying tidying;
    // Where an item's record is written first when it is put away.
    RecordWriter scratch;
};
