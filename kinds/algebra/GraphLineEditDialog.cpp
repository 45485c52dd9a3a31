/*
 * Shows a graphing question's slope and y-intercept as editable texts, with three radio buttons
 * for the form of the line, and lets OK close the dialog only once both texts read as numbers. The
 * constructor builds the controls and records the form they show, and SetFormA, SetSlope and
 * SetYIntercept then set the baseline that IsChanged compares against. OnOk ends at once when
 * nothing changed; otherwise it runs each text through ReadNumber and stops at the first one
 * refused.
 */
#include "kinds/algebra/GraphLineEditDialog.h"

#include <utility>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "kinds/algebra/LinearEquationForm.h"
#include "model/NumberParser.h"
#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/ErrorMessage.h"
#include "widgets/StoredChoice.h"
#include "widgets/StoredText.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_DYNAMIC_CLASS(GraphLineEditDialog, wxDialog);

wxBEGIN_EVENT_TABLE(GraphLineEditDialog, wxDialog)
    EVT_BUTTON(GraphLineEditDialog::kOkId, GraphLineEditDialog::OnOk)
    EVT_BUTTON(GraphLineEditDialog::kCancelId, GraphLineEditDialog::OnCancel)
wxEND_EVENT_TABLE()

namespace
{
const char* const kCaption = "Edit Graphing Linear Equations";

// One whole number of the typed text; blanks may lead, nothing may follow.
bool ReadWhole(wxString text, int& value)
{
    // Trim(false) strips blanks from the left only, so anything after the digits still reaches the
    // parser. Both bounds are inclusive: 999999 passes, 1000000 fails.
    text.Trim(false);
    return NumberParser::ParseInt(text, value) && value >= -GraphLineEditDialog::kMaxMagnitude &&
           value <= GraphLineEditDialog::kMaxMagnitude;
}

wxString NumberText(int numerator, int denominator)
{
    // For example, (5, 1) gives "5" and (-3, 4) gives "-3/4", which ReadNumber reads back as the
    // same pair.
    return denominator == 1 ? wxString::Format("%d", numerator) : wxString::Format("%d/%d", numerator, denominator);
}

wxString RefusalText(const wxString& what)
{
    return wxString::Format("The %s must be a whole number or a fraction such as 3/4, with numbers from %d to %d "
                            "and a denominator other than 0, with nothing after its digits.",
                            what, -GraphLineEditDialog::kMaxMagnitude, GraphLineEditDialog::kMaxMagnitude);
}
}

GraphLineEditDialog::GraphLineEditDialog() = default;

GraphLineEditDialog::~GraphLineEditDialog() = default;

GraphLineEditDialog::GraphLineEditDialog(wxWindow* parent)
{
    // Extra styles are set before Create; this one stops command events from this dialog from
    // reaching its parent.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, wxID_ANY, kCaption);
    CreateControls();
    // Taken from the buttons as first built, so a dialog that was never given a form reports no
    // change.
    formAsSet = GetFormA();
    WindowPlacement::FitAndCentre(*this);
}

void GraphLineEditDialog::CreateControls()
{
    const wxSizerFlags item = wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* mainPanel = new wxPanel(this);
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
    mainPanel->SetSizer(mainSizer);
    top->Add(mainPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));

    // Each number gets its own titled box on its own panel, with the label and text control
    // parented to the box.
    auto numberRow = [&](const wxString& title, const wxString& label) {
        auto* panel = new wxPanel(mainPanel);
        auto* box = new wxStaticBoxSizer(wxHORIZONTAL, panel, title);
        box->Add(new wxStaticText(box->GetStaticBox(), wxID_STATIC, label), item);
        auto* field = new wxTextCtrl(box->GetStaticBox(), wxID_ANY, wxEmptyString);
        box->Add(field, item);
        panel->SetSizer(box);
        mainSizer->Add(panel, item);
        return field;
    };
    slopeBox = numberRow("Set Slope", "Set Slope: ");
    interceptBox = numberRow("Set Y-Intercept", "Set Y-Intercept: ");

    auto* formPanel = new wxPanel(mainPanel);
    auto* formBox = new wxStaticBoxSizer(wxVERTICAL, formPanel, "Set Form");
    // wxRB_GROUP on the first button starts the group, so the three buttons exclude one another.
    givenButton = new wxRadioButton(formBox->GetStaticBox(), wxID_ANY, "Given Slope and Y-Intercept",
                                    wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    standardButton = new wxRadioButton(formBox->GetStaticBox(), wxID_ANY, "Standard Form");
    slopeInterceptButton = new wxRadioButton(formBox->GetStaticBox(), wxID_ANY, "Slope-Intercept Form");
    for (wxRadioButton* button : {givenButton, standardButton, slopeInterceptButton})
        formBox->Add(button, item);
    // GetFormA and SetFormA go through this table, which pairs each button with its form value.
    formChoice = std::make_unique<StoredChoice>(std::vector<std::pair<wxRadioButton*, int>>{
        {givenButton, FORM_GIVEN}, {standardButton, FORM_STANDARD}, {slopeInterceptButton, FORM_SLOPE_INTERCEPT}});
    formPanel->SetSizer(formBox);
    mainSizer->Add(formPanel, item);

    auto* buttonPanel = new wxPanel(this);
    auto* buttonSizer = new wxBoxSizer(wxHORIZONTAL);
    buttonSizer->Add(new wxButton(buttonPanel, kOkId, "OK"), item);
    buttonSizer->Add(new wxButton(buttonPanel, kCancelId, "Cancel"), item);
    buttonPanel->SetSizer(buttonSizer);
    top->Add(buttonPanel, wxSizerFlags(0).Right().Border(wxALL, kDialogBorder));
    DialogKeys::CancelWith(*this, kCancelId);
    DialogKeys::OpenAtFirstText(*this);
}

