/*
 * Holds the letter cells of a word-search grid and hides words in them at random. PlaceWord draws
 * a start cell and a direction, asks Fits whether every cell on that run is empty or already holds
 * the same letter, and then records the placement and writes the word with Write. FillHoles fills
 * the cells left empty with random capitals once placing is done. Draw prints the frame and the
 * letters, and CircleWords outlines each placement, kept inside the frame. Save and Read keep the
 * same record layout: a count of placements, each with its start, six direction flags and word,
 * then every cell column by column.
 */
#include "puzzles/WordSearchGrid.h"

#include <algorithm>
#include <cstdint>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/pen.h>

#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "platform/RepeatedText.h"
#include "puzzles/WordSearchDirection.h"

wxIMPLEMENT_CLASS(WordSearchGrid, wxObject);

namespace
{
const int kCell = WordSearchCell::kSize;

// One letter's move to the next, in columns (dx) and rows (dy); a negative value goes left or up.
struct Step
{
    int dx;
    int dy;
};

// The step from one letter to the next, by WordSearchDirection.
const Step kSteps[WS_DIRECTION_COUNT] = {{1, 0}, {0, 1}, {1, 1}, {-1, 0}, {0, -1}, {-1, -1}};

// Sets the placement's one direction flag. Any number other than 0 to 4, WS_DIAGONALBACK included,
// sets diagonalBack.
void SetFlag(WSPlacement& key, int direction)
{
    switch (direction)
    {
    case WS_ACROSS: key.across = true; break;
    case WS_DOWN: key.down = true; break;
    case WS_DIAGONAL: key.diagonal = true; break;
    case WS_BACK: key.back = true; break;
    case WS_UP: key.up = true; break;
    default: key.diagonalBack = true; break;
    }
}

// Draws the outlines of the words inside the grid's box: where a word runs along the grid's edge,
// its outline keeps to the edge instead of bulging past it onto the page.
struct OutlinePen
{
    // A reference held only for the CircleWords call that builds the pen.
    wxDC& dc;
    // The grid's frame in page pixels; every point drawn is clamped into it.
    wxRect box;

    // Moves a point lying outside the box onto its nearest edge; a point inside stays where it is.
    // For a box at x 10 and 250 wide, x 5 becomes 10 and x 300 becomes 260.
    wxPoint In(wxPoint p) const
    {
        return wxPoint(std::clamp(p.x, box.x, box.x + box.width), std::clamp(p.y, box.y, box.y + box.height));
    }
    // A three-point curve from the first point to the third, shaped by the second.
    void Cap(wxPoint a, wxPoint b, wxPoint c) const
    {
        // All three points are clamped, the middle one too, so a cap at the edge is flattened
        // against it. An across word in column 0 at px 10 has its left cap's middle point at x 5,
        // which is moved to 10.
        a = In(a);
        b = In(b);
        c = In(c);
        dc.DrawSpline(a.x, a.y, b.x, b.y, c.x, c.y);
    }
    void DrawLine(int x1, int y1, int x2, int y2) const
    {
        const wxPoint a = In(wxPoint(x1, y1));
        const wxPoint b = In(wxPoint(x2, y2));
        dc.DrawLine(a, b);
    }
};

// Draws one word's outline from its start cell: a cap round each end and two parallel sides
// between them. The offsets are page pixels of a 25-pixel cell, where 12 lies near a cell's middle
// and 5 is a cap's bulge. Only the first flag set is drawn, in the order down, across, up, back,
// diagonal, diagonalBack; a key with none draws nothing.
void Outline(const OutlinePen& dc, const WSPlacement& key, int length, int px, int py)
{
    // l and t are the start cell's left and top edges; n is the word's length in pixels, so 5
    // letters give 125.
    const int l = px + kCell * key.x;
    const int t = py + kCell * key.y;
    const int n = kCell * length;
    if (key.down)
    {
        // b is the bottom edge of the last cell: start row 2, py 0 and 4 letters give t 50 and b
        // 150. The sides end at b - 13, where the bottom cap begins.
        const int b = t + n;
        dc.Cap({l, t + 12}, {l + 12, t - 5}, {l + 25, t + 12});
        dc.DrawLine(l, t + 12, l, b - 13);
        dc.DrawLine(l + 25, t + 12, l + 25, b - 13);
        dc.Cap({l, b - 13}, {l + 12, b + 5}, {l + 25, b - 13});
    }
    else if (key.across)
    {
        const int r = l + n;
        dc.Cap({l, t}, {l - 5, t + 12}, {l, t + 25});
        dc.DrawLine(l, t, r - 13, t);
        dc.DrawLine(l, t + 25, r - 13, t + 25);
        dc.Cap({r - 13, t}, {r - 3, t + 12}, {r - 13, t + 25});
    }
    else if (key.up)
    {
        // An up word grows towards smaller y. Its last cell's top is e + 25, so e + 37 lies near
        // that cell's middle.
        const int e = t - n;
        dc.Cap({l, t + 12}, {l + 12, t + 30}, {l + 25, t + 12});
        dc.DrawLine(l, t + 12, l, e + 37);
        dc.DrawLine(l + 25, t + 12, l + 25, e + 37);
        dc.Cap({l, e + 37}, {l + 12, e + 20}, {l + 25, e + 37});
    }
    else if (key.back)
    {
        // A back word grows leftwards. Its last cell's left edge is d + 25, so e + 37 has the same
        // role here as d + 37: d + 37 lies near that cell's middle.
        const int d = l - n;
        dc.Cap({l + 12, t}, {l + 30, t + 12}, {l + 12, t + 25});
        dc.DrawLine(l + 12, t, d + 37, t);
        dc.DrawLine(d + 37, t + 25, l + 12, t + 25);
        dc.Cap({d + 37, t}, {d + 18, t + 12}, {d + 37, t + 25});
    }
    else if (key.diagonal)
    {
        // d and e are the right and bottom edges of the last cell; the two sides run parallel to
        // the diagonal, above and below it.
        const int d = l + n;
        const int e = t + n;
        dc.Cap({l + 5, t + 25}, {l - 5, t}, {l + 20, t + 5});
        dc.DrawLine(l + 5, t + 25, d - 15, e);
        dc.DrawLine(l + 20, t + 5, d - 10, e - 25);
        dc.Cap({d - 15, e}, {d, e}, {d - 10, e - 25});
    }
    else if (key.diagonalBack)
    {
        // The last cell's left and top edges are d + 25 and e + 25; the far cap is drawn round
        // that cell.
        const int d = l - n;
        const int e = t - n;
        dc.Cap({l + 5, t + 20}, {l + 25, t + 25}, {l + 15, t + 5});
        dc.DrawLine(l + 5, t + 20, d + 35, e + 50);
        dc.DrawLine(l + 15, t + 5, d + 40, e + 25);
        dc.Cap({d + 35, e + 50}, {d + 20, e + 25}, {d + 40, e + 25});
    }
}
}

