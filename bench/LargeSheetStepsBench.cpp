// The page view's steps on a big mixed sheet in the main window (LargeSheet), each with the
// repaint that follows it, in processor time: more and less room for the chosen question, choosing
// a question, moving a picture, regenerating one question. Each must stay within a frame (16 ms)
// however large the sheet. Removing every item (select all, then Delete) must grow with the
// items, not faster; regenerating the whole sheet is a long command that shows its progress.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchRun.h"
#include "bench/LargeSheet.h"
#include "model/Image.h"
#include "model/KindFactory.h"
#include "model/QuestionType.h"
#include "shell/FrameCommandId.h"
#include "shell/ViewerCommandId.h"

namespace
{
// Each iteration: set-up (untimed), then the step and the repaint (timed). The idle moments after
// each step are not counted.
template <typename SetUp, typename Step>
void TimeSteps(benchmark::State& state, LargeSheet& sheet, SetUp setUp, Step step)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        sheet.Idle();
        setUp();
        state.ResumeTiming();
        step();
        sheet.Repaint();
    }
    state.counters["items"] = sheet.Sheet().GetNumItems();
}

// Presses of the room keys before they are undone.
constexpr int kRoomPresses = 100;

// More (or less) room below a question in the middle of the sheet, the key pressed again and
// again; once its room reaches the end of its range, the presses are undone, uncounted.
void ChangeRoom(benchmark::State& state, bool more)
{
    LargeSheet sheet(LargeSheet::Items(state.range(0)));
    if (!sheet.Opened(state))
        return;
    // Less room needs room to take: the question is given more first.
    if (!more)
        for (int i = 0; i < kRoomPresses; ++i)
        {
            sheet.Click(*sheet.Middle(QT_EQUATION));
            sheet.ViewCommand(ID_VIEWER_MORE_SPACE);
        }
    int pressed = 0;
    TimeSteps(
        state, sheet,
        [&]() {
            if (pressed == kRoomPresses)
            {
                for (; pressed > 0; --pressed)
                    sheet.Command(ID_UNDO);
                sheet.Idle();
            }
            if (!sheet.View().SelectedCell())
                sheet.Click(*sheet.Middle(QT_EQUATION));
            ++pressed;
        },
        [&]() { sheet.ViewCommand(more ? ID_VIEWER_MORE_SPACE : ID_VIEWER_LESS_SPACE); });
}

void MoreRoom(benchmark::State& state)
{
    ChangeRoom(state, true);
}
BENCHMARK(MoreRoom)->Arg(1000)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

void LessRoom(benchmark::State& state)
{
    ChangeRoom(state, false);
}
BENCHMARK(LessRoom)->Arg(10000)->Unit(benchmark::kMillisecond);

// A click on a question, choosing it.
void ChooseQuestion(benchmark::State& state)
{
    LargeSheet sheet(LargeSheet::Items(state.range(0)));
    if (!sheet.Opened(state))
        return;
    const Question* item = sheet.Middle(QT_ARITHMETIC);
    TimeSteps(
        state, sheet, []() {}, [&]() { sheet.Click(*item); });
}
BENCHMARK(ChooseQuestion)->Arg(10000)->Unit(benchmark::kMillisecond);

// A picture moved a little, with the click that puts it down.
void MovePicture(benchmark::State& state)
{
    LargeSheet sheet(LargeSheet::Items(state.range(0)));
    if (!sheet.Opened(state))
        return;
    int step = 0;
    TimeSteps(
        state, sheet,
        [&]() {
            // The picture is a new item after every move.
            Image* picture = sheet.Sheet().GetImage(1);
            sheet.Click(*picture);
            sheet.ViewCommand(ID_VIEWER_MOVE_IMAGE);
            ViewerInteraction& outline = sheet.View().Interaction();
            const int shift = ++step % 2 == 0 ? 10 : -10;
            outline.outlineLeft += shift;
            outline.outlineRight += shift;
        },
        [&]() {
            wxMouseEvent click(wxEVT_LEFT_DOWN);
            click.SetEventObject(&sheet.View());
            sheet.View().ProcessWindowEvent(click);
        });
}
BENCHMARK(MovePicture)->Arg(10000)->Unit(benchmark::kMillisecond);

// The "r" key on the chosen question.
void RegenerateOne(benchmark::State& state)
{
    LargeSheet sheet(LargeSheet::Items(state.range(0)));
    if (!sheet.Opened(state))
        return;
    TimeSteps(
        state, sheet, [&]() { sheet.Click(*sheet.Middle(QT_EQUATION)); },
        [&]() { sheet.ViewCommand(ID_VIEWER_REGENERATE); });
}
BENCHMARK(RegenerateOne)->Arg(10000)->Unit(benchmark::kMillisecond);

// Every item chosen with a rubber band, then removed with Delete; undone, uncounted, for the next
// iteration. The time per item must stay flat from 5,000 to 20,000 items.
void SelectAllAndDelete(benchmark::State& state)
{
    LargeSheet sheet(LargeSheet::Items(state.range(0)));
    if (!sheet.Opened(state))
        return;
    const int items = sheet.Sheet().GetNumItems();
    bool deleted = false;
    TimeSteps(
        state, sheet,
        [&]() {
            if (deleted)
            {
                sheet.Command(ID_UNDO);
                sheet.Idle();
            }
            deleted = true;
        },
        [&]() {
            sheet.SelectAll();
            sheet.ViewCommand(ID_VIEWER_REMOVE);
        });
    // The band must have taken every item a teacher can choose with it: of the kinds a band takes,
    // those not kept out of choosing.
    for (int i = 1; i <= sheet.Sheet().GetNumItems(); ++i)
        if (const Question* left = sheet.Sheet().GetQuestion(i);
            KindFactory::Is(left->GetQuestionType(), &KindInfo::selectable) && left->GetIsSelectable())
        {
            state.SkipWithError("the band left items unchosen");
            break;
        }
    state.counters["items"] = items;
    state.counters["items_removed"] = items - sheet.Sheet().GetNumItems();
}
BENCHMARK(SelectAllAndDelete)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The whole sheet regenerated (the Regenerate command), wall and processor time.
void RegenerateAll(benchmark::State& state)
{
    LargeSheet sheet(LargeSheet::Items(state.range(0)));
    if (!sheet.Opened(state))
        return;
    for (auto _ : state)
    {
        sheet.Command(ID_REGENERATE);
        state.PauseTiming();
        sheet.Idle();
        state.ResumeTiming();
    }
}
BENCHMARK(RegenerateAll)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);
}
