#pragma once

#include <array>
#include <cstdint>
#include <wx/gdicmn.h>
#include <wx/object.h>

class wxDC;
class RecordReader;
class RecordWriter;

// How often each of the letters 'a' to 'z' occurs in a word list.
using LetterCounts = std::array<int, 26>;

// One square of a crossword grid: its letter, the clue number shown in it, and what the word
// layer needs to know about the words through it (crossing, first or last cell of a word).
class CrosswordCell : public wxObject
{
public:
    // Page pixels a side.
    static constexpr int kSize = 22;

    // With hints on, about one cell in ten shows its letter while answers are hidden.
    CrosswordCell(int x, int y, bool hints, char letter);

    // Whether a cell rolled with these hints shows its letter: one random draw when hints are
    // on, none when off.
    static bool RollHint(bool hints);

    int GetX() const { return x; }
    int GetY() const { return y; }
    void SetX(int value) { x = value; }
    void SetY(int value) { y = value; }
    void SetPosition(int newX, int newY)
    {
        x = newX;
        y = newY;
    }
    wxPoint GetPosition() const { return wxPoint(x, y); }
    char GetLetter() const { return letter; }
    // A letter fills the cell; the letter 0 empties it and forgets the words through it.
    void SetLetter(char value);
    int GetNumber() const { return number; }
    void SetNumber(int value) { number = value; }
    bool GetIsFilled() const { return isFilled; }
    void SetIsFilled(bool value) { isFilled = value; }
    bool GetIsMatched() const { return isMatched; }
    void SetIsMatched(bool value) { isMatched = value; }
    bool GetIsFirstDown() const { return isFirstDown; }
    void SetIsFirstDown(bool value) { isFirstDown = value; }
    bool GetIsLastDown() const { return isLastDown; }
    void SetIsLastDown(bool value) { isLastDown = value; }
    bool GetIsFirstAcross() const { return isFirstAcross; }
    void SetIsFirstAcross(bool value) { isFirstAcross = value; }
    bool GetIsLastAcross() const { return isLastAcross; }
    void SetIsLastAcross(bool value) { isLastAcross = value; }
    bool GetIsDark() const { return dark; }
    bool GetGiveHints() const { return giveHints; }

    // Forgets that words begin or end here.
    void SetEmpty();
    void FillDark(bool value) { dark = value; }
    // Rolls the hint again: about one in ten when hints are on, none when off.
    void SetGiveHints(bool hints);
    // Shows the letter as a hint or not, as a board that rolled it already says.
    void SetHintShown(bool shown) { giveHints = shown; }
    bool IsAMatch(char value) const { return letter == value; }
    // The worth of putting the letter here: 0 for an empty cell, -1 where it may not go (another
    // letter, or a crossing already), else the more the rarer the letter is in the word list.
    int GetCellValue(char value, int total, const LetterCounts& counts) const;
    // What a crossing on the letter adds to an attempt, of a list of total letters: the rarer the
    // letter in the list, the more. Negative for a letter that is never worth a crossing (one
    // outside 'a' to 'z', or more common than the total allows). The scoring of positions and
    // the bound that prunes attempts both ask here, so the bound never falls below a score.
    static int CrossingWorth(char letter, int total, const LetterCounts& counts);

    void Draw(wxDC& dc, double scale, int x0, int y0, bool showAnswers) const;
    bool Save(RecordWriter& file) const;
    bool Read(RecordReader& file);

private:
    std::int32_t x;
    std::int32_t y;
    std::int32_t w = 1;
    std::int32_t h = 1;
    bool isFilled = false;
    bool isMatched = false;
    bool isFirstDown = false;
    bool isLastDown = false;
    bool isFirstAcross = false;
    bool isLastAcross = false;
    bool dark = false;
    char letter = 0;
    std::int32_t number = 0;
    bool giveHints = false;

    wxDECLARE_CLASS(CrosswordCell);
};
