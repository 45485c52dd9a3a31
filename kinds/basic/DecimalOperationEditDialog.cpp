/*
 * Writes the two operands of a decimal question into the fields of the operand dialog with as many
 * places as the stored precision flag names. Each setter formats when it is called, so
 * SetPrecisionFlag has to come before SetFirstNumber and SetSecondNumber to take effect.
 */
#include "kinds/basic/DecimalOperationEditDialog.h"

#include "kinds/basic/DecimalOperation.h"
#include "model/NumberParser.h"

wxIMPLEMENT_DYNAMIC_CLASS(DecimalOperationEditDialog, OperandEditDialog);

namespace
{
// Places of the plain "%f" flag.
constexpr int kDefaultPlaces = 6;
}

// The default constructor serves the dynamic class system: it calls no Create and leaves the flag
// unset.
DecimalOperationEditDialog::DecimalOperationEditDialog() : OperandEditDialog(kTypingLimit)
{
}

DecimalOperationEditDialog::DecimalOperationEditDialog(wxWindow* parent, int id, const wxString& caption,
                                                       const wxPoint& pos, const wxSize& size, long style)
    : OperandEditDialog(kTypingLimit), precisionFlag("%f")
{
    Create(parent, id, caption, pos, size, style);
}

wxString DecimalOperationEditDialog::Format(double value) const
{
    // The flag only chooses the places; it is never handed to printf.
    const int places = DecimalOperation::PlacesOfFlag(precisionFlag);
    // A flag PlacesOfFlag refuses (-1), the plain "%f" among them, falls back to six places, while
    // "%.2f" writes two.
    return NumberParser::FormatFixed(value, places >= 0 ? places : kDefaultPlaces);
}

void DecimalOperationEditDialog::SetFirstNumber(double value)
{
    SetFirstText(Format(value));
}

void DecimalOperationEditDialog::SetSecondNumber(double value)
{
    SetSecondText(Format(value));
}
