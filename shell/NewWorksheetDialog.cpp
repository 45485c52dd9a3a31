/*
 * Builds the New Project dialog: a project list sized to the screen, a Properties box with the
 * heading label, project name, name and date check boxes, a version number and a date calendar,
 * then OK and Cancel. The getters read the controls as they stand, and GetHeadingFields gathers
 * them into one HeadingFields. OK ends the dialog only once a project is selected and the version
 * control accepts its value. An empty heading label then takes the selected subject's name.
 */
#include "shell/NewWorksheetDialog.h"

#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "shell/ControlSize.h"
#include "shell/DueDateText.h"
#include "shell/ProjectOptions.h"
#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/ErrorMessage.h"
#include "widgets/WindowPlacement.h"

namespace
{
constexpr int kVersionBorder = 10;
// Screens wider than this many pixels get the wider list; a 1024-pixel screen takes kWideList, an
// 800-pixel one kNarrowList.
constexpr int kNarrowScreen = 800;
const wxSize kWideList(750, 100);
const wxSize kNarrowList(600, 100);
const wxSize kVersionSize(50, 20);

wxTextCtrl* LimitedField(wxWindow* parent, const wxString& value)
{
    // The field is a child of parent, so the parent window destroys it along with itself.
    auto* field = new wxTextCtrl(parent, wxID_ANY, value);
    // The value first: a limit set on a longer value would empty the field.
    field->SetMaxLength(NewWorksheetDialog::kMaxTextLength);
    return field;
}
}

NewWorksheetDialog::NewWorksheetDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _("New Project"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    const wxSizerFlags border = wxSizerFlags().Border(wxALL, kDialogBorder);
    auto* top = new wxBoxSizer(wxVERTICAL);

    auto* listPanel = new wxPanel(this);
    auto* listBox = new wxStaticBoxSizer(wxVERTICAL, listPanel, _("Select Project"));
    const bool wide = wxSystemSettings::GetMetric(wxSYS_SCREEN_X) > kNarrowScreen;
    // FromDIP scales the design size to the screen's resolution before the control is made.
    projectList = new ProjectOptions(listPanel, FromDIP(wide ? kWideList : kNarrowList));
    // The design's height holds the pictures and their names at its own font only.
    ControlSize::AtLeastNeeded(*projectList, wide ? kWideList : kNarrowList);
    listBox->Add(projectList, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    listPanel->SetSizer(listBox);
    top->Add(listPanel, wxSizerFlags(border).Expand());

    auto* properties = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Properties"));
    // The Properties controls are children of the static box itself, which is what
    // wxStaticBoxSizer expects of its contents.
    wxWindow* box = properties->GetStaticBox();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(box, wxID_ANY, _("Heading Label: ")), border);
    // A prompt for the user to replace; if they clear it, OnCreate fills in the selected subject's
    // name.
    headingLabel = LimitedField(box, _("Put a custom label here"));
    column->Add(headingLabel, wxSizerFlags(border).Expand());
    column->Add(new wxStaticText(box, wxID_ANY, _("Project Name: ")), border);
    projectName = LimitedField(box, wxString());
    column->Add(projectName, wxSizerFlags(border).Expand());

    auto* options = new wxStaticBoxSizer(wxHORIZONTAL, box, _("Other Options"));
    wxWindow* optionsBox = options->GetStaticBox();
    showName = new wxCheckBox(optionsBox, wxID_ANY, _("Show name line"));
    showName->SetValue(true);
    showDate = new wxCheckBox(optionsBox, wxID_ANY, _("Show date"));
    showDate->SetValue(true);
    versionControl = new WholeNumberSpin(optionsBox, wxID_ANY, "version number", FromDIP(kVersionSize), 0, 100, 1);
    ControlSize::AtLeastNeeded(*versionControl, kVersionSize);
    options->Add(showName, wxSizerFlags(border).Centre());
    options->Add(showDate, wxSizerFlags(border).Centre());
    options->Add(new wxStaticText(optionsBox, wxID_ANY, _("Version Number:")),
                 wxSizerFlags().Centre().Border(wxALL, kVersionBorder));
    options->Add(versionControl, wxSizerFlags(border).Centre());
    column->Add(options, wxSizerFlags(border).Expand());
    properties->Add(column, wxSizerFlags(1).Expand());

    auto* dateBox = new wxStaticBoxSizer(wxVERTICAL, box, _("Date"));
    calendar = new wxCalendarCtrl(dateBox->GetStaticBox(), wxID_ANY, wxDateTime::Today());
    dateBox->Add(calendar, border);
    properties->Add(dateBox, border);
    top->Add(properties, wxSizerFlags(border).Expand());

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Own ids rather than wxID_OK and wxID_CANCEL, so the clicks reach OnCreate and OnCancel,
    // which choose how the dialog ends.
    okButton = new wxButton(this, ID_CREATE, _("OK"));
    cancelButton = new wxButton(this, ID_CANCEL_PROJECT, _("Cancel"));
    // Enter in the dialog presses OK.
    okButton->SetDefault();
    buttons->Add(okButton, border);
    buttons->Add(cancelButton, border);
    top->Add(buttons, wxSizerFlags().Right());

    SetSizer(top);
    // Only once every control is in a sizer can the dialog be fitted to them.
    WindowPlacement::FitAndCentre(*this);

    Bind(wxEVT_BUTTON, &NewWorksheetDialog::OnCreate, this, ID_CREATE);
    Bind(wxEVT_BUTTON, &NewWorksheetDialog::OnCancel, this, ID_CANCEL_PROJECT);
    DialogKeys::CancelWith(*this, ID_CANCEL_PROJECT);
    DialogKeys::OpenAtFirstText(*this);
}

