#include "kinds/algebra/GraphingLines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include "kinds/algebra/Expression.h"
#include "kinds/algebra/GraphLineEditDialog.h"
#include "kinds/algebra/LinearEquationForm.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/FractionOperation.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"

wxIMPLEMENT_DYNAMIC_CLASS(GraphingLines, Question);

namespace
{
int Roll(int modulus)
{
    return RandomSource::Next() % modulus;
}

void Reduce(int& numerator, int& denominator)
{
    const int common = std::abs(FactoringIntegers::ComputeGCF(numerator, denominator, 0));
    if (common > 1)
    {
        numerator /= common;
        denominator /= common;
    }
}

// A line whose ends lie this far off the grid is cut to the grid's box first: edited or stored
// values can put its ends beyond what a drawing context's integers hold.
constexpr double kFarAway = 30000.0;

// Cuts the segment to the box; false when nothing of it lies inside.
bool CutToBox(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
              double bottom)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double from = 0.0;
    double to = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i)
    {
        if (p[i] == 0.0)
        {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
    }
    if (from > to)
        return false;
    const double sx = x1, sy = y1;
    x1 = sx + from * dx;
    y1 = sy + from * dy;
    x2 = sx + to * dx;
    y2 = sy + to * dy;
    return true;
}

bool Near(double value)
{
    return std::abs(value) < kFarAway;
}
}

GraphingLines::GraphingLines()
{
    questionType = QT_GRAPHING;
    height = 415;
    width = 370;
}

GraphingLines::GraphingLines(const GraphingLinesOptions& options) : GraphingLines()
{
    form = options.form;
    minNum = options.min;
    maxNum = options.max;
    fractions = options.fractions;
    // A stored range below 1 still regenerates; a slope of 1 needs a range of 2 to have another
    // denominator to draw, so a range of 1 keeps whole numbers.
    const int range = std::max(maxNum, 1);

    slopeNum = Roll(range) + 1;
    if (Roll(3) == 0)
        slopeNum = -slopeNum;
    if (!fractions || range < 2 || RandomSource::Next() % 2 == 1)
        slopeDen = 1;
    else
    {
        do
            slopeDen = Roll(range) + 1;
        while (slopeDen == slopeNum);
        Reduce(slopeNum, slopeDen);
    }

    interceptNum = Roll(range);
    if (Roll(3) == 0)
        interceptNum = -interceptNum;
    interceptDen = 1;
    if (fractions && RandomSource::Next() % 5 == 0 && interceptNum != 0)
    {
        do
            interceptDen = Roll(range) + 1;
        while (interceptDen == interceptNum);
        Reduce(interceptNum, interceptDen);
    }

    equation = GenerateEquation();
    ParseEquation();
}

GraphingLines::~GraphingLines() = default;

void GraphingLines::ParseEquation() const
{
    parsePending = false;
    if (form == FORM_GIVEN)
        expression.reset();
    else
        expression = std::make_unique<Expression>(Expression::CheckSyntax(equation));
}

const Expression* GraphingLines::GetExpression() const
{
    if (parsePending)
        ParseEquation();
    return expression.get();
}

void GraphingLines::SetEquation(const wxString& text)
{
    equation = text;
    ParseEquation();
}

wxString GraphingLines::GenerateEquation()
{
    // The intercept keeps its denominator even when it is 1, and a negative one follows "+ ":
    // normalising the text drops the "/1" and makes the plus and minus one binary minus.
    const wxString intercept = wxString::Format("%d/%d", interceptNum, interceptDen);
    if (form == FORM_SLOPE_INTERCEPT)
    {
        wxString right = slopeDen == 1 ? wxString::Format("%dx", slopeNum)
                                       : wxString::Format("(%d/%d)x", slopeNum, slopeDen);
        if (interceptNum != 0)
            right += " + " + intercept;
        return (RandomSource::Next() & 3) != 0 ? "y=" + right : right + "=y";
    }
    if (form == FORM_STANDARD)
    {
        int k = Roll(4) + 1;
        if (Roll(3) == 0)
            k = -k;
        // Edited numbers may be large: the products are formed in 64 bits.
        const long long p = -(static_cast<long long>(k) * slopeNum);
        const long long s = static_cast<long long>(k) * interceptNum;
        const wxString left = slopeDen == 1 ? wxString::Format("%lldx + %dy", p, k)
                                            : wxString::Format("(%lld/%d)x + %dy", p, slopeDen, k);
        const wxString right = wxString::Format("%lld/%d", s, interceptDen);
        return Roll(3) == 0 ? right + "=" + left : left + "=" + right;
    }
    return "";
}

