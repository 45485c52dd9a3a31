/*
 * Draws a statistics question: a list of whole numbers laid out in lines, then the labels of
 * whichever of mean, median, mode and range are asked, with answers in red when showAnswer is set.
 * The values are held twice: numbers keeps the order shown and saved, while the sorted multiset
 * sortedNumbers feeds every statistic. Each change must therefore rebuild both, as AddNumber,
 * GenerateNumbers and SetNumbers do. The height comes from running the same layout code without
 * drawing. Save writes the options and then the shown values in order, and Read takes them back.
 */
#include "kinds/basic/StatComputation.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <wx/dc.h>
#include <wx/pen.h>
#include <wx/tokenzr.h>

#include "kinds/basic/EditDialogParts.h"
#include "model/NumberParser.h"
#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TextMeasure.h"
#include "model/TypedNumber.h"

wxIMPLEMENT_CLASS(StatComputation, Question);

namespace
{
const int kWidth = 370;
// A line of values breaks after the text that passes this column.
const int kLineEnd = 350;
const int kFirstColumn = 35;
const int kLineStep = 30;

enum Statistic
{
    STAT_MEAN,
    STAT_MEDIAN,
    STAT_MODE,
    STAT_RANGE
};

// Indexed by Statistic, as are kLineSteps and the asked array in DrawContent, so all three must
// keep the same order.
const char* const kLabels[] = {"MEAN = ", "MEDIAN = ", "MODE = ", "RANGE = "};
// The space below each statistic's line.
const int kLineSteps[] = {40, 40, 40, 20};
}

// Generation needs the count set first, and the height can only be worked out once the values
// exist.
StatComputation::StatComputation(const StatComputationOptions& options) : StatComputation()
{
    SetOptions(options);
    numDataPoints = options.count;
    GenerateNumbers();
    height = CalculateHeight();
}

// The count comes from the values themselves; options.count is not used here.
StatComputation::StatComputation(const StatComputationOptions& options, const std::vector<int>& values)
    : StatComputation()
{
    SetOptions(options);
    SetNumbers(values);
}

StatComputation::StatComputation()
{
    questionType = QT_STATISTICS;
    width = kWidth;
}

void StatComputation::SetOptions(const StatComputationOptions& options)
{
    minNum = options.min;
    maxNum = options.max;
    isMean = options.mean;
    isMedian = options.median;
    isMode = options.mode;
    isRange = options.range;
    isNegative = options.negative;
    isInOrder = options.inOrder;
}

StatComputationOptions StatComputation::GetOptions() const
{
    return StatComputationOptions().Count(numDataPoints).Min(minNum).Max(maxNum).Mean(isMean).Median(isMedian)
        .Mode(isMode).Range(isRange).Negative(isNegative).InOrder(isInOrder);
}

bool StatComputation::CanGenerate(int count, int min, int max)
{
    // Generation needs at least as many distinct values as the count, and DrawValue yields max −
    // min of them, min + 1 through max. For example, min 1 and max 5 allow up to 4 values. The
    // difference is taken in 64 bits so that wide bounds do not overflow.
    return count >= 1 && count <= kMaxDataPoints &&
           static_cast<std::int64_t>(max) - min >= count;
}

int StatComputation::DrawValue() const
{
    // 64 bits: a stored range may pass the 32-bit limits.
    const std::int64_t range = static_cast<std::int64_t>(maxNum) - minNum;
    // Runs only after CanGenerate holds, so range is at least 1. Example: min 10 and max 20 give
    // range 10 and values 11 through 20, so min itself is never drawn.
    return static_cast<int>(RandomSource::Next() % range + minNum + 1);
}

void StatComputation::AddNumber(int value)
{
    sortedNumbers.insert(value);
    numbers.push_back(value);
}

