#include "puzzles/CrosswordLetterMasks.h"

namespace
{
// The letter's masks on the board; any other letter than 'a' to 'z' gets the masks that stay
// empty.
size_t LetterSlot(char letter)
{
    const int index = CrosswordLetterMasks::LetterIndex(letter);
    return index < 0 ? 26 : static_cast<size_t>(index);
}

static_assert(CrosswordLetterMasks::kMaxSize <= 64, "a row's start columns are kept in 64 bits");
}

void CrosswordLetterMasks::Clear()
{
    // Only the rows that held a letter have bits to clear.
    if (firstFilledRow <= lastFilledRow)
        for (RowMasks& rows : holding)
            std::fill(rows.begin() + firstFilledRow, rows.begin() + lastFilledRow + 1, 0);
    for (BorderedRowMasks* rows : {&filled, &matched, &besideAcross, &besideDown, &openAcross, &openDown})
        rows->fill(0);
    firstFilledRow = kMaxSize;
    lastFilledRow = -1;
}

void CrosswordLetterMasks::FindStarts(const char* word, int n, int width, int height, Starts& starts) const
{
    starts.rows = 0;
    if (n == 0 || firstFilledRow > lastFilledRow)
        return;
    // Only a word that reaches a row with letters can cross; one down must also end on the board.
    const int firstDown = std::max(0, firstFilledRow - n + 1);
    const int lastDown = std::min(lastFilledRow, height - n);
    // A row may have starts in one direction and none looked for in the other.
    std::fill(starts.across.begin() + firstDown, starts.across.begin() + lastFilledRow + 1, 0);
    std::fill(starts.down.begin() + firstDown, starts.down.begin() + lastFilledRow + 1, 0);
    // Letter by letter, each over all the rows at once: the rows' loops have no branch and run
    // on several rows per instruction.
    RowMasks clashes;
    if (n <= width)
    {
        const size_t top = static_cast<size_t>(firstFilledRow);
        const size_t rows = static_cast<size_t>(lastFilledRow - firstFilledRow + 1);
        std::uint64_t* __restrict crossing = starts.across.data() + top;
        std::uint64_t* __restrict clash = clashes.data();
        const std::uint64_t* row = filled.data() + top + 1;
        const std::uint64_t* beside = besideAcross.data() + top + 1;
        const std::uint64_t* open = openAcross.data() + top + 1;
        // Nothing may stand right before or after the word.
        for (size_t y = 0; y < rows; ++y)
            clash[y] = (row[y] << 1) | (row[y] >> n);
        // Letter i on column x stands for the start at column x - i.
        for (int i = 0; i < n; ++i)
        {
            const std::uint64_t* held = holding[LetterSlot(word[i])].data() + top;
            for (size_t y = 0; y < rows; ++y)
            {
                const std::uint64_t crossed = held[y] & open[y];
                crossing[y] |= crossed >> i;
                clash[y] |= ((row[y] & ~crossed) | beside[y]) >> i;
            }
        }
        // The columns a word across may start from, so that it ends on the board.
        const std::uint64_t columns = (std::uint64_t{1} << (width - n + 1)) - 1;
        for (size_t y = 0; y < rows; ++y)
        {
            crossing[y] &= ~clash[y] & columns;
            starts.rows |= std::uint64_t{crossing[y] != 0} << (top + y);
        }
    }
    if (firstDown <= lastDown)
    {
        const size_t top = static_cast<size_t>(firstDown);
        const size_t rows = static_cast<size_t>(lastDown - firstDown + 1);
        std::uint64_t* __restrict crossing = starts.down.data() + top;
        std::uint64_t* __restrict clash = clashes.data();
        // Nothing may stand right before or after the word: rows y - 1 and y + n.
        for (size_t y = 0; y < rows; ++y)
            clash[y] = filled[top + y] | filled[top + y + static_cast<size_t>(n) + 1];
        // Letter i on row y + i stands for the start at row y.
        for (int i = 0; i < n; ++i)
        {
            const size_t at = top + static_cast<size_t>(i);
            const std::uint64_t* held = holding[LetterSlot(word[i])].data() + at;
            const std::uint64_t* open = openDown.data() + at + 1;
            const std::uint64_t* row = filled.data() + at + 1;
            const std::uint64_t* beside = besideDown.data() + at + 1;
            for (size_t y = 0; y < rows; ++y)
            {
                const std::uint64_t crossed = held[y] & open[y];
                crossing[y] |= crossed;
                clash[y] |= (row[y] & ~crossed) | beside[y];
            }
        }
        for (size_t y = 0; y < rows; ++y)
        {
            crossing[y] &= ~clash[y];
            starts.rows |= std::uint64_t{crossing[y] != 0} << (top + y);
        }
    }
}
