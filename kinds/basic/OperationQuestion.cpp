/*
 * Lays out and draws the shared parts of a two-operand question with fixed pixel offsets from its
 * corner (px, py): the sign, the rule, the long-division frame and the red answer. FitAnswer
 * widens the question so the answer fits. Regenerate asks the kind for a fresh question and copies
 * the old operands over only when the stored operation is unknown.
 */
#include "kinds/basic/OperationQuestion.h"

#include <algorithm>
#include <wx/colour.h>
#include <wx/dc.h>

#include "model/RandomSource.h"

wxIMPLEMENT_ABSTRACT_CLASS(OperationQuestion, Question);

namespace
{
constexpr int kHeight = 85;
constexpr int kLeeway = 40;
}

OperationQuestion::OperationQuestion(const Start& start) : operation(start.operation), max(start.max), min(start.min)
{
    questionType = start.questionType;
    height = kHeight;
    width = start.width;
    x = 0;
    y = 0;
    pageOn = 0;
    leeway = kLeeway;
    isSelectable = true;
}

Question* OperationQuestion::Regenerate()
{
    // This question is not deleted here.
    OperationQuestion* fresh = Generate();
    // An operation the generator does not know (a damaged file) draws no operands: keep ours.
    if (!IsKnownOperation())
        fresh->KeepOperandsOf(*this);
    return fresh;
}

bool OperationQuestion::IsKnownOperation() const
{
    return operation >= OPERATION_ADDITION && operation <= OPERATION_DIVISION;
}

void OperationQuestion::FitAnswer(int least, int answerLeft, int answerLength)
{
    // Example: with least 135 and an 8-character answer starting at 60, the result is 60 + 10·8 +
    // 10 = 150, so the width becomes 150.
    width = std::max(least, answerLeft + kCharacterAllowance * answerLength + kAnswerMargin);
}

int OperationQuestion::Roll(int m)
{
    const int r = RandomSource::Next();
    return m > 0 ? r % m : 0;
}

wxString OperationQuestion::SignText(int operation)
{
    switch (operation)
    {
    case OPERATION_ADDITION:
        return "+";
    case OPERATION_SUBTRACTION:
        return "_";
    case OPERATION_MULTIPLICATION:
        return "x";
    default:
        return wxString();
    }
}

void OperationQuestion::DrawSign(wxDC& dc, int operation, int left, int py)
{
    const wxString sign = SignText(operation);
    // A subtraction's underscore is drawn 5 pixels above where the other signs go.
    if (!sign.empty())
        dc.DrawText(sign, left, py + (operation == OPERATION_SUBTRACTION ? 35 : 40));
}

void OperationQuestion::DrawRule(wxDC& dc, int left, int px, int py, const wxString& first)
{
    dc.DrawLine(left, py + 60, px + dc.GetTextExtent(first).x + 85, py + 60);
}

int OperationQuestion::StackedAnswerLeft(int firstLength, int answerLength)
{
    // Example: a 3-character first operand over a 4-character answer gives 60 + 9·(3 − 4) = 51,
    // one character further left.
    return 60 + 9 * (firstLength - answerLength);
}

int OperationQuestion::DivisionAnswerLeft(int dividendLength, int answerLength, int divisorLength)
{
    // Example: a dividend of 4 characters, an answer of 2 and a divisor of 1 give 9·2 + 11·1 + 40
    // = 69.
    return 9 * (dividendLength - answerLength) + 11 * divisorLength + 40;
}

void OperationQuestion::DrawDivisionFrame(wxDC& dc, int px, int py, const wxString& dividend, int dividendLength,
                                          const wxString& divisor, int divisorLength, int bracketLeft)
{
    dc.DrawLine(px + 8 * divisorLength + 35, py + 40, px + 9 * dividendLength + 85, py + 40);
    dc.DrawText(dividend, px + 9 * divisorLength + 43, py + 45);
    wxPoint bracket[] = {wxPoint(bracketLeft, py + 60), wxPoint(px + 9 * divisorLength + 38, py + 53),
                         wxPoint(bracketLeft, py + 40)};
    // The spline runs from 20 pixels below the bar up to the bar's height, curving out through a
    // point just left of the dividend.
    dc.DrawSpline(3, bracket);
    dc.DrawText(divisor, px + 30, py + 45);
}

void OperationQuestion::DrawAnswer(wxDC& dc, const wxString& answer, int left, int top)
{
    // The red foreground stays set on dc for whatever is drawn next.
    dc.SetTextForeground(wxColour(255, 0, 0));
    dc.DrawText(answer, left, top);
}
