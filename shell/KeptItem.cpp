#include "shell/KeptItem.h"

#include <cstring>
#include <map>
#include <typeindex>
#include <typeinfo>

#include "model/KindFactory.h"
#include "model/Question.h"
#include "model/RecordWriter.h"
#include "shell/ItemCopy.h"

long KeptItem::live = 0;

KeptItem::KeptItem(Question* kept, size_t step) : item(kept), firstStep(step), lastStep(step)
{
    ++live;
    if (item)
        item->Hold();
}

KeptItem::~KeptItem()
{
    --live;
    Question::LetGo(item);
}

bool KeptItem::ReadsBackAsItself(const Question& kept)
{
    const int type = kept.GetQuestionType();
    if (type == QT_IMAGE)
        return false;
    // The class the reader makes for each kind, found once for the life of the program.
    static std::map<int, std::type_index> made;
    auto known = made.find(type);
    if (known == made.end())
    {
        std::unique_ptr<Question> sample(KindFactory::Create(type));
        if (!sample)
            return false;
        known = made.emplace(type, std::type_index(typeid(*sample))).first;
    }
    return known->second == std::type_index(typeid(kept));
}

bool KeptItem::PutAway(RecordWriter& scratch)
{
    if (!item || !ReadsBackAsItself(*item))
        return false;
    scratch.Clear();
    if (!item->Save(scratch))
        return false;
    // The record it was read back from mostly serves again: it was kept while the item was held.
    const size_t size = scratch.GetSize();
    if (!record || recordSize != size || std::memcmp(record.get(), scratch.GetBytes().data(), size) != 0)
    {
        recordSize = size;
        record.reset(new unsigned char[recordSize]);
        std::memcpy(record.get(), scratch.GetBytes().data(), recordSize);
    }
    answerShown = item->GetShowAnswer();
    Question::LetGo(item);
    item = nullptr;
    return true;
}

Question* KeptItem::Bring()
{
    if (item)
        return item;
    Question* back = ItemCopy::FromRecord(record.get(), recordSize, answerShown, false);
    if (!back)
        return nullptr;
    back->Hold();
    item = back;
    return item;
}
