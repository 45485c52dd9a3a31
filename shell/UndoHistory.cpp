#include "shell/UndoHistory.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "model/Document.h"
#include "model/Heading.h"
#include "model/Image.h"
#include "model/RecordWriter.h"
#include "shell/KeptItem.h"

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
    settled = false;
    // What the change left behind two steps back is put away at once: a run of changes would
    // otherwise leave all of it for the next idle moment.
    Settle();
}

UndoHistory::Step UndoHistory::Take(Document& live) const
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
    // Most changes leave most items where they were: each is looked for at its own place in the
    // current step first, and among all that step's items only when it is not there.
    static const Step none;
    const Step& current = steps.empty() ? none : steps[position];
    std::unordered_map<Question*, KeptItem*> held;
    bool heldListed = false;
    auto share = [&](Question* item, const std::vector<KeptItem*>& was, size_t at) {
        KeptItem* kept = at < was.size() && was[at]->Held() == item ? was[at] : nullptr;
        if (!kept)
        {
            if (!heldListed)
            {
                for (const std::vector<KeptItem*>* list : {&current.items, &current.pictures})
                    for (KeptItem* each : *list)
                        if (each->Held())
                            held.emplace(each->Held(), each);
                heldListed = true;
            }
            auto found = held.find(item);
            if (found != held.end())
                kept = found->second;
            else
            {
                kept = new KeptItem(item);
                // An item the document has twice is one item of the step too.
                held.emplace(item, kept);
            }
        }
        kept->AddStep();
        return kept;
    };
    for (int i = first; i <= live.GetNumCells(); ++i)
        step.items.push_back(share(live.GetQuestion(i), current.items, step.items.size()));
    for (int i = 1; i <= live.GetNumImages(); ++i)
        step.pictures.push_back(share(live.GetImage(i), current.pictures, step.pictures.size()));
    return step;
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
    const Step& target = steps[index];
    firstHeld = std::min(firstHeld, index);
    lastHeld = std::max(lastHeld, index);
    settled = false;
    // Everything is read back before anything changes: a record that does not read back leaves
    // the live document as it is rather than without the item.
    std::vector<Question*> items;
    std::vector<Question*> pictures;
    items.reserve(target.items.size());
    pictures.reserve(target.pictures.size());
    for (auto [from, to] : {std::make_pair(&target.items, &items), std::make_pair(&target.pictures, &pictures)})
        for (KeptItem* kept : *from)
        {
            Question* item = kept->Bring();
            if (!item)
                return false;
            to->push_back(item);
        }
    // The selection is the teacher's, made on what the page view shows: an item that comes back
    // from another step comes back unchosen, whatever it was when it left the page; an item the
    // page still shows keeps what she chose.
    std::unordered_set<const Question*> shown;
    for (int i = 1; i <= live.GetNumCells(); ++i)
        shown.insert(live.GetQuestion(i));
    for (int i = 1; i <= live.GetNumImages(); ++i)
        shown.insert(live.GetImage(i));
    for (const std::vector<Question*>* list : {&items, &pictures})
        for (Question* item : *list)
            if (!shown.count(item))
                item->SetIsSelected(false);
    // Assembled as a copy of the document would hold it, then handed to the live document.
    Document source(target.name, target.version);
    source.SetVerticalSpacing(target.verticalSpacing);
    source.SetIsSaved(target.saved);
    if (target.heading)
        source.Add(target.heading);
    for (const std::vector<Question*>* list : {&items, &pictures})
        for (Question* item : *list)
            source.Add(item);
    live.Restore(&source);
    // The source holds nothing of its own: letting go leaves the shared items as they are.
    source.ForgetItems();
    position = index;
    return true;
}

bool UndoHistory::Settle(size_t items)
{
    if (steps.empty() || settled)
        return true;
    const size_t first = FirstNear();
    const size_t last = LastNear();
    ++marking;
    for (size_t s = first; s <= last; ++s)
        for (KeptItem* kept : steps[s].items)
            kept->mark = marking;
    size_t done = 0;
    // The neighbours first: the next Undo or Redo needs them. Pictures are always held.
    for (size_t s = first; s <= last; ++s)
        for (KeptItem* kept : steps[s].items)
            if (!kept->Held())
            {
                if (done == items)
                    return false;
                if (kept->Bring())
                    ++done;
            }
    RecordWriter scratch;
    for (size_t s = firstHeld; s <= lastHeld && s < steps.size(); ++s)
    {
        if (s >= first && s <= last)
            continue;
        for (KeptItem* kept : steps[s].items)
            if (kept->Held() && kept->mark != marking)
            {
                if (done == items)
                    return false;
                if (kept->PutAway(scratch))
                    ++done;
            }
    }
    firstHeld = first;
    lastHeld = last;
    settled = true;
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
    for (const std::vector<KeptItem*>* list : {&step.items, &step.pictures})
        for (KeptItem* kept : *list)
            if (kept->RemoveStep())
                delete kept;
    step.items.clear();
    step.pictures.clear();
}
