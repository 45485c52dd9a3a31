#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <wx/string.h>

// The key of one word hidden in a word-search grid: the cell of its first letter and the
// direction it runs in (exactly one flag for a word the grid hid itself; a placement read from a
// file may have none, and then draws no outline).
struct WSPlacement
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool down = false;
    bool up = false;
    bool back = false;
    bool across = false;
    bool diagonal = false;
    bool diagonalBack = false;
};

// Orders placements by the row, then the column of their first letter. Words that start on the
// same cell are equivalent keys, so the multimap keeps them in the order they were hidden or
// read, and a grid read from a file writes its placements back in the same order.
struct wsplacementcomp
{
    bool operator()(WSPlacement const& a, WSPlacement const& b) const
    {
        return std::tie(a.y, a.x) < std::tie(b.y, b.x);
    }
};

// The hidden words, in upper case, by their placements.
using WSPlacementMap = std::multimap<WSPlacement, wxString, wsplacementcomp>;
