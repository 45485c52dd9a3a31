/*
 * Checks typed whole numbers against a field's range and words the refusal. ReadWhole drops
 * leading blanks, parses with NumberParser and returns WholeRule's message on any failure.
 */
#include "model/TypedNumber.h"

#include <climits>
#include <wx/wxcrt.h>

#include "model/NumberParser.h"

namespace TypedNumber
{
wxString WholeRule(const wxString& name, int low, int high)
{
    // High at INT_MAX counts as no upper bound: name "count" with low 1 gives "at least 1".
    if (high == INT_MAX && low != INT_MIN)
        return wxString::Format("The %s must be a whole number of at least %d, with nothing after its digits.", name,
                                low);
    return wxString::Format("The %s must be a whole number from %d to %d, with nothing after its digits.", name, low,
                            high);
}

wxString ReadWhole(const wxString& text, const wxString& name, int low, int high, int& value)
{
    int read = 0;
    if (NumberParser::ReadInt(WithoutLeadingBlanks(text), read) == NumberParser::Reading::Number && read >= low &&
        read <= high)
    {
        // On a refusal value is left as it was.
        value = read;
        return wxString();
    }
    return WholeRule(name, low, high);
}

wxString WithoutLeadingBlanks(const wxString& text)
{
    size_t start = 0;
    while (start < text.length() && wxIsspace(text[start]))
        ++start;
    return text.Mid(start);
}
}
