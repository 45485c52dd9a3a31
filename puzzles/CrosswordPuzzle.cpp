#include "puzzles/CrosswordPuzzle.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <utility>

#include "model/ProgressReporter.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "puzzles/CrosswordGrid.h"
#include "puzzles/WordListFile.h"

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
// The progress is run up to here after the last attempt, whatever the range.
constexpr int kProgressEnd = 1000;

bool IsWordLetter(const wxUniChar& c)
{
    return c >= 'a' && c <= 'z';
}
}

static_assert(CrosswordPuzzle::kMaxWordLength <= CrosswordPuzzle::kCentringColumns,
              "the first attempt centres its first word on the first columns");

CrosswordPuzzle::CrosswordPuzzle(const WordList& words, const CrosswordOptions& given, ProgressReporter* reporter)
    : options(given)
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
    grid = std::make_unique<CrosswordGrid>(kColumns, height / CrosswordCell::kSize, options.giveHints);
    GenerateCrossword(reporter);
}

CrosswordPuzzle::CrosswordPuzzle()
{
    SetBaseFields();
    height = kShortHeight;
}

CrosswordPuzzle::CrosswordPuzzle(const CrosswordPuzzle& other)
    : Question(other),
      CrosswordClueSource(other),
      options(other.options),
      workingWords(other.workingWords),
      wordsAndClues(other.wordsAndClues),
      impossibleWords(other.impossibleWords),
      grid(other.grid ? other.grid->Duplicate() : nullptr),
      middley(other.middley),
      attemptsMade(other.attemptsMade),
      spelledAs(other.spelledAs)
{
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
    // The editor lets only words of 2 to 20 letters through, but a stored puzzle holds whatever
    // its file held: such words meet the same rule here, and a word that breaks it is named with
    // the rule it breaks.
    const WordList given(workingWords.begin(), workingWords.end());
    const WordListFile::CheckedWords checked = WordListFile::CheckWords(given, kMaxWordLength);
    workingWords.clear();
    spelledAs.clear();
    for (const auto& [word, reason] : checked.refused)
        impossibleWords.emplace(word, reason);
    for (const auto& [word, asGiven] : checked.usable)
    {
        workingWords.emplace(word, given.at(asGiven));
        if (word != asGiven)
            spelledAs.emplace(word, asGiven);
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
        impossibleWords.emplace(AsGiven(it->first), kNoLettersReason);
        it = workingWords.erase(it);
    }
}

