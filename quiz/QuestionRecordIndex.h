#pragma once

#include <cstddef>
#include <vector>

#include "quiz/QuestionDatabase.h"

// Finds where the whole records of the question database lie, with their kinds and
// descriptions, without building their questions: the question bank lists a hundred thousand
// records and builds only the few it shows or hands out. A record is taken exactly when the
// kind's own reader would take it (the same fields, the same limits); a kind this walk does not
// know is read by its own reader.
namespace QuestionRecordIndex
{
// Appends an entry for each whole record of a filed kind in the bytes, from the first; false at
// the first that is not one, the entries before it kept.
bool IndexRecords(const unsigned char* data, size_t size, std::vector<QuestionDatabase::Entry>& entries);
}