wxString NewWorksheetDialog::GetTitle() const
{
    // The title is the Project Name field's text.
    return projectName->GetValue();
}

wxString NewWorksheetDialog::GetCourse() const
{
    // The course is the Heading Label field's text.
    return headingLabel->GetValue();
}

wxString NewWorksheetDialog::GetDate() const
{
    // The calendar's chosen day, as text made by DueDateText.
    return DueDateText(calendar->GetDate());
}

int NewWorksheetDialog::GetVersion() const
{
    return versionControl->GetValue();
}

bool NewWorksheetDialog::ShowName() const
{
    return showName->GetValue();
}

bool NewWorksheetDialog::ShowDate() const
{
    return showDate->GetValue();
}

HeadingFields NewWorksheetDialog::GetHeadingFields() const
{
    HeadingFields fields;
    fields.title = GetTitle();
    fields.course = GetCourse();
    fields.date = GetDate();
    fields.version = GetVersion();
    fields.showNameLine = ShowName();
    fields.showDate = ShowDate();
    return fields;
}

int NewWorksheetDialog::GetCourseID() const
{
    // The project list's id for the selected project.
    return projectList->GetCourseID();
}

void NewWorksheetDialog::SetLabel(const wxString& label)
{
    // Called by the toolkit too, before the fields exist.
    if (projectName)
        projectName->ChangeValue(label);
}

void NewWorksheetDialog::OnCreate(wxCommandEvent&)
{
    // Without a selected project the message is shown and the dialog stays open.
    if (!projectList->IsSubjectSelected())
    {
        ErrorMessage::Show(_("Please select a project"), _("No project selected"));
        return;
    }
    // A version value the control refuses leaves the dialog open as well.
    if (versionControl->Refuse(_("New Project"), this))
        return;
    // So a cleared heading never reaches the document: it becomes the selected subject's name.
    if (headingLabel->GetValue().empty())
        headingLabel->ChangeValue(projectList->GetSelectedSubject());
    DialogKeys::End(*this, wxID_OK);
}

void NewWorksheetDialog::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}
