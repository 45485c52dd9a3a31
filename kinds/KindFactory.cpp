#include "model/KindFactory.h"

#include <memory>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationPuzzle.h"
#include "kinds/algebra/GraphingLines.h"
#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/MixedNumbers.h"
#include "kinds/basic/StatComputation.h"
#include "model/Heading.h"
#include "model/Image.h"
#include "model/Label.h"
#include "model/Question.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordSearch.h"
#include "quiz/CustomQuestion.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TrueFalseQuestion.h"

namespace
{
struct KindEntry
{
    int type;
    Question* (*make)();
};

template <typename T>
Question* Make()
{
    return new T();
}

// Kinds join this table as they are built.
const KindEntry kKinds[] = {
    {QT_QUESTION, &Make<Question>},
    {QT_HEADING, &Make<Heading>},
    {QT_CROSSWORD, &Make<CrosswordPuzzle>},
    {QT_WORDSEARCH, &Make<WordSearch>},
    {QT_WORDBANK, &Make<WordBank>},
    {QT_EQUATIONPUZZLE, &Make<EquationPuzzle>},
    {QT_IMAGE, &Make<Image>},
    {QT_LABEL, &Make<Label>},
    {QT_ARITHMETIC, &Make<Arithmetic>},
    {QT_DECIMAL, &Make<DecimalOperation>},
    {QT_FACTORING, &Make<FactoringIntegers>},
    {QT_FRACTION, &Make<FractionOperation>},
    {QT_MIXEDNUMBERS, &Make<MixedNumbers>},
    {QT_STATISTICS, &Make<StatComputation>},
    {QT_GRAPHING, &Make<GraphingLines>},
    {QT_CUSTOM, &Make<CustomQuestion>},
    {QT_TRUEFALSE, &Make<TrueFalseQuestion>},
    {QT_MULTIPLECHOICE, &Make<MultipleChoiceQuestion>},
    {QT_MATCHING, &Make<MatchingQuestion>},
    {QT_EQUATION, &Make<Equation>},
};
}

namespace KindFactory
{
Question* Create(int type)
{
    for (const KindEntry& entry : kKinds)
        if (entry.type == type)
            return entry.make();
    return nullptr;
}

bool IsKnown(int type)
{
    for (const KindEntry& entry : kKinds)
        if (entry.type == type)
            return true;
    return false;
}

Question* Read(RecordReader& file, int type)
{
    std::unique_ptr<Question> item(Create(type));
    if (!item || !item->Read(file))
        return nullptr;
    return item.release();
}
}
