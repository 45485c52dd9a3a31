#pragma once

#include <vector>
#include <wx/string.h>

#include "model/CWPlacement.h"

// The words of a crossword board, placed and left out, in the order they came. The generator
// empties and fills a board thousands of times a puzzle: the strings are kept from attempt to
// attempt, so storing a word rarely needs memory of its own, and the lists handed out are built
// only when asked for after a change.
class CrosswordWordLists
{
public:
    // No word placed or left out.
    void Clear();
    void ClearPlaced();
    // The words of other, in storage this already has.
    void CopyFrom(const CrosswordWordLists& other);
    void Place(const CWPlacement& key, const wxString& word);
    void LeaveOut(const wxString& word);
    // The lists handed out are to be built again.
    void Changed() { listsCurrent = false; }

    const CWPlacementMap& GetPlacements() const;
    const std::vector<wxString>& GetUnplacedWords() const;

private:
    struct Placed
    {
        CWPlacement key;
        // Into words.
        size_t word;
    };

    size_t StoreWord(const wxString& word);

    std::vector<wxString> words;
    size_t wordsUsed = 0;
    std::vector<Placed> placed;
    std::vector<size_t> unplaced;
    // What the getters hand out, built from the above when asked for after a change.
    mutable CWPlacementMap placements;
    mutable std::vector<wxString> unplacedWords;
    mutable bool listsCurrent = true;
};
