#include "shell/ItemCopy.h"

#include <cstdint>

#include "model/KindFactory.h"
#include "model/Question.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"

namespace ItemCopy
{
Question* Of(Question& item)
{
    RecordWriter record;
    if (!item.Save(record))
        return nullptr;
    RecordReader reader(record.GetBytes());
    std::int32_t type = 0;
    if (!reader.ReadInt32(type))
        return nullptr;
    Question* copy = KindFactory::Read(reader, type);
    if (!copy)
        return nullptr;
    copy->SetShowAnswer(item.GetShowAnswer());
    copy->SetIsSelected(item.GetIsSelected());
    return copy;
}
}
