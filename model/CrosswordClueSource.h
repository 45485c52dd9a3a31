#pragma once

#include <map>
#include <wx/string.h>

#include "model/CWPlacement.h"

class ProgressReporter;
class Question;

// What the program asks of a crossword puzzle item (kind 3): its numbered words, from which the
// document builds the Down and Across clue columns, the word list with the clues, which the topic
// list shows, and the hints option the preferences set. The crossword kind implements it beside
// deriving from Question.
class CrosswordClueSource
{
public:
    virtual ~CrosswordClueSource() = default;

    // Numbers the grid's start cells and returns the numbered placements.
    virtual CWPlacementMap& GetNumberClueAssociation() = 0;
    // The whole word list the puzzle was built from (left-out words included), word to clue.
    virtual std::map<wxString, wxString>& GetWordsAndClues() = 0;
    // A new puzzle (to hand to a document) the same as this one but for the hints option, with
    // the hints of its filled cells rolled again. This one is left as it is: the undo history may
    // hold it.
    virtual Question* WithHintsRolled(bool giveHints) = 0;
    // A new puzzle generated from the same list with the same options (Question::Regenerate),
    // its attempts reported to progress when given.
    virtual Question* RegenerateReporting(ProgressReporter* progress) = 0;

    // The item as a crossword, or NULL when it is of another kind: nothing is ever treated as
    // a puzzle on the strength of its position in a document alone.
    static CrosswordClueSource* From(Question* item);
};
