#pragma once

#include <cstddef>
#include <vector>
#include <wx/string.h>

#include "puzzles/WordListFile.h"

// The lines of a file that gave no entry, told in one message. A file pasted together from others
// may repeat thousands of words: for each reason the first lines are named and the rest counted,
// so the box stays readable and still says what happened to every line.
class RefusedLines
{
public:
    void Add(const WordListFile::Line& line, WordListFile::WordProblem problem);
    size_t Count() const { return count; }
    // One line for each line named, and for each reason a line counting the rest.
    wxString Text(int maxLength) const;

private:
    struct Group
    {
        WordListFile::WordProblem problem;
        std::vector<wxString> named;
        size_t more;
    };
    // In the order each reason first met a line.
    std::vector<Group> groups;
    size_t count = 0;
};
