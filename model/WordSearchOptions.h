#pragma once

// What a word search is generated with, set by name so that the size and the directions cannot
// trade places unseen: field by field, or chained as
//   WordSearchOptions().Columns(20).Rows(15).BackwardsUpDown(true)
struct WordSearchOptions
{
    // The grid asked for; the puzzle keeps each within 1 and the page's limits, and grows it when
    // the words do not fit.
    int columns = 30;
    int rows = 20;
    // Words may also run from right to left and upwards; and from right to left on a diagonal.
    // Both on, as the preferences start.
    bool backwardsUpDown = true;
    bool backwardsDiagonal = true;

    WordSearchOptions& Columns(int value) { columns = value; return *this; }
    WordSearchOptions& Rows(int value) { rows = value; return *this; }
    WordSearchOptions& BackwardsUpDown(bool value) { backwardsUpDown = value; return *this; }
    WordSearchOptions& BackwardsDiagonal(bool value) { backwardsDiagonal = value; return *this; }
};
