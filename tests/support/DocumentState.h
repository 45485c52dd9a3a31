#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

class Document;

// One state of a document as undo and redo must give it back: the bytes a save writes (every item
// by its record, the heading, the name, version and spacing, and the layout's page and question
// counts) and what the file leaves out (the saved and answers-shown flags, the spacing within
// rows, each item's place, page, number, chosen and answer states, and each page's cells).
struct DocumentState
{
    static DocumentState Of(Document& document);

    std::vector<unsigned char> file;
    std::vector<std::pair<std::string, int>> unfiled;
};

// Success when the two are the same; otherwise names the first difference.
::testing::AssertionResult SameState(const DocumentState& expected, const DocumentState& actual);
