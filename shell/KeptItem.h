#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

class Question;
class RecordWriter;

// One item as the undo history keeps it, shared by every step that has it: either the item itself,
// held as a document holds it, or, put away, its record (the bytes the document file holds for
// it) with the answer-shown state a record leaves out. A record is a small part of the item it
// reads back as; reading it back is what opening the file does. Whether the item was chosen in
// the page view is not kept: it comes back unchosen. An item read back keeps its record while it
// is held, and putting it away again only lets go of it: a held item is never changed where the
// record would see it (a change is made on a copy put in its place), but for its number, which
// the layout gives it and which is kept beside the record as the answer-shown state is. Writing
// the record again was half of what a held Undo key costs on a large sheet.
class KeptItem
{
public:
    // The item as the step of that index first has it.
    KeptItem(Question* item, size_t step);
    ~KeptItem();
    KeptItem(const KeptItem&) = delete;
    KeptItem& operator=(const KeptItem&) = delete;

    // How many kept items exist: the history's share of memory, held or put away, as the tests
    // and benchmarks count it.
    static long GetLiveCount() { return live; }

    // The item while it is held; NULL while it is put away.
    Question* Held() const { return item; }
    // Puts the item away and lets go of it; true when it was. An item whose record would not read
    // back as the same item stays held: a picture (its record is its pixels, which it shares with
    // every moved copy of it), an item of another class than the reader makes for its kind, an
    // item whose record the reader would refuse. scratch is where the record is written first.
    bool PutAway(RecordWriter& scratch);
    // The item, read back from its record (and held) if it was put away; NULL when the record
    // does not read back, which leaves it put away.
    Question* Bring();

    // Another step has it, the step of that index.
    void AddStep(size_t step)
    {
        ++steps;
        firstStep = std::min(firstStep, step);
        lastStep = std::max(lastStep, step);
    }
    // True when no step has it any longer.
    bool RemoveStep() { return --steps <= 0; }
    // The step after this one does not have it: no later one does.
    void EndAt(size_t step) { lastStep = step; }
    // The first and last steps that have it: a history only adds steps at its end, after the
    // current one, so every step between them has it too.
    size_t FirstStep() const { return firstStep; }
    size_t LastStep() const { return lastStep; }

private:
    static bool ReadsBackAsItself(const Question& item);
    // Whether the held item saves as its kept record reads back, with its number: what letting go
    // of it without writing the record again relies on. Checked where assertions are on.
    bool RecordStillDescribesItem() const;

    static long live;

    Question* item = nullptr;
    std::unique_ptr<unsigned char[]> record;
    size_t recordSize = 0;
    // The item held was read back from the record.
    bool readBack = false;
    int number = 0;
    int steps = 0;
    size_t firstStep = 0;
    size_t lastStep = 0;
    bool answerShown = false;
};
