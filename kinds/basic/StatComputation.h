#pragma once

#include <set>
#include <vector>

#include "kinds/basic/StatComputationOptions.h"
#include "model/Question.h"

class wxWindow;

// A list of integers with the mean, median, mode and range asked for below it.
class StatComputation : public Question
{
public:
    // The most values a question holds, typed or generated.
    static constexpr int kMaxDataPoints = 30;
    // The most values a stored question may hold: far beyond what the program makes, short of
    // what would fill memory and the page view's time.
    static constexpr int kMaxStoredDataPoints = 10000;

    // Draws count values from min + 1 to max (some negated when negative is set), each value new
    // except for about one in five, which repeats the one added before it.
    explicit StatComputation(const StatComputationOptions& options);
    // The same options with the given values instead of drawn ones: the count is theirs.
    StatComputation(const StatComputationOptions& options, const std::vector<int>& values);
    // An empty question for the document reader.
    StatComputation();

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    // Takes the record as stored; a count of 0 or less reads no values.
    bool Read(RecordReader& file) override;
    // NULL ("unchanged") when the options could not be generated again: a count outside 1 to 30,
    // or a range holding fewer values than the count (generation would never end).
    Question* Regenerate() override;
    Question* ShowEditDialog(wxWindow* parent);

    // The values, shown in the given order; sets the height.
    void SetNumbers(const std::vector<int>& values);
    // The height the question needs, measured by drawing it.
    int CalculateHeight();

    double ComputeMean() const;
    double ComputeMedian() const;
    // The smallest of the most repeated values; 0 when no value repeats (see HasMode).
    double ComputeMode() const;
    double ComputeRange() const;
    // Whether some value repeats; otherwise the mode is shown as "None".
    bool HasMode() const;

    const std::vector<int>& GetNumbers() const { return numbers; }
    int GetNumDataPoints() const { return numDataPoints; }
    int GetMinNum() const { return minNum; }
    int GetMaxNum() const { return maxNum; }
    bool IsMean() const { return isMean; }
    bool IsMedian() const { return isMedian; }
    bool IsMode() const { return isMode; }
    bool IsRange() const { return isRange; }
    bool IsNegative() const { return isNegative; }
    bool IsInOrder() const { return isInOrder; }
    StatComputationOptions GetOptions() const;

    // Whether generation with these options ends: a count from 1 to 30 and at least that many
    // values in the range.
    static bool CanGenerate(int count, int min, int max);

private:
    // All but the count, which the values give.
    void SetOptions(const StatComputationOptions& options);
    void GenerateNumbers();
    int DrawValue() const;
    void AddNumber(int value);
    // Draws the question (or, not drawing, only measures where its lines break) and returns
    // the height of its content.
    int DrawContent(wxDC& dc, double scale, int x, int y, bool drawing);
    wxString AnswerText(int statistic) const;

    std::multiset<int> sortedNumbers;
    std::vector<int> numbers;
    int numDataPoints = 0;
    int minNum = 0;
    int maxNum = 0;
    bool isNegative = false;
    bool isMean = false;
    bool isMedian = false;
    bool isRange = false;
    bool isMode = false;
    bool isInOrder = false;

    wxDECLARE_CLASS(StatComputation);
};
