#include "puzzles/CrosswordGrid.h"

#include <algorithm>
#include <wx/dc.h>

#include "model/RecordReader.h"
#include "model/RecordWriter.h"

wxIMPLEMENT_CLASS(CrosswordGrid, wxObject);

namespace
{
enum CellFlag : std::uint8_t
{
    kMatched = 1 << 0,
    kFirstDown = 1 << 1,
    kLastDown = 1 << 2,
    kFirstAcross = 1 << 3,
    kLastAcross = 1 << 4,
    kDark = 1 << 5,
    kHint = 1 << 6,
    // What a word laid through a cell leaves there; emptying the cell forgets it.
    kWordFlags = kMatched | kFirstDown | kLastDown | kFirstAcross | kLastAcross,
};

int ClampSize(int value)
{
    return std::clamp(value, 0, CrosswordGrid::kMaxSize);
}

}

CrosswordGrid::CrosswordGrid(int w, int h, bool hints) : giveHints(hints)
{
    Resize(ClampSize(w), ClampSize(h));
    Reset();
}

CrosswordGrid::CrosswordGrid(CrosswordGrid* other)
{
    CopyFrom(*other);
}

CrosswordGrid::~CrosswordGrid() = default;

std::unique_ptr<CrosswordGrid> CrosswordGrid::Duplicate() const
{
    return std::unique_ptr<CrosswordGrid>(new CrosswordGrid(*this));
}

void CrosswordGrid::Resize(int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
    stride = height + 2;
    const size_t size = static_cast<size_t>((width + 2) * stride);
    letters.assign(size, 0);
    flags.assign(size, 0);
    numbers.assign(size, 0);
    // Cells handed out for the old size do not fit the new one.
    shownCells.clear();
}

void CrosswordGrid::Reset()
{
    std::fill(letters.begin(), letters.end(), 0);
    std::fill(flags.begin(), flags.end(), 0);
    std::fill(numbers.begin(), numbers.end(), 0);
    masks.Clear();
    // With hints on, every cell of a new board rolls its hint, column by column as the cells are
    // made: the attempts draw the same random numbers as boards made anew would.
    if (giveHints)
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                if (CrosswordCell::RollHint(true))
                    flags[At(x, y)] = kHint;
    wordLists.Clear();
    numberedPlacements.clear();
    Changed();
}

void CrosswordGrid::CopyFrom(const CrosswordGrid& other)
{
    if (&other == this)
        return;
    if (other.letters.size() != letters.size() || other.height != height)
        Resize(other.width, other.height);
    giveHints = other.giveHints;
    letters = other.letters;
    std::fill(flags.begin(), flags.end(), 0);
    std::fill(numbers.begin(), numbers.end(), 0);
    // Every cell of the copy is made anew from the other's letter and rolls its hint.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (CrosswordCell::RollHint(giveHints))
                flags[At(x, y)] = kHint;
    IndexLetters();
    wordLists.CopyFrom(other.wordLists);
    numberedPlacements.clear();
    Changed();
}

void CrosswordGrid::Changed()
{
    wordLists.Changed();
    // Only boards someone looked at cell by cell keep the cells up to date; the generator's
    // attempts never do.
    if (!shownCells.empty())
        ShowCells();
}

void CrosswordGrid::ShowCells() const
{
    shownCells.resize(static_cast<size_t>(width * height), CrosswordCell(0, 0, false, 0));
    size_t i = 0;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
        {
            const size_t at = At(x, y);
            const std::uint8_t f = flags[at];
            CrosswordCell& cell = shownCells[i++];
            cell = CrosswordCell(x, y, false, letters[at]);
            cell.SetIsMatched(f & kMatched);
            cell.SetIsFirstDown(f & kFirstDown);
            cell.SetIsLastDown(f & kLastDown);
            cell.SetIsFirstAcross(f & kFirstAcross);
            cell.SetIsLastAcross(f & kLastAcross);
            cell.FillDark(f & kDark);
            cell.SetHintShown(f & kHint);
            cell.SetNumber(numbers[at]);
        }
}

const CrosswordCell* CrosswordGrid::GetCell(int x, int y) const
{
    if (x < 0 || x >= width || y < 0 || y >= height)
        return nullptr;
    if (shownCells.empty())
        ShowCells();
    return &shownCells[static_cast<size_t>(x * height + y)];
}

const CWPlacementMap& CrosswordGrid::GetPlacements() const
{
    return wordLists.GetPlacements();
}