// Builds width × height empty cells column by column, the order GetCell's index x * height + y
// expects; a side of 0 or less gives no cells.
WordSearchGrid::WordSearchGrid(const WordSearchOptions& options)
    : backwardsDiagonal(options.backwardsDiagonal),
      backwardsUpDown(options.backwardsUpDown),
      width(options.columns),
      height(options.rows)
{
    // std::max keeps a negative side from turning the product into a huge reservation.
    cells.reserve(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)));
    for (int column = 0; column < width; ++column)
        for (int row = 0; row < height; ++row)
            cells.emplace_back(column, row, '\0');
}

// Changes only the directions that later PlaceWord calls may draw; words already placed keep
// theirs.
void WordSearchGrid::SetOptions(bool upDown, bool diagonal)
{
    backwardsUpDown = upDown;
    backwardsDiagonal = diagonal;
}

// Null for a position off the grid. Cells are stored column by column: in a grid 20 rows high, (3,
// 5) is cell 3 * 20 + 5 = 65.
WordSearchCell* WordSearchGrid::GetCell(int x, int y)
{
    if (!InsideGrid(x, y))
        return nullptr;
    return &cells[static_cast<size_t>(x) * static_cast<size_t>(height) + static_cast<size_t>(y)];
}

// Reduces a character to the one byte a cell holds. A code point from 1 to 0xFF keeps its byte; 0
// and anything above 0xFF become '?', since a 0 would leave the cell empty.
char WordSearchGrid::CellLetter(wxUniChar character)
{
    const wxUniChar::value_type value = character.GetValue();
    if (value == 0 || value > 0xFF)
        return '?';
    return static_cast<char>(static_cast<unsigned char>(value));
}

// Checks only the first and last cells of the run, worked out in long. With 10 columns, x 7,
// across and length 4, the last x is 10, which is off the grid.
bool WordSearchGrid::RunInside(int x, int y, int direction, long length) const
{
    const Step step = kSteps[direction];
    const long lastX = x + step.dx * (length - 1);
    const long lastY = y + step.dy * (length - 1);
    return InsideGrid(x, y) && lastX >= 0 && lastX < width && lastY >= 0 && lastY < height;
}

// Checks a placement read from a record. Its start must be on the grid, and each direction flagged
// must keep the whole word on it; an empty word needs only its start on the grid.
bool WordSearchGrid::LiesInside(const WSPlacement& key, long length) const
{
    if (!InsideGrid(key.x, key.y))
        return false;
    const bool flags[WS_DIRECTION_COUNT] = {key.across, key.down, key.diagonal, key.back, key.up, key.diagonalBack};
    for (int direction = 0; direction < WS_DIRECTION_COUNT; ++direction)
        if (flags[direction] && length > 0 && !RunInside(key.x, key.y, direction, length))
            return false;
    return true;
}

