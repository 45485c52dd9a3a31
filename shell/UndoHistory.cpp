#include "shell/UndoHistory.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "model/Document.h"
#include "model/Heading.h"
#include "model/Image.h"
#include "model/RecordWriter.h"
#include "shell/KeptItem.h"
#include "shell/SharedItemFinder.h"

namespace
{
// How many items Settle goes over between two looks at the clock.
constexpr size_t kItemsBetweenClockLooks = 32;
}

UndoHistory::~UndoHistory()
{
    Clear();
}

void UndoHistory::Record(Document& live)
{
    if (!steps.empty())
    {
        DropAfter(position);
        live.SetIsSaved(false);
    }
    // Taken before the layout, as a copy of the document would be.
    Step step = Take(live);
    live.SetLayout();
    steps.push_back(std::move(step));
    position = steps.size() - 1;
    lastHeld = position;
    Unsettle();
    // What the change left behind two steps back is put away at once: a run of changes would
    // otherwise leave all of it for the next idle moment.
    Settle();
}

UndoHistory::Step UndoHistory::Take(Document& live)
{
    Step step;
    step.name = live.GetName();
    step.version = live.GetVersion();
    step.verticalSpacing = live.GetStoredVerticalSpacing();
    step.saved = live.IsSaved();
    int first = 1;
    if (Heading* heading = live.GetHeading())
    {
        step.heading = new Heading(*heading);
        step.heading->Hold();
        first = 2;
    }
    const size_t index = steps.size();
    Step none;
    Step& current = steps.empty() ? none : steps[position];
    SharedItemFinder finder(current.items, current.IsReady() ? &current.ready : nullptr);
    std::unordered_map<Question*, KeptItem*> fresh;
    step.items.reserve(static_cast<size_t>(std::max(0, live.GetNumItems() - first + 1)));
    step.ready.reserve(step.items.capacity() + static_cast<size_t>(live.GetNumImages()));
    for (int i = first; i <= live.GetNumItems(); ++i)
    {
        Question* item = live.GetQuestion(i);
        KeptItem* kept = finder.Find(item, step.items.size());
        if (!kept)
        {
            // An item the document has twice is one item of the step too.
            KeptItem*& made = fresh[item];
            if (!made)
            {
                made = new KeptItem(item, index);
                step.startsHere.push_back(made);
            }
            kept = made;
        }
        kept->AddStep(index);
        step.items.push_back(kept);
        step.ready.push_back(item);
    }
    // What the current step has and this one has not ends there.
    current.endsHere.clear();
    for (size_t i = 0; i < current.items.size(); ++i)
        if (!finder.Found(i))
        {
            current.items[i]->EndAt(position);
            current.endsHere.push_back(current.items[i]);
        }
    TakePictures(live, current, step, index);
    return step;
}

void UndoHistory::TakePictures(Document& live, const Step& current, Step& step, size_t index)
{
    // Pictures are never put away: each is found among the current step's by what it holds.
    std::unordered_map<Question*, KeptItem*> pictures;
    for (KeptItem* kept : current.pictures)
        pictures.emplace(kept->Held(), kept);
    for (int i = 1; i <= live.GetNumImages(); ++i)
    {
        Question* picture = live.GetImage(i);
        KeptItem*& kept = pictures[picture];
        if (!kept)
            kept = new KeptItem(picture, index);
        kept->AddStep(index);
        step.pictures.push_back(kept);
        step.ready.push_back(picture);
    }
}

bool UndoHistory::Undo(Document& live)
{
    return CanUndo() && MoveTo(position - 1, live);
}

bool UndoHistory::Redo(Document& live)
{
    return CanRedo() && MoveTo(position + 1, live);
}

bool UndoHistory::MoveTo(size_t index, Document& live)
{
    Step& target = steps[index];
    const size_t from = position;
    const bool wasSettled = settled;
    position = index;
    firstHeld = std::min(firstHeld, index);
    lastHeld = std::max(lastHeld, index);
    Unsettle();
    // Everything is read back before anything changes: a record that does not read back leaves
    // the live document as it is rather than without the item.
    if (!target.IsReady() && !BringBack(target, wasSettled))
    {
        position = from;
        // Whatever was put away meanwhile is read back by the next tidying, which starts over
        // from the step the live document still shows.
        firstHeld = std::min(firstHeld, FirstNear());
        lastHeld = std::max(lastHeld, LastNear());
        Unsettle();
        return false;
    }
    if (!wasSettled)
    {
        size_t all = std::numeric_limits<size_t>::max();
        PutAwayLeftBehind(all);
    }
    UnchooseArriving(target, live);
    Show(target, live);
    return true;
}

