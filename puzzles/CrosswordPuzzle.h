#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <vector>
#include <wx/string.h>

#include "model/CrosswordClueSource.h"
#include "model/Question.h"
#include "puzzles/CrosswordCell.h"
#include "puzzles/CrosswordOptions.h"

class CrosswordGrid;
class ProgressReporter;

// Longer words first; words of one length in byte order. The generator lays the words in this
// order in its first attempt, so the longest word anchors the puzzle.
struct ltstr
{
    bool operator()(const wxString& a, const wxString& b) const
    {
        if (a.length() != b.length())
            return a.length() > b.length();
        return a.Cmp(b) < 0;
    }
};

// The crossword question (kind 3), generated from a word list (word -> clue) by many
// randomised attempts, of which the best is kept. Words that cannot be used are left out and
// listed with the reason.
class CrosswordPuzzle : public Question, public CrosswordClueSource
{
public:
    using WordList = std::map<wxString, wxString>;
    using WorkingWords = std::map<wxString, wxString, ltstr>;

    static constexpr int kColumns = 34;
    static constexpr int kShortRows = 22;
    static constexpr int kLongRows = 40;
    // Lists of more words than this get the long grid.
    static constexpr size_t kShortListLimit = 30;
    // The longest word the editor takes, and a puzzle uses.
    static constexpr int kMaxWordLength = 20;
    // The first word is centred on the first 30 columns, not on all 34.
    static constexpr int kCentringColumns = 30;
    // A generation reports its progress at most this often.
    static constexpr std::chrono::milliseconds kProgressInterval{50};

    static const char* const kNoLettersReason;
    static const char* const kNotPlacedReason;

    // Generates at once. progress, when given, hears how far the generation has come: (0, total)
    // before the first attempt, then the attempts made (never above total, at most once every
    // kProgressInterval), and a last report once the grid is done; it is not used after that. A
    // list left with no usable word makes no report at all.
    CrosswordPuzzle(const WordList& words, const CrosswordOptions& options, ProgressReporter* progress = nullptr);
    // An empty puzzle for reading.
    CrosswordPuzzle();
    ~CrosswordPuzzle() override;

    bool GenerateCrossword(ProgressReporter* progress = nullptr);
    // True when another word of the working list shares a letter with the word.
    bool CheckIfWordPossible(const wxString& word) const;
    static LetterCounts CountLetters(const WorkingWords& words);

    WordList& GetWordsAndClues() override { return wordsAndClues; }
    WordList& GetImpossibleWords() { return impossibleWords; }
    CWPlacementMap& GetNumberClueAssociation() override;
    // Sets the hints option of the puzzle and lets its grid roll the hints again.
    void SetGiveHints(bool hints);
    Question* WithHintsRolled(bool hints) override;
    bool GetGiveHints() const { return options.giveHints; }
    int GetMinAttempts() const { return options.minAttempts; }
    int GetMaxAttempts() const { return options.maxAttempts; }
    // The attempts the last generation made.
    int GetAttemptsMade() const { return attemptsMade; }
    // The first word's row in every attempt.
    int GetMiddleRow() const { return middley; }
    CrosswordGrid* GetGrid() const { return grid.get(); }
    const WorkingWords& GetWorkingWords() const { return workingWords; }
    void AddWord(const wxString& word, const wxString& clue);
    void RemoveWord(const wxString& word);

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;
    Question* Regenerate() override;
    Question* RegenerateReporting(ProgressReporter* progress) override;

private:
    // Everything the puzzle holds, its grid exactly; no generation is under way in the copy.
    CrosswordPuzzle(const CrosswordPuzzle& other);
    CrosswordPuzzle& operator=(const CrosswordPuzzle&) = delete;

    void SetBaseFields();
    // Takes out the words the editor would not have taken (from a damaged, hand-made or foreign
    // file), each with the reason, and lower-cases the rest.
    void LeaveOutUnusableWords();
    void LeaveOutWordsWithoutCrossings();
    // The word as the list spells it, for a word the grid holds lower-cased: every word left out
    // is named as the teacher typed it.
    const wxString& AsGiven(const wxString& word) const;
    // Tells the progress the value, within its range; between the first and the last report, at
    // most once an interval.
    void ReportProgress(int value, bool last = false);

    CrosswordOptions options;
    WorkingWords workingWords;
    WordList wordsAndClues;
    WordList impossibleWords;
    std::unique_ptr<CrosswordGrid> grid;
    // The progress of the generation under way, if any.
    ProgressReporter* progress = nullptr;
    int progressRange = 1;
    bool reported = false;
    std::chrono::steady_clock::time_point lastReport;
    int middley = 7;
    int attemptsMade = 0;
    // Handed out for a puzzle that has no grid yet.
    CWPlacementMap noPlacements;
    // A word the grid holds lower-cased -> the word as the list spells it (only where the two
    // differ).
    std::map<wxString, wxString> spelledAs;

    wxDECLARE_DYNAMIC_CLASS(CrosswordPuzzle);
};
