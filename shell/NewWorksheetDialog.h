#pragma once

// The calendar's class name is a macro on GTK: it cannot be forward-declared.
#include <wx/calctrl.h>
#include <wx/dialog.h>

#include "model/HeadingFields.h"
#include "widgets/WholeNumberSpin.h"

class ProjectOptions;
class wxButton;
class wxCheckBox;
class wxTextCtrl;

// The New Project dialog: the project kind, the heading's texts, name line and date, the version
// and the due date of a worksheet that does not exist yet. It changes nothing outside itself.
class NewWorksheetDialog : public wxDialog
{
public:
    explicit NewWorksheetDialog(wxWindow* parent);

    wxString GetTitle() const override;
    wxString GetCourse() const;
    // The calendar's date in the heading's wording.
    wxString GetDate() const;
    int GetVersion() const;
    bool ShowName() const;
    bool ShowDate() const;
    int GetCourseID() const;
    // The new document's heading, as the fields above give it; its version mark is shown.
    HeadingFields GetHeadingFields() const;
    // Puts the text into the project-name field; the caption stays.
    void SetLabel(const wxString& label) override;

    ProjectOptions* GetProjectList() const { return projectList; }
    wxTextCtrl* GetHeadingLabelField() const { return headingLabel; }
    wxTextCtrl* GetProjectNameField() const { return projectName; }
    wxCalendarCtrl* GetCalendar() const { return calendar; }
    wxSpinCtrl* GetVersionControl() const { return versionControl; }
    wxCheckBox* GetShowNameBox() const { return showName; }
    wxCheckBox* GetShowDateBox() const { return showDate; }

    static constexpr int ID_CREATE = 89;
    static constexpr int ID_CANCEL_PROJECT = 90;
    static constexpr int kMaxTextLength = 75;

private:
    void OnCreate(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;
    wxTextCtrl* headingLabel = nullptr;
    wxTextCtrl* projectName = nullptr;
    wxCalendarCtrl* calendar = nullptr;
    wxCheckBox* showName = nullptr;
    wxCheckBox* showDate = nullptr;
    WholeNumberSpin* versionControl = nullptr;
    ProjectOptions* projectList = nullptr;
};
