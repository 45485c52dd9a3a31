/*
 * Gives an item's word-search interface, checking its kind before the cast.
 */
#include "model/WordSearchSource.h"

#include "model/Question.h"

WordSearchSource* WordSearchSource::From(Question* item)
{
    if (!item || item->GetQuestionType() != QT_WORDSEARCH)
        return nullptr;
    return dynamic_cast<WordSearchSource*>(item);
}