// Presses faster than the idle moments (a held key) tidy as they go: what the step before this
// one left is put away as this one's items are read back, so the items held stay those of the
// steps near the current one and the one left now.
bool UndoHistory::BringBack(Step& target, bool wasSettled)
{
    size_t leftBehind = wasSettled ? 0 : LeftBehindCount();
    // Gathered in the step's own list, whose room stays from when it was last ready: a new list
    // of a whole sheet would be a large block asked of the heap at every press.
    std::vector<Question*>& brought = target.ready;
    brought.clear();
    const size_t count = target.items.size() + target.pictures.size();
    brought.reserve(count);
    size_t lookedAt = 0;
    for (const std::vector<KeptItem*>* list : {&target.items, &target.pictures})
        for (KeptItem* kept : *list)
        {
            PutAwayShareOf(brought.size(), count, leftBehind, lookedAt);
            Question* item = kept->Bring();
            if (!item)
            {
                brought.clear();
                return false;
            }
            brought.push_back(item);
        }
    return true;
}

// The selection is the teacher's, made on what the page view shows: an item that comes back from
// another step comes back unchosen, whatever it was when it left the page; an item the page still
// shows keeps what she chose. Few items are ever chosen: the page's are listed only when one of
// them is.
void UndoHistory::UnchooseArriving(const Step& target, const Document& live)
{
    std::unordered_set<const Question*> shown;
    for (Question* item : target.ready)
        if (item->GetIsSelected())
        {
            if (shown.empty())
            {
                for (int i = 1; i <= live.GetNumItems(); ++i)
                    shown.insert(live.GetQuestion(i));
                for (int i = 1; i <= live.GetNumImages(); ++i)
                    shown.insert(live.GetImage(i));
            }
            if (!shown.count(item))
                item->SetIsSelected(false);
        }
}

void UndoHistory::Show(const Step& target, Document& live)
{
    Document::Snapshot state;
    state.name = target.name;
    state.version = target.version;
    state.verticalSpacing = target.verticalSpacing;
    state.saved = target.saved;
    state.heading = static_cast<const Heading*>(target.heading);
    const auto firstPicture = target.ready.begin() + static_cast<long>(target.items.size());
    state.items.assign(target.ready.begin(), firstPicture);
    state.pictures.assign(firstPicture, target.ready.end());
    live.Restore(state);
}

bool UndoHistory::IsFar(const KeptItem& kept) const
{
    return kept.LastStep() < FirstNear() || kept.FirstStep() > LastNear();
}

void UndoHistory::Unsettle()
{
    settled = false;
    tidying = Tidying();
}

size_t UndoHistory::LeftBehindCount() const
{
    size_t count = 0;
    for (size_t s = firstHeld; s <= lastHeld && s < steps.size(); ++s)
        if (!IsNear(s))
            count += (s < FirstNear() ? steps[s].endsHere : steps[s].startsHere).size();
    return count;
}

void UndoHistory::PutAwayShareOf(size_t read, size_t toRead, size_t leftBehind, size_t& lookedAt)
{
    // The allocator hands the blocks an item just freed to the next item read back at once, while
    // they are still in the processor's cache; a whole step freed first would be merged with its
    // neighbours, block by block, before the next item could take any of it.
    if (leftBehind == 0 || toRead == 0)
        return;
    const size_t due = std::min(leftBehind, (read + 1) * leftBehind / toRead + 1);
    if (due <= lookedAt)
        return;
    size_t most = due - lookedAt;
    PutAwayLeftBehind(most);
    lookedAt = due;
}

bool UndoHistory::PutAwayLeftBehind(size_t& most)
{
    // Every step that is no longer near may lose an item now: none may be taken as held.
    for (size_t s = firstHeld; s <= lastHeld && s < steps.size(); ++s)
        if (!IsNear(s))
            steps[s].ready.clear();
    // A held item of a step before the near ones is far when its last step is, and is listed
    // there; one of a step after them, when its first step is.
    for (size_t s = std::max(firstHeld, tidying.awayStep); s <= lastHeld && s < steps.size(); ++s)
    {
        tidying.awayStep = s;
        if (IsNear(s))
            continue;
        const std::vector<KeptItem*>& candidates = s < FirstNear() ? steps[s].endsHere : steps[s].startsHere;
        for (; tidying.awayItem < candidates.size(); ++tidying.awayItem)
        {
            if (most == 0)
                return false;
            --most;
            KeptItem* kept = candidates[tidying.awayItem];
            if (kept->Held() && IsFar(*kept))
                kept->PutAway(scratch);
        }
        tidying.awayItem = 0;
    }
    // Every item held now belongs to a near step.
    firstHeld = FirstNear();
    lastHeld = LastNear();
    tidying.awayStep = 0;
    tidying.awayItem = 0;
    return true;
}

