#pragma once

#include <cstdint>

#include "kinds/basic/ArithmeticOptions.h"
#include "kinds/basic/OperationQuestion.h"

class wxWindow;

// One integer addition, subtraction, multiplication or division, drawn stacked or as a long
// division. The operands are drawn so that the answer lies in the range [min + 1, max].
class Arithmetic : public OperationQuestion
{
public:
    explicit Arithmetic(const ArithmeticOptions& options);
    Arithmetic();
    explicit Arithmetic(Arithmetic* other);

    void GenerateNumbers();

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;
    Question* ShowEditDialog(wxWindow* parent);

    // The sum, difference or product, or the truncated quotient of a division; 0 for an unknown
    // operation or a division that has no answer.
    std::int64_t ComputeAnswer() const;
    // What a division leaves over its quotient (signed as C++ takes it); 0 for any other
    // operation and for a division that has no answer.
    int ComputeRemainder() const;
    // False for a division by 0 and for the one quotient that leaves 32 bits (the smallest
    // integer divided by -1): such a question is never built from typed or stored values.
    static bool IsDivisionDefined(int dividend, int divisor);

    int GetFirstNum() const { return firstNum; }
    int GetSecondNum() const { return secondNum; }
    bool GetIsRemainder() const { return isRemainder; }
    bool GetIsNegative() const { return isNegative; }
    ArithmeticOptions GetOptions() const;
    void SetFirstNum(int value) { firstNum = value; }
    void SetSecondNum(int value) { secondNum = value; }

    bool operator<(Arithmetic const& other) const { return firstNum < other.firstNum; }
    bool operator==(Arithmetic const& other) const
    {
        // The remainder follows from the operands.
        return firstNum == other.firstNum && secondNum == other.secondNum && operation == other.operation;
    }

protected:
    OperationQuestion* Generate() const override;
    void KeepOperandsOf(const OperationQuestion& other) override;

private:
    // Widens the question so that a long quotient with its remainder stays clear of the next
    // question.
    void FitWidth();
    // The quotient, and "   R " with the remainder when there is one, of a division that has
    // an answer; and where it is drawn, relative to the question's left edge.
    wxString DivisionAnswerText() const;
    int DivisionAnswerLeft(const wxString& quotient) const;
    void DrawStacked(wxDC& dc, int x, int y);
    void DrawLongDivision(wxDC& dc, int x, int y);

    int firstNum = 0;
    int secondNum = 0;
    bool isRemainder = false;
    bool isNegative = false;

    wxDECLARE_CLASS(Arithmetic);
};
