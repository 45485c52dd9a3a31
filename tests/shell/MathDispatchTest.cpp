/*
 * Drives the math project's topic list, by activating rows and by calling the statistics and
 * graphing handlers directly, and checks what each confirmed or cancelled options dialog adds to
 * the document. AnswerOptions and AnswerEquationOptions stand in for the user: they check what the
 * dialog preset, set the question count and end the modal with OK or Cancel. Each test starts from
 * a freshly opened math project, so item counts are measured against that project's existing
 * items. The tests expect recorder.copies to rise by exactly one for each confirmed dialog and not
 * at all for a cancelled one.
 */
#include <functional>

#include <gtest/gtest.h>
#include <wx/slider.h>
#include <wx/testing.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationDialog.h"
#include "model/Label.h"
#include "model/TextFormatCode.h"
#include "shell/TopicCommands.h"
#include "shell/TopicTable.h"
#include "tests/shell/TopicListFixture.h"
#include "widgets/QuestionDialog.h"

namespace
{
// Answers whichever options dialog opens: checks its preset directions, chooses the number of
// questions and confirms (or cancels).
struct AnswerOptions : wxExpectModalBase<QuestionDialog, AnswerOptions>
{
    AnswerOptions(wxString const& directions, int count, int id) : directions(directions), count(count), id(id) {}
    // The returned id ends the modal: wxID_OK lets the handler add items, while wxID_CANCEL must
    // leave the document untouched.
    int OnInvoked(QuestionDialog* dialog) const override
    {
        EXPECT_EQ(directions, dialog->GetDirections());
        EXPECT_FALSE(dialog->GetSamples().empty()) << "the first samples are built before showing";
        // The slider value becomes the number of questions added after the directions label; for
        // example, 3 gives one label plus three questions.
        dialog->GetNumberSlider()->SetValue(count);
        return id;
    }
    wxString directions;
    int count;
    int id;
};

class MathDispatchTest : public TopicListFixture
{
protected:
    void SetUp() override
    {
        TopicListFixture::SetUp();
        document = OpenProject(PROJECT_MATH);
    }

    Document* document = nullptr;
};

struct Case
{
    const char* label;
    int type;
    const char* directions;
};

// Each row gives its label, the question type every added item must have, and the directions its
// dialog must preset. Neighbouring rows never share directions. This matters because repeated
// directions are added only once, so adjacent duplicates would break the +4 count below.
const Case kCases[] = {
    {"Adding Integers", QT_ARITHMETIC, "Add."},
    {"Ratios and Proportions", QT_EQUATION, "Solve for the unknown."},
    {"Dividing Integers", QT_ARITHMETIC, "Divide."},
    {"One-Step Equations", QT_EQUATION, "Solve for the unknown."},
    {"Subtracting Decimals", QT_DECIMAL, "Subtract."},
    {"Two-Step Equations", QT_EQUATION, "Solve for the unknown."},
    {"Multiplying Decimals", QT_DECIMAL, "Multiply."},
    {"Multi-Step Equations", QT_EQUATION, "Solve for the unknown."},
    {"Adding Fractions", QT_FRACTION, "Add."},
    {"Dividing Fractions", QT_FRACTION, "Divide."},
    {"Mixed Numbers", QT_MIXEDNUMBERS, "Convert each mixed number to a fraction."},
    {"Compare Fractions", QT_MIXEDNUMBERS,
     "Write whether the first fraction is less than <, greather than >, or equal to =, the second fraction."},
    {"Prime Factorization (Factoring Trees)", QT_FACTORING,
     "Create a factor tree for each number. If the number is prime, write PRIME."},
    {"Least Common Multiple", QT_FACTORING, "Find the least common multiple for each set of numbers."},
    {"Computing Mean, Median, Mode, & Range", QT_STATISTICS,
     "For each set of data, compute the indicated statistics."},
    {"Graphing Linear Equations", QT_GRAPHING, "Graph each equation."},
};
}

TEST_F(MathDispatchTest, OkAddsTheDirectionsAndTheChosenQuestionsAsOneChange)
{
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.label);
        const int before = document->GetNumItems();
        const int copies = recorder.copies;
        const long row = RowOf(c.label);
        wxTEST_DIALOG(Activate(row), AnswerOptions(c.directions, 3, wxID_OK));
        // One directions label plus the three chosen questions.
        ASSERT_EQ(before + 4, document->GetNumItems());
        EXPECT_EQ(copies + 1, recorder.copies);
        // Items are numbered from 1, so with `before` items the new label is item before+1 and the
        // questions follow it.
        auto* label = wxDynamicCast(document->GetQuestion(before + 1), Label);
        ASSERT_NE(nullptr, label);
        // Strip removes the label's format codes so the text can be compared with the plain
        // directions.
        EXPECT_EQ(wxString(c.directions), TextFormatCode::Strip(label->GetText()));
        for (int i = before + 2; i <= before + 4; ++i)
            EXPECT_EQ(c.type, document->GetQuestion(i)->GetQuestionType());
    }
}

