/*
 * Acts on the page view's state through a reference to it. SelectAt and SelectInBand mark cells
 * and count them, and Chosen and SelectedCell read the marks back. The picture methods set the
 * outline from the chosen cell, follow the pointer with it, then replace the Image with a new one.
 * Every lookup walks all pages and cells afresh, so the chosen item is found by identity in
 * whatever layout is current.
 */
#include "shell/ViewerSelection.h"

#include <algorithm>
#include <cstdlib>
#include <wx/gdicmn.h>

#include "model/DocumentBase.h"
#include "model/Image.h"
#include "model/KindFactory.h"
#include "model/Page.h"
#include "model/Question.h"
#include "model/QuestionCell.h"
#include "shell/PageViewGeometry.h"

namespace
{
// The smallest and largest outline a resize gives, and how far it reaches below the page.
constexpr int kMinResize = 5;
constexpr int kMaxResizeWidth = 800;
constexpr int kMaxResizeHeight = 1000;

// Every cell of the document, in page and cell order, with its page.
template <typename Visit>
void ForEachCell(DocumentBase* document, Visit visit)
{
    // A view without a document has no cells, so the visit never runs.
    if (!document)
        return;
    // Pages and cells are numbered from 1 up to their counts inclusive.
    for (int i = 1; i <= document->GetNumPages(); ++i)
    {
        Page* page = document->GetPage(i);
        for (int c = 1; c <= page->GetNumCells(); ++c)
            visit(*page, *page->GetCell(c));
    }
}
}

ViewerSelection::ViewerSelection(DocumentBase* shown, ViewerInteraction& state)
    : document(shown), interaction(state)
{
}

bool ViewerSelection::IsSelectable(const Question* item)
{
    // NULL is never selectable; otherwise the selectable flag of the item's kind decides.
    return item && KindFactory::Is(item->GetQuestionType(), &KindInfo::selectable);
}

QuestionCell* ViewerSelection::CellOf(DocumentBase* document, const Question* item)
{
    if (!item)
        return nullptr;
    QuestionCell* found = nullptr;
    ForEachCell(document, [&](Page&, QuestionCell& cell) {
        // The !found test keeps the first cell holding the item, should it appear in more than
        // one.
        if (!found && cell.GetQuestion() == item)
            found = &cell;
    });
    return found;
}

void ViewerSelection::SelectAt(const wxPoint& p)
{
    // The selection is reset before the walk, so a click on empty space leaves nothing chosen.
    interaction.selectedItem = nullptr;
    interaction.numSelections = 0;
    interaction.leftDown = true;
    ForEachCell(document, [&](Page& page, QuestionCell& cell) {
        // Once one cell is taken, every later cell is deselected, so overlapping items give the
        // first in page and cell order.
        if (!interaction.selectedItem && IsSelectable(cell.GetQuestion()) &&
            cell.CheckIsSelected(p.x, p.y, page.GetX(), page.GetY()))
        {
            cell.SetIsSelected(true);
            interaction.selectedItem = cell.GetQuestion();
            interaction.numSelections = 1;
        }
        else
            cell.SetIsSelected(false);
    });
    if (!interaction.selectedItem)
    {
        // Both corners start at p, a band of no size.
        interaction.bandActive = true;
        interaction.bandX1 = interaction.bandX2 = p.x;
        interaction.bandY1 = interaction.bandY2 = p.y;
    }
}

void ViewerSelection::SelectInBand()
{
    // The corners may lie in any order. The smaller values become the origin, and one is added so
    // both edges fall inside: corners (10,40) and (5,20) give origin (5,20), 6 wide and 21 high.
    const int x1 = std::min(interaction.bandX1, interaction.bandX2);
    const int y1 = std::min(interaction.bandY1, interaction.bandY2);
    const wxRect band(x1, y1, std::abs(interaction.bandX2 - interaction.bandX1) + 1,
                      std::abs(interaction.bandY2 - interaction.bandY1) + 1);
    ForEachCell(document, [&](Page& page, QuestionCell& cell) {
        // Only marks and counts; cells outside the band keep their state, and numSelections counts
        // up from what SelectAt left.
        if (IsSelectable(cell.GetQuestion()) && cell.IsInside(band, page.GetX(), page.GetY()))
        {
            cell.SetIsSelected(true);
            ++interaction.numSelections;
        }
    });
    interaction.bandActive = false;
    // Clears the corners so nothing of this band stays in the state.
    interaction.bandX1 = interaction.bandY1 = interaction.bandX2 = interaction.bandY2 = 0;
}

std::vector<Question*> ViewerSelection::Chosen(bool (Question::*can)() const) const
{
    std::vector<Question*> chosen;
    ForEachCell(document, [&](Page&, QuestionCell& cell) {
        // can is called on each question through the member pointer; a selected cell whose item is
        // not selectable is left out.
        if (cell.IsSelected() && IsSelectable(cell.GetQuestion()) && (cell.GetQuestion()->*can)())
            chosen.push_back(cell.GetQuestion());
    });
    return chosen;
}

