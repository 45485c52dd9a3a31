#pragma once

#include <memory>
#include <vector>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

#include "kinds/algebra/ExpressionTypesetter.h"
#include "kinds/algebra/SyntaxFault.h"

class wxDC;

// The byte that normalised equation text holds in place of every minus standing between two
// operands; a '-' left in normalised text is a sign. Custom equations store normalised text, so
// the byte occurs in their records.
constexpr char BinaryMinusMarker = 0x10;

// One node of the operator tree of an equation: a leaf holding an operand's text, an operator with
// exactly two children (left operand first), or a sign: the operator "-" with one child, for a
// minus standing in front of a group or a power ("-(x+1)", "-x^2"). The tree is built once from
// normalised text and only drawn: nothing evaluates it. A node owns its children. The text is
// normalised by ExpressionNormaliser, split by ExpressionParser and drawn by ExpressionTypesetter.
class Expression : public wxObject
{
public:
    // Text the user types is refused beyond this many characters (spaces not counted): equations
    // are a few dozen characters, and the tree and its layout grow steeply with the length.
    static constexpr int kMaxTypedLength = 250;
    // Normalising at most doubles a text (one '*' after a character), so text from the normaliser
    // never exceeds this; longer text given to the tree directly stays one leaf.
    static constexpr int kMaxParsedLength = 2 * kMaxTypedLength;

    using Children = std::vector<std::unique_ptr<Expression>>;

    explicit Expression(const wxString& text);
    ~Expression() override;
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;

    // Normalises calculator-style text: spaces removed, implicit products written out, doubled
    // signs tidied, every binary minus replaced by BinaryMinusMarker. Returns the empty text when
    // the text is refused or is empty: unbalanced parentheses, a division without a divisor, an
    // operator without an operand on either side, "**", or '=' inside parentheses. Normalising
    // normalised text gives it back unchanged.
    static wxString CheckSyntax(const wxString& text);
    // Why CheckSyntax refuses the text; SyntaxFault::None when it takes it.
    static SyntaxFault SyntaxFaultOf(const wxString& text);

    static bool IsTermSymbol(const char& c);
    static bool IsFactorSymbol(const char& c);
    static bool IsKeySymbol(const char& c);
    static bool IsAVariable(const char& c);

    static bool NeedsParsingTerms(const wxString& text);
    static bool NeedsParsingFactors(const wxString& text);
    static bool NeedsParsing(const wxString& text);

    const Children* GetTerms() const { return &terms; }
    wxString GetOperation() const;
    bool NoOperations() const { return operations.empty(); }
    wxString GetExpression() const { return expression; }
    bool IsFraction() const;
    bool IsFactor() const;
    // A minus in front of a group or a power: one child, the operand.
    bool IsSign() const;
    // '+', '=' or the binary minus.
    bool IsTerm() const;
    // The node's text begins with a sign: a negative leaf, a sign node, or a product or fraction
    // whose first operand is one.
    bool StartsWithSign() const;
    bool ContainsFraction() const;
    // The drawing ends with a fraction's bar: a fraction, or a sign or a product ending in one.
    bool EndsWithFraction() const;
    bool IsVariable() const;

    // Typesetting. Draw puts the tree's top-left corner at (x, y) in the context's current font,
    // text colour and pen, and returns its width and height. The scale is handed on and has no
    // other effect: a caller that wants a scaled drawing scales the context. Afterwards the
    // brush is transparent if a product dot was drawn, and the font is a plain sans-serif one if
    // a power was drawn; callers set their own before drawing anything else.
    wxSize Draw(wxDC& dc, double scale, int x, int y);
    // The size the tree takes in a plain sans-serif font of dc's point size.
    wxSize GetSize(wxDC& dc);
    // How far the drawing reaches above the y it is drawn at, in that font: a raised exponent of
    // the first operand, or a fraction moved up to the line of the signs beside it.
    int GetReachAbove(wxDC& dc);
    // What lays the tree out and keeps what it measured; the layout's finer questions (where a
    // fraction's bar lies, the line of the signs) are asked of it.
    ExpressionTypesetter& Typesetter() { return typesetter; }

private:
    // The typesetter lays a node out from its operator, its text and its subtrees.
    friend class ExpressionTypesetter;

    bool Is(char operation) const;
    Expression& Left() const { return *terms[0]; }
    Expression& Right() const { return *terms[1]; }
    Expression& Operand() const { return *terms[0]; }

    Children terms;
    std::vector<wxString> operations;
    wxString expression;
    ExpressionTypesetter typesetter{*this};

    wxDECLARE_ABSTRACT_CLASS(Expression);
};
