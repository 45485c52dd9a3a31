#include "puzzles/WordSearchCell.h"

#include <cstdint>
#include <wx/dc.h>

#include "model/RecordReader.h"
#include "model/RecordWriter.h"

wxIMPLEMENT_DYNAMIC_CLASS(WordSearchCell, wxObject);

WordSearchCell::WordSearchCell(int x, int y, const char& letter) : x(x), y(y)
{
    SetLetter(letter);
}

void WordSearchCell::SetLetter(const char& newLetter)
{
    letter = newLetter;
    isFilled = letter != 0;
    if (!isFilled)
    {
        isMatched = false;
        isHighlighted = false;
    }
}

int WordSearchCell::GetCellValue(const char& candidate) const
{
    return !isFilled || letter == candidate ? 1 : -1;
}

void WordSearchCell::Draw(wxDC& dc, double, int px, int py)
{
    if (!isFilled)
        return;
    dc.DrawText(LetterText(), LetterPosition(px, py));
}

wxString WordSearchCell::LetterText() const
{
    // Letters are single bytes; those above 0x7F are Latin-1, as the record stores them.
    return wxString(wxUniChar(static_cast<unsigned char>(letter)));
}

wxPoint WordSearchCell::LetterPosition(int px, int py) const
{
    return wxPoint(px + kSize * x + kLetterInset, py + kSize * y + kLetterInset);
}

bool WordSearchCell::Save(RecordWriter& file) const
{
    file.WriteBool(isHighlighted);
    file.WriteBytes(&letter, 1);
    return true;
}

bool WordSearchCell::Read(RecordReader& file)
{
    bool highlighted = false;
    char stored = 0;
    if (!file.ReadBool(highlighted) || !file.ReadBytes(&stored, 1))
        return false;
    isHighlighted = highlighted;
    isMatched = false;
    // A stored 0 leaves the cell empty and unmarked, whatever highlight was stored with it.
    SetLetter(stored);
    return true;
}
