/*
 * Sets up the shared word-list editor for a word search, with the longest word taken from
 * WordSearch so that the editor and the puzzle refuse the same words.
 */
#include "puzzles/WordSearchDialog.h"

#include "puzzles/WordSearch.h"

wxIMPLEMENT_CLASS(WordSearchDialog, WordListEditor);

namespace
{
const WordListEditor::Settings kWordSearch{
    "Create a Word List",
    "Custom word (25 characters max) :",
    WordSearch::kMaxWordLength,
    false,
    1,
    "Cannot create and empty word search. Press cancel to exit word list editor.",
    "",
    false,
};
}

WordSearchDialog::WordSearchDialog(wxWindow* parent) : WordListEditor(parent, kWordSearch)
{
}