void GraphingLines::Draw(wxDC& dc, double scale, int px, int py)
{
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    DrawQuestionNumber(dc, scale, px, py);
    const int gx = px + kIndent;
    if (form == FORM_GIVEN)
        DrawGivenStatement(dc, gx, py);
    else if (GetExpression())
    {
        // The typesetter may leave a smaller font behind after an exponent.
        const wxFont font = dc.GetFont();
        expression->Draw(dc, scale, gx, py + 20);
        dc.SetFont(font);
    }
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    DrawGraph(dc, gx, py + kGridTop);
    if (showAnswer)
        GraphEquation(dc, gx, py + kGridTop, slopeNum, slopeDen, interceptNum, interceptDen);
}

void GraphingLines::DrawGivenStatement(wxDC& dc, int gx, int py)
{
    const wxString slopeLabel = "slope =  ";
    const wxString interceptLabel = ", y-intercept =  ";
    dc.DrawText(slopeLabel, gx, py + 20);
    const int w1 = dc.GetTextExtent(slopeLabel).x;
    // The fraction routine draws nothing for a zero numerator: an edited slope of 0 is written out
    // like an intercept of 0, so the statement never lacks its number.
    int o;
    if (slopeNum == 0)
    {
        dc.DrawText("0", gx + w1, py + 20);
        o = dc.GetTextExtent("0").x + 5;
    }
    else
        o = FractionOperation::DrawFraction(dc, slopeNum, slopeDen, gx + w1, py + 10, true);
    const int labelX = gx + w1 + o + 20;
    dc.DrawText(interceptLabel, labelX, py + 20);
    const int numberX = labelX + dc.GetTextExtent(interceptLabel).x;
    if (interceptNum != 0)
        FractionOperation::DrawFraction(dc, interceptNum, interceptDen, numberX, py + 10, true);
    else
        dc.DrawText("0", numberX, py + 20);
}

void GraphingLines::DrawGraph(wxDC& dc, int gx, int gy)
{
    const int half = kGridSize / 2;
    dc.DrawRectangle(gx, gy, kGridSize, kGridSize);
    dc.SetPen(wxPen(*wxBLACK, 3, wxPENSTYLE_SOLID));
    dc.DrawLine(gx + half, gy, gx + half, gy + kGridSize);
    dc.DrawLine(gx, gy + half, gx + kGridSize, gy + half);
    dc.SetPen(*wxBLACK_PEN);
    for (int j = 0; j < kGridSize / kSquare; ++j)
        dc.DrawLine(gx, gy + kSquare * j, gx + kGridSize, gy + kSquare * j);
    for (int j = 0; j < kGridSize / kSquare; ++j)
        dc.DrawLine(gx + kSquare * j, gy, gx + kSquare * j, gy + kGridSize);
}