const std::vector<wxString>& CrosswordGrid::GetUnplacedWords() const
{
    return wordLists.GetUnplacedWords();
}

void CrosswordGrid::IndexLetters()
{
    masks.Clear();
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
        {
            const size_t cell = At(x, y);
            if (letters[cell])
                masks.MarkFilled(x, y, letters[cell]);
            if (flags[cell] & kMatched)
                masks.MarkMatched(x, y);
        }
    masks.UpdateRows(0, height - 1, height);
}

CrosswordGrid::Letters CrosswordGrid::LettersOf(const wxString& word)
{
    Letters letters;
    letters.length = static_cast<int>(std::min<size_t>(word.length(), kMaxSize + 1));
    for (int i = 0; i < letters.length; ++i)
    {
        // Words hold single-byte letters; anything wider cannot match a stored letter.
        const wxUniChar c = word[static_cast<size_t>(i)];
        letters.letter[static_cast<size_t>(i)] = c.GetValue() < 256 ? static_cast<char>(c.GetValue()) : '?';
    }
    return letters;
}

bool CrosswordGrid::FillAcross(const wxString& word, int x, int y)
{
    const bool written = Fill(LettersOf(word), x, y, false);
    Changed();
    return written;
}

bool CrosswordGrid::FillDown(const wxString& word, int x, int y)
{
    const bool written = Fill(LettersOf(word), x, y, true);
    Changed();
    return written;
}

bool CrosswordGrid::Fill(const Letters& word, int x, int y, bool isDown)
{
    const int n = word.length;
    if (n == 0 || (isDown ? y + n > height : x + n > width))
        return false;
    const int dx = isDown ? 0 : 1;
    const int dy = isDown ? 1 : 0;
    bool written = true;
    for (int i = 0; i < n; ++i)
    {
        const int cx = x + dx * i;
        const int cy = y + dy * i;
        if (cx < 0 || cx >= width || cy < 0 || cy >= height)
        {
            written = false;
            break;
        }
        const size_t cell = At(cx, cy);
        const char letter = word.letter[static_cast<size_t>(i)];
        if (letters[cell] != 0 && letters[cell] != letter)
        {
            written = false;
            break;
        }
        if (letters[cell] != 0)
        {
            flags[cell] |= kMatched;
            masks.MarkMatched(cx, cy);
        }
        else if (letter != 0)
        {
            letters[cell] = letter;
            masks.MarkFilled(cx, cy, letter);
        }
        else
        {
            // Writing no letter leaves the cell empty, and an empty cell belongs to no word.
            flags[cell] &= static_cast<std::uint8_t>(~kWordFlags);
            masks.UnmarkMatched(cx, cy);
        }
    }
    // The rows of the cells written and those beside them are the only ones whose masks can
    // have changed, also when the word did not fit.
    masks.UpdateRows(y - 1, y + dy * (n - 1) + 1, height);
    if (!written)
        return false;
    flags[At(x, y)] |= isDown ? kFirstDown : kFirstAcross;
    flags[At(x + dx * (n - 1), y + dy * (n - 1))] |= isDown ? kLastDown : kLastAcross;
    return true;
}

int CrosswordGrid::ValueAcross(const wxString& word, int x, int y, int total, const LetterCounts& counts) const
{
    return Value(LettersOf(word), x, y, false, total, counts);
}

int CrosswordGrid::ValueDown(const wxString& word, int x, int y, int total, const LetterCounts& counts) const
{
    return Value(LettersOf(word), x, y, true, total, counts);
}