void StatComputation::GenerateNumbers()
{
    sortedNumbers.clear();
    numbers.clear();
    // Options that would never finish (only from code that bypasses the reader's check) give
    // an empty list instead of a hang.
    if (!CanGenerate(numDataPoints, minNum, maxNum))
    {
        // With the count zeroed, GetOptions reports an empty list and Regenerate returns null.
        numDataPoints = 0;
        return;
    }
    // Drawn before the loop so that a repeat on the first pass has a value to repeat.
    int value = DrawValue();
    for (int i = 0; i < numDataPoints; ++i)
    {
        // About one value in five repeats the one added before it: that gives the list a mode.
        if (RandomSource::Next() % 5 == 0)
        {
            // A repeat skips the negation step and adds the previous value as it was, negated or
            // not.
            sortedNumbers.insert(value);
            continue;
        }
        // Drawn again until the value is not yet in the list; the CanGenerate bound leaves a free
        // value on every pass, so the loop ends.
        do
            value = DrawValue();
        while (sortedNumbers.count(value) > 0);
        if (isNegative && RandomSource::Next() % 4 == 0)
            value = -value;
        sortedNumbers.insert(value);
    }
    // Filled in sorted order first, which is also the shown order when isInOrder is set.
    numbers.assign(sortedNumbers.begin(), sortedNumbers.end());
    if (!isInOrder)
        for (size_t i = 1; i < numbers.size(); ++i)
            std::swap(numbers[i], numbers[RandomSource::Next() % (i + 1)]);
}

void StatComputation::SetNumbers(const std::vector<int>& values)
{
    sortedNumbers.clear();
    numbers.clear();
    for (int value : values)
        AddNumber(value);
    numDataPoints = static_cast<int>(numbers.size());
    height = CalculateHeight();
}

// Example: with no values and all four statistics asked, the labels start at 70 and the steps add
// 140, so the height is 210 + 10 = 220.
int StatComputation::CalculateHeight()
{
    // Only where the lines of values break decides the height: nothing need be drawn.
    return DrawContent(TextMeasure::Context(font), 1.0, 0, 0, false) + 10;
}

double StatComputation::ComputeMean() const
{
    // An empty list gives 0, which AnswerText never shows.
    if (sortedNumbers.empty())
        return 0;
    // Summed in 64 bits so that many large values cannot overflow an int.
    std::int64_t sum = 0;
    for (int value : sortedNumbers)
        sum += value;
    return static_cast<double>(sum) / static_cast<double>(sortedNumbers.size());
}

double StatComputation::ComputeMedian() const
{
    const size_t n = sortedNumbers.size();
    if (n == 0)
        return 0;
    // Example: for 1, 3, 5, 9 the middle is 5 at index 2 and the value before it is 3, which gives
    // 4.0; for 1, 3, 5 the result is 3.
    auto middle = std::next(sortedNumbers.begin(), static_cast<long>(n / 2));
    if (n % 2 == 1)
        return *middle;
    const std::int64_t upper = *middle;
    const std::int64_t lower = *std::prev(middle);
    return static_cast<double>(lower + upper) / 2.0;
}

double StatComputation::ComputeMode() const
{
    int mode = 0;
    // Starting best at 1 means only a value seen at least twice replaces the default 0. A run must
    // be strictly longer to win, so ties go to the smallest value: for 2, 2, 5, 5, 7 the mode is
    // 2.
    size_t best = 1;
    for (auto run = sortedNumbers.begin(); run != sortedNumbers.end();)
    {
        const size_t length = sortedNumbers.count(*run);
        if (length > best)
        {
            best = length;
            mode = *run;
        }
        // upper_bound skips the rest of the run, so each distinct value is counted once.
        run = sortedNumbers.upper_bound(*run);
    }
    return mode;
}

bool StatComputation::HasMode() const
{
    // True as soon as any value occurs twice; ComputeMode alone cannot tell a mode of 0 from no
    // mode at all.
    for (auto run = sortedNumbers.begin(); run != sortedNumbers.end();
         run = sortedNumbers.upper_bound(*run))
        if (sortedNumbers.count(*run) > 1)
            return true;
    return false;
}

double StatComputation::ComputeRange() const
{
    if (sortedNumbers.empty())
        return 0;
    // The difference is taken in 64 bits before the conversion, so a range that spans the int
    // limits stays exact.
    return static_cast<double>(static_cast<std::int64_t>(*sortedNumbers.rbegin()) -
                               *sortedNumbers.begin());
}

