#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

class KeptItem;
class Question;

// Finds, for each item of a new undo step, the kept item of the current step that holds it, and
// notes which of the current step's kept items were found. Most changes leave most items where
// they were: each is looked for at its own place first (in the held items, which are at hand,
// where the step has them), and among all the step's items only when it is not there.
class SharedItemFinder
{
public:
    // The current step's kept items, and the items they hold when the step has them all at hand
    // (null: each kept item is asked).
    SharedItemFinder(const std::vector<KeptItem*>& items, const std::vector<Question*>* ready);

    // The kept item holding item, looked for first at index at; null when the step has none.
    KeptItem* Find(Question* item, size_t at);
    // Whether the kept item at index i was found for the new step.
    bool Found(size_t i) const { return found[i] != 0; }

private:
    Question* HeldAt(size_t i) const;

    const std::vector<KeptItem*>& items;
    const std::vector<Question*>* ready;
    std::vector<char> found;
    // An item not at its own place is mostly new (the one a key press changed): it is looked for
    // along the list, and only when many are missing (a regenerate, a shuffle) is an index of
    // every item made, which on a large sheet costs more than the rest of the step.
    std::unordered_map<Question*, size_t> held;
    bool heldListed = false;
    int searchesLeft;
};
