#include "puzzles/WordSearchCell.h"

#include <cstdint>
#include <wx/dc.h>

#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TextConversion.h"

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
    // The letter's byte as it is stored, read as Windows-1252 like every 8-bit text (the toolkit's
    // own reading of a byte above 0x7F goes through the locale and fails in a UTF-8 one).
    return TextConversion::FromWindows1252(static_cast<unsigned char>(letter));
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
