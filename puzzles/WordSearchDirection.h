#pragma once

// The direction drawn for one try at hiding a word, as the generator numbers them: the first
// three are always allowed, back and up need the up-down option, diagonalBack the diagonal one.
enum WordSearchDirection
{
    WS_ACROSS = 0,
    WS_DOWN = 1,
    WS_DIAGONAL = 2,
    WS_BACK = 3,
    WS_UP = 4,
    WS_DIAGONALBACK = 5,

    WS_DIRECTION_COUNT = 6
};
