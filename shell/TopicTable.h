#pragma once

#include <map>
#include <vector>
#include <wx/string.h>

#include "shell/PreferencesData.h"
#include "shell/TopicRow.h"

class Question;

// The one table of topic rows: the topic list shows it and its dispatch reads it, so a row's
// label, style, route, code and preset live in one place.
//
// Wiring a question kind: write its handler as a TopicList member, add a route function beside
// the others in TopicTable.cpp that calls the handler with the row's code and preset, and put
// that route into the kind's rows (their route is null until then, so a double-click on them
// does nothing). Then add the dialog the rows open to the expectations in
// tests/shell/TopicTableTest.cpp. A puzzle kind wires its route on its word-list row, which
// serves every row of its list, and fills in its TopicPuzzle below.
namespace TopicTable
{
// The rows a project kind shows when the list is built for it; empty for kinds without rows.
// Crossword and word-search projects show their one word-list row until they hold a puzzle.
const std::vector<TopicRow>& Rows(int projectKind);

// The row whose route a double-click on the shown text runs, or NULL. Test and math rows match
// their label exactly, case included, once the leading blanks are gone; any row of a puzzle
// list means its word-list row.
const TopicRow* Find(int projectKind, wxString const& shownText);

// The text a row shows: item rows behind four blanks, headings as they are.
wxString ShownText(TopicRow const& row);

// What the topic list needs of the puzzle of a crossword or word-search project.
struct TopicPuzzle
{
    // The kind the second item of such a document must have to be taken for its puzzle.
    int questionType;
    // The words to show (word to clue), ordered by word.
    std::map<wxString, wxString> (*words)(Question* puzzle);
    // Applies the generator options to the open puzzle.
    void (*applyPreferences)(Question* puzzle, PreferencesData const& preferences);
};

// The puzzle access of a project kind, or NULL for kinds without a puzzle. Its functions are
// null until the puzzle kinds are part of the program.
const TopicPuzzle* Puzzle(int projectKind);
}
