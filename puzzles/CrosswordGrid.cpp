#include "puzzles/CrosswordGrid.h"

#include <algorithm>
#include <wx/dc.h>

#include "model/RecordReader.h"
#include "model/RecordWriter.h"

wxIMPLEMENT_CLASS(CrosswordGrid, wxObject);

namespace
{
int ClampSize(int value)
{
    return std::clamp(value, 0, CrosswordGrid::kMaxSize);
}

// Words hold single-byte letters; anything wider cannot match a stored letter.
char LetterOf(const wxString& word, size_t i)
{
    const wxUniChar c = word[i];
    return c.GetValue() < 256 ? static_cast<char>(c.GetValue()) : '?';
}

std::string LettersOf(const wxString& word)
{
    std::string letters(word.length(), '\0');
    for (size_t i = 0; i < letters.size(); ++i)
        letters[i] = LetterOf(word, i);
    return letters;
}

bool IsFilled(const CrosswordCell* cell)
{
    return cell && cell->GetIsFilled();
}

// 0 to 25 for the letters 'a' to 'z'; -1 for any other, which is never worth a crossing.
int LetterIndex(char letter)
{
    return letter >= 'a' && letter <= 'z' ? letter - 'a' : -1;
}

static_assert(CrosswordGrid::kMaxSize <= 64, "a row's start columns are kept in 64 bits");
}

CrosswordGrid::CrosswordGrid(int w, int h, bool hints)
    : width(ClampSize(w)), height(ClampSize(h)), giveHints(hints)
{
    cells.reserve(static_cast<size_t>(width * height));
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            cells.emplace_back(x, y, hints, 0);
}

CrosswordGrid::CrosswordGrid(CrosswordGrid* other)
    : placements(other->placements), unplacedWords(other->unplacedWords), width(other->width),
      height(other->height), giveHints(other->giveHints)
{
    cells.reserve(other->cells.size());
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            cells.emplace_back(x, y, giveHints, other->GetCell(x, y)->GetLetter());
    IndexLetters();
}

CrosswordGrid::~CrosswordGrid() = default;

CrosswordCell* CrosswordGrid::GetCell(int x, int y) const
{
    if (x < 0 || x >= width || y < 0 || y >= height)
        return nullptr;
    return const_cast<CrosswordCell*>(&cells[static_cast<size_t>(x * height + y)]);
}

void CrosswordGrid::IndexLetters()
{
    for (auto& list : letterCells)
        list.clear();
    for (const CrosswordCell& cell : cells)
    {
        const int index = LetterIndex(cell.GetLetter());
        if (index >= 0)
            letterCells[static_cast<size_t>(index)].emplace_back(cell.GetX(), cell.GetY());
    }
}

bool CrosswordGrid::FillAcross(const wxString& word, int x, int y)
{
    return Fill(word, x, y, false);
}

bool CrosswordGrid::FillDown(const wxString& word, int x, int y)
{
    return Fill(word, x, y, true);
}

