#pragma once

#include <wx/gdicmn.h>
#include <wx/object.h>

class wxDC;
class RecordReader;
class RecordWriter;

// One square of a word-search grid. It is filled exactly when its letter is not 0.
class WordSearchCell : public wxObject
{
public:
    WordSearchCell() = default;
    // An empty cell at the column and row, with the letter set by SetLetter's rule.
    WordSearchCell(int x, int y, const char& letter);

    // A letter other than 0 fills the cell; 0 empties it and clears the matched and highlighted
    // marks.
    void SetLetter(const char& newLetter);
    char GetLetter() const { return letter; }
    // 1 when the letter could go here (the cell is empty or holds it already), -1 otherwise.
    int GetCellValue(const char& candidate) const;

    // Draws the letter, if any, in the context's current font and colour, in the cell's square
    // of a grid whose top-left corner is at (x, y). Positions are page pixels at every scale.
    void Draw(wxDC& dc, double scale, int x, int y);
    // The text Draw draws for the letter, and where: its top-left corner for a grid at (x, y).
    wxString LetterText() const;
    wxPoint LetterPosition(int x, int y) const;
    // The highlight mark and the letter: the cell's part of the word-search record.
    bool Save(RecordWriter& file) const;
    bool Read(RecordReader& file);

    bool GetIsMatched() const { return isMatched; }
    void SetIsMatched(bool value) { isMatched = value; }
    bool GetIsFilled() const { return isFilled; }
    void SetIsFilled(bool value) { isFilled = value; }
    bool GetIsHighlighted() const { return isHighlighted; }
    void SetIsHighlighted(bool value) { isHighlighted = value; }
    int GetX() const { return x; }
    void SetX(int value) { x = value; }
    int GetY() const { return y; }
    void SetY(int value) { y = value; }
    wxPoint GetPosition() const { return wxPoint(x, y); }
    void SetPosition(const wxPoint& position)
    {
        x = position.x;
        y = position.y;
    }

    // The side of a cell in page pixels.
    static constexpr int kSize = 25;
    // The letter's top-left corner lies this far inside its square.
    static constexpr int kLetterInset = 4;

private:
    // The letter belongs to two or more hidden words; kept in memory only.
    bool isMatched = false;
    bool isFilled = false;
    // The letter was written by a hidden word, not by the random fill.
    bool isHighlighted = false;
    // Column and row; a cell is always one by one.
    int x = 0;
    int y = 0;
    char letter = 0;

    wxDECLARE_DYNAMIC_CLASS(WordSearchCell);
};