void GraphingLines::GraphEquation(wxDC& dc, int gx, int gy, int slopeNum, int slopeDen, int interceptNum,
                                  int interceptDen)
{
    if (slopeDen == 0 || interceptDen == 0)
        return;
    dc.SetPen(wxPen(wxColour(255, 0, 0), 2, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxRED_BRUSH);
    // An intercept beyond 10 units halves the scale (to a whole 7 pixels), so the dot stays on the
    // grid; the decision reads the truncated quotient, so 21/2 keeps the full scale.
    const long long whole = static_cast<long long>(interceptNum) / interceptDen;
    const int k = whole > 10 || whole < -10 ? 7 : kSquare;
    const double b = static_cast<double>(interceptNum) / interceptDen;
    const double m = static_cast<double>(slopeNum) / slopeDen;
    const int half = kGridSize / 2;
    const double yb = gy + half - std::trunc(b * k);
    const double rise = std::trunc(11 * m * k);

    dc.SetClippingRegion(gx, gy, kGridSize, kGridSize);
    if (Near(yb))
        dc.DrawEllipse(gx + half - 4, static_cast<int>(yb) - 4, 8, 8);
    double x1 = gx + half - 11 * k, y1 = yb + rise;
    double x2 = gx + half + 11 * k, y2 = yb - rise;
    if (Near(y1) && Near(y2))
        dc.DrawLine(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
    else if (CutToBox(x1, y1, x2, y2, gx - 2, gy - 2, gx + kGridSize + 2, gy + kGridSize + 2))
        dc.DrawLine(std::lround(x1), std::lround(y1), std::lround(x2), std::lround(y2));
    dc.DestroyClippingRegion();
}

bool GraphingLines::Save(RecordWriter& file)
{
    SaveBase(file);
    for (int value : {form, minNum, maxNum})
        file.WriteInt32(value);
    file.WriteBool(fractions);
    for (int value : {slopeNum, slopeDen, interceptNum, interceptDen})
        file.WriteInt32(value);
    file.WriteText(equation);
    return true;
}

bool GraphingLines::Read(RecordReader& file)
{
    if (!ReadBase(file))
        return false;
    std::int32_t v[8];
    if (!file.ReadInt32s(v))
        return false;
    wxString text;
    if (!file.ReadText(text))
        return false;
    // A zero denominator loads (the answer drawing skips it) and an unusable range regenerates
    // with a fallback, so one odd question never costs the whole document.
    form = v[0];
    minNum = v[1];
    maxNum = v[2];
    fractions = v[3] != 0;
    slopeNum = v[4];
    slopeDen = v[5];
    interceptNum = v[6];
    interceptDen = v[7];
    equation.swap(text);
    expression.reset();
    parsePending = true;
    return true;
}

GraphingLinesOptions GraphingLines::GetOptions() const
{
    return GraphingLinesOptions().Form(form).Min(minNum).Max(maxNum).Fractions(fractions);
}

Question* GraphingLines::Regenerate()
{
    Question* fresh = new GraphingLines(GetOptions());
    return fresh;
}

Question* GraphingLines::ShowEditDialog(wxWindow* parent)
{
    GraphLineEditDialog dialog(parent);
    dialog.SetFormA(form);
    dialog.SetSlope(slopeNum, slopeDen);
    dialog.SetYIntercept(interceptNum, interceptDen);
    if (dialog.ShowModal() != wxID_OK)
        return this;
    if (!dialog.IsChanged())
        return ConfirmedUnchanged();
    int sn, sd, in, id;
    // The dialog refuses such texts with a message before it closes.
    if (!GraphLineEditDialog::ReadNumber(dialog.GetSlope(), sn, sd) ||
        !GraphLineEditDialog::ReadNumber(dialog.GetYIntercept(), in, id))
        return this;
    GraphingLines* edited = new GraphingLines();
    edited->form = dialog.GetFormA();
    edited->minNum = minNum;
    edited->maxNum = maxNum;
    edited->fractions = fractions;
    edited->SetSlope(sn, sd);
    edited->SetYIntercept(in, id);
    edited->SetEquation(edited->GenerateEquation());
    return edited;
}

void GraphingLines::SetSlope(int numerator, int denominator)
{
    slopeNum = numerator;
    slopeDen = denominator;
}

void GraphingLines::SetYIntercept(int numerator, int denominator)
{
    interceptNum = numerator;
    interceptDen = denominator;
}
