/*
 * Keeps one undo-history item either held or as a saved record, and switches between the two.
 * PutAway writes the record only the first time, and only when the reader would make the same
 * class; it then lets go of the item. Bring reads the item back from the record and sets readBack,
 * so a later PutAway only lets go of it again. The static live count rises in the constructor and
 * falls in the destructor.
 */
#include "shell/KeptItem.h"

#include <cstring>
#include <map>
#include <typeindex>
#include <typeinfo>

#include <wx/debug.h>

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
    // Pictures are never put away; PutAway keeps them held.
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
        // A sample made by the factory names the class that reading back makes; a kept item of any
        // other class would come back as something else.
        known = made.emplace(type, std::type_index(typeid(*sample))).first;
    }
    return known->second == std::type_index(typeid(kept));
}

bool KeptItem::PutAway(RecordWriter& scratch)
{
    if (!item)
        return false;
    if (readBack)
    {
#ifndef NDEBUG
        // Saving and reading back again is what this spares: only the tests' build pays it.
        wxASSERT_MSG(RecordStillDescribesItem(), "an item the undo history holds was changed in place");
#endif
    }
    else
    {
        if (!ReadsBackAsItself(*item))
            return false;
        scratch.Clear();
        if (!item->Save(scratch))
            return false;
        recordSize = scratch.GetSize();
        record.reset(new unsigned char[recordSize]);
        std::memcpy(record.get(), scratch.GetBytes().data(), recordSize);
    }
    // These are taken on every put-away, whether or not the item was read back, because the record
    // leaves them out.
    answerShown = item->GetShowAnswer();
    number = item->GetQuestionNumber();
    Question::LetGo(item);
    item = nullptr;
    return true;
}

bool KeptItem::RecordStillDescribesItem() const
{
    RecordWriter saved;
    if (!item->Save(saved))
        return false;
    std::unique_ptr<Question> copy(ItemCopy::FromRecord(record.get(), recordSize, item->GetShowAnswer()));
    if (!copy)
        return false;
    // The number comes from the layout, not the record, so the copy gets the item's number before
    // the two byte strings are compared.
    copy->SetQuestionNumber(item->GetQuestionNumber());
    RecordWriter fromRecord;
    return copy->Save(fromRecord) && fromRecord.GetBytes() == saved.GetBytes();
}

Question* KeptItem::Bring()
{
    if (item)
        return item;
    Question* back = ItemCopy::FromRecord(record.get(), recordSize, answerShown);
    if (!back)
        return nullptr;
    back->SetQuestionNumber(number);
    back->Hold();
    readBack = true;
    item = back;
    return item;
}
