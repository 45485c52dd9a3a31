#pragma once

class Question;

// What a document asks of a hidden-message equation puzzle (kind 6): the puzzle and the
// equations right after it form one group, regenerated together and shuffled only among
// themselves. The puzzle kind implements it beside deriving from Question.
class HiddenMessageGroup
{
public:
    virtual ~HiddenMessageGroup() = default;

    // How many equations belong to the puzzle (one per letter of its key); they follow the
    // puzzle in the document.
    virtual int GetNumEquations() = 0;
    // The j-th (from 0) of the equations the puzzle generated, NULL beyond them (a puzzle read
    // from a file has none). The puzzle does not own them.
    virtual Question* GetEquation(int j) = 0;

    // The item as a hidden-message puzzle, or NULL when it is of another kind.
    static HiddenMessageGroup* From(Question* item);
};
