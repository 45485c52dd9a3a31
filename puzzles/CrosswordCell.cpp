/*
 * Holds one grid square's letter, clue number and word markers, rolls its hint from the shared
 * random source, scores a letter placed on it, draws it on a page and writes or reads it as a
 * record. SetLetter keeps isFilled in step with the letter, and GetCellValue leans on
 * CrossingWorth, which the grid's scoring also calls, so both agree on what a crossing is worth.
 */
#include "puzzles/CrosswordCell.h"

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/pen.h>

#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TextConversion.h"

wxIMPLEMENT_CLASS(CrosswordCell, wxObject);

CrosswordCell::CrosswordCell(int x, int y, bool hints, char letter) : x(x), y(y)
{
    SetLetter(letter);
    // Rolled after the letter is set, taking one random draw when hints are on and none when off,
    // the same count the grid spends on its own rolls.
    giveHints = RollHint(hints);
}

bool CrosswordCell::RollHint(bool hints)
{
    // The && skips the draw when hints are off; with them on, Next() % 10 == 0 holds for about one
    // draw in ten.
    return hints && RandomSource::Next() % 10 == 0;
}

void CrosswordCell::SetLetter(char value)
{
    letter = value;
    // A filled cell keeps its matched and first or last markers; only the letter 0 clears them.
    if (letter != 0)
    {
        isFilled = true;
        return;
    }
    isFilled = false;
    isMatched = false;
    SetEmpty();
}

void CrosswordCell::SetEmpty()
{
    isFirstDown = false;
    isLastDown = false;
    isFirstAcross = false;
    isLastAcross = false;
}

void CrosswordCell::SetGiveHints(bool hints)
{
    giveHints = RollHint(hints);
}

int CrosswordCell::GetCellValue(char value, int total, const LetterCounts& counts) const
{
    if (!isFilled)
        return 0;
    // A different letter, or one already crossed by a second word, takes no further word.
    if (letter != value || isMatched)
        return -1;
    return CrossingWorth(value, total, counts);
}

int CrosswordCell::CrossingWorth(char letter, int total, const LetterCounts& counts)
{
    // Only the letters 'a' to 'z' are counted; no other one is ever worth a crossing.
    if (letter < 'a' || letter > 'z')
        return -1;
    // The index runs from 0 for 'a' to 25 for 'z'; with total 100 and a count of 12 for 'e', an
    // 'e' crossing is worth 88.
    return total - counts[static_cast<size_t>(letter - 'a')];
}

void CrosswordCell::Draw(wxDC& dc, double, int x0, int y0, bool showAnswers) const
{
    const int left = x0 + kSize * x;
    const int top = y0 + kSize * y;
    // w and h start at 1 and nothing here changes them, so at x 3 with x0 10 the cell spans 76 to
    // 98.
    const int right = left + kSize * w;
    const int bottom = top + kSize * h;
    auto drawEdges = [&] {
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(left, top, right, top);
        dc.DrawLine(left, top, left, bottom);
        dc.DrawLine(right, top, right, bottom);
        dc.DrawLine(left, bottom, right, bottom);
    };
    if (isFilled)
    {
        dc.SetPen(*wxWHITE_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(left, top, kSize * w, kSize * h);
        drawEdges();
        if (number > 0)
        {
            dc.SetFont(PageFont::Sans(8, wxFONTWEIGHT_BOLD));
            dc.SetTextForeground(*wxBLACK);
            dc.DrawText(wxString::Format("%d", number), left + 1, top);
        }
        if (showAnswers || giveHints)
        {
            dc.SetFont(PageFont::Sans(12));
            dc.SetTextForeground(wxColour(255, 0, 0));
            // The letter's byte as it is stored, read as Windows-1252 like every 8-bit text (the
            // toolkit's own reading of a byte above 0x7F goes through the locale and fails in a
            // UTF-8 one).
            const wxString text(TextConversion::FromWindows1252(static_cast<unsigned char>(letter)));
            // The letter moves further in, past a clue number, when the cell has one.
            dc.DrawText(text, left + (number > 0 ? 9 : 6), top + 2);
        }
    }
    else if (dark)
    {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxColour(150, 150, 150)));
        dc.DrawRectangle(left, top, kSize * w, kSize * h);
        drawEdges();
    }
}

// Only number, hint and one raw letter byte are written, in the order Read expects; matched, word
// markers and darkness are not kept.
bool CrosswordCell::Save(RecordWriter& file) const
{
    file.WriteInt32(number);
    file.WriteBool(giveHints);
    file.WriteBytes(&letter, 1);
    return true;
}

bool CrosswordCell::Read(RecordReader& file)
{
    std::int32_t readNumber = 0;
    bool readHint = false;
    char readLetter = 0;
    // All three fields are read before any is stored, so a short record leaves the cell as it was.
    if (!file.ReadInt32(readNumber) || !file.ReadBool(readHint) || !file.ReadBytes(&readLetter, 1))
        return false;
    number = readNumber;
    giveHints = readHint;
    // Through SetLetter, a read letter 0 comes back as an empty cell with its word markers
    // cleared.
    SetLetter(readLetter);
    return true;
}
