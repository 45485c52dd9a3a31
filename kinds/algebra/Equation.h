#pragma once

#include <memory>

#include "kinds/algebra/EquationOptions.h"
#include "model/Question.h"

class Expression;
class wxWindow;

// The solve-for-the-unknown question. A generated equation is built around an answer chosen
// first, in one of six formats (EquationType); a custom one is typed by the teacher together with
// its solution, which the program shows as typed and never computes.
class Equation : public Question
{
public:
    static constexpr int kWidth = 370;
    static constexpr int kCustomHeight = 85;
    // Below the equation: the room its answer line needs.
    static constexpr int kAnswerRoom = 75;
    // Above the equation's line, within the question's box.
    static constexpr int kRoomAbove = 25;
    // The number sizes the option dialogs offer reach from 12 to 99. A record from elsewhere may
    // hold any value; the generators keep to this range so every redraw ends and nothing
    // overflows or divides by zero.
    static constexpr int kSmallestMax = 12;
    static constexpr int kLargestMax = 99;

    // The empty equation the document reader reads into.
    Equation();
    // A custom equation; both texts have already passed Expression::CheckSyntax.
    Equation(wxString const& text, wxString const& solution);
    // A generated equation of an EquationType.
    explicit Equation(const EquationOptions& options);
    ~Equation() override;

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;
    // A new generated equation with the same options; NULL ("unchanged") for a custom one.
    Question* Regenerate() override;
    // The equation editor; a confirmed edit always comes back as a new custom equation.
    Question* ShowEditDialog(wxWindow* parent);

    // The equation text of the format; sets the answer. Any other value gives the empty text.
    wxString GenerateEquation(int type);
    wxString GenerateRatioEquation();
    wxString GenerateSingle1();
    wxString GenerateSingle2NoFractions();
    wxString GenerateSingle2Fractions();
    wxString GenerateDoubleNoFractions();
    wxString GenerateDoubleFractions();
    wxString GenerateDouble2NoFractions();
    wxString GenerateDouble2Fractions();
    wxString GenerateMultiNoFractions();

    int GetAnswerTop() const { return answerTop; }
    int GetAnswerBottom() const { return answerBottom; }
    void SetAnswerTop(int value) { answerTop = value; }
    void SetAnswerBottom(int value) { answerBottom = value; }
    void SetFormat(bool value) { format = value; }
    bool GetFormat() const { return format; }
    void SetIsCustom(bool value) { isCustom = value; }
    bool IsCustom() const { return isCustom; }
    void SetUnknownSym(wxString const& symbol) { unknownSym = symbol; }
    wxString GetUnknownSym() const { return unknownSym; }
    wxString GetEquation() const { return equation; }
    // Replaces the text, parsed as it stands, and measures the height again.
    void SetEquation(wxString const& text);
    wxString GetSolution() const { return solution; }
    int GetType() const { return type; }
    int GetMinNum() const { return minNum; }
    int GetMaxNum() const { return maxNum; }
    bool IsFractions() const { return fractions; }
    bool IsNegative() const { return negative; }
    EquationOptions GetOptions() const;
    int GetDrawnHeight() const { return drawnHeight; }

    // The answer line of a generated equation, before normalisation: the unknown, "=" and the
    // answer as a fraction.
    wxString AnswerText() const;

private:
    // Reduces the stored answer of a generated equation to lowest terms with its sign on the
    // numerator (kept only where it still fits), and returns the answer line as drawn.
    wxString ReduceStoredAnswer();
    // Grows the size to hold the answer as well, leaving the answer as it is.
    void GrowToAnswer();
    // The maximum the generators draw from.
    int UsableMax() const;
    void NegateOnCoin();
    // ±(1 to 2M) over 1.
    void ChooseWholeAnswer(int M);
    // ±(1 to M/2) over a denominator from its size to M/2 - 1 above it.
    void ChooseSmallFractionAnswer(int M);
    void Measure();
    void Parse(wxString const& text);
    // The equation as read is parsed when it is first drawn: an undo brings back thousands of
    // equations, and only those on the pages in view are drawn.
    void ParseIfPending();

    wxString equation;
    wxString solution;
    wxString unknownSym;
    int type = 0;
    int drawnHeight = 0;
    bool fractions = false;
    bool negative = false;
    bool isCustom = false;
    int minNum = 0;
    int maxNum = 0;
    int answerTop = 0;
    int answerBottom = 1;
    bool format = true;
    std::unique_ptr<Expression> expression;
    bool parsePending = false;

    wxDECLARE_CLASS(Equation);
};
