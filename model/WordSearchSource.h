#pragma once

#include <map>
#include <wx/string.h>

#include "model/WordSearchOptions.h"

class Question;

// What the program asks of a word search item (kind 4): its words, which are the questions a
// word-search document counts and the topic list shows, and the options the preferences set.
// The word search kind implements it beside deriving from Question.
class WordSearchSource
{
public:
    virtual ~WordSearchSource() = default;

    // The words (each with its clue, empty for words typed in the word-search editor).
    virtual std::map<wxString, wxString>& GetWords() = 0;
    // Stores both backwards options; does not regenerate.
    virtual void SetOptions(bool backwardsUpDown, bool backwardsDiagonal) = 0;
    // Resizes the question to the grid (25 pixels a cell) and generates a new grid at once.
    virtual void SetSize(int columns, int rows) = 0;
    // A new puzzle (to hand to a document) of the same words on a grid of the options' size and
    // directions, generated at once. This one is left as it is: the undo history may hold it.
    virtual Question* MadeAnew(const WordSearchOptions& options) = 0;
    // A new word bank (to hand to a document) of the words hidden in the grid: a word the grid
    // could not hide is not listed, so students never look for it.
    virtual Question* MakeWordBank() = 0;

    // The item as a word search, or NULL when it is of another kind.
    static WordSearchSource* From(Question* item);
};
