/*
 * Records whether "--once" was given and scales repeats and sizes by it; ReadOnceFlag must run
 * before Once, Repeats or Size is asked.
 */
#include "bench/BenchRun.h"

#include <algorithm>
#include <cstring>

namespace
{
bool once = false;
constexpr long kLargestSizeOnce = 10000;
}

namespace BenchRun
{
void ReadOnceFlag(int& argc, char** argv)
{
    // argv[0] stays and every other word except "--once" shifts down, e.g. {prog, --once, -x}
    // becomes {prog, -x} with argc 2.
    int kept = 1;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--once") == 0)
            once = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
}

bool Once()
{
    return once;
}

int Repeats(int measured)
{
    return once ? 1 : measured;
}

long Size(long measured)
{
    return once ? std::min(measured, kLargestSizeOnce) : measured;
}
}
