#pragma once

#include "model/QuestionType.h"

class Question;
class RecordReader;

// Turns a kind id read from a file into an item of that kind and lets it read its record.
// One table lists every kind the program knows; an id with no entry is refused. The document
// reader here and the question database need it, but the table must name every kind, so it is
// defined in kinds/KindFactory.cpp: the rooms below never include the kinds above them.
namespace KindFactory
{
// The empty item of a kind, or NULL for an id with no kind.
Question* Create(int type);
// The item read from the rest of its record, or NULL when the id is unknown or the record is
// cut short or refused.
Question* Read(RecordReader& file, int type);
bool IsKnown(int type);
}
