/*
 * Finds kinds by id in a table set by Use and held only by pointer; Kinds asserts and falls back
 * to an empty list when none was given, so every lookup then fails. Find returns the first row
 * with the id, and the other lookups build on it.
 */
#include "model/KindFactory.h"

#include <memory>
#include <wx/debug.h>

#include "model/Question.h"

namespace
{
// The program's table of kinds, given once at start by the room that knows them all.
const std::vector<KindInfo>* table = nullptr;
}

namespace KindFactory
{
void Use(const std::vector<KindInfo>& kinds)
{
    table = &kinds;
}

const std::vector<KindInfo>& Kinds()
{
    static const std::vector<KindInfo> none;
    wxASSERT_MSG(table, "no kind table: KindTable::Install is called at start");
    return table ? *table : none;
}

const KindInfo* Find(int type)
{
    for (const KindInfo& kind : Kinds())
        if (kind.type == type)
            return &kind;
    return nullptr;
}

bool Is(int type, bool KindInfo::*quality)
{
    const KindInfo* kind = Find(type);
    return kind && kind->*quality;
}

Question* Create(int type)
{
    const KindInfo* kind = Find(type);
    return kind ? kind->make() : nullptr;
}

bool IsKnown(int type)
{
    return Find(type) != nullptr;
}

Question* Read(RecordReader& file, int type)
{
    std::unique_ptr<Question> item(Create(type));
    // An item whose record fails to read is deleted through the unique_ptr, and NULL is returned.
    if (!item || !item->Read(file))
        return nullptr;
    return item.release();
}
}
