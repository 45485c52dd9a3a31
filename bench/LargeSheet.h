#pragma once

#include <algorithm>
#include <ctime>
#include <memory>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/filefn.h>

#include "bench/BenchRun.h"
#include "bench/BenchWorkingFolder.h"
#include "bench/MixedSheet.h"
#include "model/Document.h"
#include "model/Page.h"
#include "model/Question.h"
#include "shell/MainFrame.h"
#include "shell/PageViewGeometry.h"
#include "shell/UndoHistory.h"
#include "shell/Viewer.h"
#include "shell/WorksheetCreator.h"

// A large mixed sheet (MixedSheet) saved, opened in a main window shown on the screen, as a
// teacher has it; the window goes at the end, the unsaved changes with it. Steps are timed in
// processor time of the thread, each with the page view's own paint on the screen of the part of
// the pages in view that follows it.
class LargeSheet
{
public:
    // `items` as asked, or, for the run that only shows every benchmark runs to its end, a sheet
    // small enough to generate in the sanitized build.
    static int Items(long asked) { return BenchRun::Once() ? 100 : static_cast<int>(asked); }

    explicit LargeSheet(int items)
    {
        if (!MixedSheet::Save(kFile, items, 9, error))
            return;
        frame = new MainFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768));
        WorksheetCreator::ShowMainWindow(*frame);
        View().Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++paints;
            event.Skip();
        });
        if (!frame->OpenFile(wxGetCwd() + "/" + kFile))
            error = "the sheet could not be opened";
        else
            Idle();
    }
    ~LargeSheet()
    {
        if (!frame)
            return;
        // Unsaved changes are dropped without the save question.
        frame->CloseCurrentFile();
        frame->Destroy();
        wxTheApp->Yield(true);
    }
    LargeSheet(const LargeSheet&) = delete;
    LargeSheet& operator=(const LargeSheet&) = delete;

    // Whether the sheet is open; if not, the benchmark is told why and skipped.
    bool Opened(benchmark::State& state) const
    {
        if (!error.empty())
            state.SkipWithError(error.utf8_str());
        return error.empty();
    }

    Document& Sheet() const { return *frame->GetDocument(); }
    Viewer& View() const { return *frame->GetViewer(); }
    const UndoHistory& History() const { return frame->GetHistory(); }

    // A command of the main window's menus or of the page view, as the key or menu sends it.
    void Command(int id) { Send(*frame, id); }
    void ViewCommand(int id) { Send(View(), id); }

    // The page view's own paint of what a step left to draw, on the screen, as the program paints
    // it before the next key is read: a step that laid the pages out again has painted them
    // already (the page view paints at once when it is handed a document), one that only asked
    // for a repaint is painted now. The paints are counted, so a step that painted nothing is
    // seen.
    void Repaint() { View().Update(); }
    long Paints() const { return paints; }

    // The idle moments after a step, until the history has nothing left to tidy, and the one
    // after, where what it freed is merged; the longest, in processor time.
    double Idle()
    {
        double longest = 0;
        bool settled = false;
        do
        {
            settled = History().IsSettled();
            const double start = CpuMilliseconds();
            wxTheApp->Yield(true);
            longest = std::max(longest, CpuMilliseconds() - start);
        } while (!settled);
        return longest;
    }

    // Scrolls the page view to the item's page and clicks it, as a teacher chooses an item.
    void Click(const Question& item)
    {
        Page* page = Sheet().GetPage(item.GetPageOn());
        View().Scroll(0, PageViewGeometry::PageTop(item.GetPageOn()) / PageViewGeometry::kScrollStep);
        const wxPoint canvas(page->GetX() + item.GetX() + 3, page->GetY() + item.GetY() + 3);
        Mouse(wxEVT_LEFT_DOWN, View().CalcScrolledPosition(canvas));
        Mouse(wxEVT_LEFT_UP, View().CalcScrolledPosition(canvas));
    }

    // A rubber band from the top left of the canvas over every page, as a teacher selects all:
    // across the whole width the pages take in the window, which centres them.
    void SelectAll()
    {
        View().Scroll(0, 0);
        Mouse(wxEVT_LEFT_DOWN, wxPoint(1, 1));
        ViewerInteraction& band = View().Interaction();
        band.bandX2 = std::max(PageViewGeometry::kCanvasWidth, View().GetClientSize().x - 1);
        band.bandY2 = PageViewGeometry::CanvasHeight(Sheet().GetNumPages());
        Mouse(wxEVT_LEFT_UP, wxPoint(1, 1));
    }

    // The first item of the kind from the middle of the sheet on (or, in a small sheet, from its
    // start); NULL when it has none.
    Question* Middle(int type) const
    {
        const int count = Sheet().GetNumItems();
        for (int n = 0; n < count; ++n)
        {
            Question* item = Sheet().GetQuestion((count / 2 + n) % count + 1);
            if (item->GetQuestionType() == type)
                return item;
        }
        return nullptr;
    }

    static double CpuMilliseconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    BenchWorkingFolder folder;
    MainFrame* frame = nullptr;
    wxString error;

private:
    static constexpr const char* kFile = "large.swd";

    static void Send(wxEvtHandler& to, int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(&to);
        to.ProcessEvent(event);
    }

    void Mouse(wxEventType type, const wxPoint& at)
    {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetEventObject(&View());
        View().ProcessWindowEvent(event);
    }

    long paints = 0;
};
