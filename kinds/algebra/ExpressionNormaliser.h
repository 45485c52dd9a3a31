#pragma once

#include <string>
#include <wx/string.h>

#include "kinds/algebra/SyntaxFault.h"

// Brings calculator-style text to the form the operator tree is built from. The scan runs over the
// text without spaces; edits change the text in place, and each step advances, re-examines the
// same position or moves to a position of its own.
class ExpressionNormaliser
{
public:
    // Spaces removed, implicit products written out, doubled signs tidied, every binary minus
    // replaced by BinaryMinusMarker; the empty text when the text is refused or is empty, and
    // then, where fault is given, why.
    static wxString Normalise(const wxString& text, SyntaxFault* fault = nullptr);
    static std::wstring WithoutSpaces(const wxString& text);

private:
    explicit ExpressionNormaliser(std::wstring text) : t(std::move(text)) {}

    SyntaxFault Run();

    bool HasPrev() const { return i > 0; }
    bool HasNext() const { return i + 1 < t.size(); }
    bool HasNext2() const { return i + 2 < t.size(); }
    wchar_t Prev() const { return HasPrev() ? t[i - 1] : 0; }
    wchar_t Next() const { return HasNext() ? t[i + 1] : 0; }
    wchar_t Next2() const { return HasNext2() ? t[i + 2] : 0; }

    bool CloseParenthesis();
    void OpenParenthesis();
    bool Division();
    void Sign();
    bool Signs(size_t k) const;
    void Minus();
    void Plus();
    void Equals();
    bool Times();
    void One();
    void Power();
    bool StartsExponent(size_t k) const;
    void Other();

    std::wstring t;
    size_t i = 0;
    int depth = 0;
};
