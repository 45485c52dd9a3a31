#include "puzzles/WordSearch.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "model/Document.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordListFile.h"
#include "puzzles/WordSearchCell.h"
#include "puzzles/WordSearchGrid.h"

wxIMPLEMENT_DYNAMIC_CLASS(WordSearch, Question);

const char* const WordSearch::kNotHiddenReason = "Word does not fit in a grid that fits the page.";

namespace
{
const int kCell = WordSearchCell::kSize;

int WithinLimits(int cellCount)
{
    return std::clamp(cellCount, 1, WordSearch::kMaxCells);
}
}

int WordSearch::PageColumns()
{
    return std::min(kMaxCells, Document::kContentWidth / kCell);
}

int WordSearch::PageRows()
{
    // The frame's pen reaches a pixel beyond the last row.
    return std::min(kMaxCells, (Document::RoomBelowHeading() - 1) / kCell);
}

WordSearch::WordSearch(const std::map<wxString, wxString>& words, const WordSearchOptions& options) : WordSearch()
{
    this->words = words;
    backwardsUpDown = options.backwardsUpDown;
    backwardsDiagonal = options.backwardsDiagonal;
    SetCells(options.columns, options.rows);
    GenerateWordSearch();
}

WordSearch::WordSearch()
{
    questionType = QT_WORDSEARCH;
    width = 30 * kCell;
    height = 20 * kCell;
}

WordSearch::~WordSearch() = default;

void WordSearch::SetCells(int columns, int rows)
{
    width = kCell * std::clamp(columns, 1, PageColumns());
    height = kCell * std::clamp(rows, 1, PageRows());
}

void WordSearch::SetOptions(bool upDown, bool diagonal)
{
    backwardsUpDown = upDown;
    backwardsDiagonal = diagonal;
    if (grid)
        grid->SetOptions(upDown, diagonal);
}

void WordSearch::SetSize(int columns, int rows)
{
    SetCells(columns, rows);
    grid.reset();
    GenerateWordSearch();
}

void WordSearch::GenerateWordSearch()
{
    // A stored puzzle's words were never checked by an editor: they meet the same rule first.
    const WordListFile::CheckedWords checked = WordListFile::CheckWords(words, kMaxWordLength);
    leftOut = checked.refused;
    std::vector<wxString> sequence;
    for (const auto& entry : checked.usable)
        sequence.push_back(entry.first);
    // A puzzle read from a file may be larger than its page; a new grid is not.
    SetCells(width / kCell, height / kCell);

    long triesUsed = 0;
    int attemptsAtLimit = 0;
    std::unique_ptr<WordSearchGrid> best;
    size_t bestHidden = 0;
    for (;;)
    {
        grid = std::make_unique<WordSearchGrid>(WordSearchOptions()
                                                    .Columns(width / kCell)
                                                    .Rows(height / kCell)
                                                    .BackwardsUpDown(backwardsUpDown)
                                                    .BackwardsDiagonal(backwardsDiagonal));
        // Each attempt shuffles the order the previous one left.
        for (size_t k = 1; k < sequence.size(); ++k)
            std::swap(sequence[k], sequence[static_cast<size_t>(RandomSource::Next()) % (k + 1)]);
        size_t hidden = 0;
        for (const wxString& word : sequence)
            if (triesUsed + grid->GetTriesMade() < kTryBudget && grid->PlaceWord(word))
                ++hidden;
        triesUsed += grid->GetTriesMade();
        if (hidden == sequence.size())
            break;
        // The grid grows only while it still fits on the page: a grid running off the page
        // would print without its last rows and its frame. It grows in each direction that still
        // has room, so a tall grid whose rows reached the page's foot goes on widening.
        const bool moreRows = height / kCell < PageRows();
        const bool moreColumns = width / kCell < std::min(kGrowthColumns, PageColumns());
        if ((moreRows || moreColumns) && triesUsed < kTryBudget)
        {
            if (moreRows)
                height += kCell;
            if (moreColumns)
                width += kCell;
            continue;
        }
        // The grid cannot grow any more: keep the attempt that hid the most words, leaving the
        // others out, rather than trying for ever.
        if (!best || hidden > bestHidden)
        {
            best = std::move(grid);
            bestHidden = hidden;
        }
        if (++attemptsAtLimit >= kAttemptsAtLimit || triesUsed >= kTryBudget)
        {
            grid = std::move(best);
            break;
        }
    }
    grid->FillHoles();

    std::set<wxString> hiddenWords;
    for (const auto& placed : grid->GetPlacements())
        hiddenWords.insert(placed.second);
    for (const auto& [word, asGiven] : checked.usable)
        if (!hiddenWords.count(word.Upper()))
            leftOut.emplace(asGiven, kNotHiddenReason);
}

Question* WordSearch::MakeWordBank()
{
    auto* bank = new WordBank();
    if (grid)
    {
        std::set<wxString> hidden;
        for (const auto& placed : grid->GetPlacements())
            if (hidden.insert(placed.second).second)
                bank->AddWord(placed.second);
    }
    bank->CalculateSize();
    return bank;
}

void WordSearch::Draw(wxDC& dc, double scale, int px, int py)
{
    if (!grid)
        return;
    grid->Draw(dc, scale, px, py);
    if (showAnswer)
        grid->CircleWords(dc, px, py);
}

bool WordSearch::Save(RecordWriter& file)
{
    SaveBase(file);
    file.WriteInt32(static_cast<std::int32_t>(words.size()));
    for (const auto& entry : words)
    {
        file.WriteText(entry.first);
        file.WriteText(entry.second);
    }
    if (grid)
        return grid->Save(file);
    // A puzzle that was never generated still writes a record that reads back: an empty grid.
    return WordSearchGrid(WordSearchOptions()
                              .Columns(WithinLimits(width / kCell))
                              .Rows(WithinLimits(height / kCell))
                              .BackwardsUpDown(backwardsUpDown)
                              .BackwardsDiagonal(backwardsDiagonal))
        .Save(file);
}

bool WordSearch::Read(RecordReader& file)
{
    std::int32_t count = 0;
    if (!ReadBase(file))
        return false;
    const int columns = width / kCell;
    const int rows = height / kCell;
    if (columns < 1 || columns > kMaxCells || rows < 1 || rows > kMaxCells)
        return false;
    if (!file.ReadInt32(count))
        return false;
    std::map<wxString, wxString> read;
    for (std::int32_t i = 0; i < count; ++i)
    {
        wxString word, clue;
        if (!file.ReadText(word) || !file.ReadText(clue))
            return false;
        // A word stored twice keeps its first clue.
        read.emplace(word, clue);
    }
    auto fresh = std::make_unique<WordSearchGrid>(WordSearchOptions()
                                                      .Columns(columns)
                                                      .Rows(rows)
                                                      .BackwardsUpDown(backwardsUpDown)
                                                      .BackwardsDiagonal(backwardsDiagonal));
    if (!fresh->Read(file))
        return false;
    words = std::move(read);
    grid = std::move(fresh);
    return true;
}

Question* WordSearch::MadeAnew(const WordSearchOptions& options)
{
    return new WordSearch(words, options);
}

Question* WordSearch::Regenerate()
{
    Question* fresh = MadeAnew(WordSearchOptions()
                                   .Columns(width / kCell)
                                   .Rows(height / kCell)
                                   .BackwardsUpDown(backwardsUpDown)
                                   .BackwardsDiagonal(backwardsDiagonal));
    return fresh;
}
