/*
 * Groups refused lines by their problem. Add counts every line, names the first kMaxNamedLines of
 * each problem and only counts the rest. Text writes one line per named line and one count line
 * per problem, in the order the problems first appeared.
 */
#include "puzzles/RefusedLines.h"

#include <algorithm>
#include <wx/intl.h>

namespace
{
// Named for each reason; the rest are counted.
constexpr size_t kMaxNamedLines = 10;
constexpr size_t kMaxShownWord = 20;

// How a refused line is named to the user: its number and, where it has one, its word.
wxString NameLine(size_t number, const wxString& line, WordListFile::WordProblem problem)
{
    // These two problems name only the line number, with no word taken from the line's text.
    if (problem == WordListFile::LINE_TOO_LONG || problem == WordListFile::LINE_NOT_TEXT)
        return wxString::Format(_("line %d"), static_cast<int>(number));
    wxString word = line.BeforeFirst('\t');
    // A word of 25 characters shows as its first 20 followed by "...".
    if (word.length() > kMaxShownWord)
        word = word.Left(kMaxShownWord) + "...";
    return wxString::Format(_("line %d (\"%s\")"), static_cast<int>(number), word);
}
}

void RefusedLines::Add(const WordListFile::Line& line, WordListFile::WordProblem problem)
{
    ++count;
    auto group = std::find_if(groups.begin(), groups.end(), [problem](const Group& g) { return g.problem == problem; });
    if (group == groups.end())
        group = groups.insert(groups.end(), Group{problem, {}, 0});
    if (group->named.size() < kMaxNamedLines)
        group->named.push_back(NameLine(line.number, line.Text(), problem));
    else
        ++group->more;
}

wxString RefusedLines::Text(int maxLength) const
{
    wxString text;
    for (const Group& group : groups)
    {
        const wxString reason = WordListFile::Describe(group.problem, maxLength);
        for (const wxString& named : group.named)
            text += named + ": " + reason + "\n";
        // With 14 lines of one problem, ten are named and this line reports the other 4.
        if (group.more > 0)
            text += wxString::Format(_("and %zu more lines: %s\n"), group.more, reason);
    }
    return text;
}
