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
template <typename T>
Question* Make()
{
    return new T();
}

constexpr bool kYes = true, kNo = false;
}

namespace KindFactory
{
const std::vector<KindInfo>& Kinds()
{
    // selectable, editable, numbered, previewed, filed
    static const std::vector<KindInfo> kinds = {
        {QT_QUESTION, &Make<Question>, nullptr, kNo, kNo, kNo, kNo, kNo},
        {QT_HEADING, &Make<Heading>, nullptr, kNo, kNo, kNo, kNo, kNo},
        {QT_CROSSWORD, &Make<CrosswordPuzzle>, nullptr, kNo, kNo, kNo, kNo, kNo},
        {QT_WORDSEARCH, &Make<WordSearch>, nullptr, kNo, kNo, kNo, kNo, kNo},
        {QT_WORDBANK, &Make<WordBank>, nullptr, kNo, kNo, kNo, kNo, kNo},
        {QT_EQUATIONPUZZLE, &Make<EquationPuzzle>, nullptr, kNo, kNo, kNo, kNo, kNo},
        {QT_IMAGE, &Make<Image>, nullptr, kYes, kNo, kNo, kNo, kNo},
        {QT_LABEL, &Make<Label>, nullptr, kYes, kYes, kNo, kYes, kNo},
        {QT_ARITHMETIC, &Make<Arithmetic>, nullptr, kYes, kYes, kYes, kYes, kNo},
        {QT_DECIMAL, &Make<DecimalOperation>, nullptr, kYes, kYes, kYes, kYes, kNo},
        {QT_FACTORING, &Make<FactoringIntegers>, nullptr, kYes, kYes, kYes, kYes, kNo},
        {QT_FRACTION, &Make<FractionOperation>, nullptr, kYes, kYes, kYes, kYes, kNo},
        {QT_MIXEDNUMBERS, &Make<MixedNumbers>, nullptr, kYes, kYes, kYes, kYes, kNo},
        {QT_STATISTICS, &Make<StatComputation>, nullptr, kYes, kYes, kYes, kYes, kNo},
        {QT_EQUATION, &Make<Equation>, nullptr, kYes, kYes, kYes, kYes, kNo},
        {QT_GRAPHING, &Make<GraphingLines>, nullptr, kYes, kYes, kYes, kYes, kNo},
        // The bank's own spelling of "Multple Choice" is what teachers see in its list.
        {QT_CUSTOM, &Make<CustomQuestion>, "Open-Ended", kYes, kYes, kYes, kYes, kYes},
        {QT_TRUEFALSE, &Make<TrueFalseQuestion>, "True/False", kYes, kYes, kYes, kYes, kYes},
        {QT_MULTIPLECHOICE, &Make<MultipleChoiceQuestion>, "Multple Choice", kYes, kYes, kYes, kYes, kYes},
        {QT_MATCHING, &Make<MatchingQuestion>, "Matching", kYes, kYes, kYes, kYes, kYes},
    };
    return kinds;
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
    if (!item || !item->Read(file))
        return nullptr;
    return item.release();
}
}
