// What the document makes of labels: directions without repeats, the crossword's clue columns,
// and the layout of real labels measured with fixed text metrics (so positions do not depend on
// the fonts).
#include <gtest/gtest.h>

#include "model/Document.h"
#include "model/Label.h"
#include "model/Page.h"
#include "model/TextMeasure.h"
#include "tests/model/ItemDoubles.h"

namespace
{
using ItemDoubles::Crossword;

// Directions and clue headers arrive with their text wrapped between kBoldOn and kBoldOff; each
// marker is the control byte followed by its tag.
const wxString kBoldOn = wxString("\x02") + "b";
const wxString kBoldOff = wxString("\x02") + "/b";

// Fetches the item at 1-based index i and checks that it is a label; it returns null for anything
// else, so callers assert before using the result.
Label* LabelAt(const Document& document, int i)
{
    Question* item = document.GetQuestion(i);
    EXPECT_NE(nullptr, item);
    EXPECT_EQ(QT_LABEL, item ? item->GetQuestionType() : 0);
    return dynamic_cast<Label*>(item);
}

class DocumentLabelsTest : public ::testing::Test
{
protected:
    // 10 pixels a character, 16 high: a one-line label is 25 high.
    TextMeasure::FixedMetrics metrics{10, 16};
    ItemDoubles::Pool pool;
    // SetUp adds the heading first, so the first item a test adds is at index 2.
    Document document{"test.swd", 1};

    void SetUp() override { document.AddHeading({"Assignment", "", ""}); }

