/*
 * Holds the fixed rows of each project kind's topic list, plus the small route functions that pass
 * a row's code and preset to the matching TopicCommands handler. Each table is a function-local
 * static, built on first use and kept until the program ends, so the row pointers that Find
 * returns stay valid. Rows picks a table by project kind. Find maps a row's shown text back to its
 * table entry, and ShownText produces the text that Find expects.
 */
#include "shell/TopicTable.h"

#include "model/QuestionType.h"
#include "shell/TopicCommands.h"

namespace
{
// Directions the rows share; the odd wording ("greather") is the program's own.
const char* const kSolve = "Solve for the unknown.";
// The four operation directions are shared by the integer, decimal and fraction-operation rows,
// each paired with the codes 0 to 3 in that order.
const char* const kAdd = "Add.";
const char* const kSubtract = "Subtract.";
const char* const kMultiply = "Multiply.";
const char* const kDivide = "Divide.";

// Routes for handlers that take no arguments ignore the row they are given.
void RouteInstructions(TopicCommands& commands, TopicRow const&)
{
    commands.HandleNewInstructions();
}

void RouteCustomQuestion(TopicCommands& commands, TopicRow const&)
{
    commands.HandleNewCustomQuestion();
}

void RouteTrueFalse(TopicCommands& commands, TopicRow const& row)
{
    // The preset converts from const char* to the handler's wxString parameter; an empty preset
    // gives an empty starting text.
    commands.HandleNewTFQuestion(row.preset);
}

void RouteDatabase(TopicCommands& commands, TopicRow const&)
{
    commands.HandleDatabaseQuestion();
}

void RouteMultipleChoice(TopicCommands& commands, TopicRow const&)
{
    commands.HandleNewMultipleChoiceQuestion();
}

void RouteMatching(TopicCommands& commands, TopicRow const& row)
{
    commands.HandleNewMatchingQuestion(row.preset);
}

// The code passes through unchanged; the tables below give 0 to Add, 1 to Subtract, 2 to Multiply
// and 3 to Divide.
void RouteIntegers(TopicCommands& commands, TopicRow const& row)
{
    commands.HandleIntegerChoice(row.code, row.preset);
}

void RouteDecimals(TopicCommands& commands, TopicRow const& row)
{
    commands.HandleDecimalChoice(row.code, row.preset);
}

void RouteFractionOperations(TopicCommands& commands, TopicRow const& row)
{
    commands.HandleFractionOperationChoice(row.code, row.preset);
}

void RouteFactoring(TopicCommands& commands, TopicRow const& row)
{
    commands.HandleFactoringIntegers(row.code, row.preset);
}

void RouteFractionsBasic(TopicCommands& commands, TopicRow const& row)
{
    commands.HandleFractionsBasic(row.code, row.preset);
}

// The equation rows use the codes 0, 1, 3 and 5 as written in the math table.
void RouteEquations(TopicCommands& commands, TopicRow const& row)
{
    commands.HandleEquation(row.code, row.preset);
}

void RouteEquationPuzzle(TopicCommands& commands, TopicRow const&)
{
    commands.HandleEquationPuzzle();
}

void RouteCustomEquation(TopicCommands& commands, TopicRow const& row)
{
    commands.HandleCustomEquation(row.preset);
}

void RouteStatistics(TopicCommands& commands, TopicRow const& row)
{
    commands.HandleStatComputation(row.preset);
}

void RouteCrossword(TopicCommands& commands, TopicRow const&)
{
    commands.HandleCrossword();
}

void RouteWordSearch(TopicCommands& commands, TopicRow const&)
{
    commands.HandleWordSearch();
}

void RouteGraphing(TopicCommands& commands, TopicRow const& row)
{
    commands.HandleGraphingLines(row.preset);
}

const std::vector<TopicRow>& TestRows()
{
    // Test rows are all items with no headings and take no code; only matching and true/false rows
    // carry preset text.
    static const std::vector<TopicRow> rows = {
        {TOPIC_ROW_ITEM, "New Instructions/Directions", RouteInstructions, -1, ""},
        {TOPIC_ROW_ITEM, "New Open-Ended/Custom Question", RouteCustomQuestion, -1, ""},
        {TOPIC_ROW_ITEM, "New Multiple Choice Question", RouteMultipleChoice, -1, ""},
        // The bold code is a byte and a letter: two literals, as "\x02b" would be one byte.
        {TOPIC_ROW_ITEM, "New Matching Question", RouteMatching, -1, "\x02" "bMatching.\x02" "/b  "},
        {TOPIC_ROW_ITEM, "New True/False Question", RouteTrueFalse, -1, "\x02" "bTrue or False?\x02" "/b  "},
        {TOPIC_ROW_ITEM, "Add Question from Database", RouteDatabase, -1, ""},
    };
    return rows;
}

const std::vector<TopicRow>& MathRows()
{
    // Rows show in this order. Topic and group headings carry a null route and code -1, so they
    // only label the item rows under them.
    static const std::vector<TopicRow> rows = {
        {TOPIC_ROW_TOPIC, "Algebra", nullptr, -1, ""},
        {TOPIC_ROW_GROUP, "Equations", nullptr, -1, ""},
        {TOPIC_ROW_ITEM, "Ratios and Proportions", RouteEquations, 0, kSolve},
        {TOPIC_ROW_ITEM, "One-Step Equations", RouteEquations, 1, kSolve},
        {TOPIC_ROW_ITEM, "Two-Step Equations", RouteEquations, 3, kSolve},
        {TOPIC_ROW_ITEM, "Multi-Step Equations", RouteEquations, 5, kSolve},
        {TOPIC_ROW_ITEM, "Solving Equations--Hidden Message", RouteEquationPuzzle, -1, ""},
        {TOPIC_ROW_ITEM, "Custom Equation", RouteCustomEquation, -1, kSolve},
        {TOPIC_ROW_GROUP, "Graphing", nullptr, -1, ""},
        {TOPIC_ROW_ITEM, "Graphing Linear Equations", RouteGraphing, -1, "Graph each equation."},
        {TOPIC_ROW_TOPIC, "Statistics and Data Analysis", nullptr, -1, ""},
        {TOPIC_ROW_GROUP, "Computation", nullptr, -1, ""},
        {TOPIC_ROW_ITEM, "Computing Mean, Median, Mode, & Range", RouteStatistics, -1,
         "For each set of data, compute the indicated statistics."},
        {TOPIC_ROW_TOPIC, "Basic Math", nullptr, -1, ""},
        {TOPIC_ROW_GROUP, "Fractions - Basics", nullptr, -1, ""},
        {TOPIC_ROW_ITEM, "Mixed Numbers", RouteFractionsBasic, 0, "Convert each mixed number to a fraction."},
        {TOPIC_ROW_ITEM, "Reduce Fractions", RouteFractionsBasic, 2, "Reduce each fraction completely."},
        {TOPIC_ROW_ITEM, "Equivalent Fractions", RouteFractionsBasic, 3,
         "For each question, rewrite the fractions so they have a common denominator."},
        {TOPIC_ROW_ITEM, "Compare Fractions", RouteFractionsBasic, 4,
         "Write whether the first fraction is less than <, greather than >, or equal to =, the second fraction."},
        {TOPIC_ROW_GROUP, "Fractions - Operations", nullptr, -1, ""},
        {TOPIC_ROW_ITEM, "Adding Fractions", RouteFractionOperations, 0, kAdd},
        {TOPIC_ROW_ITEM, "Subtracting Fractions", RouteFractionOperations, 1, kSubtract},
        {TOPIC_ROW_ITEM, "Multiplying Fractions", RouteFractionOperations, 2, kMultiply},
        {TOPIC_ROW_ITEM, "Dividing Fractions", RouteFractionOperations, 3, kDivide},
        {TOPIC_ROW_GROUP, "Integers", nullptr, -1, ""},
        {TOPIC_ROW_ITEM, "Adding Integers", RouteIntegers, 0, kAdd},
        {TOPIC_ROW_ITEM, "Subtracting Integers", RouteIntegers, 1, kSubtract},
        {TOPIC_ROW_ITEM, "Multiplying Integers", RouteIntegers, 2, kMultiply},
        {TOPIC_ROW_ITEM, "Dividing Integers", RouteIntegers, 3, kDivide},
        {TOPIC_ROW_GROUP, "Factoring Integers", nullptr, -1, ""},
        {TOPIC_ROW_ITEM, "Prime Factorization (Factoring Trees)", RouteFactoring, 0,
         "Create a factor tree for each number. If the number is prime, write PRIME."},
        {TOPIC_ROW_ITEM, "Greatest Common Factor", RouteFactoring, 1,
         "Find the greatest common factor for each set of numbers."},
        {TOPIC_ROW_ITEM, "Least Common Multiple", RouteFactoring, 2,
         "Find the least common multiple for each set of numbers."},
        {TOPIC_ROW_GROUP, "Decimal Numbers", nullptr, -1, ""},
        {TOPIC_ROW_ITEM, "Adding Decimals", RouteDecimals, 0, kAdd},
        {TOPIC_ROW_ITEM, "Subtracting Decimals", RouteDecimals, 1, kSubtract},
        {TOPIC_ROW_ITEM, "Multiplying Decimals", RouteDecimals, 2, kMultiply},
        {TOPIC_ROW_ITEM, "Dividing Decimals", RouteDecimals, 3, kDivide},
    };
    return rows;
}

const std::vector<TopicRow>& CrosswordRows()
{
    // This single row is styled as a bold topic, yet Find returns it for any row of a crossword
    // list, including a word row.
    static const std::vector<TopicRow> rows = {
        {TOPIC_ROW_TOPIC, "Edit/Create Word List", RouteCrossword, -1, ""},
    };
    return rows;
}

const std::vector<TopicRow>& WordSearchRows()
{
    static const std::vector<TopicRow> rows = {
        {TOPIC_ROW_TOPIC, "Edit/Create Word List", RouteWordSearch, -1, ""},
    };
    return rows;
}

const std::vector<TopicRow>& NoRows()
{
    // Unknown kinds get this shared empty table, so the list builds no rows for them.
    static const std::vector<TopicRow> rows;
    return rows;
}
}