wxString StatComputation::AnswerText(int statistic) const
{
    // A list without values (a record that stores none) has no mean, median or range.
    if (sortedNumbers.empty() && statistic != STAT_MODE)
        return wxString();
    switch (statistic)
    {
    case STAT_MEAN:
        return NumberParser::FormatFixed(ComputeMean(), 1);
    case STAT_MEDIAN:
        return NumberParser::FormatFixed(ComputeMedian(), 1);
    case STAT_MODE:
        // A list whose most repeated value is 0 has the mode 0.0; "None" means no value repeats.
        return HasMode() ? NumberParser::FormatFixed(ComputeMode(), 1) : wxString("None");
    default:
        return NumberParser::FormatFixed(ComputeRange(), 1);
    }
}

void StatComputation::Draw(wxDC& dc, double scale, int px, int py)
{
    DrawContent(dc, scale, px, py, true);
}

int StatComputation::DrawContent(wxDC& dc, double scale, int px, int py, bool drawing)
{
    if (drawing)
    {
        dc.SetTextForeground(*wxBLACK);
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
        DrawQuestionNumber(dc, scale, px, py);
    }

    int column = kFirstColumn;
    int line = 20;
    // The labels go below the last line that holds a value: a value that ends its line moves
    // the next value down, but nothing follows the last one.
    int lastLine = line;
    bool firstOnLine = true;
    for (int value : numbers)
    {
        // Every value except the first on a line is written with its leading comma.
        wxString text = wxString::Format(firstOnLine ? "%d" : ", %d", value);
        int textWidth = dc.GetTextExtent(text).x;
        // A value that would pass the question's right edge starts the next line instead.
        if (!firstOnLine && column + textWidth > width)
        {
            line += kLineStep;
            column = kFirstColumn;
            text = wxString::Format("%d", value);
            textWidth = dc.GetTextExtent(text).x;
        }
        if (drawing)
            dc.DrawText(text, px + column, py + line);
        lastLine = line;
        // Example: from column 35, a text 40 pixels wide moves the next value to column 80.
        column += textWidth + 5;
        firstOnLine = false;
        if (column > kLineEnd)
        {
            line += kLineStep;
            column = kFirstColumn;
            firstOnLine = true;
        }
    }

    // The labels begin 50 below the top of the last row of values, or at 70 when the list is
    // empty.
    int lineY = lastLine + 50;
    const bool asked[] = {isMean, isMedian, isMode, isRange};
    // The bold font is set only when drawing, so the measuring pass uses the context's own font,
    // and this font stays set on dc afterwards.
    if (drawing)
        dc.SetFont(PageFont::Sans(12, wxFONTWEIGHT_BOLD));
    for (int statistic = STAT_MEAN; statistic <= STAT_RANGE; ++statistic)
    {
        if (!asked[statistic])
            continue;
        if (drawing)
        {
            const wxString label = kLabels[statistic];
            dc.DrawText(label, px + kFirstColumn, py + lineY);
            // Empty when answers are hidden, or for the mean, median and range of an empty list;
            // only the label is drawn then.
            const wxString answer = showAnswer ? AnswerText(statistic) : wxString();
            if (!answer.empty())
            {
                dc.SetTextForeground(wxColour(255, 0, 0));
                dc.DrawText(answer, px + kFirstColumn + dc.GetTextExtent(label).x, py + lineY);
                dc.SetTextForeground(*wxBLACK);
            }
        }
        // Each asked statistic adds its step whether or not anything is drawn, which is what makes
        // the returned value a height.
        lineY += kLineSteps[statistic];
    }
    return lineY;
}

bool StatComputation::Save(RecordWriter& file)
{
    SaveBase(file);
    // Written in the order Read takes the fields back: the count, the bounds, the six flags, then
    // each value in its shown order.
    file.WriteInt32(numDataPoints);
    file.WriteInt32(minNum);
    file.WriteInt32(maxNum);
    file.WriteBool(isMean);
    file.WriteBool(isMedian);
    file.WriteBool(isMode);
    file.WriteBool(isRange);
    file.WriteBool(isNegative);
    file.WriteBool(isInOrder);
    for (int value : numbers)
        file.WriteInt32(value);
    return true;
}