int CrosswordGrid::Value(const Letters& word, int x, int y, bool isDown, int total, const LetterCounts& counts) const
{
    const int n = word.length;
    // Along the word, and across it (the side before and the side after).
    const int dx = isDown ? 0 : 1;
    const int dy = isDown ? 1 : 0;
    // Every letter must land on the board, and nothing may stand right before or after the word.
    if (n == 0 || x < 0 || y < 0 || x + dx * (n - 1) >= width || y + dy * (n - 1) >= height)
        return -1;
    // Steps between neighbouring cells in the arrays; the border makes every neighbour exist.
    const int along = isDown ? 1 : stride;
    const int side = isDown ? stride : 1;
    const char* letter = letters.data() + At(x, y);
    const std::uint8_t* flag = flags.data() + At(x, y);
    if (letter[-along] != 0 || letter[n * along] != 0)
        return -1;
    // A crossing may not stand right after the end or before the start of a word running the
    // other way.
    const std::uint8_t endBefore = isDown ? kLastAcross : kLastDown;
    const std::uint8_t startAfter = isDown ? kFirstAcross : kFirstDown;
    int sum = 0;
    bool crosses = false;
    for (int i = 0; i < n; ++i, letter += along, flag += along)
    {
        const char wanted = word.letter[static_cast<size_t>(i)];
        const char held = *letter;
        const bool holdsLetter = held == wanted;
        // A crossing followed by another filled cell would run into a second word.
        if (holdsLetter && i + 1 < n && letter[along] != 0)
            return -1;
        // A new letter may not stand beside a word across its own direction.
        if ((flag[-side] & endBefore) || (letter[-side] != 0 && !holdsLetter))
            return -1;
        if ((flag[side] & startAfter) || (letter[side] != 0 && !holdsLetter))
            return -1;
        if (held == 0)
            continue;
        // Another letter, or a crossing already, takes no third word.
        if (!holdsLetter || (*flag & kMatched))
            return -1;
        const int value = CrosswordCell::CrossingWorth(wanted, total, counts);
        if (value < 0)
            return -1;
        if (value > 0)
            crosses = true;
        sum += value;
    }
    return crosses ? sum : -1;
}

int CrosswordGrid::MostWorth(const wxString& word, int total, const LetterCounts& counts)
{
    // The best sums over the letters so far, with the last one a crossing and without.
    int crossing = 0;
    int notCrossing = 0;
    for (const wxUniChar& c : word)
    {
        // A wide character is no letter a crossing can stand on.
        const char letter = c.GetValue() < 128 ? static_cast<char>(c.GetValue()) : 0;
        const int worth = std::max(0, CrosswordCell::CrossingWorth(letter, total, counts));
        const int crossingHere = notCrossing + worth;
        notCrossing = std::max(notCrossing, crossing);
        crossing = crossingHere;
    }
    return std::max(crossing, notCrossing);
}

int CrosswordGrid::FillOptimal(const wxString& word, int total, const LetterCounts& counts)
{
    // Every position in reading order, both directions scored, the first best kept and down
    // winning a tie at one position. A position that lays no letter on an equal letter crosses
    // nothing and scores -1, so only the positions that do are scored, in the same order: the
    // board comes out the same, a great deal sooner.
    const Letters letters = LettersOf(word);
    CrosswordLetterMasks::Starts starts;
    masks.FindStarts(letters.letter.data(), letters.length, width, height, starts);
    int best = -1;
    int bestX = 0;
    int bestY = 0;
    bool isDown = false;
    for (std::uint64_t rows = starts.rows; rows != 0; rows &= rows - 1)
    {
        const int y = __builtin_ctzll(rows);
        const std::uint64_t acrossRow = starts.across[static_cast<size_t>(y)];
        const std::uint64_t downRow = starts.down[static_cast<size_t>(y)];
        // The columns of the row from left to right.
        for (std::uint64_t columns = acrossRow | downRow; columns != 0; columns &= columns - 1)
        {
            const int x = __builtin_ctzll(columns);
            const std::uint64_t bit = std::uint64_t{1} << x;
            const int across = (acrossRow & bit) ? Value(letters, x, y, false, total, counts) : -1;
            const int down = (downRow & bit) ? Value(letters, x, y, true, total, counts) : -1;
            const int value = std::max(across, down);
            if (value > best)
            {
                best = value;
                bestX = x;
                bestY = y;
                isDown = down >= across;
            }
        }
    }
    if (best < 0)
    {
        wordLists.LeaveOut(word);
        Changed();
        return -1;
    }
    Fill(letters, bestX, bestY, isDown);
    RecordPlacement(bestX, bestY, isDown, word);
    return best;
}

void CrosswordGrid::RecordPlacement(int x, int y, bool isDown, const wxString& word)
{
    CWPlacement key;
    key.x = x;
    key.y = y;
    key.isDown = isDown;
    wordLists.Place(key, word);
    Changed();
}

void CrosswordGrid::FillHoles()
{
    for (int x = 1; x <= width - 2; ++x)
        for (int y = 1; y <= height - 2; ++y)
            if (letters[At(x - 1, y)] && letters[At(x + 1, y)] && letters[At(x, y - 1)] && letters[At(x, y + 1)])
                flags[At(x, y)] |= kDark;
    Changed();
}

