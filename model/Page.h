#pragma once

#include <vector>
#include <wx/gdicmn.h>
#include <wx/object.h>

#include "model/QuestionCell.h"

class wxDC;
class Question;

// One Letter page of a laid-out document, 816 by 1056 page pixels. It owns its cells: every
// layout of the document drops and deletes them and makes new ones, so a pointer to a cell (or
// to a page the layout removed) is good only until the document is laid out again.
class Page : public wxObject
{
public:
    static constexpr int kWidth = 816;
    static constexpr int kHeight = 1056;
    static constexpr int kMargin = 25;
    // A row of items ends this far before the page's right edge; a crossword's continuation page
    // starts its items this far down, below the column headers.
    static constexpr int kRowEndRoom = 12;
    static constexpr int kLowestFirstY = 50;
    // The largest item that stands inside the margins of any page, wherever the layout starts it.
    static constexpr int kItemMaxWidth = kWidth - kMargin - kRowEndRoom;
    static constexpr int kItemMaxHeight = kHeight - kLowestFirstY - kMargin;

    // The size of a page for a drawing context that draws pages, in page pixels and in
    // millimetres (96 page pixels an inch); either may be NULL.
    static void ReportSize(int* width, int* height);
    static void ReportSizeMM(int* width, int* height);

    Page();
    explicit Page(int number);
    ~Page() override;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    void AddCell(Question* item);
    void RemoveAllCells();
    // Counting from 1.
    void RemoveCell(int i);

    int GetNumCells() const { return numCells; }
    void SetNumCells(int n);
    int GetPageNumber() const { return pageNumber; }
    int GetX() const { return x; }
    void SetX(int value) { x = value; }
    int GetY() const { return y; }
    void SetY(int value) { y = value; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    wxRect GetRect() const { return wxRect(x, y, width, height); }

    // Counting from 1; NULL outside the range.
    QuestionCell* GetCell(int i) const;
    QuestionCell* GetHeadingCell() const;

    bool GetDrawDownAcross() const { return drawDownAcross; }
    void SetDrawDownAcross(bool draw) { drawDownAcross = draw; }

    // Screen drawing at the page's position in the page view.
    void Draw(wxDC& dc);
    // Drawing in page coordinates, the page's corner at (0, 0): printers and PDF.
    void Print(wxDC& dc);
    void InsertPageNumber(wxDC& dc, int ox, int oy);
    // A page with a shadow at the page's position.
    void PaintBackground(wxDC& dc);

private:
    void DrawDownAcross(wxDC& dc, int ox, int oy);

    int numCells = 0;
    int pageNumber = 1;
    bool drawDownAcross = false;
    // Held in place: a layout of a large sheet makes thousands of cells, and the page keeps its
    // room for the next one.
    std::vector<QuestionCell> cells;
    int x = 0;
    int y = 0;
    int width = kWidth;
    int height = kHeight;

    wxDECLARE_DYNAMIC_CLASS(Page);
};