bool CrosswordGrid::Fill(const wxString& word, int x, int y, bool isDown)
{
    const int n = static_cast<int>(word.length());
    if (n == 0 || (isDown ? y + n > height : x + n > width))
        return false;
    const int dx = isDown ? 0 : 1;
    const int dy = isDown ? 1 : 0;
    for (int i = 0; i < n; ++i)
    {
        CrosswordCell* cell = GetCell(x + dx * i, y + dy * i);
        if (!cell)
            return false;
        const char letter = LetterOf(word, static_cast<size_t>(i));
        if (cell->GetIsFilled() && !cell->IsAMatch(letter))
            return false;
        if (cell->GetIsFilled())
        {
            cell->SetIsMatched(true);
        }
        else
        {
            cell->SetLetter(letter);
            const int index = LetterIndex(letter);
            if (index >= 0)
                letterCells[static_cast<size_t>(index)].emplace_back(x + dx * i, y + dy * i);
        }
    }
    CrosswordCell* first = GetCell(x, y);
    CrosswordCell* last = GetCell(x + dx * (n - 1), y + dy * (n - 1));
    if (isDown)
    {
        first->SetIsFirstDown(true);
        last->SetIsLastDown(true);
    }
    else
    {
        first->SetIsFirstAcross(true);
        last->SetIsLastAcross(true);
    }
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

int CrosswordGrid::Value(const std::string& letters, int x, int y, bool isDown, int total,
                         const LetterCounts& counts) const
{
    const int n = static_cast<int>(letters.size());
    // Along the word, and across it (the side before and the side after).
    const int dx = isDown ? 0 : 1;
    const int dy = isDown ? 1 : 0;
    // Every letter must land on the board, and nothing may stand right before or after the word.
    if (n == 0 || x < 0 || y < 0 || x + dx * (n - 1) >= width || y + dy * (n - 1) >= height)
        return -1;
    if (IsFilled(GetCell(x + dx * n, y + dy * n)) || IsFilled(GetCell(x - dx, y - dy)))
        return -1;
    const bool hasBefore = isDown ? x > 0 : y > 0;
    const bool hasAfter = isDown ? x + 1 < width : y + 1 < height;
    // Steps between neighbouring cells in the column-by-column array.
    const int along = isDown ? 1 : height;
    const int side = isDown ? height : 1;
    const CrosswordCell* cell = &cells[static_cast<size_t>(x * height + y)];
    int sum = 0;
    bool crosses = false;
    for (int i = 0; i < n; ++i, cell += along)
    {
        const char letter = letters[static_cast<size_t>(i)];
        const bool holdsLetter = cell->IsAMatch(letter);
        // A crossing followed by another filled cell would run into a second word.
        if (holdsLetter && i + 1 < n && cell[along].GetIsFilled())
            return -1;
        // A new letter may not stand beside a word across its own direction, nor a crossing
        // right after the end or before the start of a word running the other way.
        if (hasBefore)
        {
            const CrosswordCell& before = cell[-side];
            if ((isDown ? before.GetIsLastAcross() : before.GetIsLastDown()) || (before.GetIsFilled() && !holdsLetter))
                return -1;
        }
        if (hasAfter)
        {
            const CrosswordCell& after = cell[side];
            if ((isDown ? after.GetIsFirstAcross() : after.GetIsFirstDown()) || (after.GetIsFilled() && !holdsLetter))
                return -1;
        }
        const int value = cell->GetCellValue(letter, total, counts);
        if (value < 0)
            return -1;
        if (value > 0)
            crosses = true;
        sum += value;
    }
    return crosses ? sum : -1;
}

void CrosswordGrid::MarkCrossings(const std::string& letters)
{
    const int n = static_cast<int>(letters.size());
    if (acrossStarts.size() != static_cast<size_t>(height))
    {
        acrossStarts.assign(static_cast<size_t>(height), 0);
        downStarts.assign(static_cast<size_t>(height), 0);
    }
    firstMarkedRow = height;
    lastMarkedRow = -1;
    auto mark = [&](int x, int y, std::vector<std::uint64_t>& starts) {
        starts[static_cast<size_t>(y)] |= std::uint64_t{1} << x;
        firstMarkedRow = std::min(firstMarkedRow, y);
        lastMarkedRow = std::max(lastMarkedRow, y);
    };
    for (int i = 0; i < n; ++i)
    {
        const int letter = LetterIndex(letters[static_cast<size_t>(i)]);
        if (letter < 0)
            continue;
        for (const auto& [x, y] : letterCells[static_cast<size_t>(letter)])
        {
            if (x - i >= 0 && x - i + n <= width)
                mark(x - i, y, acrossStarts);
            if (y - i >= 0 && y - i + n <= height)
                mark(x, y - i, downStarts);
        }
    }
}

int CrosswordGrid::FillOptimal(const wxString& word, int total, const LetterCounts& counts)
{
    // Every position in reading order, both directions scored, the first best kept and down
    // winning a tie at one position. A position that lays no letter on an equal letter crosses
    // nothing and scores -1, so only the positions that do are scored, in the same order: the
    // board comes out the same, a great deal sooner.
    const std::string letters = LettersOf(word);
    MarkCrossings(letters);
    int best = -1;
    int bestX = 0;
    int bestY = 0;
    bool isDown = false;
    for (int y = firstMarkedRow; y <= lastMarkedRow; ++y)
    {
        const std::uint64_t acrossRow = acrossStarts[static_cast<size_t>(y)];
        const std::uint64_t downRow = downStarts[static_cast<size_t>(y)];
        acrossStarts[static_cast<size_t>(y)] = 0;
        downStarts[static_cast<size_t>(y)] = 0;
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
        unplacedWords.push_back(word);
        return -1;
    }
    if (isDown)
        FillDown(word, bestX, bestY);
    else
        FillAcross(word, bestX, bestY);
    RecordPlacement(bestX, bestY, isDown, word);
    return best;
}

void CrosswordGrid::RecordPlacement(int x, int y, bool isDown, const wxString& word)
{
    CWPlacement key;
    key.x = x;
    key.y = y;
    key.isDown = isDown;
    placements.emplace(key, word);
}

void CrosswordGrid::FillHoles()
{
    for (int x = 1; x <= width - 2; ++x)
        for (int y = 1; y <= height - 2; ++y)
            if (IsFilled(GetCell(x - 1, y)) && IsFilled(GetCell(x + 1, y)) && IsFilled(GetCell(x, y - 1)) &&
                IsFilled(GetCell(x, y + 1)))
                GetCell(x, y)->FillDark(true);
}

CWPlacementMap& CrosswordGrid::FillNumbers()
{
    // Numbering again gives the same numbers: the cells keep those they were given.
    numberedPlacements.clear();
    int counter = 1;
    for (const auto& [key, word] : placements)
    {
        CWPlacement numbered = key;
        CrosswordCell* first = GetCell(key.x, key.y);
        if (first && first->GetNumber() == 0)
        {
            first->SetNumber(counter);
            numbered.number = counter++;
        }
        else if (first)
        {
            numbered.number = first->GetNumber();
        }
        numberedPlacements.emplace(numbered, word);
    }
    return numberedPlacements;
}

int CrosswordGrid::FindHeight() const
{
    int lowest = 0;
    for (int x = 0; x < width; ++x)
        for (int y = height - 1; y > lowest; --y)
            if (GetCell(x, y)->GetIsFilled())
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
            if (GetCell(x, y)->GetIsFilled())
                return x;
    return 0;
}

void CrosswordGrid::SetGiveHints(bool hints)
{
    for (CrosswordCell& cell : cells)
        if (cell.GetIsFilled())
            cell.SetGiveHints(hints);
}

void CrosswordGrid::SetCell(int x, int y, char letter, int number)
{
    if (!GetCell(x, y))
        return;
    CrosswordCell cell(x, y, giveHints, letter);
    cell.SetNumber(number);
    cells[static_cast<size_t>(x * height + y)] = cell;
    IndexLetters();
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
}

void CrosswordGrid::ClearDown(int x, int y, int length)
{
    for (int i = 0; i < length; ++i)
        ClearCell(x, y + i);
}

void CrosswordGrid::ClearCell(int x, int y)
{
    CrosswordCell* cell = GetCell(x, y);
    if (!cell)
        return;
    if (cell->GetIsMatched())
    {
        cell->SetIsMatched(false);
        return;
    }
    cell->SetLetter(0);
    IndexLetters();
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
    for (const CrosswordCell& cell : cells)
        cell.Save(file);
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
    cells = std::move(read);
    width = w;
    height = h;
    placements.clear();
    numberedPlacements.clear();
    IndexLetters();
    return true;
}
