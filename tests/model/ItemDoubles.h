#pragma once

// Stand-ins for the items a document holds, with the sizes and kinds a test gives them, so
// layouts, regenerates and shuffles can be checked without the real question kinds or fonts.
#include <map>
#include <memory>
#include <vector>

#include <wx/dc.h>

#include "model/CrosswordClueSource.h"
#include "model/HiddenMessageGroup.h"
#include "model/ProgressReporter.h"
#include "model/Question.h"
#include "model/WordSearchSource.h"

namespace ItemDoubles
{
// Every double made in a test lives at least until the end of the test: the pool holds a reference
// to each, as a document does, and lets go when it goes. Documents holding them may go before or
// after the pool; the last holder deletes the item.
class Pool
{
public:
    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool()
    {
        for (Question* item : items)
            Question::LetGo(item);
    }

    template <typename T, typename... Args>
    T* Make(Args&&... args)
    {
        T* item = new T(std::forward<Args>(args)...);
        item->Hold();
        items.push_back(item);
        return item;
    }

private:
    std::vector<Question*> items;
};

// An item of any kind and size. Regenerating it gives a new item of the same kind, one
// generation later, at the given fresh height (to show whether the document keeps the old one).
class Item : public Question
{
public:
    Item(Pool& pool, int type, int w, int h, int generation = 0)
        : generation(generation), pool(&pool)
    {
        questionType = type;
        width = w;
        height = h;
        // Kinds that are never regenerated in the program are not regenerable here either.
        canRegenerate = type != 2 && type != 5 && type != 8;
    }

    Question* Regenerate() override
    {
        if (regeneratesToNull)
            return nullptr;
        return pool->Make<Item>(*pool, questionType, width, freshHeight, generation + 1);
    }

    // Draws a frame, its number and a line of text, as a question would.
    void Draw(wxDC& dc, double scale, int px, int py) override
    {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(px + 2, py + 2, width - 4, height - 4);
        DrawQuestionNumber(dc, scale, px + 6, py);
        dc.DrawText(wxString::Format("kind %d, %d by %d", questionType, width, height), px + 40, py + 20);
    }

    int generation;
    int freshHeight = 200;
    bool regeneratesToNull = false;

private:
    Pool* pool;
};

// A hidden-message puzzle with its own list of generated equations.
class Puzzle : public Question, public HiddenMessageGroup
{
public:
    Puzzle(Pool& pool, int equations, int generation = 0)
        : generation(generation), keyLetters(equations), pool(&pool)
    {
        questionType = 6;
        width = 770;
        height = 120;
        for (int j = 0; j < equations; ++j)
            made.push_back(pool.Make<Item>(pool, 15, 370, 85, generation));
    }

    Question* Regenerate() override
    {
        if (regeneratesToNull)
            return nullptr;
        return pool->Make<Puzzle>(*pool, keyLetters, generation + 1);
    }
    int GetNumEquations() override { return keyLetters; }
    Question* GetEquation(int j) override
    {
        return j >= 0 && j < static_cast<int>(made.size()) ? made[static_cast<size_t>(j)] : nullptr;
    }

    // The equations to add after the puzzle.
    const std::vector<Item*>& Equations() const { return made; }
    // A puzzle read from a file knows its key but holds no equations.
    void ForgetEquations() { made.clear(); }

    int generation;
    int keyLetters;
    bool regeneratesToNull = false;

private:
    Pool* pool;
    std::vector<Item*> made;
};

// A crossword with given numbered words and clues.
class Crossword : public Question, public CrosswordClueSource
{
public:
    struct Word
    {
        int number;
        bool down;
        wxString word;
        wxString clue;
    };

    Crossword(Pool& pool, std::vector<Word> words, int generation = 0)
        : generation(generation), pool(&pool), words(std::move(words))
    {
        questionType = 3;
        width = 500;
        height = 500;
        isSelectable = false;
        // Distinct distances from the corner keep the placements in the order given.
        int distance = 0;
        for (const Word& w : this->words)
        {
            CWPlacement key;
            key.x = ++distance;
            key.number = w.number;
            key.isDown = w.down;
            placements.emplace(key, w.word);
            clues[w.word] = w.clue;
        }
    }

    Question* Regenerate() override
    {
        if (regeneratesToNull)
            return nullptr;
        return pool->Make<Crossword>(*pool, words, generation + 1);
    }
    Question* RegenerateReporting(ProgressReporter* progress) override
    {
        reportedTo = progress;
        if (progress)
            for (int done : attemptsReported)
                progress->Report(done, kAttempts);
        return Regenerate();
    }
    CWPlacementMap& GetNumberClueAssociation() override
    {
        ++numberings;
        return placements;
    }
    std::map<wxString, wxString>& GetWordsAndClues() override { return clues; }
    Question* WithHintsRolled(bool value) override
    {
        auto* copy = pool->Make<Crossword>(*pool, words, generation);
        copy->giveHints = value;
        return copy;
    }

    int generation;
    int numberings = 0;
    bool regeneratesToNull = false;
    bool giveHints = false;
    // What the last regeneration was handed to report to, and the attempts (of kAttempts) it
    // reports there.
    ProgressReporter* reportedTo = nullptr;
    static constexpr int kAttempts = 10;
    std::vector<int> attemptsReported;
    std::map<wxString, wxString> clues;

private:
    Pool* pool;
    std::vector<Word> words;
    CWPlacementMap placements;
};

// A word search with a word list; its regenerated copy has a grid of its own size.
class WordSearch : public Question, public WordSearchSource
{
public:
    WordSearch(Pool& pool, std::map<wxString, wxString> list, int h = 500)
        : pool(&pool), words(std::move(list))
    {
        questionType = 4;
        width = 750;
        height = h;
    }

    Question* Regenerate() override { return pool->Make<WordSearch>(*pool, words, freshHeight); }
    std::map<wxString, wxString>& GetWords() override { return words; }
    void SetOptions(bool upDown, bool diagonal) override
    {
        backwardsUpDown = upDown;
        backwardsDiagonal = diagonal;
    }
    // A new grid of that size: remembered as a count of grids made.
    void SetSize(int columns, int rows) override
    {
        width = 25 * columns;
        height = 25 * rows;
        ++gridsMade;
    }
    // A new puzzle of that size and those directions, which counts as a grid made.
    Question* MadeAnew(const WordSearchOptions& options) override
    {
        auto* fresh = pool->Make<WordSearch>(*pool, words, freshHeight);
        fresh->SetOptions(options.backwardsUpDown, options.backwardsDiagonal);
        fresh->SetSize(options.columns, options.rows);
        return fresh;
    }
    // A bank item (kind 5) as high as the count of banks made so far, so a test sees which it is.
    Question* MakeWordBank() override
    {
        ++banksMade;
        return pool->Make<Item>(*pool, 5, 750, banksMade);
    }

    int freshHeight = 500;
    bool backwardsUpDown = true;
    bool backwardsDiagonal = true;
    int gridsMade = 0;
    int banksMade = 0;

private:
    Pool* pool;
    std::map<wxString, wxString> words;
};
}
