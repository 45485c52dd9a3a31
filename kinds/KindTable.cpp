/*
 * Holds the full table of kinds, each row pairing an id with a maker and, for editable kinds, an
 * editor function, and hands it to the model's KindFactory at start-up. Edit finds the item's row
 * through KindFactory by the item's own type id and calls that row's editor. Editors are reached
 * through two adapters: one casts to the concrete kind and opens its own dialog, the other passes
 * instruction labels to the widget-side editor.
 */
#include "kinds/KindTable.h"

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
#include "model/KindFactory.h"
#include "model/Label.h"
#include "model/Question.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordSearch.h"
#include "quiz/CustomQuestion.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TrueFalseQuestion.h"
#include "widgets/LabelEditing.h"

namespace
{
template <typename T>
Question* Make()
{
    // Heap item, owned by the caller of the row's maker.
    return new T();
}

// A kind's editor is its own: the item is known to be of the row's kind by its id.
template <typename T>
Question* ShowEditor(Question& item, wxWindow* parent)
{
    // A failed cast, meaning an item whose class is not T, yields null rather than opening the
    // wrong dialog.
    T* kind = dynamic_cast<T*>(&item);
    return kind ? kind->ShowEditDialog(parent) : nullptr;
}

// Instructions belong to the model, which opens no window: their editor is one of the widgets.
Question* EditInstructions(Question& item, wxWindow* parent)
{
    // Same guard as ShowEditor: anything other than a Label yields null.
    Label* label = dynamic_cast<Label*>(&item);
    return label ? LabelEditing::Edit(*label, parent) : nullptr;
}
}

namespace KindTable
{
const std::vector<KindInfo>& Rows()
{
    // Built once on the first call and kept for the program's life, so the vector passed to
    // KindFactory in Install stays alive. The first seven rows, Image included, take no editor, so
    // Edit returns null for them.
    static const std::vector<KindInfo> kinds = {
        KindInfo{QT_QUESTION, &Make<Question>},
        KindInfo{QT_HEADING, &Make<Heading>},
        KindInfo{QT_CROSSWORD, &Make<CrosswordPuzzle>},
        KindInfo{QT_WORDSEARCH, &Make<WordSearch>},
        KindInfo{QT_WORDBANK, &Make<WordBank>},
        KindInfo{QT_EQUATIONPUZZLE, &Make<EquationPuzzle>},
        KindInfo{QT_IMAGE, &Make<Image>}.Selectable(),
        KindInfo{QT_LABEL, &Make<Label>, &EditInstructions}.Selectable().Editable().Previewed(),
        KindInfo{QT_ARITHMETIC, &Make<Arithmetic>, &ShowEditor<Arithmetic>}
            .Selectable().Editable().Numbered().Previewed(),
        KindInfo{QT_DECIMAL, &Make<DecimalOperation>, &ShowEditor<DecimalOperation>}
            .Selectable().Editable().Numbered().Previewed(),
        KindInfo{QT_FACTORING, &Make<FactoringIntegers>, &ShowEditor<FactoringIntegers>}
            .Selectable().Editable().Numbered().Previewed(),
        KindInfo{QT_FRACTION, &Make<FractionOperation>, &ShowEditor<FractionOperation>}
            .Selectable().Editable().Numbered().Previewed(),
        KindInfo{QT_MIXEDNUMBERS, &Make<MixedNumbers>, &ShowEditor<MixedNumbers>}
            .Selectable().Editable().Numbered().Previewed(),
        KindInfo{QT_STATISTICS, &Make<StatComputation>, &ShowEditor<StatComputation>}
            .Selectable().Editable().Numbered().Previewed(),
        KindInfo{QT_EQUATION, &Make<Equation>, &ShowEditor<Equation>}.Selectable().Editable().Numbered().Previewed(),
        KindInfo{QT_GRAPHING, &Make<GraphingLines>, &ShowEditor<GraphingLines>}
            .Selectable().Editable().Numbered().Previewed(),
        // The bank's own spelling of "Multple Choice" is what teachers see in its list.
        KindInfo{QT_CUSTOM, &Make<CustomQuestion>, &ShowEditor<CustomQuestion>, "Open-Ended"}
            .Selectable().Editable().Numbered().Previewed().Filed(),
        KindInfo{QT_TRUEFALSE, &Make<TrueFalseQuestion>, &ShowEditor<TrueFalseQuestion>, "True/False"}
            .Selectable().Editable().Numbered().Previewed().Filed(),
        KindInfo{QT_MULTIPLECHOICE, &Make<MultipleChoiceQuestion>, &ShowEditor<MultipleChoiceQuestion>,
                 "Multple Choice"}
            .Selectable().Editable().Numbered().Previewed().Filed(),
        KindInfo{QT_MATCHING, &Make<MatchingQuestion>, &ShowEditor<MatchingQuestion>, "Matching"}
            .Selectable().Editable().Numbered().Previewed().Filed(),
    };
    return kinds;
}

void Install()
{
    // Rows returns a reference to a static, so the table handed over here outlives any use of it.
    KindFactory::Use(Rows());
}

Question* Edit(Question& item, wxWindow* parent)
{
    // The row is chosen by the item's own type id. An id without a row, or a row without an
    // editor, gives null.
    const KindInfo* kind = KindFactory::Find(item.GetQuestionType());
    return kind && kind->edit ? kind->edit(item, parent) : nullptr;
}
}