namespace TopicTable
{
const std::vector<TopicRow>& Rows(int projectKind)
{
    switch (projectKind)
    {
    case PROJECT_TEST:
        return TestRows();
    case PROJECT_MATH:
        return MathRows();
    case PROJECT_CROSSWORD:
        return CrosswordRows();
    case PROJECT_WORDSEARCH:
        return WordSearchRows();
    // The default branch covers -1, the list's kind before any Set call, as well as any unknown
    // kind.
    default:
        return NoRows();
    }
}

const TopicRow* Find(int projectKind, wxString const& shownText)
{
    const std::vector<TopicRow>& rows = Rows(projectKind);
    // In puzzle lists the shown text may be a word, so it is not matched at all and the word-list
    // row serves every row; the empty check only guards front().
    if (projectKind == PROJECT_CROSSWORD || projectKind == PROJECT_WORDSEARCH)
        return rows.empty() ? nullptr : &rows.front();
    wxString label = shownText;
    // Trim(false) strips leading whitespace only, removing the four blanks; trailing text must
    // still match the label exactly.
    label.Trim(false);
    for (TopicRow const& row : rows)
        if (row.style == TOPIC_ROW_ITEM && label == row.label)
            return &row;
    return nullptr;
}

wxString ShownText(TopicRow const& row)
{
    // These four blanks must stay in step with TopicList::InsertSpecific and the left trim in
    // Find.
    return row.style == TOPIC_ROW_ITEM ? "    " + wxString(row.label) : wxString(row.label);
}
}
