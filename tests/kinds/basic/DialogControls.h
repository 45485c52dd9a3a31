#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/window.h>

// Finding an options dialog's controls by their labels and working them as a user would, with
// the events a click or a drag sends, without showing the dialog.
namespace DialogControls
{
// The first control below root of type T with the label, or NULL.
template <typename T>
T* Find(wxWindow* root, const wxString& label)
{
    for (wxWindow* child : root->GetChildren())
    {
        if (auto* found = dynamic_cast<T*>(child))
            if (found->GetLabel() == label)
                return found;
        if (T* inner = Find<T>(child, label))
            return inner;
    }
    return nullptr;
}

inline void Send(wxWindow* control, wxCommandEvent& event)
{
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

// Ticks or clears a check box.
inline void Set(wxCheckBox* box, bool value)
{
    box->SetValue(value);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetInt(value);
    Send(box, event);
}

inline void Select(wxRadioButton* button)
{
    button->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
    event.SetInt(1);
    Send(button, event);
}

inline void Press(wxButton* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    Send(button, event);
}

// Moves the thumb to the value while it is dragged.
inline void Drag(wxSlider* slider, int value)
{
    slider->SetValue(value);
    wxScrollEvent event(wxEVT_SCROLL_THUMBTRACK, slider->GetId(), value, wxHORIZONTAL);
    Send(slider, event);
}
}
