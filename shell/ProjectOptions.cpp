#include "shell/ProjectOptions.h"

#include <wx/bmpbndl.h>
#include <wx/colour.h>
#include <wx/imaglist.h>

#include "images/Pictures.h"
#include "shell/NewWorksheetDialog.h"

namespace
{
struct Kind
{
    const char* text;
    const char* picture;
};

// In ProjectKind order.
const Kind kKinds[] = {
    {"Test/Quiz", testquiz_svg},
    {"Math Worksheet", math_svg},
    {"Crossword Puzzle", crossword_svg},
    {"Word Search", wordsearch_svg},
};
}

ProjectOptions::ProjectOptions(wxWindow* parent, const wxSize& size)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, size, wxLC_ICON)
{
    // The pictures are drawn for white paper; the names go on it in black whatever the desktop's
    // theme (a dark theme's light text on this white was unreadable).
    SetBackgroundColour(*wxWHITE);
    SetForegroundColour(*wxBLACK);
    const wxSize side(kPictureSide, kPictureSide);
    images = new wxImageList(kPictureSide, kPictureSide, true);
    for (const Kind& kind : kKinds)
        images->Add(wxBitmapBundle::FromSVG(kind.picture, side).GetBitmap(side));
    AssignImageList(images, wxIMAGE_LIST_NORMAL);
    long index = 0;
    for (const Kind& kind : kKinds)
    {
        InsertItem(index, wxString::FromUTF8(kind.text), static_cast<int>(index));
        ++index;
    }
    Bind(wxEVT_LIST_ITEM_SELECTED, &ProjectOptions::OnSelect, this);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &ProjectOptions::OnDeselect, this);
}

long ProjectOptions::LowestSelected() const
{
    return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

wxString ProjectOptions::GetSelectedSubject() const
{
    const long index = LowestSelected();
    return index < 0 ? wxString() : GetItemText(index);
}

int ProjectOptions::GetCourseID() const
{
    const long index = LowestSelected();
    return index < 0 ? 0 : static_cast<int>(index);
}

void ProjectOptions::OnSelect(wxListEvent&)
{
    nothingSelected = false;
    // The list sits in a panel directly inside the dialog.
    if (wxWindow* panel = GetParent())
        if (wxWindow* dialog = panel->GetParent())
            dialog->SetLabel(GetSelectedSubject());
}

void ProjectOptions::OnDeselect(wxListEvent&)
{
    nothingSelected = true;
}
