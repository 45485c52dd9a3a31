#pragma once

#include <wx/string.h>

#include "kinds/basic/ArithmeticOperation.h"
#include "model/Question.h"

// What the integer and the decimal questions share: one of the four operations on two operands,
// drawn stacked under a rule or as a long division with the answer in red, and the options a
// fresh question is drawn with.
class OperationQuestion : public Question
{
public:
    // Options of a question read from a file, which Regenerate then uses.
    static constexpr int kDefaultMax = 100;
    static constexpr int kDefaultMin = 1;

    Question* Regenerate() override;

    int GetOperation() const { return operation; }
    int GetMax() const { return max; }
    int GetMin() const { return min; }

protected:
    // Answers are placed for 9 pixels a character; the printed font takes up to this many.
    static constexpr int kCharacterAllowance = 10;
    static constexpr int kAnswerMargin = 10;

    // What a question starts as, set by name so that the kind, the width and the bounds cannot
    // trade places unseen: chained as
    //   Start().Kind(QT_DECIMAL).Width(135).Operation(OPERATION_DIVISION).Max(99).Min(10)
    struct Start
    {
        int questionType = 0;
        int width = 0;
        int operation = OPERATION_ADDITION;
        int max = kDefaultMax;
        int min = kDefaultMin;

        Start& Kind(int value) { questionType = value; return *this; }
        Start& Width(int value) { width = value; return *this; }
        Start& Operation(int value) { operation = value; return *this; }
        Start& Max(int value) { max = value; return *this; }
        Start& Min(int value) { min = value; return *this; }
    };

    explicit OperationQuestion(const Start& start);

    // A new question of the same kind drawn with the same options.
    virtual OperationQuestion* Generate() const = 0;
    // Takes over the operands of a question of the same kind, as they are shown.
    virtual void KeepOperandsOf(const OperationQuestion& other) = 0;

    bool IsKnownOperation() const;
    // Widens the question from the least width so that an answer of answerLength characters drawn
    // from answerLeft stays clear of the next question.
    void FitAnswer(int least, int answerLeft, int answerLength);

    // r % m of a fresh draw. Options never give m <= 0; should they, the draw is still taken and
    // the division by zero avoided.
    static int Roll(int m);
    // "+", "x", or "_" for a subtraction (the underscore stands where a minus would, on the middle
    // of the digits); nothing for a division.
    static wxString SignText(int operation);
    static void DrawSign(wxDC& dc, int operation, int left, int py);
    // Stacked operands of lengths differing by k start this far left of their usual place.
    static int SignShift(int k) { return k < 0 ? 5 * k : 0; }
    // The rule under stacked operands, to just past the first one as drawn.
    static void DrawRule(wxDC& dc, int left, int px, int py, const wxString& first);
    // Where an answer starts, relative to the question's left edge, for lengths in characters:
    // its units stand under the first operand's.
    static int StackedAnswerLeft(int firstLength, int answerLength);
    static int DivisionAnswerLeft(int dividendLength, int answerLength, int divisorLength);
    // The bar over the dividend, the dividend, the bracket (its two ends at bracketLeft) and the
    // divisor of a long division.
    static void DrawDivisionFrame(wxDC& dc, int px, int py, const wxString& dividend, int dividendLength,
                                  const wxString& divisor, int divisorLength, int bracketLeft);
    static void DrawAnswer(wxDC& dc, const wxString& answer, int left, int top);

    int operation = OPERATION_ADDITION;
    int max = kDefaultMax;
    int min = kDefaultMin;

    wxDECLARE_ABSTRACT_CLASS(OperationQuestion);
};