TEST_F(MathDispatchTest, CancelAddsNothing)
{
    const int before = document->GetNumItems();
    wxTEST_DIALOG(Activate(RowOf("Reduce Fractions")),
                  AnswerOptions("Reduce each fraction completely.", 5, wxID_CANCEL));
    EXPECT_EQ(before, document->GetNumItems());
    // The fixture starts each test with zero copies, so a cancel must record no change at all.
    EXPECT_EQ(0, recorder.copies);
}

TEST_F(MathDispatchTest, HandlersUseTheDirectionsTheRowHandsThem)
{
    // Directions no row holds: a handler with words of its own would show and add those instead.
    const struct
    {
        const char* name;
        std::function<void(TopicCommands&, wxString const&)> handle;
    } handlers[] = {
        {"statistics", [](TopicCommands& commands, wxString const& text) { commands.HandleStatComputation(text); }},
        {"graphing", [](TopicCommands& commands, wxString const& text) { commands.HandleGraphingLines(text); }},
    };
    for (const auto& h : handlers)
    {
        SCOPED_TRACE(h.name);
        // For example, this gives "Directions for statistics.", which no row's directions match.
        const wxString directions = wxString("Directions for ") + h.name + ".";
        const int before = document->GetNumItems();
        // One question is chosen, so the handler should add the label plus one question, hence
        // before + 2.
        wxTEST_DIALOG(h.handle(list->GetCommands(), directions), AnswerOptions(directions, 1, wxID_OK));
        ASSERT_EQ(before + 2, document->GetNumItems());
        auto* label = wxDynamicCast(document->GetQuestion(before + 1), Label);
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(directions, TextFormatCode::Strip(label->GetText()));
    }
}

TEST_F(MathDispatchTest, TheSameDirectionsAreNotRepeated)
{
    wxTEST_DIALOG(Activate(RowOf("Adding Integers")), AnswerOptions("Add.", 2, wxID_OK));
    wxTEST_DIALOG(Activate(RowOf("Adding Integers")), AnswerOptions("Add.", 2, wxID_OK));
    int labels = 0;
    for (int i = 1; i <= document->GetNumItems(); ++i)
        labels += document->GetQuestion(i)->GetQuestionType() == QT_LABEL;
    EXPECT_EQ(1, labels);
    // Six items: the one item the opened project already holds (not a label, since only one label
    // is counted), one directions label, and two plus two questions.
    EXPECT_EQ(6, document->GetNumItems());
}

namespace
{
// Checks the format the row preset, then changes the options as a person would and confirms.
struct AnswerEquationOptions : wxExpectModalBase<EquationDialog, AnswerEquationOptions>
{
    explicit AnswerEquationOptions(int type) : type(type) {}
    // Switching to EQUATION_DOUBLE2, which differs from every row's preset, proves that the added
    // equations follow the chosen format rather than the row's.
    int OnInvoked(EquationDialog* dialog) const override
    {
        EXPECT_EQ(type, dialog->GetType());
        dialog->GetNumberSlider()->SetValue(4);
        dialog->SetType(EQUATION_DOUBLE2);
        return wxID_OK;
    }
    int type;
};
}

TEST_F(MathDispatchTest, EquationRowsPresetTheirFormatAndAddEquationsOfTheChosenOne)
{
    const struct
    {
        const char* label;
        int type;
    } rows[] = {{"Ratios and Proportions", EQUATION_RATIO},
                {"One-Step Equations", EQUATION_SINGLE1},
                {"Two-Step Equations", EQUATION_DOUBLE1},
                {"Multi-Step Equations", EQUATION_MULTI1}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.label);
        const int before = document->GetNumItems();
        wxTEST_DIALOG(Activate(RowOf(row.label)), AnswerEquationOptions(row.type));
        // The directions are there once, from the first row on.
        ASSERT_EQ(before + (before == 1 ? 5 : 4), document->GetNumItems());
        // The last four items are the equations just added: the range runs from GetNumItems() - 3
        // to GetNumItems().
        for (int i = document->GetNumItems() - 3; i <= document->GetNumItems(); ++i)
        {
            auto* equation = wxDynamicCast(document->GetQuestion(i), Equation);
            ASSERT_NE(nullptr, equation);
            EXPECT_EQ(EQUATION_DOUBLE2, equation->GetType());
            EXPECT_EQ("x", equation->GetUnknownSym());
            EXPECT_EQ(12, equation->GetMaxNum());
            EXPECT_TRUE(equation->CanRegenerate());
        }
    }
    // Four confirmed dialogs record four changes, even though the shared directions were added
    // only once.
    EXPECT_EQ(4, recorder.copies);
}
