#include "support/DialogCheck.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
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
        if (!child->IsShown() || child->IsTopLevel())
            continue;
        // A button showing only a picture has no words to read.
        if (Labelled(child) && !child->GetLabel().empty())
            labels.push_back(child->GetLabel().ToStdString(wxConvUTF8));
        CollectLabels(*child, labels);
    }
}

std::string Describe(wxWindow* window)
{
    const wxRect r = window->GetRect();
    std::string label = window->GetLabel().ToStdString(wxConvUTF8);
    if (label.empty())
        label = wxString(window->GetClassInfo()->GetClassName()).ToStdString();
    return "\"" + label + "\" at " + std::to_string(r.x) + "," + std::to_string(r.y) + " size " +
           std::to_string(r.width) + "x" + std::to_string(r.height);
}

void CollectFaults(wxWindow& parent, std::string& faults)
{
    const wxSize room = parent.GetClientSize();
    std::vector<wxWindow*> shown;
    for (wxWindow* child : parent.GetChildren())
        if (child->IsShown() && !child->IsTopLevel())
            shown.push_back(child);
    for (size_t i = 0; i < shown.size(); ++i)
    {
        wxWindow* child = shown[i];
        const wxRect r = child->GetRect();
        if (r.width <= 0 || r.height <= 0)
            faults += Describe(child) + " has no room\n";
        else if (r.x < 0 || r.y < 0 || r.GetRight() >= room.x || r.GetBottom() >= room.y)
            faults += Describe(child) + " reaches outside its parent's " + std::to_string(room.x) + "x" +
                      std::to_string(room.y) + "\n";
        for (size_t j = i + 1; j < shown.size(); ++j)
        {
            wxWindow* other = shown[j];
            if (IsStaticBox(child) || IsStaticBox(other))
                continue;
            if (r.Intersects(other->GetRect()))
                faults += Describe(child) + " covers " + Describe(other) + "\n";
        }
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
    const std::vector<std::string> labels = Labels(window);
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

std::string BoldText(wxTextCtrl& field)
{
    const wxString text = field.GetValue();
    wxString bold;
    for (long i = 0; i < static_cast<long>(text.length()); ++i)
    {
        wxTextAttr style;
        if (field.GetStyle(i, style) && style.GetFontWeight() == wxFONTWEIGHT_BOLD)
            bold += text[static_cast<size_t>(i)];
    }
    return bold.ToStdString(wxConvUTF8);
}

std::string LayoutFaults(wxWindow& window)
{
    window.Layout();
    std::string faults;
    CollectFaults(window, faults);
    return faults;
}
}
