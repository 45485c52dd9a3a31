#include "quiz/MatchingQuestion.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>
#include <map>
#include <utility>
#include <wx/dc.h>

#include "model/Label.h"
#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TextMeasure.h"
#include "quiz/MatchingDialog.h"
#include "quiz/TypedQuestionText.h"

wxIMPLEMENT_CLASS(MatchingQuestion, Question);

namespace
{
// Row positions are worked out in 64 bits: a stored spacing and a long list of pairs may lie
// far apart, and drawing must not overflow on them.
int ClampedPosition(long long value)
{
    return static_cast<int>(std::max<long long>(INT_MIN / 2, std::min<long long>(INT_MAX / 2, value)));
}

// Columns of a row, from the question's left edge.
constexpr int kBlankLeft = 45;
constexpr int kClueColumn = 105;
constexpr int kLetterColumn = 455;
constexpr int kAnswerColumn = 485;
constexpr int kMainIndent = TypedQuestionText::kTextIndent;
// The least room between a clue's longest line and the column letter beside it.
constexpr int kClueGap = 5;
// Row texts whose wrapped height is kept for the dialog's next question; more are forgotten.
constexpr size_t kMeasuredTexts = 1000;
}

MatchingQuestion::MatchingQuestion()
{
    questionType = QT_MATCHING;
    width = 760;
}

MatchingQuestion::MatchingQuestion(const TextQuestionFields& fields, const Pairs& newPairs) : MatchingQuestion()
{
    SetMainText(fields.text);
    pairs = newPairs;
    for (const auto& pair : pairs)
        column.push_back(pair.second);
    for (size_t i = 1; i < column.size(); ++i)
        std::swap(column[i], column[static_cast<size_t>(RandomSource::Next()) % (i + 1)]);
    // A clue whose answer stands twice in the column takes the first position's letter.
    letters.assign(pairs.size(), wxString());
    std::vector<bool> lettered(pairs.size(), false);
    for (size_t k = 0; k < column.size(); ++k)
    {
        size_t row = 0;
        for (const auto& pair : pairs)
        {
            if (pair.second == column[k] && !lettered[row])
            {
                letters[row] = PositionLetter(k);
                lettered[row] = true;
            }
            ++row;
        }
    }
    description = fields.description;

    FittedHeight(RowsHeight(), pairs.size(), spacing);
    height = CalculateHeight();
}

int MatchingQuestion::FittedHeight(long long rowsHeight, size_t pairCount, int& fittedSpacing)
{
    // The largest spacing up to 10 that keeps the question within 900 pixels, but never below
    // 0: rows with a negative spacing overlap one another. A question too tall even without
    // spacing takes the height its rows need.
    const long long fixed = rowsHeight + 15;
    const long long gaps = static_cast<long long>(pairCount) + 1;
    long long fitted = kMaxSpacing;
    if (fixed + fitted * gaps > kMaxHeight)
        fitted = std::max(0LL, (kMaxHeight - fixed) / gaps);
    fittedSpacing = ClampedPosition(fitted);
    return ClampedPosition(fixed + fitted * gaps);
}

int MatchingQuestion::TallestHeight(wxString const& text, Pairs const& pairs)
{
    MatchingQuestion probe;
    probe.SetMainText(text);
    // The dialog asks again with one pair more each time: each text is wrapped once, as long as
    // the metrics stay the same.
    static std::map<std::pair<wxString, bool>, int> measured;
    static unsigned measuredMetrics = 0;
    if (measuredMetrics != TextMeasure::MetricsVersion() || measured.size() > kMeasuredTexts)
    {
        measured.clear();
        measuredMetrics = TextMeasure::MetricsVersion();
    }
    auto height = [&](const wxString& entry, bool clue) {
        const auto found = measured.find({entry, clue});
        if (found != measured.end())
            return found->second;
        const int h = TypedQuestionText::Height(clue ? probe.WrapClue(entry) : probe.WrapAnswer(entry), false);
        measured.emplace(std::make_pair(entry, clue), h);
        return h;
    };
    std::vector<int> clues, answers;
    for (const auto& pair : pairs)
    {
        clues.push_back(height(pair.first, true));
        answers.push_back(height(pair.second, false));
    }
    // The tallest clues beside the shortest answers: every other order of the column makes rows
    // no taller in all.
    std::sort(clues.begin(), clues.end(), std::greater<int>());
    std::sort(answers.begin(), answers.end());
    long long rows = TypedQuestionText::Height(probe.GetMainLines(), true);
    for (size_t k = 0; k < clues.size(); ++k)
        rows += std::max(clues[k], answers[k]);
    int spacing = 0;
    return FittedHeight(rows, pairs.size(), spacing);
}

