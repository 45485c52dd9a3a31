#pragma once

#include <map>
#include <vector>
#include <wx/string.h>

#include "model/Question.h"
#include "quiz/TextQuestionFields.h"

class wxWindow;

// The matching exercise: under the instructions, the clues in byte order of their texts, each
// behind a blank for a letter, and beside them the answers in a shuffled column labelled a, b,
// c and so on. Regenerating draws a new column order.
class MatchingQuestion : public Question
{
public:
    typedef std::map<wxString, wxString> Pairs;

    // The spacing every fit starts from; the fit lowers it until the question is short enough.
    static constexpr int kMaxSpacing = 10;
    static constexpr int kMaxHeight = 900;
    static constexpr int kClueWrapWidth = 325;
    static constexpr int kAnswerWrapWidth = 300;

    // For the kind factory, which reads the record next.
    MatchingQuestion();
    MatchingQuestion(const TextQuestionFields& fields, const Pairs& pairs);

    void SetMainText(wxString const& text);
    wxString GetMainText() const { return mainText; }
    const Pairs& GetPairs() const { return pairs; }
    const std::vector<wxString>& GetAnswerColumn() const { return column; }
    // The letter written on the clue's blank, empty when the clue has none.
    wxString GetLetter(wxString const& clue) const;
    int GetSpacing() const { return spacing; }
    const std::vector<wxString>& GetMainLines() const;

    int CalculateHeight();
    // The height a question of these instructions and pairs takes in the least favourable order
    // of its answer column: each row is as tall as its clue or the answer beside it, and the
    // column is shuffled anew whenever the question is made or regenerated.
    static int TallestHeight(wxString const& text, Pairs const& pairs);

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;
    Question* Regenerate() override;
    // The dialog filled with this question: a new question on OK, this one otherwise.
    Question* ShowEditDialog(wxWindow* parent);

    // The label of column position k: a for the first entry, b for the second.
    static wxString PositionLetter(size_t k);

private:
    // The height of the rows without their spacing.
    int RowsHeight();
    // The wrapped clue and answer of each row, in row order, worked out once for the texts.
    void WrapRows();
    std::vector<wxString> WrapClue(wxString const& clue) const;
    std::vector<wxString> WrapAnswer(wxString const& answer) const;
    // The height of questions whose rows take rowsHeight, spacing fitted as the constructor fits it.
    static int FittedHeight(long long rowsHeight, size_t pairCount, int& fittedSpacing);
    // Instructions read from a record are wrapped when first drawn or asked for their lines: the
    // question bank reads many thousands and shows few.
    void WrapIfPending() const;
    std::vector<wxString> WrapMain() const;

    wxString mainText;
    Pairs pairs;
    std::vector<wxString> column;
    // The letter on each row's blank, in the order of the pairs; empty where a row has none.
    std::vector<wxString> letters;
    mutable std::vector<wxString> mainLines;
    std::vector<std::vector<wxString>> clueLines;
    std::vector<std::vector<wxString>> answerLines;
    // Whether the rows' lines belong to the texts and to the metrics in force.
    bool rowsWrapped = false;
    unsigned rowsMetrics = 0;
    mutable bool wrapPending = false;
    int spacing = kMaxSpacing;

    wxDECLARE_CLASS(MatchingQuestion);
};
