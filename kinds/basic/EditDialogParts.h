#pragma once

#include <functional>
#include <wx/string.h>

#include "kinds/basic/FractionMath.h"

class wxDialog;
class wxSizer;
class wxTextCtrl;
class wxWindow;

// The pieces every edit dialog of the generated math kinds is built from: labelled number
// fields with a typing limit, and the OK and Cancel row.
namespace EditDialogParts
{
constexpr int kDialogId = 10000;
constexpr int kFirstFieldId = 10001;
constexpr int kOkId = 1233;
constexpr int kCancelId = 1234;

// A centred row of the label and a field with the given id, added to rows.
wxTextCtrl* AddField(wxWindow* parent, wxSizer* rows, const wxString& label, int id);
// The same, with typing limited to limit characters.
wxTextCtrl* AddField(wxWindow* parent, wxSizer* rows, const wxString& label, int id, unsigned limit);
// The layout of the two-operand edit dialogs: the "Edit first number: " and "Edit second
// number: " rows, typing limited to limit characters, then the buttons.
void BuildOperandDialog(wxDialog* dialog, unsigned limit, wxTextCtrl*& first, wxTextCtrl*& second);
// The right-aligned "OK" and "Cancel" row; Escape and the close box answer Cancel.
void AddButtons(wxDialog* dialog, wxSizer* top);
// Puts a value into a field without a text event, then limits typing to the longer of the
// limit and the value: on GTK a field whose limit is shorter than its value loses the value. The
// field then tells whether the user changed it (StoredText).
void SetLimitedValue(wxTextCtrl* field, const wxString& value, unsigned limit);
// Reads a fraction typed as "top/bottom": a numerator from leastTop to most over a denominator
// from 1 to most, each led by blanks or not, nothing after the denominator. Returns "" and sets
// the fraction when the text is taken, and otherwise FractionRule, which names the fraction by
// name ("second fraction") and states the whole rule.
wxString ReadFraction(const wxString& text, const wxString& name, int most, FractionMath::Fraction& fraction,
                      int leastTop = 1);
wxString FractionRule(const wxString& name, int most, int leastTop = 1);

// Asks with the one-line text prompt until the answer is taken: a refused answer (an empty one
// too) is told with its message and offered again as typed. False when the user cancels; on true,
// answer holds the text taken. offered is the text the first prompt shows: confirmed as it
// stands, it is taken without refusalOf, as the question's own (the caller keeps the question).
bool AskUntilTaken(const wxString& message, const wxString& caption, const wxString& offered,
                   const std::function<wxString(const wxString&)>& refusalOf, wxString& answer);
}