wxString MatchingQuestion::PositionLetter(size_t k)
{
    return wxString(wxUniChar(static_cast<unsigned>(97 + k)));
}

void MatchingQuestion::SetMainText(wxString const& text)
{
    mainText = text;
    mainLines = WrapMain();
    rowsWrapped = false;
}

std::vector<wxString> MatchingQuestion::WrapMain() const
{
    return TypedQuestionText::WrapWithin(mainText, width - kMainIndent, width - kMainIndent, Question::DefaultFont(),
                                         true);
}

void MatchingQuestion::WrapRows()
{
    if (rowsWrapped && rowsMetrics == TextMeasure::MetricsVersion())
        return;
    clueLines.clear();
    answerLines.clear();
    size_t k = 0;
    for (const auto& pair : pairs)
    {
        clueLines.push_back(WrapClue(pair.first));
        answerLines.push_back(WrapAnswer(k < column.size() ? column[k] : wxString()));
        ++k;
    }
    rowsWrapped = true;
    rowsMetrics = TextMeasure::MetricsVersion();
}

std::vector<wxString> MatchingQuestion::WrapClue(wxString const& clue) const
{
    const wxFont rowFont = font.IsOk() ? font : Question::DefaultFont();
    return TypedQuestionText::WrapWithin(clue, kClueWrapWidth, kLetterColumn - kClueColumn - kClueGap, rowFont, false);
}

std::vector<wxString> MatchingQuestion::WrapAnswer(wxString const& answer) const
{
    const wxFont rowFont = font.IsOk() ? font : Question::DefaultFont();
    return TypedQuestionText::WrapWithin(answer, kAnswerWrapWidth, width - kAnswerColumn, rowFont, false);
}

void MatchingQuestion::WrapIfPending() const
{
    if (!wrapPending)
        return;
    mainLines = WrapMain();
    wrapPending = false;
}

const std::vector<wxString>& MatchingQuestion::GetMainLines() const
{
    WrapIfPending();
    return mainLines;
}

wxString MatchingQuestion::GetLetter(wxString const& clue) const
{
    const auto found = pairs.find(clue);
    const auto row = static_cast<size_t>(std::distance(pairs.begin(), found));
    return found == pairs.end() || row >= letters.size() ? wxString() : letters[row];
}

int MatchingQuestion::RowsHeight()
{
    WrapIfPending();
    WrapRows();
    long long total = TypedQuestionText::Height(mainLines, true);
    for (size_t k = 0; k < clueLines.size(); ++k)
        total += std::max(TypedQuestionText::Height(clueLines[k], false), TypedQuestionText::Height(answerLines[k], false));
    return ClampedPosition(total);
}

int MatchingQuestion::CalculateHeight()
{
    return ClampedPosition(RowsHeight() + static_cast<long long>(spacing) * (static_cast<long long>(pairs.size()) + 1) +
                           15);
}

void MatchingQuestion::Draw(wxDC& dc, double scale, int px, int py)
{
    WrapIfPending();
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(*wxBLACK_PEN);
    TypedQuestionText::DrawNumber(dc, questionNumber, px, py);
    long long f = Label::DrawText(dc, mainLines, scale, px + kMainIndent, py, true) + 10;
    dc.SetFont(PageFont::InFace(font));
    WrapRows();
    for (size_t k = 0; k < pairs.size(); ++k)
    {
        const int top = ClampedPosition(py + f + static_cast<long long>(k + 1) * spacing);
        dc.DrawLine(px + kBlankLeft, top + 15, px + kBlankLeft + 40, top + 15);
        if (showAnswer)
        {
            dc.SetTextForeground(wxColour(255, 0, 0));
            dc.DrawText(k < letters.size() ? letters[k] : wxString(), px + 55, top - 5);
        }
        dc.SetTextForeground(*wxBLACK);
        const int h1 = Label::DrawText(dc, clueLines[k], scale, px + kClueColumn, top, false);
        dc.DrawText(PositionLetter(k) + ")", px + kLetterColumn, top);
        const int h2 = Label::DrawText(dc, answerLines[k], scale, px + kAnswerColumn, top, false);
        f += std::max(h1, h2);
    }
}

