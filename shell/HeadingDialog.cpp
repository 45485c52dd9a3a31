/*
 * A modal dialog for editing a heading: label, project name, due date, three show options and a
 * version number, with a live preview. SetFields loads a HeadingFields and remembers it as given.
 * Every setter and every child control event redraws the preview from GetFields. GetFields returns
 * each text exactly as given unless it was edited. OK first asks the version box whether it
 * refuses its value, then whether either text would lose characters, and closes only when both
 * checks pass.
 */
#include "shell/HeadingDialog.h"

#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/NumberParser.h"
#include "shell/ControlSize.h"
#include "shell/DueDateText.h"
#include "shell/HeadingPreview.h"
#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/StoredText.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_DYNAMIC_CLASS(HeadingDialog, wxDialog);

namespace
{
const wxSize kDialogSize(800, 450);
// On a display at most kNarrowScreen pixels wide the dialog starts at this size instead of
// kDialogSize, before the final fit.
const wxSize kNarrowDialogSize(600, 100);
constexpr int kNarrowScreen = 800;
const wxPoint kPreviewPosition(20, 35);
// Subtracted from the starting width to get the preview width: 800 - 50 = 750, or 600 - 50 = 550
// on a narrow screen.
constexpr int kPreviewMargin = 50;
constexpr int kPreviewHeight = 100;
const wxSize kVersionSize(50, 20);
constexpr int kMaxVersion = 100;
constexpr int kVersionLabelBorder = 8;

// The literal is read as UTF-8 before the catalogue lookup, so non-ASCII text in the source keeps
// its characters.
wxString Translated(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}

// The date a heading's text names, when the text is exactly what DueDateText writes for it.
// The wording is only ever produced in one place, so each month is tried against it.
bool ReadDueDate(const wxString& text, wxDateTime& date)
{
    // The year is read from two characters after the last comma, past the comma and one blank. The
    // day is the word after the last blank before that comma. If the last comma is at index 10,
    // the year is parsed from index 12 and the day from the first 10 characters. A missing comma
    // or blank, non-numbers, or values below 1 give false.
    const int lastComma = text.Find(',', true);
    if (lastComma == wxNOT_FOUND)
        return false;
    const wxString beforeYear = text.Left(static_cast<size_t>(lastComma));
    const int blank = beforeYear.Find(' ', true);
    int year = 0;
    int day = 0;
    if (blank == wxNOT_FOUND || !NumberParser::ParseInt(text.Mid(static_cast<size_t>(lastComma) + 2), year) ||
        !NumberParser::ParseInt(beforeYear.Mid(static_cast<size_t>(blank) + 1), day) || year < 1 || day < 1)
        return false;
    // Months are tried in order, and the first candidate whose DueDateText equals the whole text
    // wins. A day too large for the month in that year is skipped before a wxDateTime is built.
    // Day 31 skips the thirty-day months; day 29 skips February in a non-leap year; day 32 matches
    // no month.
    for (int m = wxDateTime::Jan; m <= wxDateTime::Dec; ++m)
    {
        const auto month = static_cast<wxDateTime::Month>(m);
        if (day > wxDateTime::GetNumberOfDays(month, year))
            continue;
        const wxDateTime candidate(static_cast<wxDateTime::wxDateTime_t>(day), month, year);
        if (candidate.IsValid() && DueDateText(candidate) == text)
        {
            date = candidate;
            return true;
        }
    }
    return false;
}
}

