#pragma once

#include <optional>

#include "kinds/basic/FractionOperationOptions.h"
#include "model/Question.h"

class wxDC;
class wxWindow;

// Adding, subtracting, multiplying or dividing two or three proper fractions; the answer is
// drawn reduced, in red, when answers are shown.
class FractionOperation : public Question
{
public:
    // Typed numbers stay within this magnitude, so that the products and sums of an answer
    // (three fractions at most) always fit in 64 bits; a stored question beyond it shows no
    // answer.
    static constexpr int kMaxMagnitude = 999999;

    FractionOperation();
    explicit FractionOperation(const FractionOperationOptions& options);

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;
    Question* Regenerate() override;
    Question* ShowEditDialog(wxWindow* parent);

    // The answer in lowest terms.
    struct Answer
    {
        long long top = 0;
        long long bottom = 1;
    };
    // Nothing when the question has no answer, as for a division by a zero numerator.
    std::optional<Answer> ComputeAnswer() const;
    // Whether the fractions as shown have an answer: every fraction taking part is drawn (a
    // numerator and a denominator of at least 1) and no number is beyond kMaxMagnitude.
    bool HasAnswer() const;
    void DrawOperationSymbol(wxDC& dc, int x, int y);

    // Draws top over bottom as a stacked fraction with the context's current font, text colour
    // and pen; with wholeIfDivisible a fraction that is a whole number is drawn as that number,
    // 10 pixels lower. A negative fraction gets an 8-pixel minus line in front and moves 18
    // pixels right (that shift is not part of the returned width). Nothing is drawn when top or
    // bottom is 0. Returns the wider of the two texts, as measured with their signs, plus 5.
    static int DrawFraction(wxDC& dc, long long top, long long bottom, int x, int y, bool wholeIfDivisible);

    int GetOperation() const { return operation; }
    int GetFirstNumTop() const { return top1; }
    int GetFirstNumBottom() const { return bottom1; }
    int GetSecondNumTop() const { return top2; }
    int GetSecondNumBottom() const { return bottom2; }
    int GetThirdNumTop() const { return top3; }
    int GetThirdNumBottom() const { return bottom3; }
    void SetFirstNumTop(int n) { top1 = n; }
    void SetFirstNumBottom(int n) { bottom1 = n; }
    void SetSecondNumTop(int n) { top2 = n; }
    void SetSecondNumBottom(int n) { bottom2 = n; }
    void SetThirdNumTop(int n) { top3 = n; }
    void SetThirdNumBottom(int n) { bottom3 = n; }
    int GetMaxTop() const { return maxTop; }
    int GetMinTop() const { return minTop; }
    int GetMaxBottom() const { return maxBottom; }
    int GetMinBottom() const { return minBottom; }
    bool IsLikeDenominators() const { return likeDenominators; }
    bool HasThirdFraction() const { return top3 > 0; }
    FractionOperationOptions GetOptions() const;

private:
    int DrawTop(int bottom);
    void SetSize();

    int top1 = 0, bottom1 = 0;
    int top2 = 0, bottom2 = 0;
    int top3 = 0, bottom3 = 0;
    int operation = 0;
    int maxTop = 100, minTop = 1, maxBottom = 100, minBottom = 1;
    bool likeDenominators = false;

    wxDECLARE_DYNAMIC_CLASS(FractionOperation);
};
