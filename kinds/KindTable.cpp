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
    return new T();
}

// A kind's editor is its own: the item is known to be of the row's kind by its id.
template <typename T>
Question* ShowEditor(Question& item, wxWindow* parent)
{
    T* kind = dynamic_cast<T*>(&item);
    return kind ? kind->ShowEditDialog(parent) : nullptr;
}

// Instructions belong to the model, which opens no window: their editor is one of the widgets.
Question* EditInstructions(Question& item, wxWindow* parent)
{
    Label* label = dynamic_cast<Label*>(&item);
    return label ? LabelEditing::Edit(*label, parent) : nullptr;
}

constexpr bool kYes = true, kNo = false;
}

namespace KindTable
{
const std::vector<KindInfo>& Rows()
{
    // type, make, edit, bank name; selectable, editable, numbered, previewed, filed
    static const std::vector<KindInfo> kinds = {
        {QT_QUESTION, &Make<Question>, nullptr, nullptr, kNo, kNo, kNo, kNo, kNo},
        {QT_HEADING, &Make<Heading>, nullptr, nullptr, kNo, kNo, kNo, kNo, kNo},
        {QT_CROSSWORD, &Make<CrosswordPuzzle>, nullptr, nullptr, kNo, kNo, kNo, kNo, kNo},
        {QT_WORDSEARCH, &Make<WordSearch>, nullptr, nullptr, kNo, kNo, kNo, kNo, kNo},
        {QT_WORDBANK, &Make<WordBank>, nullptr, nullptr, kNo, kNo, kNo, kNo, kNo},
        {QT_EQUATIONPUZZLE, &Make<EquationPuzzle>, nullptr, nullptr, kNo, kNo, kNo, kNo, kNo},
        {QT_IMAGE, &Make<Image>, nullptr, nullptr, kYes, kNo, kNo, kNo, kNo},
        {QT_LABEL, &Make<Label>, &EditInstructions, nullptr, kYes, kYes, kNo, kYes, kNo},
        {QT_ARITHMETIC, &Make<Arithmetic>, &ShowEditor<Arithmetic>, nullptr, kYes, kYes, kYes, kYes, kNo},
        {QT_DECIMAL, &Make<DecimalOperation>, &ShowEditor<DecimalOperation>, nullptr, kYes, kYes, kYes, kYes, kNo},
        {QT_FACTORING, &Make<FactoringIntegers>, &ShowEditor<FactoringIntegers>, nullptr, kYes, kYes, kYes, kYes,
         kNo},
        {QT_FRACTION, &Make<FractionOperation>, &ShowEditor<FractionOperation>, nullptr, kYes, kYes, kYes, kYes,
         kNo},
        {QT_MIXEDNUMBERS, &Make<MixedNumbers>, &ShowEditor<MixedNumbers>, nullptr, kYes, kYes, kYes, kYes, kNo},
        {QT_STATISTICS, &Make<StatComputation>, &ShowEditor<StatComputation>, nullptr, kYes, kYes, kYes, kYes,
         kNo},
        {QT_EQUATION, &Make<Equation>, &ShowEditor<Equation>, nullptr, kYes, kYes, kYes, kYes, kNo},
        {QT_GRAPHING, &Make<GraphingLines>, &ShowEditor<GraphingLines>, nullptr, kYes, kYes, kYes, kYes, kNo},
        // The bank's own spelling of "Multple Choice" is what teachers see in its list.
        {QT_CUSTOM, &Make<CustomQuestion>, &ShowEditor<CustomQuestion>, "Open-Ended", kYes, kYes, kYes, kYes,
         kYes},
        {QT_TRUEFALSE, &Make<TrueFalseQuestion>, &ShowEditor<TrueFalseQuestion>, "True/False", kYes, kYes, kYes,
         kYes, kYes},
        {QT_MULTIPLECHOICE, &Make<MultipleChoiceQuestion>, &ShowEditor<MultipleChoiceQuestion>, "Multple Choice",
         kYes, kYes, kYes, kYes, kYes},
        {QT_MATCHING, &Make<MatchingQuestion>, &ShowEditor<MatchingQuestion>, "Matching", kYes, kYes, kYes, kYes,
         kYes},
    };
    return kinds;
}

void Install()
{
    KindFactory::Use(Rows());
}

Question* Edit(Question& item, wxWindow* parent)
{
    const KindInfo* kind = KindFactory::Find(item.GetQuestionType());
    return kind && kind->edit ? kind->edit(item, parent) : nullptr;
}
}