bool MatchingQuestion::Save(RecordWriter& file)
{
    // A record the reader would refuse is not written as if it were whole.
    bool whole = SaveBase(file);
    file.WriteInt32(static_cast<std::int32_t>(pairs.size()));
    file.WriteInt32(spacing);
    whole = file.WriteText(mainText) && whole;
    whole = file.WriteText(description) && whole;
    for (const auto& pair : pairs)
    {
        whole = file.WriteText(pair.first) && whole;
        whole = file.WriteText(pair.second) && whole;
    }
    size_t row = 0;
    for (const auto& pair : pairs)
    {
        whole = file.WriteText(pair.first) && whole;
        whole = file.WriteText(row < letters.size() ? letters[row] : wxString()) && whole;
        ++row;
    }
    for (size_t k = 0; k < pairs.size(); ++k)
        whole = file.WriteText(k < column.size() ? column[k] : wxString()) && whole;
    return whole;
}

bool MatchingQuestion::Read(RecordReader& file)
{
    std::int32_t count = 0, storedSpacing = 0;
    wxString text, storedDescription;
    if (!ReadBase(file) || !file.ReadInt32(count) || !file.ReadInt32(storedSpacing) || !file.ReadText(text) ||
        !file.ReadText(storedDescription))
        return false;
    // Every entry takes at least its terminator, so a count is never trusted beyond the bytes
    // that are left. The texts read are handed over, not copied: the toolkit's strings are
    // copied where they are moved, and an undo reads back a whole sheet of these.
    Pairs storedPairs, storedLetters;
    wxString clue, second;
    for (int list = 0; list < 2; ++list)
    {
        Pairs& stored = list == 0 ? storedPairs : storedLetters;
        for (std::int32_t i = 0; i < count; ++i)
        {
            if (!file.ReadText(clue) || !file.ReadText(second))
                return false;
            const auto placed = stored.try_emplace(clue);
            if (placed.second)
                placed.first->second.swap(second);
        }
    }
    std::vector<wxString> storedColumn;
    for (std::int32_t i = 0; i < count; ++i)
    {
        wxString entry;
        if (!file.ReadText(entry))
            return false;
        storedColumn.emplace_back();
        storedColumn.back().swap(entry);
    }
    // A clue stored twice keeps its first pair; the column then has entries no row shows, and
    // they are dropped so that the record written back has one count for all three lists.
    storedColumn.resize(storedPairs.size());
    // The letter of each row's clue, as stored: a letter stored for a clue no row has is never
    // shown nor written back.
    std::vector<wxString> rowLetters(storedPairs.size());
    size_t row = 0;
    for (const auto& pair : storedPairs)
    {
        const auto stored = storedLetters.find(pair.first);
        if (stored != storedLetters.end())
            rowLetters[row].swap(stored->second);
        ++row;
    }
    pairs = std::move(storedPairs);
    letters = std::move(rowLetters);
    column = std::move(storedColumn);
    spacing = storedSpacing;
    description.swap(storedDescription);
    mainText.swap(text);
    wrapPending = true;
    return true;
}

Question* MatchingQuestion::Regenerate()
{
    auto* fresh = new MatchingQuestion(TextQuestionFields().Text(mainText).Description(description), pairs);
    return fresh;
}

Question* MatchingQuestion::ShowEditDialog(wxWindow* parent)
{
    MatchingDialog dialog(parent);
    dialog.SetList(pairs);
    dialog.SetStoredMainText(mainText);
    dialog.SetDescription(description);
    if (dialog.ShowModal() != wxID_OK)
        return this;
    const wxString edited = dialog.GetMainText();
    const wxString editedDescription = dialog.GetDescription();
    // Unchanged, the answer column keeps its order: a new question would shuffle it again.
    if (edited == mainText && *dialog.GetList() == pairs && editedDescription == description)
        return ConfirmedUnchanged();
    return dialog.TakeQuestion().release();
}
