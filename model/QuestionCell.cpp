/*
 * Places one item on a page and draws it, hit-tests it and tracks its selection. A cell copies the
 * item's position and placed size when it is built, and Draw refreshes the size from the item each
 * time. Position setters update cell and item together. Edits and regeneration only swap the item
 * pointer, leaving the document to deal with the old item. Save and Read pass through to the item,
 * and an empty cell reports failure.
 */
#include "model/QuestionCell.h"

#include <wx/dc.h>

#include "model/PageFont.h"
#include "model/Question.h"
#include "model/ScaledDrawing.h"

wxIMPLEMENT_DYNAMIC_CLASS(QuestionCell, wxObject);

namespace
{
// Pixels between the item's box and its selection frame, on each side.
constexpr int kSelectionGap = 4;

wxFont CellFont(int points)
{
    return PageFont::Sans(points);
}
}

QuestionCell::QuestionCell() = default;

QuestionCell::QuestionCell(Question* item, int pageNumber) : page(pageNumber), question(item)
{
    if (!question)
        return;
    x = question->GetX();
    y = question->GetY();
    width = question->GetPlacedWidth();
    height = question->GetPlacedHeight();
    selected = question->GetIsSelected();
    // 0 marks a selected cell, which Draw frames in blue.
    foregroundColour = selected ? 0 : kUnselectedColour;
}

QuestionCell::QuestionCell(wxPoint const& position, wxSize const& size)
    : x(position.x), y(position.y), width(size.x), height(size.y)
{
}

void QuestionCell::Draw(wxDC& dc, int ox, int oy)
{
    const int ppi = dc.GetPPI().x;
    // A 144 ppi context gives scale 96 / 144 ≈ 0.67, so the font is 8 points. A context reporting
    // no ppi draws at scale 1.
    const double scale = ppi > 0 ? 96.0 / ppi : 1.0;
    dc.SetFont(CellFont(static_cast<int>(12 * scale)));
    if (question)
    {
        // The size is re-read so that an item resized since the cell was built draws and hit-tests
        // at its new size.
        width = question->GetPlacedWidth();
        height = question->GetPlacedHeight();
    }
    dc.SetBrush(*wxWHITE_BRUSH);
    const int left = ox + x;
    const int top = oy + y;
    if (foregroundColour != kUnselectedColour)
    {
        // The low byte of the colour value sets red and green: 0 gives pure blue (0, 0, 255), and
        // larger values give paler blues.
        const unsigned char c = static_cast<unsigned char>(foregroundColour & 0xFF);
        dc.SetPen(wxPen(wxColour(c, c, 255), 1, wxPENSTYLE_SOLID));
        // The frame stands a little off the item's box: on it, it would run through what the
        // item draws at its edges, the question number in its corner first of all.
        const int x1 = left - kSelectionGap, y1 = top - kSelectionGap;
        const int x2 = left + width + kSelectionGap, y2 = top + height + kSelectionGap;
        dc.DrawLine(x1, y1, x2, y1);
        dc.DrawLine(x1, y1, x1, y2);
        dc.DrawLine(x2, y1, x2, y2);
        dc.DrawLine(x1, y2, x2, y2);
    }
    else
    {
        // An unselected cell sets a transparent pen before its item draws, so the pen of an
        // earlier selected cell does not carry over.
        dc.SetPen(*wxTRANSPARENT_PEN);
    }
    if (question)
        DrawItem(dc, scale, left, top);
}

bool QuestionCell::Print(wxDC& dc)
{
    // Page coordinates at 12 points: no screen scaling and no origin offset are applied.
    dc.SetFont(CellFont(12));
    if (question)
        DrawItem(dc, 1.0, x, y);
    return true;
}

void QuestionCell::DrawItem(wxDC& dc, double scale, int left, int top)
{
    const double pageScale = question->GetPageScale();
    // An item that fits draws directly, with no scaled context.
    if (pageScale >= 1.0)
    {
        question->Draw(dc, scale, left, top);
        return;
    }
    // Text drawn smaller measures a little wider than its share: the allowance keeps it inside
    // the box the layout gave the item.
    constexpr double kAllowance = 0.98;
    // A page scale of 0.5 draws at 0.49 about the item's corner.
    ScaledDrawing::Draw(dc, wxPoint(left, top), pageScale * kAllowance,
                        [&](wxDC& scaled) { question->Draw(scaled, scale, left, top); });
}

bool QuestionCell::CheckIsSelected(int px, int py, int ox, int oy) const
{
    // Empty and unselectable cells are never hit.
    if (!question || !question->GetIsSelectable())
        return false;
    // A half-open box: with x 10, width 100 and ox 0, px from 10 to 109 hits, and 110 does not.
    return ox + x <= px && px < ox + x + width && oy + y <= py && py < oy + y + height;
}

bool QuestionCell::IsInside(wxRect const& r, int ox, int oy) const
{
    if (!question || !question->GetIsSelectable())
        return false;
    // The rectangle is widened by the item's leeway on each side. With leeway 5, a cell whose left
    // edge is at 100 counts as inside a rectangle starting at 103.
    const int leeway = question->GetLeeway();
    return r.x - leeway < ox + x && r.y - leeway < oy + y && ox + x + width < r.x + r.width + leeway &&
           oy + y + height < r.y + r.height + leeway;
}

bool QuestionCell::SetIsSelected(bool s)
{
    const bool changed = selected != s;
    selected = s;
    if (question)
        question->SetIsSelected(s);
    // The frame colour follows the new state at once.
    foregroundColour = s ? 0 : kUnselectedColour;
    return changed;
}

bool QuestionCell::TakeEdited(Question* edited)
{
    if (!question)
        return false;
    // No editor ("unchanged") or the same object back: nothing to put in.
    if (!edited || edited == question)
        return false;
    // The old item is not deleted here. The caller replaces it in the document, and its holders
    // decide its end.
    question = edited;
    return true;
}

void QuestionCell::RegenerateQuestion()
{
    if (!question)
        return;
    // A null result means "unchanged" and keeps the current item. The old item is not deleted
    // here.
    if (Question* fresh = question->Regenerate())
        question = fresh;
}

// A failed read is reported, never passed off as success.
bool QuestionCell::Save(RecordWriter& file)
{
    // An empty cell writes nothing and returns false.
    return question && question->Save(file);
}

bool QuestionCell::Read(RecordReader& file)
{
    // An empty cell reads nothing and returns false.
    return question && question->Read(file);
}

void QuestionCell::SetX(int value)
{
    x = value;
    if (question)
        question->SetX(value);
}

void QuestionCell::SetY(int value)
{
    y = value;
    if (question)
        question->SetY(value);
}

void QuestionCell::SetQuestion(Question* item)
{
    // A null item leaves the cell's width and height as they were.
    question = item;
    if (question)
    {
        width = question->GetPlacedWidth();
        height = question->GetPlacedHeight();
    }
}
