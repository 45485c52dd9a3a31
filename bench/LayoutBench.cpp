// Laying out a long worksheet: the page view relays the document out after every change.
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "model/Document.h"
#include "model/Question.h"

namespace
{
// A question of a given size, as the layout sees it.
class SizedQuestion : public Question
{
public:
    SizedQuestion(int type, int w, int h)
    {
        questionType = type;
        width = w;
        height = h;
    }
};

// 300 items: directions before every ten questions of mixed sizes.
void LayOutWorksheet(benchmark::State& state)
{
    Document document("bench.swd", 1);
    document.SetProjID(PROJECT_MATH);
    document.AddHeading({"Review", "Math 7", ""});
    for (int i = 0; i < 300; ++i)
    {
        if (i % 11 == 0)
            document.Add(new SizedQuestion(QT_LABEL, 770, 45));
        else
            document.Add(new SizedQuestion(QT_ARITHMETIC, 150 + 50 * (i % 5), 120 + 40 * (i % 4)));
    }
    for (auto _ : state)
    {
        document.SetLayout();
        benchmark::DoNotOptimize(document.GetNumPages());
    }
    state.counters["pages"] = document.GetNumPages();
}
BENCHMARK(LayOutWorksheet)->Unit(benchmark::kMicrosecond);
}
