// The page layout: where every item lands, on which page, with which number. Items are stand-ins
// of fixed sizes, so the positions do not depend on the installed fonts.
#include <gtest/gtest.h>

#include "model/Document.h"
#include "model/Heading.h"
#include "model/Image.h"
#include "model/Page.h"
#include "model/QuestionCell.h"
#include "tests/model/ItemDoubles.h"

namespace
{
struct ItemSize
{
    int type;
    int w;
    int h;
};

struct Place
{
    int x;
    int y;
    int page;
    int number;
};

struct Scenario
{
    const char* name;
    int projID;
    int horizontalSpacing;
    int verticalSpacing;
    std::vector<ItemSize> items;
    // One entry per item after the heading (the heading is always at (25, 25) on page 1).
    std::vector<Place> expected;
    int pages;
    int numbered;
};

void PrintTo(const Scenario& s, std::ostream* os)
{
    *os << s.name;
}

constexpr ItemSize kHeading{2, 766, 80};
constexpr ItemSize kQuestion{9, 200, 200};

std::vector<ItemSize> HeadingAnd(std::vector<ItemSize> rest)
{
    rest.insert(rest.begin(), kHeading);
    return rest;
}

std::vector<ItemSize> Repeat(ItemSize item, int times)
{
    return std::vector<ItemSize>(static_cast<size_t>(times), item);
}

std::vector<ItemSize> Join(std::vector<std::vector<ItemSize>> parts)
{
    std::vector<ItemSize> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The first n (up to twelve) questions after the heading fill rows at y 125, 335, 545 and 755
// of the first page, three to a row.
std::vector<Place> FirstQuestions(int n = 12)
{
    std::vector<Place> places;
    for (int k = 0; k < n; ++k)
        places.push_back({25 + 220 * (k % 3), 125 + 210 * (k / 3), 1, k + 1});
    return places;
}

std::vector<Place> Then(std::vector<Place> first, std::vector<Place> more)
{
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

const Scenario kScenarios[] = {
    {"MathWorksheetWithDirections", 1, 20, 10,
     HeadingAnd({{8, 770, 45}, kQuestion, kQuestion, kQuestion, kQuestion}),
     {{25, 125, 1, 0}, {25, 190, 1, 1}, {245, 190, 1, 2}, {465, 190, 1, 3}, {25, 400, 1, 4}},
     1, 4},
    {"NarrowerRowSpacingAfterUndo", 1, 15, 10,
     HeadingAnd({{8, 770, 45}, kQuestion, kQuestion, kQuestion, kQuestion}),
     {{25, 125, 1, 0}, {25, 190, 1, 1}, {240, 190, 1, 2}, {455, 190, 1, 3}, {25, 400, 1, 4}},
     1, 4},
    {"BottomReachedMovesToNextPage", 1, 20, 10, HeadingAnd(Repeat(kQuestion, 13)),
     Then(FirstQuestions(), {{25, 25, 2, 13}}), 2, 13},
    {"CrosswordDocumentStartsNewPagesLower", 2, 20, 10, HeadingAnd(Repeat(kQuestion, 13)),
     Then(FirstQuestions(), {{25, 50, 2, 13}}), 2, 13},
    {"BreakInTheMiddleOfARowKeepsX", 1, 20, 10,
     HeadingAnd(Join({Repeat(kQuestion, 10), {{9, 200, 300}, kQuestion, kQuestion}})),
     Then(FirstQuestions(10),
          {{245, 25, 2, 11}, {465, 25, 2, 12}, {25, 335, 2, 13}}),
     2, 13},
    // Label height + y + 2 × spacing + question height + 25 = 56 + 755 + 20 + 200 + 25 = 1056,
    // beyond the limit of 1055: the directions go to the next page with their question.
    {"DirectionsStayWithTheirQuestion", 0, 20, 10,
     HeadingAnd(Join({Repeat(kQuestion, 9), {{8, 770, 56}, kQuestion}})),
     Then(FirstQuestions(9),
          {{25, 25, 2, 9}, {25, 101, 2, 10}}),
     2, 10},
    {"DirectionsOnePixelShorterStay", 0, 20, 10,
     HeadingAnd(Join({Repeat(kQuestion, 9), {{8, 770, 55}, kQuestion}})),
     Then(FirstQuestions(9),
          {{25, 755, 1, 9}, {25, 830, 1, 10}}),
     1, 10},
    // In a word-search document the rule is off: the directions stay on page 1 without their
    // question (whose bottom, 831 + 200 + 25 = 1056, would even fit).
    {"DirectionsRuleOffInWordSearchDocument", 3, 20, 10,
     HeadingAnd(Join({Repeat(kQuestion, 9), {{8, 770, 56}, kQuestion}})),
     Then(FirstQuestions(9),
          {{25, 755, 1, 9}, {25, 831, 1, 10}}),
     1, 10},
    {"DirectionsRuleOffInCrosswordDocument", 2, 20, 10,
     HeadingAnd(Join({Repeat(kQuestion, 9), {{8, 770, 60}, kQuestion}})),
     Then(FirstQuestions(9),
          {{25, 755, 1, 9}, {25, 50, 2, 10}}),
     2, 10},
    {"WordSearchIsCentred", 3, 20, 10, HeadingAnd({{4, 750, 500}, {5, 700, 100}}),
     {{33, 125, 1, 0}, {25, 635, 1, 0}}, 1, 0},
    // An item wider than a page's margins allow (from a file) is placed shrunk to 779 pixels, the
    // widest a row takes, so it stays in the row after the heading instead of running off the page.
    {"WideItemAfterHeadingIsShrunkToThePage", 1, 20, 10, HeadingAnd({{9, 780, 100}}), {{25, 125, 1, 1}}, 1, 1},
    {"OnlyTheHeading", 1, 20, 10, {kHeading}, {}, 1, 0},
    // Clue rows stand as far apart as the taller clue before them, plus 3.
    {"ClueRowsInCrossword", 2, 20, 10,
     HeadingAnd({{3, 500, 500}, {8, 370, 25}, {8, 370, 25}, {8, 370, 42}, {8, 370, 21}, {8, 370, 21}}),
     {{25, 125, 1, 0}, {25, 635, 1, 0}, {415, 635, 1, 0}, {25, 663, 1, 0}, {415, 663, 1, 0}, {25, 708, 1, 0}},
     1, 0},
    {"ClueRowsWithoutKind", -1, 20, 10,
     HeadingAnd({{3, 500, 500}, {8, 370, 25}, {8, 370, 25}, {8, 370, 42}, {8, 370, 21}, {8, 370, 21}}),
     {{25, 125, 1, 0}, {25, 635, 1, 0}, {415, 635, 1, 0}, {25, 663, 1, 0}, {415, 663, 1, 0}, {25, 687, 1, 0}},
     1, 0},
    // A crossword so tall that the first clues would not fit below it: the header is pushed
    // to the next page together with them.
    {"ClueHeaderFollowsItsClues", 2, 20, 10,
     HeadingAnd({{3, 500, 850}, {8, 370, 25}, {8, 370, 25}, {8, 370, 42}, {8, 370, 21}}),
     {{25, 125, 1, 0}, {25, 50, 2, 0}, {415, 50, 2, 0}, {25, 78, 2, 0}, {415, 78, 2, 0}},
     2, 0},
    // Questions after a label and labels after a word bank are numbered on from the count so far.
    {"LabelsAndPuzzlesAreNotCounted", 1, 20, 10,
     HeadingAnd({kQuestion, {8, 770, 30}, {6, 770, 100}, {15, 370, 85}, {15, 370, 85}}),
     {{25, 125, 1, 1}, {25, 335, 1, 1}, {25, 385, 1, 1}, {25, 495, 1, 2}, {415, 495, 1, 3}},
     1, 3},
};

class LayoutScenario : public ::testing::TestWithParam<Scenario>
{
protected:
    ItemDoubles::Pool pool;
};

TEST_P(LayoutScenario, PlacesEveryItem)
{
    const Scenario& s = GetParam();
    Document document("test.swd", 1);
    document.SetProjID(s.projID);
    document.SetHorizontalSpacing(s.horizontalSpacing);
    document.SetVerticalSpacing(s.verticalSpacing);
    for (const ItemSize& item : s.items)
    {
        if (item.type == 2)
            document.Add(pool.Make<Heading>());
        else
            document.Add(pool.Make<ItemDoubles::Item>(pool, item.type, item.w, item.h));
    }
    document.SetLayout();

    ASSERT_EQ(s.items.size(), s.expected.size() + 1);
    const Question* heading = document.GetQuestion(1);
    EXPECT_EQ(25, heading->GetX());
    EXPECT_EQ(25, heading->GetY());
    EXPECT_EQ(1, heading->GetPageOn());
    for (size_t i = 0; i < s.expected.size(); ++i)
    {
        const Question* item = document.GetQuestion(static_cast<int>(i) + 2);
        const Place& want = s.expected[i];
        SCOPED_TRACE(testing::Message() << "item " << i + 2);
        EXPECT_EQ(want.x, item->GetX());
        EXPECT_EQ(want.y, item->GetY());
        EXPECT_EQ(want.page, item->GetPageOn());
        EXPECT_EQ(want.number, item->GetQuestionNumber());
    }
    EXPECT_EQ(s.pages, document.GetNumPages());
    EXPECT_EQ(s.numbered, document.CountQuestionsOrWords());

    // Every item has exactly one cell, on its page, at its position.
    int cells = 0;
    for (int p = 1; p <= document.GetNumPages(); ++p)
    {
        Page* page = document.GetPage(p);
        EXPECT_EQ(p, page->GetPageNumber());
        for (int c = 1; c <= page->GetNumCells(); ++c)
        {
            QuestionCell* cell = page->GetCell(c);
            EXPECT_EQ(p, cell->GetQuestion()->GetPageOn());
            EXPECT_EQ(cell->GetQuestion()->GetX(), cell->GetX());
            EXPECT_EQ(cell->GetQuestion()->GetY(), cell->GetY());
            ++cells;
        }
    }
    EXPECT_EQ(document.GetNumItems(), cells);
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutScenario, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

class LayoutTest : public ::testing::Test
{
protected:
    ItemDoubles::Pool pool;
    Document document{"test.swd", 1};

    ItemDoubles::Item* Add(int type, int w, int h)
    {
        auto* item = pool.Make<ItemDoubles::Item>(pool, type, w, h);
        document.Add(item);
        return item;
    }
};

// Page 1 and 3 hold clues, page 2 only a tall word bank: page 3 gets the Down/Across header,
// page 2 and page 1 never do.
TEST_F(LayoutTest, CrosswordHeaderOnlyOnContinuationPagesWithClues)
{
    document.SetProjID(2);
    document.Add(pool.Make<Heading>());
    Add(3, 500, 500);
    for (int i = 0; i < 4; ++i)
        Add(8, 370, i < 2 ? 25 : 21);
    Add(5, 770, 950);
    Add(8, 770, 30);
    document.SetLayout();
    ASSERT_EQ(3, document.GetNumPages());
    EXPECT_EQ(50, document.GetQuestion(7)->GetY());
    EXPECT_FALSE(document.GetPage(1)->GetDrawDownAcross());
    EXPECT_FALSE(document.GetPage(2)->GetDrawDownAcross());
    EXPECT_TRUE(document.GetPage(3)->GetDrawDownAcross());

    // Once the word bank is gone the document has one page, which never shows the header.
    document.RemoveQuestion(document.GetQuestion(7));
    document.RemoveQuestion(document.GetQuestion(7));
    document.SetLayout();
    ASSERT_EQ(1, document.GetNumPages());
    EXPECT_FALSE(document.GetPage(1)->GetDrawDownAcross());
}

TEST_F(LayoutTest, PagesFollowTheItemsAndPicturesLieUnderThem)
{
    document.SetProjID(1);
    document.Add(pool.Make<Heading>());
    for (int i = 0; i < 20; ++i)
        Add(9, 200, 200);
    auto* picture = pool.Make<Image>();
    picture->SetPosition(300, 300);
    picture->SetPageOn(2);
    document.Add(picture);
    document.SetLayout();
    ASSERT_EQ(2, document.GetNumPages());
    // The picture is drawn first on its page, and the layout never moves it.
    EXPECT_EQ(picture, document.GetPage(2)->GetCell(1)->GetQuestion());
    EXPECT_EQ(300, picture->GetX());

    // With the questions of page 2 gone, the page stays for the picture on it.
    for (int i = 0; i < 10; ++i)
        document.RemoveQuestion(document.GetQuestion(document.GetNumItems()));
    document.SetLayout();
    ASSERT_EQ(2, document.GetNumPages());
    EXPECT_EQ(1, document.GetPage(2)->GetNumCells());
    EXPECT_EQ(2, picture->GetPageOn());

    document.RemoveImage(document.GetImage(1));
    document.SetLayout();
    EXPECT_EQ(1, document.GetNumPages());
}

TEST_F(LayoutTest, LayoutShowsTheDocumentsAnswersOnSharedItems)
{
    document.Add(pool.Make<Heading>());
    auto* item = Add(9, 200, 200);
    item->SetShowAnswer(true);
    document.SetLayout();
    EXPECT_FALSE(item->GetShowAnswer());
    document.ShowAnswers(true);
    item->SetShowAnswer(false);
    document.SetLayout();
    EXPECT_TRUE(item->GetShowAnswer());
}

TEST_F(LayoutTest, CellsStartSelectedWhenTheirItemIs)
{
    document.Add(pool.Make<Heading>());
    auto* item = Add(9, 200, 200);
    item->SetIsSelected(true);
    document.SetLayout();
    QuestionCell* cell = document.GetPage(1)->GetCell(2);
    ASSERT_EQ(item, cell->GetQuestion());
    EXPECT_TRUE(cell->IsSelected());
    EXPECT_EQ(0, cell->GetForegroundColour());
}
}
