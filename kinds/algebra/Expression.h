#pragma once

#include <memory>
#include <vector>
#include <wx/object.h>
#include <wx/string.h>

// The byte that normalised equation text holds in place of every minus standing between two
// operands; a '-' left in normalised text is a sign. Custom equations store normalised text, so
// the byte occurs in their records.
constexpr char BinaryMinusMarker = 0x10;

// One node of the operator tree of an equation: a leaf holding an operand's text, or an operator
// with exactly two children (left operand first). The tree is built once from normalised text and
// only drawn: nothing evaluates it. A node owns its children.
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
    // the text is refused (unbalanced parentheses, a division without a divisor) or is empty.
    static wxString CheckSyntax(const wxString& text);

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
    bool ContainsFraction() const;
    bool IsVariable() const;

private:
    bool ParseIntoTerms();
    bool ParseIntoDivision();
    bool ParseIntoMultipliers();
    bool ParseIntoExponent();
    bool SplitAtFirst(bool (*isOperator)(const char&));

    bool Is(char operation) const;

    Children terms;
    std::vector<wxString> operations;
    wxString expression;
    int length = 0;

    wxDECLARE_ABSTRACT_CLASS(Expression);
};
