#pragma once

#include "kinds/basic/DecimalOperationOptions.h"
#include "kinds/basic/OperationQuestion.h"

class wxWindow;

// One addition, subtraction, multiplication or division of two decimal numbers. Each operand
// is a whole part and a fraction over maxMantissa (10, 100, 1000 or 10000); the operands are
// drawn with the number of places the precision flag ("%.2f", say) gives.
class DecimalOperation : public OperationQuestion
{
public:
    // Options of a question read from a file, which Regenerate then uses.
    static constexpr int kDefaultMaxMantissa = 10;
    static constexpr int kDefaultMinMantissa = 1;
    // Most places an operand is shown with; a stored flag asking for more is not one this
    // program writes, and the operands are then shown with the places they need.
    static constexpr int kMostPlaces = 6;
    // Typed operands stay within this. A stored operand beyond it (or not a number at all) comes
    // from a record written elsewhere: it is kept and drawn as stored, without an answer.
    static constexpr double kLargestOperand = 1e9;

    explicit DecimalOperation(const DecimalOperationOptions& options);
    DecimalOperation();
    explicit DecimalOperation(DecimalOperation* other);

    void GenerateNumbers();

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;
    Question* ShowEditDialog(wxWindow* parent);

    // The answer of the question as it is shown: computed from the operands as printed.
    double ComputeAnswer() const;
    // The answer as it is drawn: every place of a sum, difference or product, four places of
    // a quotient, "0" for nothing; empty when there is none to compute (a division by 0, an
    // operand beyond kLargestOperand).
    wxString GetAnswerText() const;
    // Whether the operands as shown have an answer the program can compute.
    bool HasAnswer() const;
    // The operands as drawn.
    wxString GetFirstText() const;
    wxString GetSecondText() const;

    // The places a stored precision flag asks for, or -1 when the text is not a flag this
    // program writes ("%." followed by 0 to kMostPlaces and "f").
    static int PlacesOfFlag(const wxString& flag);
    static wxString FlagOfPlaces(int places);

    int GetMaxMantissa() const { return maxMantissa; }
    int GetMinMantissa() const { return minMantissa; }
    DecimalOperationOptions GetOptions() const;
    double GetFirstNum() const { return firstNum; }
    double GetSecondNum() const { return secondNum; }
    void SetFirstNum(double value) { firstNum = value; }
    void SetSecondNum(double value) { secondNum = value; }
    wxString GetPrecisionFlag() const { return precisionFlag; }

    bool operator<(DecimalOperation const& other) const { return firstNum < other.firstNum; }
    bool operator==(DecimalOperation const& other) const
    {
        return firstNum == other.firstNum && secondNum == other.secondNum && operation == other.operation;
    }

protected:
    OperationQuestion* Generate() const override;
    void KeepOperandsOf(const OperationQuestion& other) override;

private:
    // Widens the question so that a long answer stays clear of the next question.
    void FitWidth();
    // Where the answer is drawn, relative to the question's left edge.
    int AnswerLeft() const;
    int Places() const;
    int DivisorPlaces() const;
    int SecondPlaces() const;
    void DrawStacked(wxDC& dc, int x, int y);
    void DrawLongDivision(wxDC& dc, int x, int y);

    int firstWhole = 0;
    int secondWhole = 0;
    int firstNumerator = 0;
    int secondNumerator = 0;
    double firstNum = 0.0;
    double secondNum = 0.0;
    int minMantissa = kDefaultMinMantissa;
    int maxMantissa = kDefaultMaxMantissa;
    wxString precisionFlag;

    wxDECLARE_CLASS(DecimalOperation);
};
