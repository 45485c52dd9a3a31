/*
 * Matches each item of a new step to the current step's kept item that holds it. Find tries the
 * given index first. After a miss it scans the whole list, but only for the first four misses.
 * After that it builds, once, a map from held item to index and uses the map for every later miss.
 * Each match sets a flag in found, which Found reads back.
 */
#include "shell/SharedItemFinder.h"

#include "shell/KeptItem.h"

namespace
{
// How many items are looked for along the current step's list before it is indexed.
constexpr int kSearchesBeforeIndex = 4;
}

SharedItemFinder::SharedItemFinder(const std::vector<KeptItem*>& items, const std::vector<Question*>* ready)
    : items(items), ready(ready), found(items.size(), 0), searchesLeft(kSearchesBeforeIndex)
{
}

Question* SharedItemFinder::HeldAt(size_t i) const
{
    return ready ? (*ready)[i] : items[i]->Held();
}

KeptItem* SharedItemFinder::Find(Question* item, size_t at)
{
    if (at < items.size() && HeldAt(at) == item)
    {
        found[at] = 1;
        return items[at];
    }
    size_t index = items.size();
    if (!heldListed && searchesLeft > 0)
    {
        --searchesLeft;
        for (size_t i = 0; i < items.size(); ++i)
            if (HeldAt(i) == item)
            {
                index = i;
                break;
            }
    }
    else
    {
        if (!heldListed)
        {
            for (size_t i = 0; i < items.size(); ++i)
                if (Question* each = HeldAt(i))
                    held.emplace(each, i);
            heldListed = true;
        }
        auto listed = held.find(item);
        if (listed != held.end())
            index = listed->second;
    }
    // index is still items.size() when neither the scan nor the map matched the item.
    if (index == items.size())
        return nullptr;
    found[index] = 1;
    return items[index];
}
