#pragma once

#include <cstddef>
#include <vector>

class Document;
class wxString;

// The undo history of the open document: full copies of it, oldest first, and the position of
// the copy that matches the live document. Copies share the live document's items and pictures
// (only the heading is their own), so a copy is a list of references: dropping one never changes
// a shared item, and frees only the items no other document holds. No window is needed: the main
// window asks for the command states.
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

    // Records the live document. The first copy (a new or opened document) leaves the saved flag
    // alone; every later one is a change: the redo tail goes and the document becomes unsaved.
    // The copy is taken before the live document is laid out again.
    void Record(Document& live);
    // Move one copy back or forward and give the live document its state; false at either end.
    bool Undo(Document& live);
    bool Redo(Document& live);
    // After the live document was written under this name: every copy takes the name, and only
    // the current one counts as saved, so undoing away from it shows the document unsaved.
    void MarkSaved(const wxString& name);
    void Clear();

    bool IsEmpty() const { return copies.empty(); }
    size_t Size() const { return copies.size(); }
    size_t Position() const { return position; }
    bool CanUndo() const { return !copies.empty() && position > 0; }
    bool CanRedo() const { return position + 1 < copies.size(); }
    CommandStates States(const Document& live) const;

private:
    void DropAfter(size_t last);
    static void Release(Document* copy);

    std::vector<Document*> copies;
    size_t position = 0;
};
