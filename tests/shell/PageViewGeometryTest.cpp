#include <gtest/gtest.h>

#include "shell/PageViewGeometry.h"

using namespace PageViewGeometry;

TEST(PageViewGeometryTest, CanvasAndPageTops)
{
    EXPECT_EQ(3318, CanvasHeight(3));
    EXPECT_EQ(30, PageTop(1));
    EXPECT_EQ(2202, PageTop(3));
}

TEST(PageViewGeometryTest, PagesAreCentredUnlessThePaneIsNarrow)
{
    const struct
    {
        int clientWidth;
        int left;
    } cases[] = {{500, 5}, {826, 5}, {827, 5}, {828, 6}, {1000, 92}};
    for (const auto& c : cases)
        EXPECT_EQ(c.left, PageLeft(c.clientWidth)) << c.clientWidth;
}

TEST(PageViewGeometryTest, VisiblePagesAreThoseIntersectingTheVisibleBand)
{
    const struct
    {
        int numPages;
        int top;
        int height;
        int first;
        int last;
    } cases[] = {
        {3, 0, 700, 1, 1},
        // Page 2 starts at 1116: a pane 1200 high sees its top, which must not stay blank.
        {3, 0, 1200, 1, 2},
        {3, 0, 1116, 1, 1},
        {3, 0, 1117, 1, 2},
        // Page 1's shadow ends on canvas row 1088.
        {3, 1089, 100, 2, 2},
        {3, 1088, 100, 1, 2},
        {4, 1200, 1100, 2, 3},
        {30, 20000, 600, 19, 19},
        {30, 20000, 800, 19, 20},
        {30, 31000, 2000, 29, 30},
        {30, 40000, 800, 31, 30},
        {0, 0, 800, 1, 0},
    };
    for (const auto& c : cases)
    {
        const PageRange range = VisiblePages(c.numPages, c.top, c.height);
        EXPECT_EQ(c.first, range.first) << c.top << " " << c.height;
        EXPECT_EQ(c.last, range.last) << c.top << " " << c.height;
    }
}

TEST(PageViewGeometryTest, ThePageInViewIsTheOneThatFillsMostOfTheBand)
{
    const struct
    {
        int numPages;
        int top;
        int height;
        int page;
    } cases[] = {
        {3, 0, 700, 1},
        // Page 1 ends on row 1086 and page 2 starts on row 1116: 486 rows of the first against
        // 516 of the second, then 486 of each, where the first of equals wins.
        {3, 600, 1032, 2},
        {3, 600, 1002, 1},
        // Only page 1's shadow shows above page 2.
        {3, 1088, 100, 2},
        {3, 2300, 500, 3},
        {0, 0, 800, 1},
        {30, 40000, 800, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.page, MostShownPage(c.numPages, c.top, c.height)) << c.numPages << " " << c.top << " " << c.height;
}
