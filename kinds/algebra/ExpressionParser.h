#pragma once

#include <vector>
#include <wx/string.h>

// Finds the operator at the top of the tree of normalised text and parts the text around it into
// the texts of its operands, which become subtrees of their own.
class ExpressionParser
{
public:
    explicit ExpressionParser(const wxString& text);

    // The text without spaces and without parentheses that enclose it whole.
    const wxString& GetText() const { return expression; }
    // The operator the text splits at; the empty text for a leaf.
    const wxString& GetOperation() const { return operation; }
    // The operands' texts: none for a leaf, one for a sign, two for an operator (left first).
    const std::vector<wxString>& GetOperands() const { return operands; }

private:
    bool ParseIntoSign();
    bool ParseIntoTerms();
    bool ParseIntoDivision();
    bool ParseIntoMultipliers();
    bool ParseIntoExponent();
    bool SplitOutside(bool (*isOperator)(const char&), bool last);
    bool SplitAt(int k);

    wxString expression;
    wxString operation;
    std::vector<wxString> operands;
};