HeadingDialog::HeadingDialog(wxWindow* parent)
{
    // Created without a resize border; the size given here only seeds the preview width and the
    // narrow-screen test before the final fit.
    Create(parent, wxID_ANY, Translated("Modify Heading"), wxDefaultPosition, kDialogSize,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    // The display this dialog is on.
    if (wxDisplay(this).GetGeometry().GetWidth() <= kNarrowScreen)
        SetSize(kNarrowDialogSize);

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    // The preview's width comes from the starting size, for example 750 pixels.
    top->Add(BuildPreview(GetSize().x - kPreviewMargin), wxSizerFlags().Expand().Border(wxALL, kDialogBorder));
    // Filled in by BuildOptions through BuildProperties and kept here so the options row can be
    // turned vertical once the whole minimum width is known.
    wxStaticBoxSizer* optionsBox = nullptr;
    top->Add(BuildProperties(optionsBox), wxSizerFlags().Expand().Border(wxALL, kDialogBorder));
    top->Add(BuildButtons(), wxSizerFlags().Right().Border(wxALL, kDialogBorder));
    SetSizer(top);

    // Events from the child controls reach the dialog. Any text, spin or check box change redraws
    // the preview. A calendar selection also marks the date as picked, so the calendar's day
    // replaces a stored date text.
    Bind(wxEVT_BUTTON, &HeadingDialog::OnOk, this, kOkId);
    Bind(wxEVT_BUTTON, &HeadingDialog::OnCancel, this, kCancelId);
    Bind(wxEVT_TEXT, &HeadingDialog::OnHeadingChange, this);
    Bind(wxEVT_SPINCTRL, &HeadingDialog::OnHeadingChange, this);
    Bind(wxEVT_CHECKBOX, &HeadingDialog::OnHeadingChange, this);
    Bind(wxEVT_CALENDAR_SEL_CHANGED, &HeadingDialog::OnDateChange, this);
    DialogKeys::CancelWith(*this, kCancelId);
    DialogKeys::OpenAtFirstText(*this);

    // The title field exists by now, so this puts the default name into the field and leaves the
    // caption as it is. These defaults stand until SetFields replaces them.
    SetTitle("Assignment");
    showNameBox->SetValue(true);
    showDateBox->SetValue(true);
    showVersionBox->SetValue(true);
    // Where the screen cannot hold the options in one row beside the calendar (a large text
    // scale), they go one under another.
    if (top->GetMinSize().x > WindowPlacement::Room(*this).x)
        optionsBox->SetOrientation(wxVERTICAL);
    // Fitted after the orientation change, so the size matches the final layout.
    WindowPlacement::FitAndCentre(*this);
}

wxWindow* HeadingDialog::BuildPreview(int width)
{
    wxPanel* previewPanel = new wxPanel(this);
    wxStaticBoxSizer* previewBox = new wxStaticBoxSizer(wxVERTICAL, previewPanel, Translated("Heading Preview"));
    // A child of the static box, as the box sizer's contents are, with a fixed height of
    // kPreviewHeight.
    preview = new HeadingPreview(previewBox->GetStaticBox(), kPreviewPosition, wxSize(width, kPreviewHeight));
    previewBox->Add(preview, wxSizerFlags().Border(wxALL, kDialogBorder));
    previewPanel->SetSizer(previewBox);
    return previewPanel;
}

// The texts and options beside the calendar.
wxWindow* HeadingDialog::BuildProperties(wxStaticBoxSizer*& optionsBox)
{
    wxPanel* propertiesPanel = new wxPanel(this);
    wxStaticBoxSizer* propertiesBox =
        new wxStaticBoxSizer(wxHORIZONTAL, propertiesPanel, Translated("Heading Properties"));
    wxWindow* propertiesParent = propertiesBox->GetStaticBox();

    wxPanel* fieldsPanel = new wxPanel(propertiesParent);
    wxBoxSizer* fields = new wxBoxSizer(wxVERTICAL);
    fields->Add(new wxStaticText(fieldsPanel, wxID_ANY, Translated("Heading Label: ")),
                wxSizerFlags().Border(wxALL, kDialogBorder));
    courseField = new wxTextCtrl(fieldsPanel, wxID_ANY);
    // The field's length limit matches the kFieldLength that StoredText::Put is given, so loaded
    // and typed text obey the same limit.
    courseField->SetMaxLength(kFieldLength);
    fields->Add(courseField, wxSizerFlags().Expand().Border(wxALL, kDialogBorder));
    fields->Add(new wxStaticText(fieldsPanel, wxID_ANY, Translated("Project Name: ")),
                wxSizerFlags().Border(wxALL, kDialogBorder));
    titleField = new wxTextCtrl(fieldsPanel, wxID_ANY);
    titleField->SetMaxLength(kFieldLength);
    fields->Add(titleField, wxSizerFlags().Expand().Border(wxALL, kDialogBorder));
    fields->Add(BuildOptions(fieldsPanel, optionsBox), wxSizerFlags().Expand().Border(wxALL, kDialogBorder));
    fieldsPanel->SetSizer(fields);
    propertiesBox->Add(fieldsPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));

    wxPanel* datePanel = new wxPanel(propertiesParent);
    wxStaticBoxSizer* dateBox = new wxStaticBoxSizer(wxVERTICAL, datePanel, Translated("Date"));
    // Starts on today. GetDateDue reads it when no stored date text is in force.
    calendar = new wxCalendarCtrl(dateBox->GetStaticBox(), wxID_ANY, wxDateTime::Today(), wxDefaultPosition,
                                  wxDefaultSize, wxCAL_SHOW_HOLIDAYS | wxCAL_SUNDAY_FIRST);
    dateBox->Add(calendar, wxSizerFlags().Border(wxALL, kDialogBorder));
    datePanel->SetSizer(dateBox);
    propertiesBox->Add(datePanel, wxSizerFlags().Border(wxALL, kDialogBorder));
    propertiesPanel->SetSizer(propertiesBox);
    return propertiesPanel;
}

