#pragma once

#include <vector>

#include "model/KindInfo.h"
#include "model/QuestionType.h"

class Question;
class RecordReader;

// Turns a kind id read from a file into an item of that kind and lets it read its record, and
// says what each kind may do. One table lists every kind the program knows; an id with no entry
// is refused. The document, its reader, the page view, the preview and the question bank read
// it, but the table must name every kind, so the kinds' room holds it (kinds/KindTable.cpp) and
// gives it here when the program starts: the rooms below never include nor link the kinds above.
namespace KindFactory
{
// Takes the table every lookup below reads; it must outlive every use.
void Use(const std::vector<KindInfo>& kinds);
// The empty item of a kind, or NULL for an id with no kind.
Question* Create(int type);
// The item read from the rest of its record, or NULL when the id is unknown or the record is
// cut short or refused.
Question* Read(RecordReader& file, int type);
bool IsKnown(int type);
// Every kind, in the order of its id.
const std::vector<KindInfo>& Kinds();
// The row of the kind; NULL for an id with no kind.
const KindInfo* Find(int type);
// Whether a kind has a quality (&KindInfo::numbered, say); false for an id with no kind.
bool Is(int type, bool KindInfo::*quality);
}
