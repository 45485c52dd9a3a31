#pragma once

// Drives an options dialog without a person: an option changes the way a click changes it (the
// value first, then the event the dialog listens to).
#include <memory>
#include <stdexcept>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/utils.h>

#include "support/TestSupport.h"
#include "widgets/QuestionDialog.h"
#include <wx/checkbox.h>
#include <wx/radiobut.h>

namespace OptionEvents
{
struct Destroyer
{
    void operator()(wxDialog* dialog) const { dialog->Destroy(); }
};
template <class Dialog>
using DialogPtr = std::unique_ptr<Dialog, Destroyer>;

// An operation dialog opened as the topic list opens it: the operation's preset (0 to 3), the
// directions, the first samples.
template <class Dialog>
DialogPtr<Dialog> OpenFor(int operation, const wxString& directions)
{
    DialogPtr<Dialog> dialog(new Dialog(wxTheApp->GetTopWindow()));
    switch (operation)
    {
    case 0:
        dialog->SetIsAddition(true);
        break;
    case 1:
        dialog->SetIsSubtraction(true);
        break;
    case 2:
        dialog->SetIsMultiplication(true);
        break;
    default:
        dialog->SetIsDivision(true);
        break;
    }
    dialog->SetDirections(directions);
    dialog->GenerateSample();
    return dialog;
}

// The radio button or check box with this label.
template <class Control>
Control* Find(wxWindow& dialog, const char* label)
{
    return wxDynamicCast(wxWindow::FindWindowByLabel(label, &dialog), Control);
}

inline void Choose(wxRadioButton* button)
{
    button->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
    event.SetEventObject(button);
    event.SetInt(1);
    button->ProcessWindowEvent(event);
}

inline void Toggle(wxCheckBox* box)
{
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(box->GetValue() ? 1 : 0);
    box->ProcessWindowEvent(event);
}

inline void Press(wxWindow* dialog, int id)
{
    wxButton* button = wxDynamicCast(dialog->FindWindow(id), wxButton);
    if (!button)
        throw std::runtime_error("no such button");
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}
}