// Whether every cell the word would cross is empty or already holds the same letter. An empty word
// always fits, wherever it starts.
bool WordSearchGrid::Fits(const wxString& word, int x, int y, int direction)
{
    const long length = static_cast<long>(word.length());
    if (length == 0)
        return true;
    const Step step = kSteps[direction];
    // A straight run lies inside the grid when both its ends do; checking the far end first
    // turns away a word longer than the grid at once, however long it is.
    if (!RunInside(x, y, direction, length))
        return false;
    // GetCell cannot return null here, since RunInside has just placed both ends of the run inside
    // the grid.
    for (long i = 0; i < length; ++i)
    {
        const WordSearchCell* cell = GetCell(static_cast<int>(x + step.dx * i), static_cast<int>(y + step.dy * i));
        if (cell->GetCellValue(CellLetter(word[static_cast<size_t>(i)])) != 1)
            return false;
    }
    return true;
}

// An empty cell gets the letter and the highlight mark; a cell already holding the same letter is
// marked matched. A cell with another letter returns false, and the letters before it stay
// written.
bool WordSearchGrid::Write(const wxString& word, int x, int y, int direction)
{
    const long length = static_cast<long>(word.length());
    const Step step = kSteps[direction];
    if (length > 0 && !RunInside(x, y, direction, length))
        return false;
    for (long i = 0; i < length; ++i)
    {
        WordSearchCell* cell = GetCell(static_cast<int>(x + step.dx * i), static_cast<int>(y + step.dy * i));
        const char letter = CellLetter(word[static_cast<size_t>(i)]);
        if (!cell->GetIsFilled())
        {
            cell->SetLetter(letter);
            cell->SetIsHighlighted(true);
        }
        else if (cell->GetLetter() == letter)
            cell->SetIsMatched(true);
        else
            return false;
    }
    return true;
}

// Named forms of Write, one for each direction.
bool WordSearchGrid::FillAcross(const wxString& word, int x, int y) { return Write(word, x, y, WS_ACROSS); }
bool WordSearchGrid::FillDown(const wxString& word, int x, int y) { return Write(word, x, y, WS_DOWN); }
bool WordSearchGrid::FillDiagonal(const wxString& word, int x, int y) { return Write(word, x, y, WS_DIAGONAL); }
bool WordSearchGrid::FillBack(const wxString& word, int x, int y) { return Write(word, x, y, WS_BACK); }
bool WordSearchGrid::FillUp(const wxString& word, int x, int y) { return Write(word, x, y, WS_UP); }
bool WordSearchGrid::FillDiagonalBack(const wxString& word, int x, int y) { return Write(word, x, y, WS_DIAGONALBACK); }

// 1 when the word fits that way and -1 otherwise, scored as GetCellValue scores a cell.
int WordSearchGrid::ValueAcross(const wxString& word, int x, int y) { return Fits(word, x, y, WS_ACROSS) ? 1 : -1; }
int WordSearchGrid::ValueDown(const wxString& word, int x, int y) { return Fits(word, x, y, WS_DOWN) ? 1 : -1; }
int WordSearchGrid::ValueDiagonal(const wxString& word, int x, int y) { return Fits(word, x, y, WS_DIAGONAL) ? 1 : -1; }
int WordSearchGrid::ValueBack(const wxString& word, int x, int y) { return Fits(word, x, y, WS_BACK) ? 1 : -1; }
int WordSearchGrid::ValueUp(const wxString& word, int x, int y) { return Fits(word, x, y, WS_UP) ? 1 : -1; }
int WordSearchGrid::ValueDiagonalBack(const wxString& word, int x, int y)
{
    return Fits(word, x, y, WS_DIAGONALBACK) ? 1 : -1;
}

// Hides the word in capitals, trying at most width × height random starts and directions; a 30 by
// 20 grid gives 600 tries. Every try counts in triesMade, which the caller checks against its
// budget. After a failure the grid is unchanged.
bool WordSearchGrid::PlaceWord(const wxString& word)
{
    const wxString upper = word.Upper();
    const long tries = static_cast<long>(width) * height;
    WSPlacement key;
    int found = -1;
    for (long t = 0; t < tries && found < 0; ++t)
    {
        ++triesMade;
        // A fresh key for each try, so no flag set in an earlier try is carried into this one.
        key = WSPlacement();
        // The modulo needs width and height above 0.
        key.y = RandomSource::Next() % height;
        key.x = RandomSource::Next() % width;
        const int direction = RandomSource::Next() % WS_DIRECTION_COUNT;
        // A forbidden direction still uses up the try.
        if (((direction == WS_BACK || direction == WS_UP) && !backwardsUpDown) ||
            (direction == WS_DIAGONALBACK && !backwardsDiagonal))
            continue;
        SetFlag(key, direction);
        if (Fits(upper, key.x, key.y, direction))
            found = direction;
    }
    if (found < 0)
        return false;
    placements.emplace(key, upper);
    // Fits has just accepted every cell of this run.
    Write(upper, key.x, key.y, found);
    return true;
}

