#pragma once

// Drives an options dialog without a person: an option changes the way a click changes it (the
// value first, then the event the dialog listens to), and the dialog is saved as a picture.
#include <memory>
#include <stdexcept>
#include <wx/bitmap.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "model/QuestionDialog.h"
#include "model/QuestionPreview.h"
#include "support/TestSupport.h"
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

// Saves the dialog's samples (name-samples.png) and the dialog as shown on the screen
// (name.png) under build-test/look/; true when both were written.
inline bool SaveLook(QuestionDialog& dialog, const wxString& name)
{
    const wxSize size = dialog.GetPreview()->GetClientSize();
    wxBitmap samples(size.x, size.y, 24);
    {
        wxMemoryDC dc(samples);
        dialog.GetPreview()->Render(dc);
    }
    const bool samplesSaved =
        samples.ConvertToImage().SaveFile(TestSupport::LookDir() + "/" + name + "-samples.png", wxBITMAP_TYPE_PNG);
    return TestSupport::SaveScreenLook(dialog, TestSupport::LookDir() + "/" + name + ".png") && samplesSaved;
}
}
