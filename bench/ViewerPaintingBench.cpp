// Painting the visible part of a 30-page document in the page view, as every repaint and every
// scroll step does. It must stay well under one frame (16 ms).
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "model/Document.h"
#include "model/Question.h"
#include "shell/PageViewGeometry.h"
#include "shell/Viewer.h"

namespace
{
// A sum question drawing its number, two lines of text and a rule.
class SumQuestion : public Question
{
public:
    explicit SumQuestion(int n)
    {
        questionType = QT_ARITHMETIC;
        questionNumber = n;
        width = 200;
        height = 200;
    }
    void Draw(wxDC& dc, double scale, int px, int py) override
    {
        DrawQuestionNumber(dc, scale, px, py);
        dc.DrawText(wxString::Format("%5d", 100 + questionNumber), px + 60, py + 20);
        dc.DrawText(wxString::Format("+%4d", 200 + questionNumber), px + 60, py + 40);
        dc.DrawLine(px + 60, py + 62, px + 120, py + 62);
    }
};

void PaintVisiblePart(benchmark::State& state)
{
    Document document("bench.swd", 1);
    int questions = 0;
    document.SetProjID(PROJECT_MATH);
    document.AddHeading({"Adding", "Math 7", "Friday, March 6, 2026"});
    for (int n = 1; document.GetNumPages() < 30; ++n)
    {
        for (int i = 0; i < 12; ++i)
        {
            document.Add(new SumQuestion(n * 12 + i));
            ++questions;
        }
        document.SetLayout();
    }

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 800));
    Viewer* viewer = new Viewer(frame, nullptr);
    viewer->SetSize(1000, 800);
    viewer->SetDocument(&document);
    wxBitmap bitmap(viewer->GetClientSize(), 24);
    wxMemoryDC dc(bitmap);
    // Half way down, where the view straddles two pages.
    viewer->Scroll(0, state.range(0) * PageViewGeometry::kPageStride / PageViewGeometry::kScrollStep);
    for (auto _ : state)
    {
        viewer->DoPrepareDC(dc);
        viewer->Render(dc);
    }
    state.counters["pages"] = document.GetNumPages();
    state.counters["questions"] = questions;
    frame->Destroy();
}
BENCHMARK(PaintVisiblePart)->Arg(0)->Arg(15)->Unit(benchmark::kMillisecond);
}
