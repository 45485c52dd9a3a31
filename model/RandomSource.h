#pragma once

#include <cstdint>
#include <functional>

// The one source of random numbers for generated content, shuffles and previews.
// It reproduces the classic C runtime generator (values 0..32767), so a seeded
// run draws the same numbers on every machine, and tests can script the draws.
class RandomSource
{
public:
    static constexpr int kMax = 32767;

    // Next value in 0..32767.
    static int Next();
    static void Seed(std::uint32_t seed);
    // Seeds from the current time, as the program does at start-up and at every topic double-click.
    static void SeedFromClock();

    // Replaces the generator with a scripted source (tests); an empty function restores the generator.
    static void SetScript(std::function<int()> script);
    // Number of values drawn since the last Seed/SetScript.
    static long DrawCount();

private:
    static std::uint32_t state;
    static long drawn;
};
