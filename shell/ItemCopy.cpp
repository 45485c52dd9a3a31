/*
 * Copies an item by saving its record and reading it back through the kind factory, then restores
 * the states a record leaves out.
 */
#include "shell/ItemCopy.h"

#include <cstdint>

#include "model/KindFactory.h"
#include "model/Question.h"
#include "model/RecordReader.h"

namespace ItemCopy
{
Question* Of(Question& item)
{
    Question* copy = item.CopyThroughRecord();
    if (copy)
        copy->SetIsSelected(item.GetIsSelected());
    return copy;
}

Question* FromRecord(const unsigned char* record, size_t size, bool answerShown)
{
    RecordReader reader(record, size);
    std::int32_t type = 0;
    // A record begins with its type id, which picks the class the factory reads.
    if (!reader.ReadInt32(type))
        return nullptr;
    Question* copy = KindFactory::Read(reader, type);
    if (!copy)
        return nullptr;
    copy->SetShowAnswer(answerShown);
    return copy;
}
}