bool ViewerSelection::PictureRect(wxRect& rect) const
{
    QuestionCell* cell = SelectedCell();
    // Only an item of image kind has a picture rectangle; anything else returns false and leaves
    // rect untouched.
    if (!cell || cell->GetQuestion()->GetQuestionType() != QT_IMAGE)
        return false;
    Page* page = document->GetPage(cell->GetPage());
    if (!page)
        return false;
    // The page's origin offsets the cell's page-relative position: a page at (100,1200) and a cell
    // at (40,60), 200 by 150, give a rectangle from (140,1260) of that size.
    rect = wxRect(page->GetX() + cell->GetX(), page->GetY() + cell->GetY(), cell->GetWidth(), cell->GetHeight());
    return true;
}

bool ViewerSelection::StartOutline()
{
    wxRect rect;
    if (!PictureRect(rect))
        return false;
    interaction.outlineLeft = rect.GetLeft();
    interaction.outlineTop = rect.GetTop();
    // Right and bottom are left plus width and top plus height, one past the last pixel.
    interaction.outlineRight = rect.GetLeft() + rect.GetWidth();
    interaction.outlineBottom = rect.GetTop() + rect.GetHeight();
    return true;
}

bool ViewerSelection::FollowPointer(const wxPoint& p)
{
    QuestionCell* cell = SelectedCell();
    if (!cell)
        return false;
    if (interaction.moving)
    {
        // A move keeps the picture's size and puts its top-left corner at the pointer.
        interaction.outlineLeft = p.x;
        interaction.outlineTop = p.y;
        interaction.outlineRight = p.x + cell->GetWidth();
        interaction.outlineBottom = p.y + cell->GetHeight();
    }
    else
    {
        // A resize keeps the top-left corner and moves only the far corner.
        const int left = interaction.outlineLeft;
        const int top = interaction.outlineTop;
        const int pageBottom = PageViewGeometry::PageTop(cell->GetPage()) + Page::kHeight;
        // With left at 100, a pointer at 50 gives 105 and a pointer at 1200 gives 900.
        interaction.outlineRight = std::clamp(p.x, left + kMinResize, left + kMaxResizeWidth);
        // The bottom is also held to the lower edge of the picture's page, found from the page top
        // plus the fixed page height.
        interaction.outlineBottom = std::min(std::clamp(p.y, top + kMinResize, top + kMaxResizeHeight), pageBottom);
    }
    return true;
}

bool ViewerSelection::MovePicture(const wxRect& rect)
{
    QuestionCell* cell = SelectedCell();
    Image* old = static_cast<Image*>(cell->GetQuestion());
    // Compares where the picture is now (rect) with the outline's top-left, before anything
    // changes.
    const bool unmoved = rect.GetLeft() == interaction.outlineLeft && rect.GetTop() == interaction.outlineTop;
    // The choice is let go whether or not the picture moved.
    cell->SetIsSelected(false);
    interaction.selectedItem = nullptr;
    if (unmoved)
        return false;
    const int bottom = interaction.outlineTop + old->GetHeight();
    int pageNumber = 1;
    // The picture lands on the last page whose top lies above its bottom edge, never beyond the
    // page count.
    while (pageNumber < document->GetNumPages() && PageViewGeometry::PageTop(pageNumber + 1) < bottom)
        ++pageNumber;
    Image* moved = new Image;
    moved->SetImage(old->GetImage());
    // The horizontal offset is taken from the picture's old page, the vertical offset from the
    // page it lands on.
    moved->SetPosition(interaction.outlineLeft - document->GetPage(cell->GetPage())->GetX(),
                       interaction.outlineTop - PageViewGeometry::PageTop(pageNumber));
    moved->SetPageOn(pageNumber);
    // A new Image replaces the old one rather than being moved in place, so the document sees a
    // removal and an addition.
    document->RemoveImage(old);
    document->Add(moved);
    return true;
}

bool ViewerSelection::ResizePicture(const wxRect& rect)
{
    Image* old = static_cast<Image*>(SelectedCell()->GetQuestion());
    interaction.selectedItem = nullptr;
    // A picture is never smaller than one pixel either way, whatever the outline says.
    const wxSize size(std::max(interaction.outlineRight - interaction.outlineLeft, 1),
                      std::max(interaction.outlineBottom - interaction.outlineTop, 1));
    // An outline of the same size as the picture's current rectangle leaves the document alone.
    if (size == rect.GetSize())
        return false;
    Image* resized = new Image;
    resized->SetImage(old->GetImage());
    resized->Rescale(size);
    // Position and page come from the old picture; only the size changes.
    resized->SetPosition(old->GetX(), old->GetY());
    resized->SetPageOn(old->GetPageOn());
    document->RemoveImage(old);
    document->Add(resized);
    return true;
}
