#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;

// One layout pass of the expression typesetter: from the outermost call of a layout routine until
// it returns. The values the routines keep are valid for that pass only, as the caller may change
// fonts between passes; within it, each font met on a context gets one number and each text is
// measured once in it. Passes nest: only the outermost one starts a new pass.
class TypesetPass
{
public:
    TypesetPass();
    ~TypesetPass();
    TypesetPass(const TypesetPass&) = delete;
    TypesetPass& operator=(const TypesetPass&) = delete;

    // The number of the pass under way, which tells values kept in an earlier pass.
    static unsigned Current();
    // The pass's number for the context and its current font.
    static int FontNumber(wxDC& dc);
    // The extent of the text in the context's current font, measured once a pass.
    static wxSize Extent(wxDC& dc, const wxString& text);

    // The point size a layout routine starts from; a context without a font of its own draws in
    // the toolkit's default one.
    static int PointSize(wxDC& dc);
    // One font object a size, made once: the layout looks fonts up by their data, and a new
    // object for every exponent and every measurement would be a new font each time. Kept to the
    // end, as a font outliving the toolkit's clean-up must not be destroyed after it.
    static const wxFont& PlainFont(int pointSize);

    // A minus sign, of a number or of a subtraction alike: a line as wide as a plus sign at the
    // middle of the text's height, where the plus sign's bar stands.
    struct MinusSign
    {
        int width;
        int rise;
    };
    static MinusSign Minus(wxDC& dc);
};
