/*
 * Forwards a part's progress reports to the whole, scaled into the part's span from `from` to
 * `to`.
 */
#include "model/ProgressShare.h"

#include <algorithm>

ProgressShare::ProgressShare(ProgressReporter& whole, int from, int to, int total)
    : whole(whole), from(from), to(to), wholeTotal(total)
{
}

void ProgressShare::Report(int done, int total)
{
    const int all = std::max(total, 1);
    const long long part = std::min(std::max(done, 0), all);
    // `done` is clamped to 0..total, and `total` is at least 1. With from 20, to 60, done 1 of 4,
    // the whole hears 20 + 40 * 1 / 4 = 30 of wholeTotal. The product is taken in long long.
    whole.Report(from + static_cast<int>((to - from) * part / all), wholeTotal);
}
