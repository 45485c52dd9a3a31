#include "puzzles/CrosswordPuzzle.h"

#include <algorithm>
#include <numeric>
#include <wx/progdlg.h>

#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "puzzles/CrosswordGrid.h"

wxIMPLEMENT_DYNAMIC_CLASS(CrosswordPuzzle, Question);

const char* const CrosswordPuzzle::kNoLettersReason = "Word contains no letters to cross with.";
const char* const CrosswordPuzzle::kNotPlacedReason = "Algorithm could not place word given current word list.";

namespace
{
constexpr int kWidth = CrosswordPuzzle::kColumns * CrosswordCell::kSize;
constexpr int kShortHeight = CrosswordPuzzle::kShortRows * CrosswordCell::kSize;
constexpr int kLongHeight = CrosswordPuzzle::kLongRows * CrosswordCell::kSize;
constexpr int kShortMiddleRow = 7;
constexpr int kLongMiddleRow = 12;
// The first word is centred on the first 30 columns, not on all 34.
constexpr int kCentringColumns = 30;
// The bar is run up to here after the last attempt, whatever the range.
constexpr int kProgressEnd = 1000;

bool IsWordLetter(const wxUniChar& c)
{
    return c >= 'a' && c <= 'z';
}
}

CrosswordPuzzle::CrosswordPuzzle(WordList& words, int minimum, int maximum, bool hints)
    : maxAttempts(maximum), minAttempts(minimum), giveHints(hints)
{
    SetBaseFields();
    for (const auto& [word, clue] : words)
    {
        workingWords.emplace(word, clue);
        wordsAndClues.emplace(word, clue);
    }
    const bool isLong = words.size() > kShortListLimit;
    height = isLong ? kLongHeight : kShortHeight;
    middley = isLong ? kLongMiddleRow : kShortMiddleRow;
    grid = std::make_unique<CrosswordGrid>(kColumns, height / CrosswordCell::kSize, giveHints);
    GenerateCrossword();
}

CrosswordPuzzle::CrosswordPuzzle()
{
    SetBaseFields();
    height = kShortHeight;
}

CrosswordPuzzle::~CrosswordPuzzle() = default;

void CrosswordPuzzle::SetBaseFields()
{
    questionType = QT_CROSSWORD;
    width = kWidth;
    isSelectable = false;
}

void CrosswordPuzzle::LeaveOutUnusableWords()
{
    for (auto it = workingWords.begin(); it != workingWords.end();)
    {
        const wxString& word = it->first;
        const bool usable = !word.empty() && word.length() <= kLongestWord &&
                            std::all_of(word.begin(), word.end(), IsWordLetter);
        if (usable)
        {
            ++it;
            continue;
        }
        impossibleWords.emplace(word, kNotPlacedReason);
        it = workingWords.erase(it);
    }
}

void CrosswordPuzzle::LeaveOutWordsWithoutCrossings()
{
    for (auto it = workingWords.begin(); it != workingWords.end();)
    {
        if (CheckIfWordPossible(it->first))
        {
            ++it;
            continue;
        }
        impossibleWords.emplace(it->first, kNoLettersReason);
        it = workingWords.erase(it);
    }
}

bool CrosswordPuzzle::CheckIfWordPossible(const wxString& word) const
{
    WorkingWords others(workingWords);
    others.erase(word);
    const LetterCounts counts = CountLetters(others);
    for (const wxUniChar& c : word)
        if (IsWordLetter(c) && counts[static_cast<size_t>(c.GetValue() - 'a')] > 0)
            return true;
    return false;
}

LetterCounts CrosswordPuzzle::CountLetters(const WorkingWords& words)
{
    LetterCounts counts{};
    for (const auto& entry : words)
        for (const wxUniChar& c : entry.first)
            if (IsWordLetter(c))
                ++counts[static_cast<size_t>(c.GetValue() - 'a')];
    return counts;
}

void CrosswordPuzzle::SetProgress(int value)
{
    if (!progress || !progress->IsShown())
        return;
    progress->Update(std::min(value, progressRange));
}

