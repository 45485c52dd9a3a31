#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <wx/string.h>

// The key of one word placed on a crossword grid: the cell of its first letter, its clue number
// (0 until the grid is numbered) and its direction.
struct CWPlacement
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t number = 0;
    bool isDown = false;
};

// Orders placements by the distance of their first cell from the grid's top-left cell; keys at
// the same distance are equivalent, so a multimap keeps them in the order they were inserted.
// Clue numbers follow this order, not reading order.
struct cwplacementcomp
{
    bool operator()(CWPlacement const& a, CWPlacement const& b) const
    {
        return std::sqrt(static_cast<double>(a.x) * a.x + static_cast<double>(a.y) * a.y) <
               std::sqrt(static_cast<double>(b.x) * b.x + static_cast<double>(b.y) * b.y);
    }
};

// Placed words, each with its key, in placement order.
using CWPlacementMap = std::multimap<CWPlacement, wxString, cwplacementcomp>;