    Crossword* MakeCrossword(std::vector<Crossword::Word> words)
    {
        // The crossword is made through the pool, which also receives the words in the given
        // order.
        return pool.Make<Crossword>(pool, std::move(words));
    }
};

TEST_F(DocumentLabelsTest, DirectionsAreBoldAndNeverRepeatedInARow)
{
    document.AddDirections("Add.");
    document.AddDirections("Add.");
    // The second, identical directions would repeat the last label and are dropped: heading plus
    // one label makes 2.
    ASSERT_EQ(2, document.GetNumItems());
    Label* label = LabelAt(document, 2);
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(kBoldOn + "Add." + kBoldOff, label->GetText());
    EXPECT_EQ(kBoldOn + "Add." + kBoldOff, document.GetLastLabelText());
    // A directions label spans 770 pixels and is set in 12-point bold.
    EXPECT_EQ(770, label->GetWidth());
    EXPECT_EQ(wxFONTWEIGHT_BOLD, label->GetFont().GetWeight());
    EXPECT_EQ(12, label->GetFont().GetPointSize());
    EXPECT_TRUE(label->GetIsSelectable());

    document.AddDirections("Subtract.");
    document.AddDirections("Add.");
    // "Subtract." breaks the run, so the "Add." after it is kept: heading plus three labels makes
    // 4.
    EXPECT_EQ(4, document.GetNumItems());
}

TEST_F(DocumentLabelsTest, LastLabelIsFoundBehindQuestions)
{
    // Before any label exists the last label text is empty.
    EXPECT_EQ("", document.GetLastLabelText());
    document.AddDirections("Add.");
    document.Add(pool.Make<ItemDoubles::Item>(pool, QT_ARITHMETIC, 200, 200));
    document.AddDirections("Add.");
    // The arithmetic question between the two equal directions does not hide the first label, so
    // the second "Add." is still dropped: heading, label and question make 3.
    EXPECT_EQ(3, document.GetNumItems());
}

TEST_F(DocumentLabelsTest, ClueColumnsPairDownAndAcrossByNumber)
{
    document.SetProjID(PROJECT_CROSSWORD);
    Crossword* crossword = MakeCrossword({{5, true, "emu", "a big bird"},
                                          {3, false, "cat", "a pet"},
                                          {1, true, "ant", "a small insect"},
                                          {4, false, "dog", "barks"},
                                          {2, true, "bee", "makes honey"},
                                          // The same number again keeps its first clue.
                                          {1, true, "elk", "a deer"}});
    // AddCrossword adds the puzzle and then its clue labels, numbering the crossword once.
    document.AddCrossword(crossword);
    EXPECT_EQ(1, crossword->numberings);
    // Heading and crossword, the Down and Across headers, then three rows of two clues: Down holds
    // 1, 2 and 5 (the second 1 dropped), Across holds 3 and 4, so the last Across cell is an empty
    // label.
    ASSERT_EQ(2 + 2 + 6, document.GetNumItems());
    EXPECT_EQ(crossword, document.GetQuestion(2));

    // The headers are indented by 15 spaces.
    const wxString indent(' ', 15);
    const wxString expected[] = {indent + kBoldOn + "Down" + kBoldOff,
                                 indent + kBoldOn + "Across" + kBoldOff,
                                 "1)  a small insect",
                                 "3)  a pet",
                                 "2)  makes honey",
                                 "4)  barks",
                                 "5)  a big bird",
                                 ""};
    // Labels alternate Down then Across, each column sorted by number: rows (1, 3), (2, 4), (5,
    // empty).
    for (int i = 0; i < 8; ++i)
    {
        SCOPED_TRACE(i);
        Label* label = LabelAt(document, 3 + i);
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(expected[i], label->GetText());
        // Headers and clues alike are 370 wide, half of a 770 row, and cannot be selected; only
        // the headers are 14 point.
        EXPECT_EQ(370, label->GetWidth());
        EXPECT_FALSE(label->GetIsSelectable());
        EXPECT_EQ(i < 2 ? 14 : 12, label->GetFont().GetPointSize());
        EXPECT_EQ(wxFONTWEIGHT_NORMAL, label->GetFont().GetWeight());
    }
    // A crossword document counts the words of its list.
    EXPECT_EQ(6, document.CountQuestionsOrWords());
}

TEST_F(DocumentLabelsTest, OnlyACrosswordGetsClueColumns)
{
    document.AddCrossword(pool.Make<ItemDoubles::Item>(pool, QT_CROSSWORD, 500, 500));
    document.AddCrossword(nullptr);
    // An item that only carries the crossword type and a null pointer both add nothing, leaving
    // just the heading.
    EXPECT_EQ(1, document.GetNumItems());
}

TEST_F(DocumentLabelsTest, RegeneratedCrosswordGetsNewCluesAndKeepsItsWordBank)
{
    document.SetProjID(PROJECT_CROSSWORD);
    Crossword* crossword = MakeCrossword({{1, true, "ant", "insect"}, {2, false, "bee", "honey"}});
    document.AddCrossword(crossword);
    auto* bank = pool.Make<ItemDoubles::Item>(pool, QT_WORDBANK, 700, 100);
    document.Add(bank);
    document.AddDirections("Solve.");
    Question* heading = document.GetQuestion(1);

    document.Regenerate();
    // Afterwards there are 7 items: the heading, the new crossword, two headers, one row of two
    // clues, and the word bank last.
    ASSERT_EQ(1 + 1 + 4 + 1, document.GetNumItems());
    EXPECT_EQ(heading, document.GetQuestion(1));
    auto* fresh = dynamic_cast<Crossword*>(document.GetQuestion(2));
    ASSERT_NE(nullptr, fresh);
    // generation 1 marks the first replacement, and numberings 1 shows it was numbered once.
    EXPECT_EQ(1, fresh->generation);
    EXPECT_EQ(1, fresh->numberings);
    EXPECT_EQ("1)  insect", LabelAt(document, 5)->GetText());
    EXPECT_EQ("2)  honey", LabelAt(document, 6)->GetText());
    EXPECT_EQ(bank, document.GetQuestion(7));

    // Shuffling a crossword document regenerates it too.
    document.Shuffle();
    // Shuffle regenerates the crossword once more, making generation 2.
    EXPECT_EQ(2, dynamic_cast<Crossword*>(document.GetQuestion(2))->generation);
}

TEST_F(DocumentLabelsTest, CrosswordThatCannotRegenerateStaysWithItsClues)
{
    document.SetProjID(PROJECT_CROSSWORD);
    Crossword* crossword = MakeCrossword({{1, true, "ant", "insect"}});
    // regeneratesToNull makes the crossword's regenerate give back nothing; the document then
    // keeps every item exactly where it was.
    crossword->regeneratesToNull = true;
    document.AddCrossword(crossword);
    std::vector<Question*> before;
    for (int i = 1; i <= document.GetNumItems(); ++i)
        before.push_back(document.GetQuestion(i));
    document.Regenerate();
    ASSERT_EQ(static_cast<int>(before.size()), document.GetNumItems());
    for (int i = 1; i <= document.GetNumItems(); ++i)
        EXPECT_EQ(before[static_cast<size_t>(i - 1)], document.GetQuestion(i));

    // Something else in the puzzle's place is never taken for the crossword.
    Document other("other.swd", 1);
    other.SetProjID(PROJECT_CROSSWORD);
    other.AddHeading({"", "", ""});
    auto* notAPuzzle = pool.Make<ItemDoubles::Item>(pool, QT_CROSSWORD, 500, 500);
    other.Add(notAPuzzle);
    other.Regenerate();
    // notAPuzzle has the crossword type but is not a Crossword, so Regenerate leaves it at index
    // 2.
    EXPECT_EQ(notAPuzzle, other.GetQuestion(2));
}

TEST_F(DocumentLabelsTest, DirectionsLabelOpensTheQuestionsRowBelowIt)
{
    document.SetProjID(PROJECT_MATH);
    document.AddDirections("Add.");
    for (int i = 0; i < 4; ++i)
        document.Add(pool.Make<ItemDoubles::Item>(pool, QT_ARITHMETIC, 200, 200));
    document.SetLayout();
    Label* label = LabelAt(document, 2);
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(25, label->GetHeight());
    // The directions sit directly under the heading at (25, 125).
    EXPECT_EQ(wxPoint(25, 125), wxPoint(label->GetX(), label->GetY()));
    // 125 + 25 + 20.
    const int firstRow = 170;
    // Questions 200 wide stand 220 apart (200 + 20 horizontal spacing), three to a row; the fourth
    // opens a row 210 lower (200 + 10 vertical spacing).
    const wxPoint expected[] = {{25, firstRow}, {245, firstRow}, {465, firstRow}, {25, firstRow + 210}};
    for (int i = 0; i < 4; ++i)
    {
        const Question* item = document.GetQuestion(3 + i);
        EXPECT_EQ(expected[i], wxPoint(item->GetX(), item->GetY()));
        // The label takes no number, so the questions count from 1.
        EXPECT_EQ(i + 1, item->GetQuestionNumber());
    }
}

// A copy of a crossword document lays out by the crossword rules: paired clue rows, new pages
// starting at y 50, and the Down/Across header on continuation pages that hold clues.
TEST_F(DocumentLabelsTest, CopyOfACrosswordDocumentLaysOutTheSame)
{
    document.SetProjID(PROJECT_CROSSWORD);
    std::vector<Crossword::Word> words;
    // Sixty words alternating down and across, 30 of each: enough clue rows to run onto a second
    // page.
    for (int n = 1; n <= 60; ++n)
        words.push_back({n, n % 2 == 0, wxString::Format("w%d", n), wxString::Format("clue %d", n)});
    document.AddCrossword(MakeCrossword(words));
    document.SetLayout();
    ASSERT_EQ(2, document.GetNumPages());
    // Page 1 never shows the Down/Across header; only the continuation page holding clues does.
    EXPECT_FALSE(document.GetPage(1)->GetDrawDownAcross());
    EXPECT_TRUE(document.GetPage(2)->GetDrawDownAcross());
    // The clue rows: the first at 635 + 28, then 28 apart, the first row of page 2 at y 50.
    EXPECT_EQ(663, document.GetQuestion(5)->GetY());
    EXPECT_EQ(663, document.GetQuestion(6)->GetY());
    EXPECT_EQ(691, document.GetQuestion(7)->GetY());
    int firstOnPage2 = 0;
    // Scans for the first item on page 2; the loop stops as soon as firstOnPage2 is set.
    for (int i = 1; i <= document.GetNumItems() && !firstOnPage2; ++i)
        if (document.GetQuestion(i)->GetPageOn() == 2)
            firstOnPage2 = i;
    ASSERT_GT(firstOnPage2, 0);
    EXPECT_EQ(50, document.GetQuestion(firstOnPage2)->GetY());
    EXPECT_EQ(25, document.GetQuestion(firstOnPage2)->GetX());

    std::vector<wxPoint> positions;
    for (int i = 1; i <= document.GetNumItems(); ++i)
        positions.push_back(wxPoint(document.GetQuestion(i)->GetX(), document.GetQuestion(i)->GetY()));
    // The copy shares the items, so its own layout moves the very same objects; the positions are
    // saved first and compared afterwards.
    Document copy(&document);
    copy.SetLayout();
    ASSERT_EQ(2, copy.GetNumPages());
    EXPECT_TRUE(copy.GetPage(2)->GetDrawDownAcross());
    for (int i = 1; i <= copy.GetNumItems(); ++i)
        EXPECT_EQ(positions[static_cast<size_t>(i - 1)],
                  wxPoint(copy.GetQuestion(i)->GetX(), copy.GetQuestion(i)->GetY()));
}
}
