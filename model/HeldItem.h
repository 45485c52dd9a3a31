#pragma once

#include "model/Question.h"

// One reference to an item, kept by something other than a document (the puzzle a list shows, the
// item a click chose): the item stays alive while it is pointed at, so the pointer never dangles
// and never compares equal to a new item that happens to reuse its memory.
class HeldItem
{
public:
    HeldItem() = default;
    explicit HeldItem(Question* item) { Reset(item); }
    HeldItem(const HeldItem& other) { Reset(other.item); }
    HeldItem& operator=(const HeldItem& other)
    {
        Reset(other.item);
        return *this;
    }
    HeldItem& operator=(Question* other)
    {
        Reset(other);
        return *this;
    }
    ~HeldItem() { Reset(nullptr); }

    Question* Get() const { return item; }
    operator Question*() const { return item; }
    Question* operator->() const { return item; }

    void Reset(Question* other)
    {
        // Held before the old one goes: the two may be the same item.
        if (other)
            other->Hold();
        Question* old = item;
        item = other;
        Question::LetGo(old);
    }

private:
    Question* item = nullptr;
};
