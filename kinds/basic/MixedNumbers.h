#pragma once

#include "kinds/basic/MixedNumbersOptions.h"
#include "model/Question.h"

class wxWindow;

// The fraction basics: a mixed number to a fraction, an improper fraction to a mixed number,
// reducing, rewriting two fractions over a common denominator, and comparing two fractions.
class MixedNumbers : public Question
{
public:
    enum Exercise
    {
        MIXED_TO_FRACTION = 0,
        FRACTION_TO_MIXED = 1,
        REDUCING = 2,
        EQUIVALENT = 3,
        COMPARING = 4
    };
    // Typed numbers stay within this magnitude, so every answer is exact in 64 bits; a stored
    // question beyond it shows no answer.
    static constexpr int kMaxMagnitude = 999999;

    MixedNumbers();
    explicit MixedNumbers(const MixedNumbersOptions& options);

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;
    // NULL ("unchanged") when the options cannot generate (a record written elsewhere).
    Question* Regenerate() override;
    Question* ShowEditDialog(wxWindow* parent);

    int GetWhole() const { return whole; }
    void SetWhole(int n) { whole = n; }
    int GetTopNumber() const { return top; }
    void SetTopNumber(int n) { top = n; }
    int GetBottomNumber() const { return bottom; }
    void SetBottomNumber(int n) { bottom = n; }
    int GetTopNumber2() const { return top2; }
    void SetTopNumber2(int n) { top2 = n; }
    int GetBottomNumber2() const { return bottom2; }
    void SetBottomNumber2(int n) { bottom2 = n; }
    int GetExercise() const { return exercise; }
    int GetMin() const { return min; }
    int GetMax() const { return max; }
    MixedNumbersOptions GetOptions() const;

    // Whether the numbers shown have an answer: positive numerators and denominators (a whole
    // part of 0 or more) within kMaxMagnitude.
    bool HasAnswer() const;
    // The answer to the numbers shown: the fraction in lowest terms (top over bottom, after the
    // whole part of an improper fraction; a top of 0 when nothing is left over), or both
    // fractions over their least common denominator. Meaningful where HasAnswer().
    struct Answer
    {
        long long whole = 0;
        long long top = 0, bottom = 0;
        long long top2 = 0, bottom2 = 0;
    };
    Answer GetAnswer() const;
    // The answer of a comparison: "<", ">" or "=".
    wxString CompareAnswer() const;

private:
    static constexpr int kHeight = 100;
    static constexpr int kWidth = 175;
    // The size, grown where the answer needs more room.
    void FitSize();

    int whole = 0;
    int top = 0, bottom = 0;
    int top2 = 0, bottom2 = 0;
    int min = 0, max = 0;
    int exercise = 0;

    wxDECLARE_DYNAMIC_CLASS(MixedNumbers);
};
