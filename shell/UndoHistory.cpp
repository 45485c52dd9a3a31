#include "shell/UndoHistory.h"

#include "model/Document.h"

UndoHistory::~UndoHistory()
{
    Clear();
}

void UndoHistory::Record(Document& live)
{
    if (!copies.empty())
    {
        DropAfter(position);
        live.SetIsSaved(false);
    }
    // Taken before the layout: the copy keeps no pages, only the items.
    Document* copy = new Document(&live);
    live.SetLayout();
    copies.push_back(copy);
    position = copies.size() - 1;
}

bool UndoHistory::Undo(Document& live)
{
    if (!CanUndo())
        return false;
    --position;
    live.Restore(copies[position]);
    return true;
}

bool UndoHistory::Redo(Document& live)
{
    if (!CanRedo())
        return false;
    ++position;
    live.Restore(copies[position]);
    return true;
}

void UndoHistory::MarkSaved(const wxString& name)
{
    for (Document* copy : copies)
    {
        copy->SetName(name);
        copy->SetIsSaved(false);
    }
    if (!copies.empty())
        copies[position]->SetIsSaved(true);
}

void UndoHistory::Clear()
{
    DropAfter(0);
    if (!copies.empty())
        Release(copies.front());
    copies.clear();
    position = 0;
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
    while (copies.size() > last + 1)
    {
        Release(copies.back());
        copies.pop_back();
    }
}

// A copy's destructor would reset the answer flags of every item it holds, and those items are
// the live document's: the copy lets go of them first, which frees its own heading and every item
// that neither the live document nor another copy holds.
void UndoHistory::Release(Document* copy)
{
    copy->ForgetItems();
    delete copy;
}
