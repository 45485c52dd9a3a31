#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

class Document;
class Question;

// One state of a document as undo and redo must give it back: the bytes a save writes (every item
// by its record, the heading, the name, version and spacing, and the layout's page and question
// counts) and what the file leaves out (the saved and answers-shown flags, the spacing within
// rows, each item's place, page, number, chosen and answer states, and each page's cells).
struct DocumentState
{
    static DocumentState Of(Document& document);
    // The same state without the items' chosen marks, which are the teacher's, not the history's.
    DocumentState Unchosen() const;

    // The items of the document that are chosen in the page view.
    static std::set<const Question*> Chosen(Document& document);

    std::vector<unsigned char> file;
    std::vector<std::pair<std::string, int>> unfiled;
};

// Success when the two are the same; otherwise names the first difference.
::testing::AssertionResult SameState(const DocumentState& expected, const DocumentState& actual);

// Success when the items chosen in the document are exactly those chosen before (Chosen) that
// it still holds: an undo or redo leaves the teacher's choice on what stays and brings nothing
// back chosen.
::testing::AssertionResult ChoiceKept(const std::set<const Question*>& before, Document& document);
