/*
 * Walks a window's tree of children to read what a person sees: the labels of labelled controls,
 * the bold characters of a rich text field, texts wider than their control or list column, and
 * controls that lack room, leave their parent or overlap a sibling. CutOffTexts and LayoutFaults
 * lay the window out first, then recursive collectors append one line per finding to a string.
 * Hidden and top-level children are skipped at every depth, so a hidden panel or a dialog owned by
 * the window never contributes.
 */
#include "support/DialogCheck.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/window.h>

namespace
{
// Asked by class info, not by a cast, so a window of another kind is never cast to one.
bool Labelled(wxWindow* window)
{
    // Static boxes count as labelled here; callers that treat a box's caption apart test
    // IsStaticBox as well.
    for (wxClassInfo* kind : {wxCLASSINFO(wxButton), wxCLASSINFO(wxCheckBox), wxCLASSINFO(wxRadioButton),
                              wxCLASSINFO(wxStaticText), wxCLASSINFO(wxStaticBox), wxCLASSINFO(wxToggleButton)})
        if (window->IsKindOf(kind))
            return true;
    return false;
}

bool IsStaticBox(wxWindow* window)
{
    return window->IsKindOf(wxCLASSINFO(wxStaticBox));
}

// Windows that hold the dialog's own controls. A control made of windows of its own (a list with
// its header) lays them out itself and is seen as one.
bool HoldsControls(wxWindow* window)
{
    return window->IsKindOf(wxCLASSINFO(wxPanel)) || IsStaticBox(window);
}

void CollectLabels(wxWindow& window, std::vector<std::string>& labels)
{
    for (wxWindow* child : window.GetChildren())
    {
        // A hidden child is skipped with everything inside it, since none of it can be seen.
        if (!child->IsShown() || child->IsTopLevel())
            continue;
        // A button showing only a picture has no words to read; a mnemonic's mark is not read
        // either (it underlines its letter).
        if (Labelled(child) && !child->GetLabel().empty())
            labels.push_back(wxControl::RemoveMnemonics(child->GetLabel()).ToStdString(wxConvUTF8));
        // Depth first: a panel's labels come where the panel stands among its siblings.
        CollectLabels(*child, labels);
    }
}

std::string Describe(wxWindow* window)
{
    const wxRect r = window->GetRect();
    std::string label = window->GetLabel().ToStdString(wxConvUTF8);
    // A window without a label is named by its class, so a report still says which window it
    // means.
    if (label.empty())
        label = wxString(window->GetClassInfo()->GetClassName()).ToStdString();
    return "\"" + label + "\" at " + std::to_string(r.x) + "," + std::to_string(r.y) + " size " +
           std::to_string(r.width) + "x" + std::to_string(r.height);
}

std::string Quoted(const wxString& text)
{
    return "\"" + text.ToStdString(wxConvUTF8) + "\"";
}

// The room the list leaves a text of a column: the generic list of GTK keeps 8 pixels of a
// column's width for its margins and shortens a wider text with "...", its heading keeps 5 on
// either side.
constexpr int kRowMargins = 8;
constexpr int kHeadingMargins = 10;

void CollectListCuts(wxListCtrl& list, std::string& cuts)
{
    const std::string name = Describe(&list);
    // Icon and list views have no columns, so nothing is checked for them.
    if (!list.InReportView())
        return;
    for (int c = 0; c < list.GetColumnCount(); ++c)
    {
        wxListItem heading;
        heading.SetMask(wxLIST_MASK_TEXT);
        // The mask asks GetColumn for the heading's text only.
        list.GetColumn(c, heading);
        const int width = list.GetColumnWidth(c);
        const std::string column = name + " column " + Quoted(heading.GetText());
        auto check = [&](const std::string& what, int needed) {
            // A heading 60 pixels wide needs 70 with its margins; in a column 64 wide this adds
            // the line "... heading needs 70 of 64".
            if (needed > width)
                cuts += column + " " + what + " needs " + std::to_string(needed) + " of " + std::to_string(width) + "\n";
        };
        check("heading", list.GetTextExtent(heading.GetText()).x + kHeadingMargins);
        for (long row = 0; row < list.GetItemCount(); ++row)
        {
            const wxString text = list.GetItemText(row, c);
            if (text.empty())
                continue;
            // A virtual list is not asked for a row's font; it, and a row without a font of its
            // own, is measured in the list's font.
            wxFont font = list.IsVirtual() ? wxNullFont : list.GetItemFont(row);
            if (!font.IsOk())
                font = list.GetFont();
            int extent = 0;
            // Measured in the row's own font, which may differ from the list's, so the width is
            // the one actually drawn.
            list.GetTextExtent(text, &extent, nullptr, nullptr, nullptr, &font);
            check("row " + std::to_string(row) + " " + Quoted(text), extent + kRowMargins);
        }
    }
}

void CollectCuts(wxWindow& parent, std::string& cuts)
{
    for (wxWindow* child : parent.GetChildren())
    {
        if (!child->IsShown() || child->IsTopLevel())
            continue;
        // A list's inner windows are not descended into: its columns are checked instead.
        if (auto* list = dynamic_cast<wxListCtrl*>(child))
        {
            CollectListCuts(*list, cuts);
            continue;
        }
        // A static box is measured below by its caption alone, not by its best size.
        if (Labelled(child) && !IsStaticBox(child) && !child->GetLabel().empty())
        {
            const wxSize needed = child->GetBestSize();
            const wxSize has = child->GetSize();
            // Only widths are compared: a control shorter than its text is not reported here.
            if (needed.x > has.x)
                cuts += Describe(child) + " needs " + std::to_string(needed.x) + " wide\n";
        }
        if (IsStaticBox(child))
        {
            // The box's caption runs along its top edge.
            const int needed = child->GetTextExtent(child->GetLabel()).x;
            if (needed > child->GetSize().x)
                cuts += Describe(child) + " caption needs " + std::to_string(needed) + " wide\n";
        }
        // Recurses into every shown child, so labels inside panels and boxes are checked too.
        CollectCuts(*child, cuts);
    }
}

void CollectFaults(wxWindow& parent, std::string& faults)
{
    // The client size is the room inside the parent's borders that its children are placed in.
    const wxSize room = parent.GetClientSize();
    std::vector<wxWindow*> shown;
    for (wxWindow* child : parent.GetChildren())
        if (child->IsShown() && !child->IsTopLevel())
            shown.push_back(child);
    for (size_t i = 0; i < shown.size(); ++i)
    {
        wxWindow* child = shown[i];
        // GetRight and GetBottom are the last pixel: a child at x 0 that is 100 wide has right 99
        // and fits a client area 100 wide.
        const wxRect r = child->GetRect();
        // A child with no room is reported once, not also as reaching outside.
        if (r.width <= 0 || r.height <= 0)
            faults += Describe(child) + " has no room\n";
        else if (r.x < 0 || r.y < 0 || r.GetRight() >= room.x || r.GetBottom() >= room.y)
            faults += Describe(child) + " reaches outside its parent's " + std::to_string(room.x) + "x" +
                      std::to_string(room.y) + "\n";
        // Each pair of siblings is compared once, j after i; only children of the same parent are
        // compared.
        for (size_t j = i + 1; j < shown.size(); ++j)
        {
            wxWindow* other = shown[j];
            // A static box surrounds controls that are its siblings, so any overlap with a box is
            // allowed.
            if (IsStaticBox(child) || IsStaticBox(other))
                continue;
            // Rectangles meeting edge to edge, as x 0..9 and 10..19, do not count as covering.
            if (r.Intersects(other->GetRect()))
                faults += Describe(child) + " covers " + Describe(other) + "\n";
        }
        // A panel's or box's children are checked against that window's own client size.
        if (HoldsControls(child))
            CollectFaults(*child, faults);
    }
}
}