bool UndoHistory::Settle(size_t items)
{
    if (steps.empty() || settled)
        return true;
    // The near steps first: the next Undo or Redo needs their items. What the other steps alone
    // have is put away as they are read back, a share for each item, and the rest after.
    if (!tidying.puttingAway)
    {
        if (!tidying.counted)
        {
            tidying.leftBehind = LeftBehindCount();
            for (size_t s = FirstNear(); s <= LastNear(); ++s)
                if (!steps[s].IsReady())
                    tidying.toRead += steps[s].items.size() + steps[s].pictures.size();
            tidying.counted = true;
        }
        for (size_t s = std::max(tidying.step, FirstNear()); s <= LastNear(); ++s)
        {
            tidying.step = s;
            Step& step = steps[s];
            if (step.IsReady())
                continue;
            const size_t count = step.items.size() + step.pictures.size();
            // Its room taken at once, before anything is freed: a list growing as it goes asks
            // the heap for large blocks now and then, and the allocator merges every small block
            // freed so far before it answers one.
            tidying.ready.reserve(count);
            for (; tidying.item < count; ++tidying.item)
            {
                if (items == 0)
                    return false;
                --items;
                const size_t lookedAt = tidying.awayLookedAt;
                PutAwayShareOf(tidying.read, tidying.toRead, tidying.leftBehind, tidying.awayLookedAt);
                items -= std::min(items, tidying.awayLookedAt - lookedAt);
                ++tidying.read;
                const size_t i = tidying.item;
                KeptItem* kept = i < step.items.size() ? step.items[i] : step.pictures[i - step.items.size()];
                Question* item = kept->Bring();
                if (!item)
                {
                    // A record that does not read back stays a record; an Undo or Redo to this
                    // step then finds it so.
                    tidying.ready.clear();
                    continue;
                }
                tidying.ready.push_back(item);
            }
            if (tidying.ready.size() == count)
                step.ready = std::move(tidying.ready);
            tidying.ready.clear();
            tidying.item = 0;
        }
        tidying.puttingAway = true;
        tidying.step = 0;
        tidying.item = 0;
    }
    if (!PutAwayLeftBehind(items))
        return false;
    settled = true;
    return true;
}

bool UndoHistory::SettleFor(std::chrono::microseconds slice)
{
    const auto end = std::chrono::steady_clock::now() + slice;
    while (!Settle(kItemsBetweenClockLooks))
        if (std::chrono::steady_clock::now() >= end)
            return false;
    return true;
}

void UndoHistory::MarkSaved(const wxString& name)
{
    for (Step& step : steps)
    {
        step.name = name;
        step.saved = false;
    }
    if (!steps.empty())
        steps[position].saved = true;
}

void UndoHistory::Clear()
{
    for (Step& step : steps)
        Release(step);
    steps.clear();
    position = 0;
    firstHeld = 0;
    lastHeld = 0;
    settled = true;
    tidying = Tidying();
}

UndoHistory::CommandStates UndoHistory::States(const Document& live) const
{
    CommandStates states;
    states.undo = CanUndo();
    states.redo = CanRedo();
    states.save = !live.IsSaved();
    return states;
}

void UndoHistory::DropAfter(size_t last)
{
    while (steps.size() > last + 1)
    {
        Release(steps.back());
        steps.pop_back();
    }
    lastHeld = std::min(lastHeld, last);
    firstHeld = std::min(firstHeld, lastHeld);
}

void UndoHistory::Release(Step& step)
{
    Question::LetGo(step.heading);
    step.heading = nullptr;
    step.ready.clear();
    step.startsHere.clear();
    step.endsHere.clear();
    for (const std::vector<KeptItem*>* list : {&step.items, &step.pictures})
        for (KeptItem* kept : *list)
            if (kept->RemoveStep())
                delete kept;
    step.items.clear();
    step.pictures.clear();
}
