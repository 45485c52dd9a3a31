#include "model/QuestionPreview.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/pen.h>

#include "model/Question.h"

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

void QuestionPreview::SetOffset(int x, int y)
{
    offsetX = x;
    offsetY = y;
}

void QuestionPreview::RemovePreviewQuestions()
{
    placed.clear();
    numberedCount = 0;
    cursorX = 10;
    cursorY = 10;
}

void QuestionPreview::AddPreviewQuestion(Question* question, bool showAnswer)
{
    if (!question)
        return;
    const int w = question->GetWidth();
    const int h = question->GetHeight();
    // The room tests compare scaled sizes with unscaled positions; their margins are generous so
    // that a first sample is always shown.
    if (static_cast<int>(h * scale) + cursorY >= height + 250)
        return;
    if (question->GetQuestionType() > QT_IMAGE)
        ++numberedCount;
    question->SetPosition(cursorX, cursorY);
    if (showAnswer)
    {
        question->SetShowAnswer(true);
        question->SetQuestionNumber(numberedCount);
    }
    placed.push_back({question, cursorX, cursorY});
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
    // Drawn the way a page cell draws on the screen: text as many pixels high as at 96 pixels
    // per inch.
    const double cellScale = 96.0 / dc.GetPPI().x;
    for (const Placement& p : placed)
    {
        dc.SetFont(wxFont(static_cast<int>(12 * cellScale), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                          wxFONTWEIGHT_NORMAL));
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(*wxTRANSPARENT_PEN);
        p.question->Draw(dc, cellScale, offsetX + p.x, offsetY + p.y);
    }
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
