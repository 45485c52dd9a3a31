#pragma once

#include <vector>
#include <wx/gdicmn.h>
#include <wx/string.h>

class Expression;
class wxDC;

// Lays out and draws one node of an operator tree, its subtrees through their own typesetters.
// Each node's typesetter keeps what it measured, as the layout routines ask the same subtrees for
// the same values over and over.
class ExpressionTypesetter
{
public:
    // The width and the distance a fraction's bar lies below its top or above its denominator.
    struct Shift
    {
        int width;
        int distance;
    };

    explicit ExpressionTypesetter(Expression& node) : node(node) {}
    ExpressionTypesetter(const ExpressionTypesetter&) = delete;
    ExpressionTypesetter& operator=(const ExpressionTypesetter&) = delete;

    // The node's tree at (x, y), closing a parenthesis its parent opened when closeParen is set.
    wxSize Draw(wxDC& dc, double scale, int x, int y, bool closeParen);
    wxSize GetSize(wxDC& dc);
    int GetReachAbove(wxDC& dc);

    // How far below the y the tree is drawn at the line of its signs starts: a tree that begins
    // with a fraction draws its signs centred on that fraction's bar.
    int GetOperationLevel(wxDC& dc);
    // For a fraction node: the numerator's width and the bar's distance below the numerator's top.
    Shift GetFractionShiftUp(wxDC& dc);
    // For a fraction node: the denominator's width and its top's distance below the bar.
    Shift GetFractionShiftDown(wxDC& dc);
    // As a numerator, how far the bar lies below the subtree's top; as a denominator, how far its
    // top lies below the bar.
    int GetHeightForTop(wxDC& dc);
    int GetHeightForBottom(wxDC& dc);

private:
    // What a subtree takes: its size as the layout routines count it, and how far its drawing
    // reaches above and below the y it is drawn at (an exponent or a fraction moved up to its
    // operation level reaches above it).
    struct Box
    {
        wxSize size;
        int top;
        int bottom;
        void Include(int from, int to);
        void Include(const Box& inner, int offset);
    };

    static ExpressionTypesetter& Of(Expression& subtree);

    // Lays the subtree out at (x, y); draws it only when draw is set. Without drawing, the box
    // is kept for the rest of the layout pass, so every subtree is measured once per font.
    Box Layout(wxDC& dc, double scale, int x, int y, bool closeParen, bool draw);
    Box LayoutLeaf(wxDC& dc, int x, int y, bool closeParen, bool draw);
    Box LayoutFraction(wxDC& dc, double scale, int x, int y, bool draw);
    Box LayoutSign(wxDC& dc, double scale, int x, int y, bool closeParen, bool draw);
    // One routine for each family of operators, as each places its operands, signs and
    // parentheses by rules of its own.
    Box LayoutOperator(wxDC& dc, double scale, int x, int y, bool closeParen, bool draw);
    // An operator node's row as its family's routine lays it out from left to right: where the
    // row starts and on which line its signs stand, how far it has reached and what it takes.
    struct Row
    {
        wxDC& dc;
        double scale;
        bool draw;
        int x;
        int y;
        int level;        // the line of the node's signs, below y
        int textHeight;   // a parenthesis's height
        int acc = 0;
        Box box{wxSize(), 0, 0};

        int End() const { return x + acc; }
        // A part laid out at the row's end, its top at top below y.
        void Add(const Box& part, int top);
        // A parenthesis at the row's end, its top at top below y.
        void Parenthesis(const wxString& paren, int top);
    };
    // The base in parentheses or between curves where it would read otherwise, the exponent
    // smaller and raised.
    void LayoutPower(Row& row, bool closeParen);
    // The dot where factors would run together, parentheses around a factor of terms.
    void LayoutProduct(Row& row, bool closeParen);
    // A sum, a difference or an equation: the sign between the terms, with room either side.
    void LayoutTerms(Row& row, bool closeParen);
    void LayoutTermSign(Row& row);
    // The right operand of a product or of terms, on the row's line of signs and in parentheses of
    // its own when wrapRight is set; then the parenthesis the parent opened, on the operand's line.
    void LayoutRightOperand(Row& row, const Box& leftBox, bool openRight, bool wrapRight, bool closeParen);
    // The operand in parentheses of its own, the parentheses at its operator level.
    Box LayoutInParentheses(Expression& operand, wxDC& dc, double scale, int x, int y, bool draw);
    // The box of the tree in a plain sans-serif font of dc's point size, as GetSize lays it out.
    Box GetBox(wxDC& dc);

    Expression& node;

    // GetSize walks and measures the subtree again for every call, and the layout routines call
    // it on the same subtrees over and over; the tree never changes, so each size is kept per
    // point size (and per set of text metrics, which tests swap).
    struct CachedSize
    {
        int pointSize;
        unsigned metrics;
        Box box;
    };
    std::vector<CachedSize> sizes;

    // The layout routines call one another on the same subtrees over and over (a chain of
    // fractions asks each level for the heights of every level below it). Within one layout pass
    // (one outermost call) each value is worked out once per node, context and font.
    struct Measures
    {
        int font;   // the pass's number for the context and its font
        int level;
        Shift up;
        Shift down;
        int top;
        int bottom;
        Box box[2];   // laid out without drawing, without and with a closing parenthesis
    };
    Measures& MeasuresFor(wxDC& dc);
    std::vector<Measures> measures;
    unsigned measuresPass = 0;
};
