#pragma once

#include <cstdint>

// The crossword quality levels the preferences dialog offers: the least number of placement
// attempts the crossword generator makes (it makes at most this many plus 1000).
enum CrosswordQuality
{
    QUALITY_AVERAGE = 50,
    QUALITY_GOOD = 500,
    QUALITY_EXCELLENT = 1500
};

// The options of the two puzzle generators, held in memory for one run of the program and
// passed by value. It has no constructor: each holder sets its own start values.
struct PreferencesData
{
    bool giveHints;
    std::int32_t crosswordQuality;
    std::int32_t wordSearchWidth;
    std::int32_t wordSearchHeight;
    bool backwardsUpDown;
    bool backwardsDiagonal;

    // The word-search size limits, in columns or rows.
    static constexpr int kMinGridSize = 10;
    static constexpr int kMaxGridSize = 30;
};