bool StatComputation::Read(RecordReader& file)
{
    std::int32_t count, min, max;
    bool mean, median, mode, range, negative, inOrder;
    if (!ReadBase(file) || !file.ReadInt32(count) || !file.ReadInt32(min) ||
        !file.ReadInt32(max) || !file.ReadBool(mean) || !file.ReadBool(median) ||
        !file.ReadBool(mode) || !file.ReadBool(range) || !file.ReadBool(negative) ||
        !file.ReadBool(inOrder))
        return false;
    // Any count is taken as it is (options that cannot generate only keep the question from
    // being regenerated), up to a size that could only come from a damaged file; the values
    // must all be there, so a count never reaches past the file.
    if (count > kMaxStoredDataPoints || (count > 0 && file.GetRemaining() / 4 < static_cast<size_t>(count)))
        return false;
    // Read into a local list first, so a file that ends early returns false before this question's
    // options or values change.
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
    {
        std::int32_t value;
        if (!file.ReadInt32(value))
            return false;
        values.push_back(value);
    }
    numDataPoints = count;
    SetOptions(StatComputationOptions().Min(min).Max(max).Mean(mean).Median(median).Mode(mode).Range(range)
                   .Negative(negative).InOrder(inOrder));
    sortedNumbers.clear();
    numbers.clear();
    // Added through AddNumber, so the shown order is the saved one and sortedNumbers matches it.
    for (int value : values)
        AddNumber(value);
    return true;
}

Question* StatComputation::Regenerate(bool deleteOld)
{
    // Null when the stored options cannot generate, as with a count of 0 or bounds too close
    // together; nothing is deleted then.
    if (!CanGenerate(numDataPoints, minNum, maxNum))
        return nullptr;
    Question* fresh = new StatComputation(GetOptions());
    // After this the old pointer must not be used; the caller holds only the fresh question.
    if (deleteOld)
        delete this;
    return fresh;
}

Question* StatComputation::ShowEditDialog(wxWindow*)
{
    // The values appear in their shown order, separated by ", ", and this same text is what answer
    // is compared with below.
    wxString shown;
    for (size_t i = 0; i < numbers.size(); ++i)
        shown += wxString::Format(i == 0 ? "%d" : ", %d", numbers[i]);
    std::vector<int> values;
    // Clears and refills values on every call, so after an answer it accepts, values holds that
    // answer's data points; an empty result means the answer is accepted.
    auto refusalOf = [&values](const wxString& answer) -> wxString {
        values.clear();
        if (wxString(answer).Trim().empty())
            return "There are no data points: type at least one, separating data points with a comma (,).";
        // wxTOKEN_RET_EMPTY_ALL keeps empty pieces, including one after a trailing comma, so
        // "1,,2" and "1," both reach the missing-point message.
        wxStringTokenizer pieces(answer, ",", wxTOKEN_RET_EMPTY_ALL);
        while (pieces.HasMoreTokens())
        {
            // Blanks around a comma only space the list; a blank inside a number is refused with
            // it, not dropped: "1 2" is not the data point 12.
            const wxString piece = pieces.GetNextToken().Trim().Trim(false);
            const int number = static_cast<int>(values.size()) + 1;
            // The count is checked before the piece, so an extra piece is refused as one too many
            // even when it is empty.
            if (number > kMaxDataPoints)
                return wxString::Format("There are more than %d data points.", kMaxDataPoints);
            if (piece.empty())
                return wxString::Format("Data point %d is missing: two commas stand together, or a comma stands "
                                        "at the start or the end.",
                                        number);
            int value = 0;
            // The whole int range is allowed, and the refusal names the data point by its number.
            const wxString refusal = TypedNumber::ReadWhole(
                piece, wxString::Format("data point %d", number), INT_MIN, INT_MAX, value);
            if (!refusal.empty())
                return refusal;
            values.push_back(value);
        }
        return wxString();
    };
    wxString answer;
    if (!EditDialogParts::AskUntilTaken("When editing the data points, sepearate each data point with a comma (,).\n"
                                        "Enter a maximum of 30 data points.",
                                        "Edit Numbers", shown, refusalOf, answer))
        return this;
    // Text returned exactly as shown goes to ConfirmedUnchanged instead of building a new question
    // from values.
    if (answer == shown)
        return ConfirmedUnchanged();
    return new StatComputation(GetOptions(), values);
}
