#pragma once

#include <memory>
#include <vector>
#include <wx/panel.h>

class Question;
class QuestionCell;
class wxDC;

// A small drawing panel that shows sample questions in rows, left to right, like a miniature
// page, at a reduced scale. The questions belong to the caller: the preview keeps pointers to
// them, sets their position (and, when showing answers, their number and answer flag) and never
// deletes them.
//
// Use: RemovePreviewQuestions(), AddPreviewQuestion() for each sample, then Refresh().
class QuestionPreview : public wxPanel
{
public:
    QuestionPreview() = default;
    QuestionPreview(wxWindow* parent, const wxSize& size);
    ~QuestionPreview() override;

    // Affects the next placements and every later paint.
    void SetScale(double newScale) { scale = newScale; }
    double GetScale() const { return scale; }
    // Added to every placed question's position when painting.
    void SetOffset(int x, int y);

    // Forgets every placed question (the questions themselves are untouched); numbering starts
    // again at 1 and placement at (10, 10). Does not repaint.
    void RemovePreviewQuestions();
    // Places one question after the last; a question too tall for the room left is skipped.
    // With showAnswer the question shows its answer and takes the next number. Does not repaint.
    void AddPreviewQuestion(Question* question, bool showAnswer);

    // A line in red along the preview's foot, saying what is wrong with what is shown; "" for
    // none. Does not repaint.
    void SetNote(const wxString& text) { note = text; }
    const wxString& GetNote() const { return note; }

    // White with a light blue frame.
    void PaintBackground(wxDC& dc);
    // The whole picture of the panel (background and samples) on any drawing context.
    void Render(wxDC& dc);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    size_t GetNumPlaced() const { return cells.size(); }
    Question* GetPlaced(size_t i) const;
    int GetNumberedCount() const { return numberedCount; }

private:
    int cursorX = 10;
    int cursorY = 10;
    int numberedCount = 0;
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    double scale = 0.8;
    wxString note;
    std::vector<std::unique_ptr<QuestionCell>> cells;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(QuestionPreview);
    wxDECLARE_EVENT_TABLE();
};
