#pragma once

#include <cstddef>

class Question;

// A copy of an item, made through its record as saving and opening a document would make it. An
// edit that changes an item in place would change every undo copy holding it too; an edit of
// the copy, put in the item's place, can be undone.
namespace ItemCopy
{
// A new item of the same kind and content, with the item's answer-shown and selected states;
// NULL when its record does not read back.
Question* Of(Question& item);
// The item a record (its type id first) reads back as, showing its answer or not (a record leaves
// that out) and not selected; NULL when it does not read back.
Question* FromRecord(const unsigned char* record, size_t size, bool answerShown);
}
