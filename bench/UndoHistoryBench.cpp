// Recording a change: every change to a worksheet stores a step in the undo history, its items
// shared with the step before where they are the same.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <vector>

#include "model/Document.h"
#include "model/Question.h"
#include "shell/UndoHistory.h"

namespace
{
// A question as the history sees it, carrying as much content of its own as asked for.
class ContentQuestion : public Question
{
public:
    ContentQuestion(int type, int w, int h, size_t contentBytes) : content(contentBytes, 'x')
    {
        questionType = type;
        width = w;
        height = h;
    }

private:
    std::vector<char> content;
};

struct Worksheet
{
    Worksheet(int count, size_t contentBytes) : document("bench.swd", 1)
    {
        document.SetProjID(PROJECT_MATH);
        document.AddHeading({"Review", "Math 7", ""});
        for (int i = 0; i < count; ++i)
        {
            if (i % 11 == 0)
                document.Add(new ContentQuestion(QT_LABEL, 770, 45, contentBytes));
            else
                document.Add(new ContentQuestion(QT_ARITHMETIC, 150 + 50 * (i % 5), 120 + 40 * (i % 4),
                                                 contentBytes));
        }
    }
    Document document;
};

// The whole of recording a change in a 300-item worksheet: the step and the layout that follows.
// The history is emptied now and then (untimed) so it does not grow without end.
void RecordChange(benchmark::State& state)
{
    Worksheet sheet(300, 16);
    UndoHistory history;
    history.Record(sheet.document);
    for (auto _ : state)
    {
        history.Record(sheet.document);
        if (history.Size() >= 1000)
        {
            state.PauseTiming();
            history.Clear();
            history.Record(sheet.document);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(RecordChange)->Unit(benchmark::kMicrosecond);

// A copy of the document (a printed version takes one), without the layout.
void CopyDocument(benchmark::State& state)
{
    Worksheet sheet(300, 16);
    sheet.document.SetLayout();
    for (auto _ : state)
    {
        Document copy(&sheet.document);
        benchmark::DoNotOptimize(copy.GetNumItems());
        copy.ForgetItems();
    }
}
BENCHMARK(CopyDocument)->Unit(benchmark::kMicrosecond);

// Heap bytes one undo step of an unchanged worksheet holds, for worksheets of range(0) items each
// carrying range(1) bytes of content: proportional to the items, not to their content.
void MemoryPerCopy(benchmark::State& state)
{
    Worksheet sheet(static_cast<int>(state.range(0)), static_cast<size_t>(state.range(1)));
    constexpr int kCopies = 50;
    double perCopy = 0;
    for (auto _ : state)
    {
        UndoHistory history;
        history.Record(sheet.document);
        const size_t before = mallinfo2().uordblks;
        for (int i = 0; i < kCopies; ++i)
            history.Record(sheet.document);
        const size_t after = mallinfo2().uordblks;
        perCopy = static_cast<double>(after - before) / kCopies;
    }
    state.counters["bytes_per_copy"] = perCopy;
    state.counters["bytes_per_item"] = perCopy / static_cast<double>(state.range(0));
}
BENCHMARK(MemoryPerCopy)->Args({30, 16})->Args({300, 16})->Args({300, 65536})->Iterations(3)->Unit(benchmark::kMillisecond);
}