void GraphLineEditDialog::SetFormA(int form)
{
    // A form of none of the three buttons shows as slope-intercept (GTK checks one of them).
    if (form != FORM_GIVEN && form != FORM_STANDARD)
        slopeInterceptButton->SetValue(true);
    formChoice->Set(form);
    // The value passed in, not the one read back, becomes the baseline for IsChanged.
    formAsSet = form;
}

int GraphLineEditDialog::GetFormA() const
{
    return formChoice->Get();
}

void GraphLineEditDialog::SetSlope(int numerator, int denominator)
{
    StoredText::Put(*slopeBox, NumberText(numerator, denominator));
}

void GraphLineEditDialog::SetYIntercept(int numerator, int denominator)
{
    StoredText::Put(*interceptBox, NumberText(numerator, denominator));
}

wxString GraphLineEditDialog::GetSlope() const
{
    wxString text = slopeBox->GetValue();
    // Trim(true) strips the right end, then Trim(false) the left.
    return text.Trim(true).Trim(false);
}

wxString GraphLineEditDialog::GetYIntercept() const
{
    wxString text = interceptBox->GetValue();
    return text.Trim(true).Trim(false);
}

bool GraphLineEditDialog::ReadNumber(const wxString& text, int& numerator, int& denominator)
{
    int top = 0;
    int bottom = 1;
    // Only the first slash splits the text: "3/-4" gives top 3 and bottom -4.
    const int slash = text.Find('/');
    if (slash == wxNOT_FOUND)
    {
        if (!ReadWhole(text, top))
            return false;
    }
    else if (!ReadWhole(text.Left(slash), top) || !ReadWhole(text.Mid(slash + 1), bottom) || bottom == 0)
        return false;
    // Continuing the example, 3/-4 becomes -3/4. The range is symmetric, so negating keeps both
    // numbers within kMaxMagnitude.
    if (bottom < 0)
    {
        top = -top;
        bottom = -bottom;
    }
    // The outputs are written only on success; on failure the caller's variables keep their
    // values.
    numerator = top;
    denominator = bottom;
    return true;
}

bool GraphLineEditDialog::IsChanged() const
{
    // An edited text counts as a change even if it reads as the same number.
    return GetFormA() != formAsSet || StoredText::IsChanged(*slopeBox) || StoredText::IsChanged(*interceptBox);
}

void GraphLineEditDialog::OnOk(wxCommandEvent&)
{
    // A line confirmed as it was shown stays as it is, even one typing could not give.
    if (!IsChanged())
    {
        // No text is parsed on this path, so the stored slope and intercept survive even if their
        // texts would be refused.
        DialogKeys::End(*this, wxID_OK);
        return;
    }
    // Refused here, with the dialog still open, so nothing typed is lost. The texts are read as
    // typed: blanks may lead a number, as in every number field, but nothing may follow it.
    const std::pair<wxTextCtrl*, const char*> fields[] = {{slopeBox, "slope"}, {interceptBox, "y-intercept"}};
    for (const auto& [box, name] : fields)
    {
        // The slope is checked first, so when both fields are refused, the message and the focus
        // go to the slope.
        int numerator, denominator;
        if (!ReadNumber(box->GetValue(), numerator, denominator))
        {
            ErrorMessage::Show(RefusalText(name), kCaption, this);
            // Focusing and selecting the refused text lets the user retype it at once.
            box->SetFocus();
            box->SelectAll();
            return;
        }
    }
    DialogKeys::End(*this, wxID_OK);
}

void GraphLineEditDialog::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}
