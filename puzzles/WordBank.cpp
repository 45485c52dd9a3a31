#include "puzzles/WordBank.h"

#include <algorithm>
#include <cstdint>
#include <wx/dc.h>
#include <wx/font.h>

#include "model/PageFont.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TextMeasure.h"

wxIMPLEMENT_DYNAMIC_CLASS(WordBank, Question);

namespace
{
const char* const kCaption = "Word Bank: ";
// A row ends before a word that would pass this column.
const int kRowEnd = 750;
// The width of a bank that wrapped: the rows after the first start at the bank's left edge.
const int kWrappedWidth = 740;
const int kFirstRow = 10;
const int kRowStep = 20;
const int kGapAfterCaption = 25;
const int kGapAfterWord = 15;

wxFont CaptionFont()
{
    return PageFont::Sans(12, wxFONTWEIGHT_BOLD);
}

wxFont WordFont()
{
    return PageFont::Sans(11);
}
}

WordBank::WordBank()
{
    questionType = QT_WORDBANK;
    isSelectable = false;
    canRegenerate = false;
}

void WordBank::AddWord(const wxString& word)
{
    words.push_back(word.Upper());
    std::sort(words.begin(), words.end());
}

void WordBank::CalculateSize()
{
    Draw(TextMeasure::Context(WordFont()), 0, 0, 0);
}

void WordBank::Print(wxDC& dc, int px, int py)
{
    Draw(dc, 1.0, px, py);
}

void WordBank::Draw(wxDC& dc, double, int px, int py)
{
    dc.SetTextForeground(*wxBLACK);
    dc.SetFont(CaptionFont());
    dc.DrawText(kCaption, px, py + kFirstRow);

    dc.SetFont(WordFont());
    // Measured in the words' font, not the bold one it was drawn in: the first word stands a
    // little closer to the caption than the caption's own width suggests.
    const int captionWidth = dc.GetTextExtent(kCaption).x;
    int row = kFirstRow;
    int cursor = captionWidth + kGapAfterCaption;
    int widest = 0;
    for (size_t i = 0; i < words.size(); ++i)
    {
        dc.DrawText(words[i], px + cursor, py + row);
        cursor += dc.GetTextExtent(words[i]).x + kGapAfterWord;
        if (i + 1 < words.size() && cursor + dc.GetTextExtent(words[i + 1]).x > kRowEnd)
        {
            row += kRowStep;
            cursor = 0;
            widest = kWrappedWidth;
        }
        widest = std::max(widest, cursor);
    }
    width = widest;
    height = row;
}

bool WordBank::Save(RecordWriter& file)
{
    SaveBase(file);
    file.WriteInt32(static_cast<std::int32_t>(words.size()));
    for (const wxString& word : words)
        file.WriteText(word);
    return true;
}

bool WordBank::Read(RecordReader& file)
{
    std::int32_t count = 0;
    if (!ReadBase(file) || !file.ReadInt32(count))
        return false;
    std::vector<wxString> stored;
    for (std::int32_t i = 0; i < count; ++i)
    {
        wxString word;
        if (!file.ReadText(word))
            return false;
        stored.push_back(word);
    }
    words = stored;
    return true;
}
