#pragma once

// Where the page view puts things on its canvas. The canvas is the scrolled window's virtual
// area, one page pixel to a canvas pixel, with the pages one below the other.
namespace PageViewGeometry
{
constexpr int kCanvasWidth = 876;
// Top of the first page, and the gap between two pages.
constexpr int kTopMargin = 30;
// From one page's top to the next page's top.
constexpr int kPageStride = 1086;
constexpr int kBottomMargin = 60;
constexpr int kScrollStep = 60;
// The canvas before any document is handed over, in scroll steps.
constexpr int kInitialStepsX = 14;
constexpr int kInitialStepsY = 18;
// The shadow shows this many pixels beyond the page's right and bottom edges.
constexpr int kShadowOffset = 3;
// Pages sit this far from the left edge when the pane is too narrow to centre them.
constexpr int kNarrowLeft = 5;

// Canvas height for a document of numPages pages.
int CanvasHeight(int numPages);
// With no document the canvas is as high as for one page.
constexpr int kEmptyCanvasHeight = kPageStride + kBottomMargin;
// Canvas y of the top of page i, counted from 1.
int PageTop(int i);
// The pages' left edge: centred in the visible width, or near the edge in a narrow pane.
int PageLeft(int clientWidth);

// The pages (counted from 1) that intersect the visible band [top, top + height) of the canvas,
// shadows included; last < first when none does.
struct PageRange
{
    int first;
    int last;
};
PageRange VisiblePages(int numPages, int top, int height);
// Of those pages, the one that fills most of the band (the first of equals); 1 when none does.
int MostShownPage(int numPages, int top, int height);
}
