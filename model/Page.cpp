/*
 * Holds a page's question cells and draws them, with the crossword's column headers and the page
 * number, either at the page's place on screen or in page coordinates for printing. Cells are kept
 * by value and addressed from 1. numCells is the count that is drawn, and it may be set lower than
 * the number of cells held, so Draw, Print, GetCell and GetHeadingCell see only the first
 * numCells. Both drawing paths go through PageDC::On, so every output draws in page pixels.
 */
#include "model/Page.h"

#include <algorithm>
#include <cmath>
#include <wx/dc.h>

#include "model/PageDC.h"
#include "model/PageFont.h"
#include "model/Question.h"
#include "model/QuestionCell.h"

wxIMPLEMENT_DYNAMIC_CLASS(Page, wxObject);

namespace
{
// The crossword's column headers stand this far from the page's corner.
constexpr int kHeaderY = 20;
constexpr int kDownX = 25;
constexpr int kAcrossX = 400;
// The page number's left edge stands at the middle of the page, this far above its bottom.
constexpr int kPageNumberRise = 30;
}

Page::Page() = default;

Page::Page(int number) : pageNumber(number)
{
}

Page::~Page()
{
    RemoveAllCells();
}

void Page::AddCell(Question* item)
{
    // Each cell is built in place from the question and this page's number. A growing vector may
    // move its cells, so a pointer from GetCell lasts only until the next AddCell.
    cells.emplace_back(item, pageNumber);
    ++numCells;
}

void Page::RemoveAllCells()
{
    cells.clear();
    numCells = 0;
}

void Page::RemoveCell(int i)
{
    if (i < 1 || i > static_cast<int>(cells.size()))
        return;
    // Erasing shifts the later cells down by one, and numCells becomes the full count again,
    // undoing any lower SetNumCells.
    cells.erase(cells.begin() + (i - 1));
    numCells = static_cast<int>(cells.size());
}

void Page::SetNumCells(int n)
{
    // The count says how many cells are drawn; it can never exceed the cells there are.
    numCells = std::max(0, std::min(n, static_cast<int>(cells.size())));
}

QuestionCell* Page::GetCell(int i) const
{
    if (i < 1 || i > numCells)
        return nullptr;
    return const_cast<QuestionCell*>(&cells[static_cast<size_t>(i - 1)]);
}

QuestionCell* Page::GetHeadingCell() const
{
    // Returns the first drawn cell whose question is a heading; a cell with no question is passed
    // over.
    for (int i = 1; i <= numCells; ++i)
    {
        Question* item = GetCell(i)->GetQuestion();
        if (item && item->GetQuestionType() == QT_HEADING)
            return GetCell(i);
    }
    return nullptr;
}

void Page::DrawDownAcross(wxDC& dc, int ox, int oy)
{
    dc.SetFont(PageFont::Sans(14, wxFONTWEIGHT_BOLD));
    dc.SetTextForeground(*wxBLACK);
    // The fifteen spaces push each header to the right of its column's x.
    const wxString indent(' ', 15);
    dc.DrawText(indent + "Down", ox + kDownX, oy + kHeaderY);
    dc.DrawText(indent + "Across", ox + kAcrossX, oy + kHeaderY);
}

void Page::ReportSize(int* w, int* h)
{
    if (w)
        *w = kWidth;
    if (h)
        *h = kHeight;
}

void Page::ReportSizeMM(int* w, int* h)
{
    // At 96 page pixels and 25.4 mm an inch, 816 pixels round to 216 mm and 1056 pixels to 279 mm.
    constexpr double kMillimetresPerPixel = 25.4 / 96.0;
    if (w)
        *w = static_cast<int>(std::lround(kWidth * kMillimetresPerPixel));
    if (h)
        *h = static_cast<int>(std::lround(kHeight * kMillimetresPerPixel));
}

void Page::Draw(wxDC& target)
{
    PageDC::On(target, [this](wxDC& dc) {
        if (drawDownAcross)
            DrawDownAcross(dc, x, y);
        for (int i = 0; i < numCells; ++i)
            cells[static_cast<size_t>(i)].Draw(dc, x, y);
        InsertPageNumber(dc, x, y);
    });
}

void Page::Print(wxDC& target)
{
    PageDC::On(target, [this](wxDC& dc) {
        if (drawDownAcross)
            DrawDownAcross(dc, 0, 0);
        for (int i = 0; i < numCells; ++i)
            cells[static_cast<size_t>(i)].Print(dc);
        InsertPageNumber(dc, 0, 0);
    });
}

void Page::InsertPageNumber(wxDC& dc, int ox, int oy)
{
    dc.SetTextForeground(*wxBLACK);
    dc.SetFont(PageFont::Sans(10));
    // On a page at (0, 0) the number is drawn with its left edge at x 408 and its top at y 1026.
    dc.DrawText(wxString::Format("%d", pageNumber), ox + width / 2, oy + height - kPageNumberRise);
}

void Page::PaintBackground(wxDC& dc)
{
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    // The black rectangle, three pixels larger, is drawn first and the white page over it, leaving
    // a black band along the right and bottom edges as a shadow.
    dc.DrawRectangle(x, y, width + 3, height + 3);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(x, y, width, height);
}
