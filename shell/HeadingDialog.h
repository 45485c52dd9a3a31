#pragma once

#include <optional>
#include <wx/calctrl.h>
#include <wx/dialog.h>

#include "model/HeadingFields.h"
#include "widgets/WholeNumberSpin.h"

class HeadingPreview;
class wxButton;
class wxCheckBox;
class wxStaticBoxSizer;
class wxTextCtrl;

// The "Modify Heading" dialog: heading label, project name, due date, the name line, date and
// version switches and the version number, with a live preview. The owner presets it with the
// heading's fields and reads them back after OK; the dialog changes nothing itself.
class HeadingDialog : public wxDialog
{
public:
    static constexpr int kOkId = 655;
    static constexpr int kCancelId = 656;
    static constexpr int kVersionId = 660;
    static constexpr int kFieldLength = 75;

    HeadingDialog() = default;
    explicit HeadingDialog(wxWindow* parent);

    // The project-name field; the dialog's caption stays "Modify Heading". The getters give a text
    // set through its setter back exactly as set while its field is unchanged, and otherwise the
    // text as typed.
    wxString GetTitle() const override;
    void SetTitle(wxString const& title) override;
    wxString GetCourse() const;
    void SetCourse(wxString const& course);
    // The calendar's date in the headings' wording; the text set by SetDateDue until the user
    // picks a day.
    wxString GetDateDue() const;
    // Opens the calendar at the date the text names, when it is a date in the headings' wording;
    // any other text leaves the calendar where it is.
    void SetDateDue(wxString const& text);
    int GetVersionNumber() const;
    void SetVersion(int version);
    bool ShowVersion() const;
    void SetShowVersion(bool show);
    bool GetShowNameLine() const;
    void SetShowNameLine(bool show);
    bool ShowDate() const;
    void SetShowDate(bool show);

    // Every field at once, and the preview with them. The calendar opens at the date the fields
    // name, so confirming another change keeps a stored due date.
    void SetFields(HeadingFields const& fields);
    // The fields as a heading keeps them: a text left as SetFields gave it comes back unchanged,
    // an edited one without the blanks at its end.
    HeadingFields GetFields() const;

    // Hands the current values to the preview.
    void UpdatePreview();

    HeadingPreview* GetPreview() const { return preview; }
    wxCalendarCtrl* GetCalendar() const { return calendar; }
    wxSpinCtrl* GetVersionControl() const { return versionControl; }
    wxCheckBox* GetShowNameBox() const { return showNameBox; }
    wxCheckBox* GetShowDateBox() const { return showDateBox; }
    wxCheckBox* GetShowVersionBox() const { return showVersionBox; }
    wxTextCtrl* GetTitleField() const { return titleField; }
    wxTextCtrl* GetCourseField() const { return courseField; }

private:
    wxWindow* BuildPreview(int width);
    wxWindow* BuildProperties(wxStaticBoxSizer*& optionsBox);
    wxWindow* BuildOptions(wxWindow* parent, wxStaticBoxSizer*& optionsBox);
    wxWindow* BuildButtons();

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnHeadingChange(wxCommandEvent& event);
    void OnDateChange(wxCalendarEvent& event);

    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;
    wxTextCtrl* titleField = nullptr;
    wxTextCtrl* courseField = nullptr;
    wxCalendarCtrl* calendar = nullptr;
    wxCheckBox* showNameBox = nullptr;
    wxCheckBox* showDateBox = nullptr;
    wxCheckBox* showVersionBox = nullptr;
    HeadingPreview* preview = nullptr;
    WholeNumberSpin* versionControl = nullptr;
    // What SetFields gave, so that untouched texts go back as they came.
    HeadingFields given;
    std::optional<wxString> storedDate;
    bool datePicked = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(HeadingDialog);
};
