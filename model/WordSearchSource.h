#pragma once

#include <map>
#include <wx/string.h>

class Question;

// What a document asks of a word search item (kind 4): its words, which are the questions a
// word-search document counts. The word search kind implements it beside deriving from Question.
class WordSearchSource
{
public:
    virtual ~WordSearchSource() = default;

    // The words (each with its clue, empty for words typed in the word-search editor).
    virtual std::map<wxString, wxString>& GetWords() = 0;

    // The item as a word search, or NULL when it is of another kind.
    static WordSearchSource* From(Question* item);
};