// The three check boxes and the version number, in a row.
wxWindow* HeadingDialog::BuildOptions(wxWindow* parent, wxStaticBoxSizer*& optionsBox)
{
    wxPanel* optionsPanel = new wxPanel(parent);
    optionsBox = new wxStaticBoxSizer(wxHORIZONTAL, optionsPanel, Translated("Other Options"));
    wxWindow* optionsParent = optionsBox->GetStaticBox();
    showNameBox = new wxCheckBox(optionsParent, wxID_ANY, Translated("Show name line"));
    showDateBox = new wxCheckBox(optionsParent, wxID_ANY, Translated("Show date"));
    showVersionBox = new wxCheckBox(optionsParent, wxID_ANY, Translated("Show version number"));
    optionsBox->Add(showNameBox, wxSizerFlags().Border(wxALL, kDialogBorder));
    optionsBox->Add(showDateBox, wxSizerFlags().Border(wxALL, kDialogBorder));
    optionsBox->Add(showVersionBox, wxSizerFlags().Border(wxALL, kDialogBorder));
    wxPanel* versionPanel = new wxPanel(optionsParent);
    wxBoxSizer* versionRow = new wxBoxSizer(wxHORIZONTAL);
    versionRow->Add(new wxStaticText(versionPanel, wxID_ANY, Translated("Version Number: ")),
                    wxSizerFlags().Border(wxTOP, kVersionLabelBorder));
    versionControl = new WholeNumberSpin(versionPanel, kVersionId, "version number", kVersionSize, 0, kMaxVersion, 1);
    ControlSize::AtLeastNeeded(*versionControl, kVersionSize);
    versionRow->Add(versionControl, wxSizerFlags().Border(wxALL, kDialogBorder));
    versionPanel->SetSizer(versionRow);
    optionsBox->Add(versionPanel, wxSizerFlags().Border(wxALL, kDialogBorder));
    optionsPanel->SetSizer(optionsBox);
    return optionsPanel;
}

wxWindow* HeadingDialog::BuildButtons()
{
    wxPanel* buttonPanel = new wxPanel(this);
    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    okButton = new wxButton(buttonPanel, kOkId, Translated("OK"));
    cancelButton = new wxButton(buttonPanel, kCancelId, Translated("Cancel"));
    buttons->Add(okButton, wxSizerFlags().Border(wxALL, kDialogBorder));
    buttons->Add(cancelButton, wxSizerFlags().Border(wxALL, kDialogBorder));
    buttonPanel->SetSizer(buttons);
    // Enter in a field presses OK.
    okButton->SetDefault();
    return buttonPanel;
}

// Overrides the caption getter: before the title field exists it returns the caption, afterwards
// the field's text. Code that needs the real caption calls wxTopLevelWindow::GetTitle, as OnOk
// does.
wxString HeadingDialog::GetTitle() const
{
    return titleField ? StoredText::Get(*titleField) : wxDialog::GetTitle();
}

void HeadingDialog::SetTitle(wxString const& title)
{
    // The toolkit sets the caption through this while the window is made, before the field is.
    if (!titleField)
    {
        wxDialog::SetTitle(title);
        return;
    }
    StoredText::Put(*titleField, title, kFieldLength);
    UpdatePreview();
}

wxString HeadingDialog::GetCourse() const
{
    return StoredText::Get(*courseField);
}

