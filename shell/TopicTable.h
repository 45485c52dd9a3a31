#pragma once

#include <vector>
#include <wx/string.h>

#include "shell/TopicRow.h"

// The one table of topic rows: the topic list shows it and its dispatch reads it, so a row's
// label, style, route, code and preset live in one place.
//
// Wiring a question kind: write its handler as a TopicCommands member, add a route function beside
// the others in TopicTable.cpp that calls the handler with the row's code and preset, and put
// that route into the kind's rows (their route is null until then, so a double-click on them
// does nothing). Then add the dialog the rows open to the expectations in
// tests/shell/TopicTableTest.cpp. A puzzle kind wires its route on its word-list row, which
// serves every row of its list.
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
}
