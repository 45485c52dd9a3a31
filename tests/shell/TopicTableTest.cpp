/*
 * Checks the topic list shown for each project kind against rows written out by hand: its single
 * column's heading and width, its rule flags, each row's text and font, and what activating each
 * row opens. For each kind it fills the fixture's list with Set, then compares both
 * TopicTable::Rows and the control's items with the expected rows. It then activates every row
 * under a DialogRecorder, which cancels each modal dialog and keeps its class name. The other
 * tests count the math list's row styles, probe Find with exact and near-miss texts, check each
 * row's code and preset, and send a real double-click and Enter to a shown frame.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/modalhook.h>

#include "model/QuestionType.h"
#include "model/RandomSource.h"
#include "shell/TopicTable.h"
#include "support/DesktopWait.h"
#include "support/TestSupport.h"
#include "tests/shell/TopicListFixture.h"

namespace
{
// The dialog each wired row opens, by label. Rows not listed here must open nothing: their
// kinds are not part of the program yet. Wiring a kind adds its rows here.
const std::map<std::string, std::string>& OpensDialog()
{
    // Several labels share one dialog class. The first test ends by requiring every key here to be
    // reached as a row of some list, so a key with no matching row fails that test.
    static const std::map<std::string, std::string> dialogs = {
        {"New Instructions/Directions", "TextInputBox"},
        {"New Open-Ended/Custom Question", "CustomQuestionDialog"},
        {"New True/False Question", "TrueFalseDialog"},
        {"New Multiple Choice Question", "MultipleChoiceDialog"},
        {"New Matching Question", "MatchingDialog"},
        {"Add Question from Database", "DatabaseDialog"},
        {"Adding Integers", "ArithmeticDialog"},
        {"Subtracting Integers", "ArithmeticDialog"},
        {"Multiplying Integers", "ArithmeticDialog"},
        {"Dividing Integers", "ArithmeticDialog"},
        {"Adding Decimals", "DecimalDialog"},
        {"Subtracting Decimals", "DecimalDialog"},
        {"Multiplying Decimals", "DecimalDialog"},
        {"Dividing Decimals", "DecimalDialog"},
        {"Adding Fractions", "FractionOperationDialog"},
        {"Subtracting Fractions", "FractionOperationDialog"},
        {"Multiplying Fractions", "FractionOperationDialog"},
        {"Dividing Fractions", "FractionOperationDialog"},
        {"Mixed Numbers", "MixedNumbersDialog"},
        {"Reduce Fractions", "MixedNumbersDialog"},
        {"Equivalent Fractions", "MixedNumbersDialog"},
        {"Compare Fractions", "MixedNumbersDialog"},
        {"Prime Factorization (Factoring Trees)", "FactorizationDialog"},
        {"Greatest Common Factor", "FactorizationDialog"},
        {"Least Common Multiple", "FactorizationDialog"},
        {"Computing Mean, Median, Mode, & Range", "StatComputationDialog"},
        {"Graphing Linear Equations", "GraphingLinesDialog"},
        {"Ratios and Proportions", "EquationDialog"},
        {"One-Step Equations", "EquationDialog"},
        {"Solving Equations--Hidden Message", "EquationPuzzleDialog"},
        {"Custom Equation", "EquationEditDialog"},
        {"Two-Step Equations", "EquationDialog"},
        {"Multi-Step Equations", "EquationDialog"},
    };
    return dialogs;
}

// The word-list row of a puzzle project opens the editor of its kind.
std::string PuzzleEditor(int kind)
{
    // Only the two puzzle kinds have an editor; any other kind gives an empty string, which the
    // test reads as "dispatch by the row's label instead".
    if (kind == PROJECT_CROSSWORD)
        return "CrosswordDialog";
    if (kind == PROJECT_WORDSEARCH)
        return "WordSearchDialog";
    return std::string();
}

// Whether a dialog draws sample questions when it opens; the typed-question dialogs do not.
bool DrawsSamples(const std::string& dialog)
{
    // Lists the dialogs known to open without drawing random numbers. Any other name, including
    // every arithmetic and equation dialog, counts as drawing samples, and rows opening those
    // dialogs skip the DrawCount check.
    static const std::set<std::string> plain = {"TextInputBox", "CustomQuestionDialog", "TrueFalseDialog",
                                                 "DatabaseDialog", "MultipleChoiceDialog", "MatchingDialog"};
    return plain.count(dialog) == 0;
}

// Records the class of every modal dialog shown and cancels it.
class DialogRecorder : public wxModalDialogHook
{
public:
    // Registering in the constructor and unregistering in the destructor ties the hook to the
    // recorder's scope. One recorder per row means shown holds only that row's activation.
    DialogRecorder() { Register(); }
    ~DialogRecorder() override { Unregister(); }
    std::vector<std::string> shown;

protected:
    // A value other than wxID_NONE tells wxWidgets not to show the dialog and to return that value
    // from ShowModal, so no dialog ever blocks the test.
    int Enter(wxDialog* dialog) override
    {
        // The name comes from wxWidgets run-time type info, which names the nearest class that
        // declares it. A dialog class without its own declaration would report a base class name
        // and miss its entry in the map.
        shown.push_back(wxString(dialog->GetClassInfo()->GetClassName()).ToStdString());
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

struct ExpectedRow
{
    TopicRowStyle style;
    const char* label;
};

// The lists as the user sees them, written out independently of the table.
const std::vector<ExpectedRow> kTestRows = {
    {TOPIC_ROW_ITEM, "New Instructions/Directions"},  {TOPIC_ROW_ITEM, "New Open-Ended/Custom Question"},
    {TOPIC_ROW_ITEM, "New Multiple Choice Question"}, {TOPIC_ROW_ITEM, "New Matching Question"},
    {TOPIC_ROW_ITEM, "New True/False Question"},      {TOPIC_ROW_ITEM, "Add Question from Database"},
};

const std::vector<ExpectedRow> kMathRows = {
    {TOPIC_ROW_TOPIC, "Algebra"},
    {TOPIC_ROW_GROUP, "Equations"},
    {TOPIC_ROW_ITEM, "Ratios and Proportions"},
    {TOPIC_ROW_ITEM, "One-Step Equations"},
    {TOPIC_ROW_ITEM, "Two-Step Equations"},
    {TOPIC_ROW_ITEM, "Multi-Step Equations"},
    {TOPIC_ROW_ITEM, "Solving Equations--Hidden Message"},
    {TOPIC_ROW_ITEM, "Custom Equation"},
    {TOPIC_ROW_GROUP, "Graphing"},
    {TOPIC_ROW_ITEM, "Graphing Linear Equations"},
    {TOPIC_ROW_TOPIC, "Statistics and Data Analysis"},
    {TOPIC_ROW_GROUP, "Computation"},
    {TOPIC_ROW_ITEM, "Computing Mean, Median, Mode, & Range"},
    {TOPIC_ROW_TOPIC, "Basic Math"},
    {TOPIC_ROW_GROUP, "Fractions - Basics"},
    {TOPIC_ROW_ITEM, "Mixed Numbers"},
    {TOPIC_ROW_ITEM, "Reduce Fractions"},
    {TOPIC_ROW_ITEM, "Equivalent Fractions"},
    {TOPIC_ROW_ITEM, "Compare Fractions"},
    {TOPIC_ROW_GROUP, "Fractions - Operations"},
    {TOPIC_ROW_ITEM, "Adding Fractions"},
    {TOPIC_ROW_ITEM, "Subtracting Fractions"},
    {TOPIC_ROW_ITEM, "Multiplying Fractions"},
    {TOPIC_ROW_ITEM, "Dividing Fractions"},
    {TOPIC_ROW_GROUP, "Integers"},
    {TOPIC_ROW_ITEM, "Adding Integers"},
    {TOPIC_ROW_ITEM, "Subtracting Integers"},
    {TOPIC_ROW_ITEM, "Multiplying Integers"},
    {TOPIC_ROW_ITEM, "Dividing Integers"},
    {TOPIC_ROW_GROUP, "Factoring Integers"},
    {TOPIC_ROW_ITEM, "Prime Factorization (Factoring Trees)"},
    {TOPIC_ROW_ITEM, "Greatest Common Factor"},
    {TOPIC_ROW_ITEM, "Least Common Multiple"},
    {TOPIC_ROW_GROUP, "Decimal Numbers"},
    {TOPIC_ROW_ITEM, "Adding Decimals"},
    {TOPIC_ROW_ITEM, "Subtracting Decimals"},
    {TOPIC_ROW_ITEM, "Multiplying Decimals"},
    {TOPIC_ROW_ITEM, "Dividing Decimals"},
};

const std::vector<ExpectedRow> kWordListRow = {{TOPIC_ROW_TOPIC, "Edit/Create Word List"}};

// Width is the expected pixel width of column 0; rows points at a shared expected list, so both
// puzzle kinds can use the same one.
struct ListCase
{
    int kind;
    const char* column;
    int width;
    bool verticalRules;
    const std::vector<ExpectedRow>* rows;
};

using TopicTableTest = TopicListFixture;

// Without the text mask, GetColumn would not fill in the heading text.
wxString ColumnHeading(wxListCtrl& list, int column)
{
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT);
    list.GetColumn(column, item);
    return item.GetText();
}
}

TEST_F(TopicTableTest, EveryRowOfTheFourListsShowsAndDispatchesAsTable)
{
    // The question bank reads its file from the working directory.
    TestSupport::TempWorkingDir folder;
    // The test and math lists are 410 wide and the word lists 300; only the test list draws
    // vertical rules.
    const ListCase cases[] = {
        {PROJECT_TEST, "Add a Question", 410, true, &kTestRows},
        {PROJECT_MATH, "Add a Math Question", 410, false, &kMathRows},
        {PROJECT_CROSSWORD, "Word List (double click to edit)", 300, false, &kWordListRow},
        {PROJECT_WORDSEARCH, "Word List (double click to edit)", 300, false, &kWordListRow},
    };
    // Gathers each wired label that actually dispatched, for the coverage check after the loop.
    std::set<std::string> wiredSeen;
    for (ListCase const& c : cases)
    {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        Document* document = NewDocument(c.kind);
        list->SetDocument(document);
        list->Set(c.kind);

        // ASSERT rather than EXPECT, since ColumnHeading and GetColumnWidth read column 0.
        ASSERT_EQ(1, list->GetColumnCount());
        EXPECT_EQ(c.column, ColumnHeading(*list, 0));
        EXPECT_EQ(c.width, list->GetColumnWidth(0));
        EXPECT_EQ(c.verticalRules, list->HasFlag(wxLC_VRULES));
        EXPECT_FALSE(list->HasFlag(wxLC_HRULES));

        const std::vector<TopicRow>& table = TopicTable::Rows(c.kind);
        // Sizes are checked against both the table and the control before indexing either by i.
        ASSERT_EQ(c.rows->size(), table.size());
        ASSERT_EQ(static_cast<int>(c.rows->size()), list->GetItemCount());
        for (size_t i = 0; i < table.size(); ++i)
        {
            ExpectedRow const& expected = (*c.rows)[i];
            TopicRow const& row = table[i];
            const long index = static_cast<long>(i);
            SCOPED_TRACE(expected.label);
            EXPECT_STREQ(expected.label, row.label);
            EXPECT_EQ(expected.style, row.style);

            // What the user sees: four blanks before items, fonts for headings.
            const wxString shown = list->GetItemText(index);
            const wxFont font = list->GetItemFont(index);
            // Items are indented with four blanks and set no font of their own, so GetItemFont is
            // not OK. Topics and groups are 9 point, with topics bold and groups normal weight.
            switch (expected.style)
            {
            case TOPIC_ROW_ITEM:
                EXPECT_EQ("    " + wxString(expected.label), shown);
                EXPECT_FALSE(font.IsOk()) << "items keep the list's font";
                break;
            case TOPIC_ROW_TOPIC:
            case TOPIC_ROW_GROUP:
                EXPECT_EQ(wxString(expected.label), shown);
                ASSERT_TRUE(font.IsOk());
                EXPECT_EQ(9, font.GetPointSize());
                EXPECT_EQ(expected.style == TOPIC_ROW_TOPIC ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL,
                          font.GetWeight());
                EXPECT_EQ(wxFONTSTYLE_NORMAL, font.GetStyle());
                break;
            }

            // What a double-click does: reseed, then the row's dialog or nothing yet.
            RandomSource::Seed(7);
            RandomSource::Next();
            DialogRecorder dialogs;
            Activate(index);
            // Headings and unwired items are absent from the map, so wired is end() for them.
            auto wired = OpensDialog().find(expected.label);
            // The options dialogs draw their first samples after the reseed; the other rows
            // show that the activation itself reseeds.
            const bool drawsSamples = wired != OpensDialog().end() && DrawsSamples(wired->second);
            if (!drawsSamples)
                EXPECT_EQ(0, RandomSource::DrawCount()) << "every activation reseeds the generator";
            // The puzzle kinds are checked first: their one row, "Edit/Create Word List", is not a
            // map key but must still open the kind's editor.
            if (!PuzzleEditor(c.kind).empty())
            {
                EXPECT_NE(nullptr, row.route);
                EXPECT_EQ(std::vector<std::string>{PuzzleEditor(c.kind)}, dialogs.shown);
            }
            else if (wired == OpensDialog().end())
            {
                // An unwired row must have no route and open no dialog. Every topic and group row
                // ends up here.
                EXPECT_EQ(nullptr, row.route);
                EXPECT_TRUE(dialogs.shown.empty());
            }
            else
            {
                // Only rows reached in this branch count toward the final coverage check.
                wiredSeen.insert(wired->first);
                EXPECT_NE(nullptr, row.route);
                EXPECT_EQ(std::vector<std::string>{wired->second}, dialogs.shown);
            }
        }
        // Detaches the document and resets the list before the next case makes its own document.
        list->SetDocument(nullptr);
        list->Set(-1);
    }
    // Equal sizes mean every label in OpensDialog dispatched from some list, since wiredSeen only
    // holds keys of that map.
    EXPECT_EQ(OpensDialog().size(), wiredSeen.size()) << "every wired label is a row of a list";
}

TEST_F(TopicTableTest, MathListCountsTopicsGroupsAndItems)
{
    // operator[] starts each style's count at zero. 3 topics + 8 groups + 27 items = 38, the
    // length of kMathRows.
    std::map<TopicRowStyle, int> count;
    for (TopicRow const& row : TopicTable::Rows(PROJECT_MATH))
        ++count[row.style];
    EXPECT_EQ(3, count[TOPIC_ROW_TOPIC]);
    EXPECT_EQ(8, count[TOPIC_ROW_GROUP]);
    EXPECT_EQ(27, count[TOPIC_ROW_ITEM]);
}

TEST_F(TopicTableTest, DispatchMatchesTheExactLabelAfterTheLeadingBlanks)
{
    struct Case
    {
        int kind;
        const char* shown;
        const char* found;
    };
    // Find skips leading blanks, then needs an exact match: a change of case or a trailing blank
    // fails. Math headings give null, and a label from another kind's list gives null. A puzzle
    // kind returns its word-list row for any text, even "zebra". PROJECT_NONE and 7 give null.
    const Case cases[] = {
        {PROJECT_MATH, "    Adding Integers", "Adding Integers"},
        {PROJECT_MATH, "Adding Integers", "Adding Integers"},
        {PROJECT_MATH, "    adding integers", nullptr},
        {PROJECT_MATH, "    Adding Integers ", nullptr},
        {PROJECT_MATH, "Algebra", nullptr},
        {PROJECT_MATH, "Integers", nullptr},
        {PROJECT_MATH, "    New Matching Question", nullptr},
        {PROJECT_TEST, "    New Matching Question", "New Matching Question"},
        {PROJECT_TEST, "    Adding Integers", nullptr},
        {PROJECT_CROSSWORD, "zebra", "Edit/Create Word List"},
        {PROJECT_WORDSEARCH, "Edit/Create Word List", "Edit/Create Word List"},
        {PROJECT_NONE, "    Adding Integers", nullptr},
        {7, "Algebra", nullptr},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.shown);
        const TopicRow* row = TopicTable::Find(c.kind, c.shown);
        // A null found marks a case that must give no row.
        if (!c.found)
            EXPECT_EQ(nullptr, row);
        else
        {
            ASSERT_NE(nullptr, row);
            EXPECT_STREQ(c.found, row->label);
        }
    }
}

TEST_F(TopicTableTest, RowsPresetTheirCodesAndDirections)
{
    struct Case
    {
        int kind;
        const char* label;
        int code;
        const char* preset;
    };
    // A code of -1 appears on rows that have no preset code; the preset is the directions text the
    // row supplies.
    const Case cases[] = {
        {PROJECT_MATH, "Ratios and Proportions", 0, "Solve for the unknown."},
        {PROJECT_MATH, "Two-Step Equations", 3, "Solve for the unknown."},
        {PROJECT_MATH, "Multi-Step Equations", 5, "Solve for the unknown."},
        {PROJECT_MATH, "Custom Equation", -1, "Solve for the unknown."},
        {PROJECT_MATH, "Graphing Linear Equations", -1, "Graph each equation."},
        {PROJECT_MATH, "Computing Mean, Median, Mode, & Range", -1,
         "For each set of data, compute the indicated statistics."},
        {PROJECT_MATH, "Reduce Fractions", 2, "Reduce each fraction completely."},
        {PROJECT_MATH, "Compare Fractions", 4,
         "Write whether the first fraction is less than <, greather than >, or equal to =, the second fraction."},
        {PROJECT_MATH, "Dividing Fractions", 3, "Divide."},
        {PROJECT_MATH, "Subtracting Integers", 1, "Subtract."},
        {PROJECT_MATH, "Least Common Multiple", 2, "Find the least common multiple for each set of numbers."},
        {PROJECT_MATH, "Multiplying Decimals", 2, "Multiply."},
        {PROJECT_TEST, "New Matching Question", -1, "\x02" "bMatching.\x02" "/b  "},
        {PROJECT_TEST, "New True/False Question", -1, "\x02" "bTrue or False?\x02" "/b  "},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.label);
        const TopicRow* row = TopicTable::Find(c.kind, c.label);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(c.code, row->code);
        EXPECT_STREQ(c.preset, row->preset);
    }
    // The bold code is the byte 0x02 followed by the letter, not the single byte 0x2B.
    const TopicRow* matching = TopicTable::Find(PROJECT_TEST, "New Matching Question");
    // Reading the first two bytes separately shows that the split literal kept 0x02 and 'b' apart.
    EXPECT_EQ(0x02, matching->preset[0]);
    EXPECT_EQ('b', matching->preset[1]);
}

TEST_F(TopicTableTest, RealDoubleClickAndEnterReachTheDispatch)
{
    // A real, shown frame is needed because wxUIActionSimulator sends input through the desktop.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "topics", wxPoint(0, 0), wxSize(500, 400));
    auto* shown = new TopicList(frame, nullptr, nullptr, nullptr);
    Document* document = NewDocument(PROJECT_MATH);
    shown->SetDocument(document);
    shown->Set(PROJECT_MATH);
    frame->Show();
    // Ten yields with 20 ms sleeps give the window about 200 ms to appear and lay out before its
    // item rectangles are read.
    for (int i = 0; i < 10; ++i)
    {
        wxYield();
        wxMilliSleep(20);
    }

    wxRect rect;
    // Row 1 of the math list is the "Equations" group, so the double-click should only reseed.
    ASSERT_TRUE(shown->GetItemRect(1, rect));
    wxUIActionSimulator sim;
    RandomSource::Seed(3);
    RandomSource::Next();
    // The point sits 20 pixels into the row at half its height. It is converted to screen
    // coordinates because the simulator moves the real pointer.
    sim.MouseMove(shown->ClientToScreen(rect.GetPosition() + wxPoint(20, rect.height / 2)));
    wxYield();
    sim.MouseDblClick();
    // The click arrives through the event loop, so the test polls for the reseed instead of
    // checking at once.
    DesktopWait::Until([]() { return RandomSource::DrawCount() == 0; });
    EXPECT_EQ(0, RandomSource::DrawCount()) << "a double-click on \"Equations\" reseeds and does nothing else";

    // Another draw makes the count nonzero again, so the reseed from Enter can be seen. Row 0 is
    // the "Algebra" topic.
    RandomSource::Next();
    shown->SetFocus();
    shown->Select(0);
    shown->Focus(0);
    wxYield();
    // Enter goes to the focused, selected row 0, so the list must hold focus and the row be both
    // selected and focused first.
    sim.Char(WXK_RETURN);
    DesktopWait::Until([]() { return RandomSource::DrawCount() == 0; });
    EXPECT_EQ(0, RandomSource::DrawCount()) << "Enter activates the row too";

    // Destroy defers the deletion; the yield lets it finish before the fixture tears down.
    frame->Destroy();
    wxYield();
}
