#pragma once

#include <array>

#include "kinds/basic/FactoringExercise.h"
#include "kinds/basic/FactoringIntegersOptions.h"
#include "model/Question.h"

class FactorTree;
class wxWindow;

// The prime factoring, greatest common factor and least common multiple question, and the
// integer routines the fraction and algebra kinds share.
class FactoringIntegers : public Question
{
public:
    // The range of a question read from a file, which Regenerate then uses: the range it was made
    // with is not stored.
    static constexpr int kDefaultMax = 100;
    static constexpr int kDefaultMin = 1;
    // Draws after which two numbers need no longer share a factor of at least 4 (and a third no
    // longer the same factor with the second), so a prime first number cannot stall generation.
    static constexpr int kSharedFactorDraws = 100;

    // Draws the numbers from min + 1 to max; the range must hold at least three numbers.
    explicit FactoringIntegers(const FactoringIntegersOptions& options);
    // An empty question for the document reader.
    FactoringIntegers();

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;
    Question* Regenerate() override;
    Question* ShowEditDialog(wxWindow* parent);

    // Greatest common factor of a and b (c = 0) or of a, b and c. The two-number form keeps
    // the sign Euclid's steps leave (4, -6 gives -2; -4, 6 gives 2): fraction reduction relies
    // on it. The three-number form is the largest n from the smallest of the three down to 2
    // that divides all three, else 1.
    static int ComputeGCF(int a, int b, int c);
    // Least common multiple of a and b (c = 0) or of a, b and c, by a × b / GCF; 0 when the
    // factor is 0 (a and b both 0).
    static int ComputeLCM(int a, int b, int c);
    // {largest proper divisor, smallest prime factor} of n, or {n, 1} for a prime and for every
    // n below 2.
    static std::array<int, 2> Get2Factors(int n);

    // The factor tree of n; the caller owns it. Child 2 of every inner node is a prime leaf.
    FactorTree* PrimeFactorization(int n);
    // Draws a subtree with its number at (x - 5, y) and each level 30 pixels lower.
    void DrawFactorTree(wxDC& dc, FactorTree* node, int x, int y);
    // The left edge of the leftmost number of a subtree drawn at x, relative to the same origin.
    static int LeftmostNumber(FactorTree* node, int x);

    int GetExercise() const { return exercise; }
    int GetMax() const { return max; }
    int GetMin() const { return min; }
    int GetFirstNum() const { return firstNum; }
    int GetSecondNum() const { return secondNum; }
    int GetThirdNum() const { return thirdNum; }
    FactoringIntegersOptions GetOptions() const;
    // Each sets the number and the size the question's drawing needs.
    void SetFirstNum(int value);
    void SetSecondNum(int value);
    void SetThirdNum(int value);

private:
    // The exercise's size, grown where a deep factor tree or long numbers need more room.
    void FitSize();

    int DrawNumber() const;
    void ChooseNumbers(bool threeNumbers);
    void DrawPrimeFactoring(wxDC& dc, int x, int y);
    void DrawCommonFactorOrMultiple(wxDC& dc, int x, int y);
    Question* EditFactoredNumber();
    Question* EditNumbers(wxWindow* parent);

    int exercise = EXERCISE_PRIME_FACTORING;
    int firstNum = 0;
    int secondNum = 0;
    int thirdNum = 0;
    int max = kDefaultMax;
    int min = kDefaultMin;

    wxDECLARE_DYNAMIC_CLASS(FactoringIntegers);
};