bool CrosswordPuzzle::CheckIfWordPossible(const wxString& word) const
{
    // The letters of the other words: all of them but the word's own, when it is one of them.
    LetterCounts counts = CountLetters(workingWords);
    if (workingWords.count(word))
        for (const wxUniChar& c : word)
            if (IsWordLetter(c))
                --counts[static_cast<size_t>(c.GetValue() - 'a')];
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

void CrosswordPuzzle::ReportProgress(int value, bool last)
{
    if (!progress)
        return;
    // A report may let the toolkit repaint a progress bar, which costs far more than an attempt:
    // at most one every kProgressInterval, often enough for a bar to look alive.
    const auto now = std::chrono::steady_clock::now();
    if (!last && reported && now - lastReport < kProgressInterval)
        return;
    reported = true;
    lastReport = now;
    progress->Report(std::min(value, progressRange), progressRange);
}

bool CrosswordPuzzle::GenerateCrossword(ProgressReporter* reporter)
{
    attemptsMade = 0;
    LeaveOutUnusableWords();
    LeaveOutWordsWithoutCrossings();
    if (workingWords.empty())
        return true;

    progressRange = std::max(1, options.maxAttempts);
    progress = reporter;
    reported = false;
    ReportProgress(0);

    const LetterCounts counts = CountLetters(workingWords);
    const int total = std::accumulate(counts.begin(), counts.end(), 0);
    // The words in the order of the attempt, each with the most it can add to the score; the two
    // are shuffled together.
    std::vector<wxString> order;
    std::vector<int> mostWorth;
    for (const auto& entry : workingWords)
    {
        order.push_back(entry.first);
        mostWorth.push_back(CrosswordGrid::MostWorth(entry.first, total, counts));
    }
    const int rows = height / CrosswordCell::kSize;
    int bestScore = 0;
    int step = 1;
    // One board serves every attempt, emptied in place between them. Made here, it rolls its
    // hints where a new board for the first attempt would.
    CrosswordGrid attempt(kColumns, rows, options.giveHints);
    do
    {
        if (attemptsMade > 0)
            attempt.Reset();
        const wxString& first = order.front();
        const int column = (kCentringColumns - static_cast<int>(first.length())) / 2;
        attempt.FillAcross(first, column, middley);
        attempt.RecordPlacement(column, middley, false, first);
        int sum = 0;
        int stillToCome = std::accumulate(mostWorth.begin() + 1, mostWorth.end(), 0);
        // After the first attempt only grids that hold every word may win, and only with a score
        // above the best: once a word is left out, or the words still to come could not lift the
        // score above the best, the rest of the attempt cannot matter (placing draws no random
        // numbers).
        bool mayWin = true;
        for (size_t k = 1; k < order.size() && mayWin; ++k)
        {
            if (attemptsMade > 0 && sum + stillToCome <= bestScore)
            {
                mayWin = false;
                break;
            }
            const int value = attempt.FillOptimal(order[k], total, counts);
            stillToCome -= mostWorth[k];
            if (value > 0)
                sum += value;
            if (value == -1 && attemptsMade > 0)
                mayWin = false;
        }
        // The first attempt is kept whatever it scores, so that a list whose crossings are all
        // worth nothing (every word of one letter) still shows its grid and its left-out words.
        if (mayWin && (sum > bestScore || attemptsMade == 0))
        {
            bestScore = sum;
            grid->CopyFrom(attempt);
        }
        ++attemptsMade;
        ReportProgress(step++);
        for (size_t k = 1; k < order.size(); ++k)
        {
            const size_t other = static_cast<size_t>(RandomSource::Next()) % (k + 1);
            std::swap(order[k], order[other]);
            std::swap(mostWorth[k], mostWorth[other]);
        }
    } while ((!grid->GetUnplacedWords().empty() && attemptsMade < options.maxAttempts) ||
             attemptsMade < options.minAttempts);

    // The progress runs up to the end in one report: a bar stepped there one by one repainted at
    // every step, which cost more than a short generation itself.
    step = std::max(step, kProgressEnd);
    grid->FillHoles();
    ReportProgress(step, true);
    height = CrosswordCell::kSize * grid->FindHeight();
    progress = nullptr;

    for (const wxString& word : grid->GetUnplacedWords())
        impossibleWords.emplace(AsGiven(word), kNotPlacedReason);
    return true;
}

const wxString& CrosswordPuzzle::AsGiven(const wxString& word) const
{
    const auto found = spelledAs.find(word);
    return found != spelledAs.end() ? found->second : word;
}

CWPlacementMap& CrosswordPuzzle::GetNumberClueAssociation()
{
    if (!grid)
        return noPlacements;
    CWPlacementMap& numbered = grid->FillNumbers();
    // The document looks the clues up by the words as the list spells them.
    for (auto& entry : numbered)
        entry.second = AsGiven(entry.second);
    return numbered;
}

void CrosswordPuzzle::SetGiveHints(bool hints)
{
    options.giveHints = hints;
    if (grid)
        grid->SetGiveHints(hints);
}

Question* CrosswordPuzzle::WithHintsRolled(bool hints)
{
    auto* copy = new CrosswordPuzzle(*this);
    copy->SetGiveHints(hints);
    return copy;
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
    file.WriteBool(options.giveHints);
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
    options.giveHints = hints;
    wordsAndClues = std::move(words);
    grid = std::move(board);
    return true;
}

Question* CrosswordPuzzle::Regenerate()
{
    return RegenerateReporting(nullptr);
}

Question* CrosswordPuzzle::RegenerateReporting(ProgressReporter* reporter)
{
    return new CrosswordPuzzle(wordsAndClues, options, reporter);
}
