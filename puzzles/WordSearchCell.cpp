#include "puzzles/WordSearchCell.h"

#include <cstdint>
#include <wx/dc.h>

#include "model/RecordReader.h"
#include "model/RecordWriter.h"

wxIMPLEMENT_DYNAMIC_CLASS(WordSearchCell, wxObject);

namespace
{
// The letter's top-left corner lies this far inside its square.
const int kLetterInset = 4;
}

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
    // Letters are single bytes; those above 0x7F are Latin-1, as the record stores them. The
    // byte is the character's code: converting it through the locale asserts on bytes that are
    // no character there.
    const wxString text(wxUniChar(static_cast<unsigned>(static_cast<unsigned char>(letter))));
    dc.DrawText(text, px + kSize * x + kLetterInset, py + kSize * y + kLetterInset);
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
