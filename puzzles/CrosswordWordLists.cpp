/*
 * Keeps a board's words as indices into a string store that is reused: Clear only rewinds the
 * store, so Place and LeaveOut overwrite kept strings in turn. GetPlacements rebuilds the map and
 * list it hands out only when Changed has marked them stale, so those stay as they were after any
 * Clear, Place or LeaveOut until Changed is called.
 */
#include "puzzles/CrosswordWordLists.h"

void CrosswordWordLists::Clear()
{
    wordsUsed = 0;
    placed.clear();
    unplaced.clear();
}

void CrosswordWordLists::ClearPlaced()
{
    placed.clear();
}

void CrosswordWordLists::CopyFrom(const CrosswordWordLists& other)
{
    // Without this, copying onto itself would hand back two empty lists, since Clear empties the
    // very lists the loops read.
    if (&other == this)
        return;
    Clear();
    for (const Placed& word : other.placed)
        placed.push_back({word.key, StoreWord(other.words[word.word])});
    for (const size_t word : other.unplaced)
        unplaced.push_back(StoreWord(other.words[word]));
}

void CrosswordWordLists::Place(const CWPlacement& key, const wxString& word)
{
    placed.push_back({key, StoreWord(word)});
}

void CrosswordWordLists::LeaveOut(const wxString& word)
{
    unplaced.push_back(StoreWord(word));
}

size_t CrosswordWordLists::StoreWord(const wxString& word)
{
    // For example, after Clear with five strings kept, the next word overwrites words[0] and gets
    // index 0, and the store grows only past its largest board so far.
    if (wordsUsed == words.size())
        words.push_back(word);
    else
        words[wordsUsed] = word;
    return wordsUsed++;
}

const CWPlacementMap& CrosswordWordLists::GetPlacements() const
{
    if (!listsCurrent)
    {
        // The multimap keeps words at one distance from the corner in the order they were put in.
        placements.clear();
        for (const Placed& word : placed)
            placements.emplace(word.key, words[word.word]);
        unplacedWords.clear();
        for (const size_t word : unplaced)
            unplacedWords.push_back(words[word]);
        listsCurrent = true;
    }
    return placements;
}

const std::vector<wxString>& CrosswordWordLists::GetUnplacedWords() const
{
    GetPlacements();
    return unplacedWords;
}
