#pragma once

#include "puzzles/WordListEditor.h"

// "Create a Word List": the words of a word search, 1 to 60 of them, typed without clues; a
// word taken from the database or a file keeps the clue it came with.
class WordSearchDialog : public WordListEditor
{
public:
    explicit WordSearchDialog(wxWindow* parent);

private:
    wxDECLARE_CLASS(WordSearchDialog);
};
