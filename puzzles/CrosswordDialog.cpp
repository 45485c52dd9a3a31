/*
 * Sets up the crossword's word list editor with its own title, prompt and messages, and reads or
 * sets the check box that says whether the puzzle comes with a word bank.
 */
#include "puzzles/CrosswordDialog.h"

#include <wx/checkbox.h>

#include "puzzles/CrosswordPuzzle.h"

wxIMPLEMENT_CLASS(CrosswordDialog, WordListEditor);

namespace
{
// Handed to WordListEditor, which takes its caption, prompt, word length and error messages from
// these values.
const WordListEditor::Settings kCrossword{
    "Create or Edit a Word List",
    "Custom word (20 characters max) :",
    CrosswordPuzzle::kMaxWordLength,
    true,
    2,
    "Cannot create and empty crossword. Press cancel to exit word list editor.",
    "Cannot create a crossword with only one word. Press cancel to exit word list editor.",
    true,
};
}

CrosswordDialog::CrosswordDialog(wxWindow* parent) : WordListEditor(parent, kCrossword)
{
}

bool CrosswordDialog::GetIncludeWordBank() const
{
    return includeWordBank->GetValue();
}

void CrosswordDialog::SetIncludeWordBank(bool include)
{
    includeWordBank->SetValue(include);
}
