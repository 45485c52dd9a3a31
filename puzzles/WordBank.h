#pragma once

#include <map>
#include <vector>
#include <wx/string.h>

#include "model/Question.h"

// The puzzle's words printed under it: "Word Bank: " followed by the words in upper case and
// alphabetical order, wrapped at 750 page pixels. It is neither selectable nor regenerable, and
// it takes its size from its own drawing.
class WordBank : public Question
{
public:
    WordBank();
    // A bank of every word of a puzzle's list (the clues are not shown), sized.
    static WordBank* Of(const std::map<wxString, wxString>& words);

    // Adds the word in upper case and keeps the words sorted; a word added twice is listed twice.
    void AddWord(const wxString& word);
    // Sets the width and height from the rows the bank is drawn in, without drawing it.
    void CalculateSize();
    std::vector<wxString>& GetWordList() { return words; }

    // Draws the bank and sets its width and height from what it drew; the scale is not used.
    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    // Keeps the words in the stored order, as stored.
    bool Read(RecordReader& file) override;

private:
    // Lays the caption and the words out in rows from (px, py), drawing them when asked (measuring
    // alone lays out no text to draw), and sets the width and height from the rows.
    void LayOut(wxDC& dc, int px, int py, bool drawing);

    std::vector<wxString> words;

    wxDECLARE_DYNAMIC_CLASS(WordBank);
};