bool CrosswordPuzzle::GenerateCrossword()
{
    attemptsMade = 0;
    LeaveOutUnusableWords();
    LeaveOutWordsWithoutCrossings();
    if (workingWords.empty())
        return true;

    progressRange = std::max(1, maxAttempts);
    wxProgressDialog dialog("Progress...", "Generating Puzzle...", progressRange, nullptr,
                            wxPD_APP_MODAL | wxPD_AUTO_HIDE);
    progress = &dialog;
    SetProgress(0);

    const LetterCounts counts = CountLetters(workingWords);
    const int total = std::accumulate(counts.begin(), counts.end(), 0);
    std::vector<wxString> order;
    for (const auto& entry : workingWords)
        order.push_back(entry.first);
    const int rows = height / CrosswordCell::kSize;
    int bestScore = 0;
    int step = 1;
    do
    {
        CrosswordGrid attempt(kColumns, rows, giveHints);
        const wxString& first = order.front();
        const int column = (kCentringColumns - static_cast<int>(first.length())) / 2;
        attempt.FillAcross(first, column, middley);
        attempt.InsertNumbering(column, middley, false, first);
        int sum = 0;
        bool isVoid = false;
        for (size_t k = 1; k < order.size(); ++k)
        {
            const int value = attempt.FillOptimal(order[k], total, counts);
            if (value > 0)
                sum += value;
            // After the first attempt only grids that hold every word may win.
            if (value == -1 && attemptsMade > 0)
            {
                isVoid = true;
                sum = 0;
            }
        }
        // The first attempt is kept whatever it scores, so that a list whose crossings are all
        // worth nothing (every word of one letter) still shows its grid and its left-out words.
        if (!isVoid && (sum > bestScore || attemptsMade == 0))
        {
            bestScore = sum;
            grid = std::make_unique<CrosswordGrid>(&attempt);
        }
        ++attemptsMade;
        SetProgress(step++);
        for (size_t k = 1; k < order.size(); ++k)
            std::swap(order[k], order[static_cast<size_t>(RandomSource::Next()) % (k + 1)]);
    } while ((!grid->GetUnplacedWords().empty() && attemptsMade < maxAttempts) || attemptsMade < minAttempts);

    for (; step < kProgressEnd; ++step)
        SetProgress(step);
    grid->FillHoles();
    SetProgress(step);
    height = CrosswordCell::kSize * grid->FindHeight();
    progress = nullptr;

    for (const wxString& word : grid->GetUnplacedWords())
        impossibleWords.emplace(word, kNotPlacedReason);
    return true;
}

CWPlacementMap& CrosswordPuzzle::GetNumberClueAssociation()
{
    if (!grid)
        return noPlacements;
    return grid->FillNumbers();
}

void CrosswordPuzzle::SetGiveHints(bool hints)
{
    giveHints = hints;
    if (grid)
        grid->SetGiveHints(hints);
}

void CrosswordPuzzle::AddWord(const wxString& word, const wxString& clue)
{
    workingWords.emplace(word, clue);
}

void CrosswordPuzzle::RemoveWord(const wxString& word)
{
    workingWords.erase(word);
}

void CrosswordPuzzle::Draw(wxDC& dc, double scale, int px, int py)
{
    if (grid)
        grid->Draw(dc, scale, px, py, showAnswer);
}

bool CrosswordPuzzle::Save(RecordWriter& file)
{
    SaveBase(file);
    file.WriteInt32(static_cast<std::int32_t>(wordsAndClues.size()));
    file.WriteBool(giveHints);
    for (const auto& [word, clue] : wordsAndClues)
    {
        file.WriteText(word);
        file.WriteText(clue);
    }
    if (grid)
        return grid->Save(file);
    // A puzzle that was never generated nor read still writes a readable, empty grid.
    return CrosswordGrid(0, 0, false).Save(file);
}

bool CrosswordPuzzle::Read(RecordReader& file)
{
    if (!ReadBase(file))
        return false;
    std::int32_t count = 0;
    bool hints = false;
    if (!file.ReadInt32(count) || !file.ReadBool(hints))
        return false;
    WordList words;
    for (std::int32_t i = 0; i < count; ++i)
    {
        wxString word;
        wxString clue;
        if (!file.ReadText(word) || !file.ReadText(clue))
            return false;
        words.emplace(word, clue);
    }
    auto board = std::make_unique<CrosswordGrid>(0, 0, false);
    if (!board->Read(file))
        return false;
    board->FillHoles();
    giveHints = hints;
    wordsAndClues = std::move(words);
    grid = std::move(board);
    return true;
}

Question* CrosswordPuzzle::Regenerate(bool deleteOld)
{
    Question* fresh = new CrosswordPuzzle(wordsAndClues, minAttempts, maxAttempts, giveHints);
    if (deleteOld)
        delete this;
    return fresh;
}
