#pragma once

#include <wx/listctrl.h>

class wxImageList;

// The picture list of the four project kinds in the New Project dialog. An entry's index is the
// project kind the new document receives. More than one entry may be selected; the lowest
// selected one counts.
class ProjectOptions : public wxListCtrl
{
public:
    ProjectOptions(wxWindow* parent, const wxSize& size);

    bool IsSubjectSelected() const { return !nothingSelected; }
    // The lowest selected entry's text, or "" with none selected.
    wxString GetSelectedSubject() const;
    // The lowest selected entry's index, or 0 with none selected.
    int GetCourseID() const;

    static constexpr int kPictureSide = 64;

private:
    void OnSelect(wxListEvent& event);
    void OnDeselect(wxListEvent& event);
    long LowestSelected() const;

    wxImageList* images = nullptr;
    // Follows the last selection or deselection event, not a count of selected entries.
    bool nothingSelected = true;
};
