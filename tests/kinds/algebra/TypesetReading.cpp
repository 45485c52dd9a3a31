#include "kinds/algebra/TypesetReading.h"

#include <algorithm>

#include "model/FixedMetricsDC.h"

namespace
{
const int kReach = 2;

// Exponents stop shrinking at a legible size: one drawn in the same font as what it stands on is
// told by standing this much higher than the line it is on.
const int kRaise = 6;

struct Piece
{
    int left;
    int right;
    int middle;   // vertical: the centre of a text, the height of a line
    int size;     // point size of the font it was drawn in
    std::string text;
    bool line = false;
    // A bracket curve: its middle is where the curve bulges, not where the line runs.
    bool curve = false;

    int Centre() const { return (left + right) / 2; }
};

std::string ReadRow(std::vector<Piece> pieces, int size);

// Fraction bars first, the longest first: a bar is longer than anything in its numerator or
// denominator, so each bar takes its own parts before a shorter line inside them is looked at.
void ReadBars(std::vector<Piece>& pieces)
{
    for (;;)
    {
        int longest = -1;
        for (size_t k = 0; k < pieces.size(); ++k)
            if (pieces[k].line && (longest < 0 || pieces[k].right - pieces[k].left >
                                                      pieces[longest].right - pieces[longest].left))
                longest = static_cast<int>(k);
        if (longest < 0)
            return;
        const Piece bar = pieces[longest];
        std::vector<Piece> above, below, rest;
        for (size_t k = 0; k < pieces.size(); ++k)
        {
            if (static_cast<int>(k) == longest)
                continue;
            const Piece& p = pieces[k];
            // The curve before a fraction raised to a power starts a few pixels left of the
            // fraction, so a little to either side of a bar still belongs to it; what is drawn
            // in a larger font than the bar is not part of its fraction.
            if (p.Centre() > bar.left - kReach && p.Centre() < bar.right + kReach && p.size <= bar.size)
                (p.middle < bar.middle ? above : below).push_back(p);
            else
                rest.push_back(p);
        }
        if (above.empty() || below.empty())
        {
            pieces[longest].line = false;
            pieces[longest].text = "-";
            continue;
        }
        Piece fraction = bar;
        fraction.line = false;
        fraction.text = "((" + ReadRow(above, bar.size) + ")/(" + ReadRow(below, bar.size) + "))";
        rest.push_back(fraction);
        pieces = rest;
    }
}

std::string ReadRow(std::vector<Piece> pieces, int size)
{
    ReadBars(pieces);
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.left < b.left; });
    // The row's line: the middle of its first piece that is not a curve.
    int line = 0;
    for (const Piece& piece : pieces)
        if (!piece.curve)
        {
            line = piece.middle;
            break;
        }
    auto raised = [&](const Piece& piece) {
        return piece.size < size || (!piece.curve && piece.middle <= line - kRaise);
    };
    std::string text;
    for (size_t k = 0; k < pieces.size();)
    {
        if (!raised(pieces[k]))
        {
            text += pieces[k++].text;
            continue;
        }
        std::vector<Piece> exponent;
        int exponentSize = 0;
        for (; k < pieces.size() && raised(pieces[k]); ++k)
        {
            exponent.push_back(pieces[k]);
            exponentSize = std::max(exponentSize, pieces[k].size);
        }
        text += "^(" + ReadRow(exponent, exponentSize) + ")";
    }
    return text;
}
}

std::string TypesetReading::Read(const FixedMetricsDC& dc, int charWidth, int lineHeight, int pointSize)
{
    std::vector<Piece> pieces;
    for (const auto& drawn : dc.GetDrawnTexts())
    {
        const std::string whole = drawn.text.ToStdString();
        const size_t first = whole.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        const size_t last = whole.find_last_not_of(' ');
        std::string text = whole.substr(first, last - first + 1);
        std::replace(text.begin(), text.end(), '\x10', '-');
        const int left = drawn.x + static_cast<int>(first) * charWidth;
        pieces.push_back({left, left + static_cast<int>(text.size()) * charWidth, drawn.y + lineHeight / 2,
                          drawn.font.GetPointSize(), text});
    }
    for (const auto& shape : dc.GetDrawnShapes())
    {
        const int size = shape.font.GetPointSize();
        const auto& p = shape.points;
        if (shape.kind == FixedMetricsDC::DrawnShape::LINE && p[0].y == p[1].y)
            pieces.push_back({std::min(p[0].x, p[1].x), std::max(p[0].x, p[1].x), p[0].y, size, "", true});
        else if (shape.kind == FixedMetricsDC::DrawnShape::ELLIPSE)
            pieces.push_back({p[0].x, p[0].x + p[1].x, p[0].y + p[1].y / 2, size, "*"});
        else if (shape.kind == FixedMetricsDC::DrawnShape::SPLINE && p.size() == 3)
            pieces.push_back({std::min(p[0].x, p[1].x), std::max(p[0].x, p[1].x), p[1].y, size,
                              p[1].x < p[0].x ? "(" : ")", false, true});
    }
    return ReadRow(pieces, pointSize);
}
