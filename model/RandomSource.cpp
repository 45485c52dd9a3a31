/*
 * Holds one process-wide generator state and draw count shared by all callers; a set script takes
 * over Next, yet its draws are still counted.
 */
#include "model/RandomSource.h"

#include <ctime>

std::uint32_t RandomSource::state = 1;
long RandomSource::drawn = 0;

namespace
{
std::function<int()>& Script()
{
    static std::function<int()> script;
    return script;
}
}

int RandomSource::Next()
{
    ++drawn;
    if (Script())
        return Script()();
    // State wraps modulo 2^32; bits 16..30 give the result in 0..32767.
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

void RandomSource::Seed(std::uint32_t seed)
{
    state = seed;
    drawn = 0;
}

void RandomSource::SeedFromClock()
{
    Seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

void RandomSource::SetScript(std::function<int()> script)
{
    Script() = std::move(script);
    drawn = 0;
}

long RandomSource::DrawCount()
{
    return drawn;
}
