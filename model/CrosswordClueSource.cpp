/*
 * Gives a question's crossword interface only after its stored kind says crossword.
 */
#include "model/CrosswordClueSource.h"

#include "model/Question.h"

CrosswordClueSource* CrosswordClueSource::From(Question* item)
{
    // Null and other kinds stop here, before any cast is tried.
    if (!item || item->GetQuestionType() != QT_CROSSWORD)
        return nullptr;
    return dynamic_cast<CrosswordClueSource*>(item);
}
