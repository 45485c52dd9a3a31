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

WordBank* WordBank::Of(const std::map<wxString, wxString>& words)
{
    auto* bank = new WordBank();
    for (const auto& entry : words)
        bank->words.push_back(entry.first.Upper());
    std::sort(bank->words.begin(), bank->words.end());
    bank->CalculateSize();
    return bank;
}

void WordBank::AddWord(const wxString& word)
{
    // In its place among the sorted words: sorting them all again for every word made a long
    // list cost the square of its length.
    const wxString upper = word.Upper();
    words.insert(std::upper_bound(words.begin(), words.end(), upper), upper);
}

void WordBank::CalculateSize()
{
    LayOut(TextMeasure::Context(WordFont()), 0, 0, false);
}

void WordBank::Draw(wxDC& dc, double, int px, int py)
{
    LayOut(dc, px, py, true);
}

void WordBank::LayOut(wxDC& dc, int px, int py, bool drawing)
{
    if (drawing)
        dc.SetTextForeground(*wxBLACK);
    dc.SetFont(CaptionFont());
    if (drawing)
        dc.DrawText(kCaption, px, py + kFirstRow);
    const wxSize caption = dc.GetTextExtent(kCaption);

    dc.SetFont(WordFont());
    // Measured in the words' font, not the bold one it was drawn in: the first word stands a
    // little closer to the caption than the caption's own width suggests.
    const int captionWidth = dc.GetTextExtent(kCaption).x;
    int row = kFirstRow;
    int cursor = captionWidth + kGapAfterCaption;
    // The caption as drawn, in bold, and the rows' own text below the last row's offset.
    int widest = caption.x;
    int rowHeight = caption.y;
    for (size_t i = 0; i < words.size(); ++i)
    {
        if (drawing)
            dc.DrawText(words[i], px + cursor, py + row);
        const wxSize word = dc.GetTextExtent(words[i]);
        // The last word of a row may end past the width of a wrapped bank: the bank is as wide as
        // its widest row.
        widest = std::max(widest, cursor + word.x);
        cursor += word.x + kGapAfterWord;
        rowHeight = std::max(rowHeight, word.y);
        if (i + 1 < words.size() && cursor + dc.GetTextExtent(words[i + 1]).x > kRowEnd)
        {
            row += kRowStep;
            cursor = 0;
            widest = std::max(widest, kWrappedWidth);
            rowHeight = 0;
        }
        widest = std::max(widest, cursor);
    }
    width = widest;
    height = row + rowHeight;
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
