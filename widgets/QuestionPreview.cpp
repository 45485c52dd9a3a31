#include "widgets/QuestionPreview.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/pen.h>

#include "model/KindFactory.h"
#include "model/PageDC.h"
#include "model/PageFont.h"
#include "model/Question.h"
#include "model/QuestionCell.h"

wxIMPLEMENT_DYNAMIC_CLASS(QuestionPreview, wxPanel);

wxBEGIN_EVENT_TABLE(QuestionPreview, wxPanel)
    EVT_PAINT(QuestionPreview::OnPaint)
    EVT_ERASE_BACKGROUND(QuestionPreview::OnEraseBackground)
wxEND_EVENT_TABLE()

QuestionPreview::QuestionPreview(wxWindow* parent, const wxSize& size)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, size, wxTAB_TRAVERSAL | wxNO_BORDER, "panel"),
      width(size.x),
      height(size.y)
{
}

QuestionPreview::~QuestionPreview() = default;

Question* QuestionPreview::GetPlaced(size_t i) const
{
    return i < cells.size() ? cells[i]->GetQuestion() : nullptr;
}

void QuestionPreview::SetOffset(int x, int y)
{
    offsetX = x;
    offsetY = y;
}

void QuestionPreview::RemovePreviewQuestions()
{
    cells.clear();
    numberedCount = 0;
    cursorX = 10;
    cursorY = 10;
}

void QuestionPreview::AddPreviewQuestion(Question* question, bool showAnswer)
{
    if (!question)
        return;
    const int w = question->GetPlacedWidth();
    const int h = question->GetPlacedHeight();
    // The room tests compare scaled sizes with unscaled positions; their margins are generous so
    // that a first sample is always shown.
    if (static_cast<int>(h * scale) + cursorY >= height + 250)
        return;
    if (KindFactory::Is(question->GetQuestionType(), &KindInfo::previewed))
        ++numberedCount;
    question->SetPosition(cursorX, cursorY);
    if (showAnswer)
    {
        question->SetShowAnswer(true);
        question->SetQuestionNumber(numberedCount);
    }
    cells.push_back(std::make_unique<QuestionCell>(question, 0));
    cursorX += w + 40;
    if (cursorX + static_cast<int>(w * scale) > width + 100)
    {
        cursorX = 10;
        cursorY += h + 25;
    }
}

void QuestionPreview::PaintBackground(wxDC& dc)
{
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(wxPen(wxColour(200, 200, 255), 1, wxPENSTYLE_SOLID));
    const wxSize client = GetClientSize();
    dc.DrawRectangle(0, 0, client.x, client.y);
}

void QuestionPreview::Render(wxDC& dc)
{
    PaintBackground(dc);
    dc.SetUserScale(scale, scale);
    PageDC::On(dc, [this](wxDC& page) {
        for (const auto& cell : cells)
            cell->Draw(page, offsetX, offsetY);
    });
    if (note.empty())
        return;
    // Over whatever the samples reach down to, on white, so it is read whatever is shown.
    dc.SetUserScale(1.0, 1.0);
    dc.SetFont(PageFont::Sans(10));
    const wxSize client = GetClientSize();
    const wxSize extent = dc.GetTextExtent(note);
    const int top = client.y - extent.y - 4;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(1, top - 2, client.x - 2, extent.y + 4);
    // Dark red: it warns, and is not taken for the bright red of an answer.
    dc.SetTextForeground(wxColour(150, 0, 0));
    dc.DrawText(note, 5, top);
}

void QuestionPreview::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Render(dc);
}

void QuestionPreview::OnEraseBackground(wxEraseEvent&)
{
    // The paint handler fills the whole panel: erasing first would only flicker.
}
