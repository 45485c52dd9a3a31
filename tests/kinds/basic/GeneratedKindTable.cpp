/*
 * Holds the registry of generated-kind cases and the save and read-back helpers the shared checks
 * use.
 */
#include "kinds/basic/GeneratedKindTable.h"

#include <cstdint>

#include "model/Question.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "shell/KindFactory.h"

namespace GeneratedKindTable
{
std::vector<Case>& Cases()
{
    // A function-local static is built on its first call, so Add objects in other files can append
    // in any order.
    static std::vector<Case> cases;
    return cases;
}

std::vector<unsigned char> Record(Question& question)
{
    RecordWriter writer;
    question.Save(writer);
    return writer.GetBytes();
}

std::unique_ptr<Question> ReadBack(const std::vector<unsigned char>& record)
{
    RecordReader reader(record);
    std::int32_t type = 0;
    if (!reader.ReadInt32(type))
        return nullptr;
    return std::unique_ptr<Question>(KindFactory::Read(reader, type));
}
}