void HeadingDialog::SetCourse(wxString const& course)
{
    StoredText::Put(*courseField, course, kFieldLength);
    UpdatePreview();
}

// Example: a text ReadDueDate cannot match leaves the calendar on its earlier day, yet this still
// returns that text until the user selects a day.
wxString HeadingDialog::GetDateDue() const
{
    // A date text the calendar cannot show (another wording, an older file's) is the heading's
    // until the user picks a day.
    if (storedDate && !datePicked)
        return *storedDate;
    return DueDateText(calendar->GetDate());
}

void HeadingDialog::SetDateDue(wxString const& text)
{
    // Kept even when the text could be read. Resetting datePicked makes a newly loaded text take
    // precedence over an earlier pick.
    storedDate = text;
    datePicked = false;
    wxDateTime date;
    if (ReadDueDate(text, date))
        calendar->SetDate(date);
}

int HeadingDialog::GetVersionNumber() const
{
    return versionControl->Number();
}

void HeadingDialog::SetVersion(int version)
{
    // A version beyond the box's range (a file written elsewhere) stays until it is changed.
    versionControl->SetStoredValue(version);
}

bool HeadingDialog::ShowVersion() const
{
    return showVersionBox->GetValue();
}

void HeadingDialog::SetShowVersion(bool show)
{
    showVersionBox->SetValue(show);
}

bool HeadingDialog::GetShowNameLine() const
{
    return showNameBox->GetValue();
}

void HeadingDialog::SetShowNameLine(bool show)
{
    showNameBox->SetValue(show);
}

bool HeadingDialog::ShowDate() const
{
    return showDateBox->GetValue();
}

void HeadingDialog::SetShowDate(bool show)
{
    showDateBox->SetValue(show);
}

void HeadingDialog::SetFields(HeadingFields const& fields)
{
    // Stored before the setters, because each UpdatePreview they trigger compares against these
    // values in GetFields. The setters of the version and check boxes do not redraw, so the final
    // UpdatePreview shows everything.
    given = fields;
    SetTitle(fields.title);
    SetCourse(fields.course);
    SetVersion(fields.version);
    SetShowVersion(fields.showVersion);
    SetShowNameLine(fields.showNameLine);
    SetShowDate(fields.showDate);
    SetDateDue(fields.date);
    UpdatePreview();
}

HeadingFields HeadingDialog::GetFields() const
{
    // A text comes back as it was given, byte for byte, unless it was edited; an edited text loses
    // the blanks at its end.
    const auto trimmed = [](wxString text, const wxString& was) { return text == was ? text : text.Trim(true); };
    HeadingFields fields;
    fields.title = trimmed(GetTitle(), given.title);
    fields.course = trimmed(GetCourse(), given.course);
    fields.date = trimmed(GetDateDue(), given.date);
    fields.version = GetVersionNumber();
    fields.showNameLine = GetShowNameLine();
    fields.showDate = ShowDate();
    fields.showVersion = ShowVersion();
    return fields;
}

void HeadingDialog::UpdatePreview()
{
    // Text events can come while the window is still being built.
    if (!preview || !showDateBox || !versionControl || !courseField)
        return;
    preview->Update(GetFields());
}

void HeadingDialog::OnOk(wxCommandEvent&)
{
    // Uses the real caption, because GetTitle here returns the title field. A refusal keeps the
    // dialog open.
    if (versionControl->Refuse(wxTopLevelWindow::GetTitle(), this))
        return;
    // The names of the texts that would lose characters not shown in their fields. If the user
    // chooses to keep editing, the dialog stays open.
    wxArrayString losing;
    if (StoredText::LosesUnshown(*courseField))
        losing.push_back("heading label");
    if (StoredText::LosesUnshown(*titleField))
        losing.push_back("project name");
    if (!StoredText::KeepEditWithout(this, losing))
        return;
    // Reached only when both checks pass.
    DialogKeys::End(*this, wxID_OK);
}

void HeadingDialog::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}

void HeadingDialog::OnHeadingChange(wxCommandEvent&)
{
    UpdatePreview();
}

void HeadingDialog::OnDateChange(wxCalendarEvent&)
{
    // Set only by a calendar selection. From then on GetDateDue uses the calendar's day instead of
    // the stored text.
    datePicked = true;
    UpdatePreview();
}
