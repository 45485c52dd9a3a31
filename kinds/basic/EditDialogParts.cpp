#include "kinds/basic/EditDialogParts.h"

#include <algorithm>
#include <climits>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include "model/NumberParser.h"
#include "widgets/DialogKeys.h"
#include "widgets/ErrorMessage.h"
#include "widgets/WindowPlacement.h"

namespace EditDialogParts
{
wxTextCtrl* AddField(wxWindow* parent, wxSizer* rows, const wxString& label, int id)
{
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(row, wxSizerFlags().Center().Border(wxALL, 5));
    row->Add(new wxStaticText(parent, wxID_STATIC, label), wxSizerFlags().CenterVertical().Border(wxALL, 5));
    wxTextCtrl* field = new wxTextCtrl(parent, id, wxEmptyString);
    row->Add(field, wxSizerFlags().CenterVertical().Border(wxALL, 5));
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
    top->Add(row, wxSizerFlags().Right().Border(wxALL, 5));
    row->Add(new wxButton(dialog, kOkId, _("OK")), wxSizerFlags().Border(wxALL, 5));
    row->Add(new wxButton(dialog, kCancelId, _("Cancel")), wxSizerFlags().Border(wxALL, 5));
    DialogKeys::CancelWith(*dialog, kCancelId);
}

void BuildOperandDialog(wxDialog* dialog, unsigned limit, wxTextCtrl*& first, wxTextCtrl*& second)
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    dialog->SetSizer(top);
    wxBoxSizer* rows = new wxBoxSizer(wxVERTICAL);
    top->Add(rows, wxSizerFlags().CenterHorizontal().Border(wxALL, 5));
    first = AddField(dialog, rows, _("Edit first number: "), kFirstFieldId);
    second = AddField(dialog, rows, _("Edit second number: "), kFirstFieldId + 1);
    first->SetMaxLength(limit);
    second->SetMaxLength(limit);
    AddButtons(dialog, top);
}

void SetLimitedValue(wxTextCtrl* field, const wxString& value, unsigned limit)
{
    field->SetMaxLength(0);
    field->ChangeValue(value);
    field->SetMaxLength(std::max<unsigned long>(limit, value.length()));
}

wxString WithoutLeadingBlanks(const wxString& text)
{
    size_t start = 0;
    while (start < text.length() && wxIsspace(text[start]))
        ++start;
    return text.Mid(start);
}

wxString ReadWholeNumber(const wxString& text, const wxString& name, int low, int high, int& value)
{
    int read = 0;
    const NumberParser::Reading reading = NumberParser::ReadInt(WithoutLeadingBlanks(text), read);
    if (reading == NumberParser::Reading::NotANumber)
        return wxString::Format("The %s must be a whole number, such as %s, with nothing after its digits.", name,
                                low < 0 ? "12 or -7" : "12");
    if (reading == NumberParser::Reading::Number && read >= low && read <= high)
    {
        value = read;
        return wxString();
    }
    if (low == INT_MIN && high == INT_MAX)
        return wxString::Format("The %s is beyond the whole numbers the program computes with, %d to %d.", name,
                                low, high);
    if (high == INT_MAX)
        return wxString::Format("The %s must be at least %d.", name, low);
    return wxString::Format("The %s must be a whole number from %d to %d.", name, low, high);
}

wxString ReadFraction(const wxString& text, const wxString& name, int most, FractionMath::Fraction& fraction,
                      int leastTop)
{
    wxString trimmed = text;
    trimmed.Trim(true);
    const int slash = trimmed.Find('/');
    if (slash == wxNOT_FOUND)
        return wxString::Format("Type the %s as its numerator, a slash (/) and its denominator, such as 3/4.", name);
    FractionMath::Fraction read;
    wxString refusal = ReadWholeNumber(trimmed.Left(slash), "numerator of the " + name, leastTop, most, read.top);
    if (refusal.empty())
        refusal = ReadWholeNumber(trimmed.Mid(slash + 1), "denominator of the " + name, 1, most, read.bottom);
    if (refusal.empty())
        fraction = read;
    return refusal;
}

bool AskUntilTaken(const wxString& message, const wxString& caption, const wxString& offered,
                   const std::function<wxString(const wxString&)>& refusalOf, wxString& answer)
{
    wxString shown = offered;
    for (;;)
    {
        // The toolkit's prompt, placed as the program's own dialogs are: its own centring goes by
        // the main window's place as the toolkit believes it, a title bar too low.
        wxTextEntryDialog prompt(nullptr, message, caption, shown);
        WindowPlacement::FitAndCentre(prompt);
        const wxString typed = prompt.ShowModal() == wxID_OK ? prompt.GetValue() : wxString();
        if (typed.empty())
            return false;
        const wxString refusal = refusalOf(typed);
        if (refusal.empty())
        {
            answer = typed;
            return true;
        }
        ErrorMessage::Show(refusal, caption);
        shown = typed;
    }
}
}
