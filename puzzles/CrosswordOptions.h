#pragma once

// What a crossword is generated with, set by name so that the attempt counts and the hints
// cannot trade places unseen: field by field, or chained as
//   CrosswordOptions().Quality(QUALITY_GOOD).GiveHints(true)
struct CrosswordOptions
{
    // What a puzzle read from a file regenerates with: the attempts are not stored.
    static constexpr int kDefaultMinAttempts = 10;
    static constexpr int kDefaultMaxAttempts = 1000;
    // A quality allows this many attempts beyond its least number, while some word is left out.
    static constexpr int kExtraAttemptsForLeftOutWords = 1000;

    // Attempts made whatever the first ones found.
    int minAttempts = kDefaultMinAttempts;
    // Attempts made at most while some word is still left out.
    int maxAttempts = kDefaultMaxAttempts;
    // Roughly one filled cell in ten shows its letter.
    bool giveHints = false;

    // A quality level of the preferences: its least number of attempts, and up to
    // kExtraAttemptsForLeftOutWords more.
    CrosswordOptions& Quality(int leastAttempts)
    {
        minAttempts = leastAttempts;
        maxAttempts = leastAttempts + kExtraAttemptsForLeftOutWords;
        return *this;
    }
    CrosswordOptions& MinAttempts(int value) { minAttempts = value; return *this; }
    CrosswordOptions& MaxAttempts(int value) { maxAttempts = value; return *this; }
    CrosswordOptions& GiveHints(bool value) { giveHints = value; return *this; }
};
