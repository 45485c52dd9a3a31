/*
 * Maps each kind's integer id to a row that can build an empty item of that kind, with a display
 * name for some and flags chained on each row. Lookups scan the table by id. Create and Read build
 * from the row found, and Is reads one flag from it. An id with no row gives null or false
 * throughout, never an exception.
 */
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
// Each row stores an instance of this template as its maker, and the new item belongs to whoever
// calls the maker.
template <typename T>
Question* Make()
{
    return new T();
}
}

namespace KindFactory
{
const std::vector<KindInfo>& Kinds()
{
    // Built on the first call and kept for the program's life, so the reference returned here and
    // the row pointers from Find stay valid. The first six rows chain no flag calls.
    static const std::vector<KindInfo> kinds = {
        KindInfo{QT_QUESTION, &Make<Question>},
        KindInfo{QT_HEADING, &Make<Heading>},
        KindInfo{QT_CROSSWORD, &Make<CrosswordPuzzle>},
        KindInfo{QT_WORDSEARCH, &Make<WordSearch>},
        KindInfo{QT_WORDBANK, &Make<WordBank>},
        KindInfo{QT_EQUATIONPUZZLE, &Make<EquationPuzzle>},
        KindInfo{QT_IMAGE, &Make<Image>}.Selectable(),
        KindInfo{QT_LABEL, &Make<Label>}.Selectable().Editable().Previewed(),
        KindInfo{QT_ARITHMETIC, &Make<Arithmetic>}.Selectable().Editable().Numbered().Previewed(),
        KindInfo{QT_DECIMAL, &Make<DecimalOperation>}.Selectable().Editable().Numbered().Previewed(),
        KindInfo{QT_FACTORING, &Make<FactoringIntegers>}.Selectable().Editable().Numbered().Previewed(),
        KindInfo{QT_FRACTION, &Make<FractionOperation>}.Selectable().Editable().Numbered().Previewed(),
        KindInfo{QT_MIXEDNUMBERS, &Make<MixedNumbers>}.Selectable().Editable().Numbered().Previewed(),
        KindInfo{QT_STATISTICS, &Make<StatComputation>}.Selectable().Editable().Numbered().Previewed(),
        KindInfo{QT_EQUATION, &Make<Equation>}.Selectable().Editable().Numbered().Previewed(),
        KindInfo{QT_GRAPHING, &Make<GraphingLines>}.Selectable().Editable().Numbered().Previewed(),
        // The bank's own spelling of "Multple Choice" is what teachers see in its list.
        KindInfo{QT_CUSTOM, &Make<CustomQuestion>, "Open-Ended"}.Selectable().Editable().Numbered().Previewed().Filed(),
        KindInfo{QT_TRUEFALSE, &Make<TrueFalseQuestion>, "True/False"}
            .Selectable().Editable().Numbered().Previewed().Filed(),
        KindInfo{QT_MULTIPLECHOICE, &Make<MultipleChoiceQuestion>, "Multple Choice"}
            .Selectable().Editable().Numbered().Previewed().Filed(),
        KindInfo{QT_MATCHING, &Make<MatchingQuestion>, "Matching"}
            .Selectable().Editable().Numbered().Previewed().Filed(),
    };
    return kinds;
}

const KindInfo* Find(int type)
{
    // Linear scan in table order, returning the first row whose id matches.
    for (const KindInfo& kind : Kinds())
        if (kind.type == type)
            return &kind;
    return nullptr;
}

bool Is(int type, bool KindInfo::*quality)
{
    const KindInfo* kind = Find(type);
    // The member pointer names which flag to read, so one function serves every flag. An unknown
    // id answers false.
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
    // The unique_ptr frees the item if its own Read fails, so only a fully read item is handed to
    // the caller. An unknown id and a failed read both return null.
    std::unique_ptr<Question> item(Create(type));
    if (!item || !item->Read(file))
        return nullptr;
    return item.release();
}
}
