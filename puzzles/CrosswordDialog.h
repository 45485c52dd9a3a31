#pragma once

#include "puzzles/WordListEditor.h"

// "Create or Edit a Word List": the words and clues of a crossword, 2 to 60 of them, and whether
// the puzzle comes with a word bank.
class CrosswordDialog : public WordListEditor
{
public:
    explicit CrosswordDialog(wxWindow* parent);

    bool GetIncludeWordBank() const;
    void SetIncludeWordBank(bool include);
    wxCheckBox* GetIncludeWordBankBox() const { return includeWordBank; }

private:
    wxDECLARE_CLASS(CrosswordDialog);
};
