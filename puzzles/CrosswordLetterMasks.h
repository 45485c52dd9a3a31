#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

// Where the letters of a crossword board stand, row by row as bits (bit x for column x), and
// where a new word may cross them. The generator asks for the start positions of a word
// thousands of times a puzzle: from these masks they are found for a whole row at once, far more
// cheaply than cell by cell. The board tells the masks of each letter it writes and each crossing
// it makes, and brings the rows it touched up to date.
class CrosswordLetterMasks
{
public:
    static constexpr int kMaxSize = 50;
    using RowMasks = std::array<std::uint64_t, kMaxSize>;

    // For each row, the columns from which the word may start across and down (bit x for
    // column x), and the rows that have any (bit y for row y): only those rows are to be read.
    struct Starts
    {
        RowMasks across;
        RowMasks down;
        std::uint64_t rows = 0;
    };

    // No letter anywhere.
    void Clear();
    // Takes a letter just written at (x, y).
    void MarkFilled(int x, int y, char letter)
    {
        const std::uint64_t bit = std::uint64_t{1} << x;
        filled[static_cast<size_t>(y + 1)] |= bit;
        const int index = LetterIndex(letter);
        if (index >= 0)
            holding[static_cast<size_t>(index)][static_cast<size_t>(y)] |= bit;
        firstFilledRow = std::min(firstFilledRow, y);
        lastFilledRow = std::max(lastFilledRow, y);
    }
    // The letter at (x, y) is a crossing now, or no longer.
    void MarkMatched(int x, int y) { matched[static_cast<size_t>(y + 1)] |= std::uint64_t{1} << x; }
    void UnmarkMatched(int x, int y) { matched[static_cast<size_t>(y + 1)] &= ~(std::uint64_t{1} << x); }
    // Brings the masks made from the letters of a row and its neighbours up to date, for the
    // rows from first to last that lie on a board of the height.
    void UpdateRows(int first, int last, int height);
    // The start positions on a board of the size from which the word of n letters would lay one
    // of its letters on the same letter already there, less those where the word would pass a
    // letter it cannot cross (another letter, a crossing already, a letter with a neighbour along
    // the word), stand as a new letter beside a filled cell across the word, or have a filled
    // cell right before or after it: all those score -1, and most positions fail so.
    void FindStarts(const char* word, int n, int width, int height, Starts& starts) const;

    // 0 to 25 for the letters 'a' to 'z'; -1 for any other, which is never worth a crossing.
    static int LetterIndex(char letter) { return letter >= 'a' && letter <= 'z' ? letter - 'a' : -1; }

private:
    using BorderedRowMasks = std::array<std::uint64_t, kMaxSize + 2>;
    static constexpr int kLetterSlots = 27;

    // For each letter and each row, the columns whose cell holds the letter. The last slot
    // belongs to no letter and stays empty: a letter outside 'a' to 'z' in a word crosses
    // nothing and clashes with every letter.
    std::array<RowMasks, kLetterSlots> holding{};
    // For each row, with an empty row above and below the board (row y at y + 1): the columns
    // that hold a letter, and those whose letter is a crossing already.
    BorderedRowMasks filled{};
    BorderedRowMasks matched{};
    // Made from the two above, kept up to date as words are laid. The empty columns where no
    // new letter may go: with a letter above or below (for a word across), on the left or the
    // right (for a word down).
    BorderedRowMasks besideAcross{};
    BorderedRowMasks besideDown{};
    // Where a word may cross the board: the filled columns that are no crossing yet and whose
    // cell may take a word across (no letter left or right) or down (none above or below). A
    // position that lays no letter on an equal one there crosses no word and may not be used,
    // so only these cells lead to positions worth scoring.
    BorderedRowMasks openAcross{};
    BorderedRowMasks openDown{};
    // The first and the last row that hold a letter (first > last on an empty board): no row
    // outside them has a bit set in holding, and the rows beyond them are empty.
    int firstFilledRow = 0;
    int lastFilledRow = -1;
};

// Defined here so that it is inlined where the board writes a word, which the generator does
// thousands of times a puzzle.
inline void CrosswordLetterMasks::UpdateRows(int first, int last, int height)
{
    for (int y = std::max(0, first); y <= std::min(height - 1, last); ++y)
    {
        const size_t at = static_cast<size_t>(y + 1);
        const std::uint64_t cells = filled[at];
        const std::uint64_t sides = (cells << 1) | (cells >> 1);
        const std::uint64_t aboveOrBelow = filled[at - 1] | filled[at + 1];
        // A filled cell closes the empty cells beside it in its own row to words down, and
        // those above and below it to words across.
        besideAcross[at] = ~cells & aboveOrBelow;
        besideDown[at] = ~cells & sides;
        // A crossing takes no third word. A word laid through a letter with a filled neighbour
        // along its own direction either runs on into that neighbour or stands on it with
        // another letter or as a crossing followed by a filled cell: such positions score -1.
        const std::uint64_t free = cells & ~matched[at];
        openAcross[at] = free & ~sides;
        openDown[at] = free & ~aboveOrBelow;
    }
}