// Empty cells get random capitals from A to Z without the highlight mark, which sets them apart
// from the hidden words' letters.
void WordSearchGrid::FillHoles()
{
    for (WordSearchCell& cell : cells)
        if (!cell.GetIsFilled())
            cell.SetLetter(static_cast<char>('A' + RandomSource::Next() % 26));
}

// Draws a 2-pixel black frame of width × height cells, then each filled cell's letter. Only the
// font follows scale: 12 points times scale.
void WordSearchGrid::Draw(wxDC& dc, double scale, int px, int py)
{
    dc.SetPen(wxPen(*wxBLACK, 2, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(px, py, kCell * width, kCell * height);
    // Below one point the toolkit refuses the font; nothing draws that small anyway.
    const int points = std::max(1, static_cast<int>(12 * scale));
    dc.SetFont(PageFont::Sans(points));
    dc.SetTextForeground(*wxBLACK);
    // Every repaint draws up to 2,500 letters of 26 kinds: each kind is laid out once.
    RepeatedText letters;
    for (const WordSearchCell& cell : cells)
        if (cell.GetIsFilled())
        {
            const wxPoint at = cell.LetterPosition(px, py);
            letters.Add(cell.LetterText(), at.x, at.y);
        }
    letters.Draw(dc);
}

// Outlines each placement in red, 2 pixels wide, kept inside the frame by OutlinePen; each outline
// is as long as the stored word.
void WordSearchGrid::CircleWords(wxDC& dc, int px, int py)
{
    dc.SetPen(wxPen(wxColour(255, 0, 0), 2, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const OutlinePen pen{dc, wxRect(px, py, kCell * width, kCell * height)};
    for (const auto& placed : placements)
        Outline(pen, placed.first, static_cast<int>(placed.second.length()), px, py);
}

// The flags are written in the order Read reads them. The cells follow column by column, as the
// constructor built them.
bool WordSearchGrid::Save(RecordWriter& file) const
{
    file.WriteInt32(static_cast<std::int32_t>(placements.size()));
    for (const auto& placed : placements)
    {
        const WSPlacement& key = placed.first;
        file.WriteInt32(key.x);
        file.WriteInt32(key.y);
        // The stored order of the flags differs from the order of the key's fields.
        file.WriteBool(key.down);
        file.WriteBool(key.across);
        file.WriteBool(key.up);
        file.WriteBool(key.back);
        file.WriteBool(key.diagonal);
        file.WriteBool(key.diagonalBack);
        file.WriteText(placed.second);
    }
    for (const WordSearchCell& cell : cells)
        cell.Save(file);
    return true;
}

// Reads into local copies and replaces the placements and cells only after the whole record has
// been read and checked, so a false return leaves the grid as it was. The cell count comes from
// this grid's own size, which must match the size the record was saved with.
bool WordSearchGrid::Read(RecordReader& file)
{
    std::int32_t count = 0;
    if (!file.ReadInt32(count))
        return false;
    WSPlacementMap read;
    // A negative count reads no placements.
    for (std::int32_t i = 0; i < count; ++i)
    {
        WSPlacement key;
        wxString word;
        if (!file.ReadInt32(key.x) || !file.ReadInt32(key.y) || !file.ReadBool(key.down) ||
            !file.ReadBool(key.across) || !file.ReadBool(key.up) || !file.ReadBool(key.back) ||
            !file.ReadBool(key.diagonal) || !file.ReadBool(key.diagonalBack) || !file.ReadText(word))
            return false;
        // The grid only ever hides words that lie on it; a start elsewhere, or a word running out
        // of the grid, marks a damaged record, whose outline would be drawn off the grid and its
        // page.
        if (!LiesInside(key, static_cast<long>(word.length())))
            return false;
        // Of two placements with the same key, the first one read is kept.
        read.emplace(key, word);
    }
    std::vector<WordSearchCell> readCells;
    for (int column = 0; column < width; ++column)
        for (int row = 0; row < height; ++row)
        {
            // The record stores only the highlight mark and the letter, so each cell gets its
            // column and row here.
            WordSearchCell cell(column, row, '\0');
            if (!cell.Read(file))
                return false;
            readCells.push_back(cell);
        }
    placements = read;
    cells = readCells;
    return true;
}
