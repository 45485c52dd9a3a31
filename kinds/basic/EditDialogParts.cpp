/*
 * Builds the labelled number fields and the OK and Cancel row the edit dialogs share, puts values
 * into fields, reads a typed fraction, and runs a text prompt that repeats until its answer is
 * accepted. BuildOperandDialog adds the rows sizer first and AddButtons last, so the fields stand
 * above the buttons in the top sizer. Field ids run upward from kFirstFieldId.
 */
#include "kinds/basic/EditDialogParts.h"

#include <algorithm>
#include <climits>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include "model/TypedNumber.h"
#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/ErrorMessage.h"
#include "widgets/StoredText.h"
#include "widgets/WindowPlacement.h"

namespace EditDialogParts
{
wxTextCtrl* AddField(wxWindow* parent, wxSizer* rows, const wxString& label, int id)
{
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(row, wxSizerFlags().Center().Border(wxALL, kDialogBorder));
    row->Add(new wxStaticText(parent, wxID_STATIC, label), wxSizerFlags().CenterVertical().Border(wxALL, kDialogBorder));
    // The field starts empty. The limit overload and the callers set its limit and value
    // afterwards.
    wxTextCtrl* field = new wxTextCtrl(parent, id, wxEmptyString);
    row->Add(field, wxSizerFlags().CenterVertical().Border(wxALL, kDialogBorder));
    return field;
}

wxTextCtrl* AddField(wxWindow* parent, wxSizer* rows, const wxString& label, int id, unsigned limit)
{
    wxTextCtrl* field = AddField(parent, rows, label, id);
    field->SetMaxLength(limit);
    return field;
}

void AddButtons(wxDialog* dialog, wxSizer* top)
{
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, wxSizerFlags().Right().Border(wxALL, kDialogBorder));
    row->Add(new wxButton(dialog, kOkId, _("OK")), wxSizerFlags().Border(wxALL, kDialogBorder));
    row->Add(new wxButton(dialog, kCancelId, _("Cancel")), wxSizerFlags().Border(wxALL, kDialogBorder));
    DialogKeys::CancelWith(*dialog, kCancelId);
}

void BuildOperandDialog(wxDialog* dialog, unsigned limit, wxTextCtrl*& first, wxTextCtrl*& second)
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    dialog->SetSizer(top);
    wxBoxSizer* rows = new wxBoxSizer(wxVERTICAL);
    top->Add(rows, wxSizerFlags().CenterHorizontal().Border(wxALL, kDialogBorder));
    first = AddField(dialog, rows, _("Edit first number: "), kFirstFieldId);
    second = AddField(dialog, rows, _("Edit second number: "), kFirstFieldId + 1);
    // The limits are set here rather than through the limit overload of AddField, with the same
    // effect.
    first->SetMaxLength(limit);
    second->SetMaxLength(limit);
    AddButtons(dialog, top);
}

void SetLimitedValue(wxTextCtrl* field, const wxString& value, unsigned limit)
{
    StoredText::Put(*field, value, limit);
}

wxString FractionRule(const wxString& name, int most, int leastTop)
{
    // most bounds both the numerator and the denominator: most 12 and leastTop 0 read "a whole
    // numerator from 0 to 12 … denominator from 1 to 12".
    return wxString::Format("The %s must be a fraction such as 3/4: a whole numerator from %d to %d, a slash (/) and "
                            "a whole denominator from 1 to %d, with nothing after its digits.",
                            name, leastTop, most, most);
}

wxString ReadFraction(const wxString& text, const wxString& name, int most, FractionMath::Fraction& fraction,
                      int leastTop)
{
    // Only the first slash splits the text: in "1/2/3" the denominator text is "2/3", which must
    // then pass ReadWhole as a whole.
    const int slash = text.Find('/');
    FractionMath::Fraction read;
    // Either part's own refusal message is dropped, so the caller always gets the full rule. The
    // fraction is written only after both parts pass, so a refused text leaves it as it was.
    if (slash == wxNOT_FOUND ||
        !TypedNumber::ReadWhole(text.Left(slash), name, leastTop, most, read.top).empty() ||
        !TypedNumber::ReadWhole(text.Mid(slash + 1), name, 1, most, read.bottom).empty())
        return FractionRule(name, most, leastTop);
    fraction = read;
    return wxString();
}

bool AskUntilTaken(const wxString& message, const wxString& caption, const wxString& offered,
                   const std::function<wxString(const wxString&)>& refusalOf, wxString& answer)
{
    // shown starts as offered and becomes each refused text in turn, so the user corrects their
    // own typing rather than starting over.
    wxString shown = offered;
    for (;;)
    {
        // The prompt itself, not wxGetTextFromUser: that answers an empty text for OK as for
        // Cancel, so OK on an emptied field closed the prompt without a word. It is placed as the
        // program's own dialogs are: the toolkit's centring goes by the main window's place as the
        // toolkit believes it, a title bar too low.
        wxTextEntryDialog prompt(nullptr, message, caption, shown, wxTextEntryDialogStyle | wxCENTRE);
        WindowPlacement::FitAndCentre(prompt);
        // Cancel, Escape or the close box returns false and leaves answer untouched.
        if (prompt.ShowModal() != wxID_OK)
            return false;
        const wxString typed = prompt.GetValue();
        // The text offered, confirmed as it was, is the question's own: nothing new to check.
        if (typed == offered)
        {
            answer = typed;
            return true;
        }
        const wxString refusal = refusalOf(typed);
        if (refusal.empty())
        {
            answer = typed;
            return true;
        }
        // The refusal is shown under the prompt's caption, and the loop then asks again.
        ErrorMessage::Show(refusal, caption);
        shown = typed;
    }
}
}
