#pragma once

#include <wx/gdicmn.h>
#include <wx/object.h>

class wxDC;
class Question;
class RecordReader;
class RecordWriter;

// The placement of one item on one page, made by a layout from the item's position and size.
// It draws the item (and its selection frame) and answers the page view's hit tests. A cell
// never owns or deletes its item.
class QuestionCell : public wxObject
{
public:
    // The colour value of an unselected cell: no frame is drawn.
    static constexpr int kUnselectedColour = 255;

    QuestionCell();
    QuestionCell(Question* item, int page);
    QuestionCell(wxPoint const& position, wxSize const& size);

    // Screen drawing with the page's corner at (ox, oy): the item at a scale that keeps text as
    // many pixels high as on a 96 pixels-per-inch screen, and the frame of a selected cell.
    void Draw(wxDC& dc, int ox, int oy);
    // Drawing in page coordinates (printers, PDF): no frame.
    bool Print(wxDC& dc);

    bool CheckIsSelected(int px, int py, int ox, int oy) const;
    bool IsInside(wxRect const& r, int ox, int oy) const;
    // Selects or deselects the cell and its item; true when the cell's state changed.
    bool SetIsSelected(bool s);
    bool IsSelected() const { return selected; }

    // Takes what the item's editor gave back; true when the cell now holds the edited item,
    // which the caller puts into the document in place of the old one. NULL ("unchanged") or
    // the cell's own item leaves the cell as it was.
    bool TakeEdited(Question* edited);
    // Puts the item's regenerated copy in the cell; an item that cannot regenerate stays.
    void RegenerateQuestion();
    bool Save(RecordWriter& file);
    bool Read(RecordReader& file);

    int GetX() const { return x; }
    void SetX(int value);
    int GetY() const { return y; }
    void SetY(int value);
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    int GetPage() const { return page; }
    void SetPage(int number) { page = number; }
    Question* GetQuestion() const { return question; }
    void SetQuestion(Question* item);
    int GetForegroundColour() const { return foregroundColour; }
    void SetForegroundColour(int colour) { foregroundColour = colour; }

private:
    // The item at (left, top), shrunk to its placed size when it is larger than a page.
    void DrawItem(wxDC& dc, double scale, int left, int top);

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int foregroundColour = kUnselectedColour;
    bool selected = false;
    int page = 0;
    Question* question = nullptr;

    wxDECLARE_DYNAMIC_CLASS(QuestionCell);
};