CWPlacementMap& CrosswordGrid::FillNumbers()
{
    // Numbering again gives the same numbers: the cells keep those they were given.
    numberedPlacements.clear();
    int counter = 1;
    for (const auto& [key, word] : GetPlacements())
    {
        CWPlacement numbered = key;
        if (key.x >= 0 && key.x < width && key.y >= 0 && key.y < height)
        {
            std::int32_t& number = numbers[At(key.x, key.y)];
            if (number == 0)
                number = counter++;
            numbered.number = number;
        }
        numberedPlacements.emplace(numbered, word);
    }
    Changed();
    return numberedPlacements;
}

int CrosswordGrid::FindHeight() const
{
    int lowest = 0;
    for (int x = 0; x < width; ++x)
        for (int y = height - 1; y > lowest; --y)
            if (letters[At(x, y)])
            {
                lowest = y;
                break;
            }
    return lowest + 1;
}

int CrosswordGrid::FindWidth() const
{
    for (int x = width - 1; x > 0; --x)
        for (int y = 0; y < height; ++y)
            if (letters[At(x, y)])
                return x;
    return 0;
}

void CrosswordGrid::SetGiveHints(bool hints)
{
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
        {
            const size_t cell = At(x, y);
            if (!letters[cell])
                continue;
            if (CrosswordCell::RollHint(hints))
                flags[cell] |= kHint;
            else
                flags[cell] &= static_cast<std::uint8_t>(~kHint);
        }
    Changed();
}

void CrosswordGrid::SetCell(int x, int y, char letter, int number)
{
    if (x < 0 || x >= width || y < 0 || y >= height)
        return;
    const size_t cell = At(x, y);
    letters[cell] = letter;
    flags[cell] = CrosswordCell::RollHint(giveHints) ? kHint : 0;
    numbers[cell] = number;
    IndexLetters();
    Changed();
}

void CrosswordGrid::Clear(const CWPlacement& placement, int length)
{
    if (placement.isDown)
        ClearDown(placement.x, placement.y, length);
    else
        ClearAcross(placement.x, placement.y, length);
}

void CrosswordGrid::ClearAcross(int x, int y, int length)
{
    for (int i = 0; i < length; ++i)
        ClearCell(x + i, y);
    IndexLetters();
    Changed();
}

void CrosswordGrid::ClearDown(int x, int y, int length)
{
    for (int i = 0; i < length; ++i)
        ClearCell(x, y + i);
    IndexLetters();
    Changed();
}

void CrosswordGrid::ClearCell(int x, int y)
{
    if (x < 0 || x >= width || y < 0 || y >= height)
        return;
    const size_t cell = At(x, y);
    if (flags[cell] & kMatched)
    {
        flags[cell] &= static_cast<std::uint8_t>(~kMatched);
        return;
    }
    // Emptied, the cell forgets the words through it but keeps its darkness, number and hint.
    letters[cell] = 0;
    flags[cell] &= static_cast<std::uint8_t>(~kWordFlags);
}

void CrosswordGrid::Draw(wxDC& dc, double scale, int x0, int y0, bool showAnswers)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            GetCell(x, y)->Draw(dc, scale, x0, y0, showAnswers);
}

bool CrosswordGrid::Save(RecordWriter& file) const
{
    file.WriteInt32(width);
    file.WriteInt32(height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            GetCell(x, y)->Save(file);
    return true;
}

bool CrosswordGrid::Read(RecordReader& file)
{
    std::int32_t w = 0;
    std::int32_t h = 0;
    if (!file.ReadInt32(w) || !file.ReadInt32(h))
        return false;
    if (w < 0 || w > kMaxSize || h < 0 || h > kMaxSize)
        return false;
    std::vector<CrosswordCell> read;
    read.reserve(static_cast<size_t>(w * h));
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
        {
            read.emplace_back(x, y, false, 0);
            if (!read.back().Read(file))
                return false;
        }
    Resize(w, h);
    size_t i = 0;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
        {
            const CrosswordCell& cell = read[i++];
            const size_t at = At(x, y);
            letters[at] = cell.GetLetter();
            flags[at] = cell.GetGiveHints() ? kHint : 0;
            numbers[at] = cell.GetNumber();
        }
    IndexLetters();
    // A grid read from a file has no placements; its left-out words stay as they were.
    wordLists.ClearPlaced();
    numberedPlacements.clear();
    Changed();
    return true;
}
