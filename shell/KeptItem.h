#pragma once

#include <cstddef>
#include <memory>

class Question;
class RecordWriter;

// One item as the undo history keeps it, shared by every step that has it: either the item itself,
// held as a document holds it, or, put away, its record (the bytes the document file holds for
// it) with the answer-shown state a record leaves out. A record is a small part of the item it
// reads back as; reading it back is what opening the file does. Whether the item was chosen in
// the page view is not kept: it comes back unchosen.
class KeptItem
{
public:
    explicit KeptItem(Question* item);
    ~KeptItem();
    KeptItem(const KeptItem&) = delete;
    KeptItem& operator=(const KeptItem&) = delete;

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

    void AddStep() { ++steps; }
    // True when no step has it any longer.
    bool RemoveStep() { return --steps <= 0; }

    // Set by the history to tell the items of some steps from those of others.
    unsigned mark = 0;

private:
    static bool ReadsBackAsItself(const Question& item);

    Question* item = nullptr;
    std::unique_ptr<unsigned char[]> record;
    size_t recordSize = 0;
    int steps = 0;
    bool answerShown = false;
};