namespace DialogCheck
{
std::vector<std::string> Labels(wxWindow& window)
{
    std::vector<std::string> labels;
    CollectLabels(window, labels);
    return labels;
}

bool HasLabel(wxWindow& window, const std::string& label)
{
    // Labels are compared whole, after mnemonic marks are removed, so "&Open" matches "Open".
    const std::vector<std::string> labels = Labels(window);
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

std::string BoldText(wxTextCtrl& field)
{
    const wxString text = field.GetValue();
    wxString bold;
    // Each character's style is asked for on its own; a position whose style cannot be read is
    // left out.
    for (long i = 0; i < static_cast<long>(text.length()); ++i)
    {
        wxTextAttr style;
        if (field.GetStyle(i, style) && style.GetFontWeight() == wxFONTWEIGHT_BOLD)
            bold += text[static_cast<size_t>(i)];
    }
    return bold.ToStdString(wxConvUTF8);
}

std::string CutOffTexts(wxWindow& window)
{
    // Laid out first, so sizes are those of the window's present size rather than of its last
    // layout.
    window.Layout();
    std::string cuts;
    CollectCuts(window, cuts);
    return cuts;
}

std::string LayoutFaults(wxWindow& window)
{
    window.Layout();
    std::string faults;
    CollectFaults(window, faults);
    return faults;
}
}
