/*
 * Turns a document item into its hidden-message puzzle interface, checking the item's kind before
 * the cast.
 */
#include "model/HiddenMessageGroup.h"

#include "model/Question.h"

HiddenMessageGroup* HiddenMessageGroup::From(Question* item)
{
    if (!item || item->GetQuestionType() != QT_EQUATIONPUZZLE)
        return nullptr;
    return dynamic_cast<HiddenMessageGroup*>(item);
}
