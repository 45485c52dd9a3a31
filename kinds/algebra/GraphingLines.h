#pragma once

#include <memory>
#include <wx/string.h>

#include "kinds/algebra/GraphingLinesOptions.h"
#include "model/Question.h"

class Expression;
class wxWindow;

// A line given by a random slope and y-intercept, stated by the two numbers or as an equation in
// standard or slope-intercept form, above an empty grid on which the student draws it. With
// answers shown, the line and its y-intercept are drawn in red on the grid.
class GraphingLines : public Question
{
public:
    // The grid: 20 squares of 15 pixels each way, -10 to 10 units on both axes.
    static constexpr int kGridSize = 300;
    static constexpr int kSquare = 15;
    // Where the statement and the grid start, right of the question number.
    static constexpr int kIndent = 35;
    static constexpr int kGridTop = 70;

    // An empty question for the document reader.
    GraphingLines();
    // A new random line; form is a LinearEquationForm. Only the maximum shapes the numbers: the
    // slope's numerator is 1 to maxNum in size, the intercept's -(maxNum - 1) to maxNum - 1.
    explicit GraphingLines(const GraphingLinesOptions& options);
    ~GraphingLines() override;

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;
    Question* Regenerate() override;
    // The edited question, or this question when the dialog was cancelled.
    Question* ShowEditDialog(wxWindow* parent);

    // The equation text for the current form, slope and intercept, raw as generated (the
    // intercept always over its denominator, "+ -5/1" for a negative one); "" for the given form.
    // Standard form draws its multiplier and the side order from the random helper.
    wxString GenerateEquation();

    // The empty grid with its top-left corner at (x, y), in the caller's pen and brush for the
    // frame.
    static void DrawGraph(wxDC& dc, int x, int y);
    // The answer on the grid whose top-left corner is (x, y): the intercept dot and the line in
    // red. Draws nothing for a zero denominator.
    static void GraphEquation(wxDC& dc, int x, int y, int slopeNum, int slopeDen, int interceptNum,
                              int interceptDen);

    // Replaces the equation text and parses it again.
    void SetEquation(const wxString& text);
    void SetSlope(int numerator, int denominator);
    void SetYIntercept(int numerator, int denominator);

    int GetForm() const { return form; }
    int GetSlopeNum() const { return slopeNum; }
    int GetSlopeDen() const { return slopeDen; }
    int GetInterceptNum() const { return interceptNum; }
    int GetInterceptDen() const { return interceptDen; }
    const wxString& GetEquation() const { return equation; }
    // The typeset statement of the equation forms; NULL for the given form.
    const Expression* GetExpression() const;
    int GetMinNum() const { return minNum; }
    int GetMaxNum() const { return maxNum; }
    bool IsFractions() const { return fractions; }
    GraphingLinesOptions GetOptions() const;

private:
    // Parses the equation for the equation forms; the given form states no equation. An equation
    // read from a record is parsed when first needed: an undo brings back thousands of questions,
    // and only those on the pages in view are drawn.
    void ParseEquation() const;
    void DrawGivenStatement(wxDC& dc, int x, int y);

    int form = 1;
    int slopeNum = 1;
    int slopeDen = 1;
    int interceptNum = 0;
    int interceptDen = 1;
    wxString equation;
    mutable std::unique_ptr<Expression> expression;
    mutable bool parsePending = false;
    int minNum = 1;
    int maxNum = 8;
    bool fractions = false;

    wxDECLARE_DYNAMIC_CLASS(GraphingLines);
};
