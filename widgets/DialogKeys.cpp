#include "widgets/DialogKeys.h"

#include <algorithm>
#include <vector>
#include <wx/button.h>
#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

namespace
{
// A click on the dialog's Cancel button, so whatever its handler does runs; without one, the
// dialog simply ends with Cancel.
void Cancel(wxDialog& dialog, int cancelId)
{
    wxButton* button =
        cancelId != wxID_NONE ? wxDynamicCast(dialog.FindWindow(cancelId), wxButton) : nullptr;
    if (button && button->IsEnabled())
    {
        wxCommandEvent click(wxEVT_BUTTON, cancelId);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        return;
    }
    DialogKeys::End(dialog, wxID_CANCEL);
}

const char kFormatToggleName[] = "formatToggle";

bool TakesKeyboard(const wxWindow* window)
{
    return !window->IsTopLevel() && window->IsShown() && window->IsEnabled() && window->AcceptsFocusFromKeyboard();
}

// The controls Tab stops at, in the toolkit's order: container by container, in the order the
// windows were made (or moved in the tab order), one button of each radio group (the checked one:
// GTK skips the others).
void CollectStops(const wxWindow* parent, std::vector<wxWindow*>& stops)
{
    for (wxWindow* child : parent->GetChildren())
    {
        if (!TakesKeyboard(child))
            continue;
        const wxWindowList& inner = child->GetChildren();
        if (std::any_of(inner.begin(), inner.end(), TakesKeyboard))
        {
            CollectStops(child, stops);
            continue;
        }
        if (auto* radio = dynamic_cast<wxRadioButton*>(child); radio && !radio->GetValue())
            continue;
        stops.push_back(child);
    }
}

bool IsText(const wxWindow* window)
{
    auto* text = dynamic_cast<const wxTextCtrl*>(window);
    return text && text->IsEditable();
}

bool IsFormatToggle(const wxWindow* window)
{
    return window->GetName() == kFormatToggleName;
}

std::vector<wxWindow*> TabStops(const wxWindow& top)
{
    std::vector<wxWindow*> stops;
    CollectStops(&top, stops);
    auto rest = std::stable_partition(stops.begin(), stops.end(), IsText);
    std::stable_partition(rest, stops.end(), IsFormatToggle);
    return stops;
}

void MoveFocus(wxWindow& top, bool forward)
{
    const std::vector<wxWindow*> stops = TabStops(top);
    wxWindow* focus = wxWindow::FindFocus();
    // The keyboard may sit inside a stop (the entry of a number box) or on a control whose
    // inner window is the stop (a list).
    const auto at = std::find_if(stops.begin(), stops.end(), [focus](wxWindow* stop) {
        return focus && (stop->IsDescendant(focus) || focus->IsDescendant(stop));
    });
    const size_t n = stops.size();
    size_t next = 0;
    if (at != stops.end())
    {
        const auto i = static_cast<size_t>(at - stops.begin());
        next = forward ? (i + 1) % n : (i + n - 1) % n;
    }
    else if (!forward && n > 0)
        next = n - 1;
    if (n > 0)
        stops[next]->SetFocus();
}
}

namespace DialogKeys
{
void CancelWith(wxDialog& dialog, int cancelId)
{
    wxDialog* target = &dialog;
    // The toolkit's own handling finds neither key nor close box a button to press when the
    // buttons carry the program's ids, so both are caught here.
    dialog.Bind(wxEVT_CHAR_HOOK, [target, cancelId](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE)
            Cancel(*target, cancelId);
        else
            event.Skip();
    });
    dialog.Bind(wxEVT_CLOSE_WINDOW, [target, cancelId](wxCloseEvent&) { Cancel(*target, cancelId); });
}

void TabTextsFirst(wxWindow& window)
{
    wxWindow* top = wxGetTopLevelParent(&window);
    if (!top)
        return;
    top->Bind(wxEVT_CHAR_HOOK, [top](wxKeyEvent& event) {
        const int modifiers = event.GetModifiers() & ~wxMOD_SHIFT;
        if (event.GetKeyCode() != WXK_TAB || modifiers != wxMOD_NONE)
        {
            event.Skip();
            return;
        }
        MoveFocus(*top, !event.ShiftDown());
    });
}

void MarkFormatToggle(wxWindow& toggle)
{
    toggle.SetName(kFormatToggleName);
}

void OpenAtFirstText(wxDialog& dialog)
{
    wxDialog* target = &dialog;
    // Sent as the dialog shows, after its owner has filled it.
    dialog.Bind(wxEVT_INIT_DIALOG, [target](wxInitDialogEvent& event) {
        event.Skip();
        const std::vector<wxWindow*> stops = TabStops(*target);
        if (stops.empty() || !IsText(stops.front()))
            return;
        auto* text = static_cast<wxTextCtrl*>(stops.front());
        text->SetFocus();
        if (text->IsMultiLine())
            text->SetInsertionPointEnd();
        else
            text->SelectAll();
    });
}

void End(wxDialog& dialog, int result)
{
    if (dialog.IsModal())
    {
        dialog.EndModal(result);
        return;
    }
    dialog.SetReturnCode(result);
    dialog.Hide();
}
}
