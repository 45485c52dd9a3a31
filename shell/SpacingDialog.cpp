#include "shell/SpacingDialog.h"

#include <wx/button.h>
#include <wx/colour.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "model/Document.h"
#include "shell/ControlSize.h"
#include "shell/MainFrame.h"
#include "shell/TopicChooser.h"
#include "shell/Viewer.h"
#include "widgets/DialogBorder.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_DYNAMIC_CLASS(SpacingDialog, wxFrame);

namespace
{
const wxColour kBackground(250, 250, 250);
// The window's own near-white takes dark text whatever the desktop's theme: a dark theme's light
// text on it could not be read.
const wxColour kText(0, 0, 0);
const wxPoint kSliderPosition(10, 30);
const wxSize kSliderSize(320, 20);

wxString Translated(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}
}

SpacingDialog::SpacingDialog(MainFrame* frame, Viewer* pageView)
    : wxFrame(frame, wxID_ANY, Translated("Page Spacing"), wxDefaultPosition, wxDefaultSize,
              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT |
                  wxFRAME_NO_TASKBAR | wxCLIP_CHILDREN),
      viewer(pageView),
      mainFrame(frame)
{
    SetBackgroundColour(kBackground);
    SetForegroundColour(kText);
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY, Translated("Modify the spacing of questions in the document.")),
                wxSizerFlags().Expand().Border(wxALL, kDialogBorder));
    slider = new wxSlider(this, kSliderId, 0, 0, kMaxSpacing, kSliderPosition, kSliderSize, wxSL_HORIZONTAL);
    ControlSize::AtLeastNeeded(*slider, kSliderSize);
    column->Add(slider, wxSizerFlags().Expand().Border(wxALL, kDialogBorder));
    okButton = new wxButton(this, kOkId, Translated("OK"));
    column->Add(okButton, wxSizerFlags().Right().Border(wxALL, kDialogBorder));
    SetSizer(column);
    WindowPlacement::FitAndCentre(*this);

    Bind(wxEVT_BUTTON, &SpacingDialog::OnOk, this, kOkId);
    Bind(wxEVT_SCROLL_TOP, &SpacingDialog::OnSlide, this);
    Bind(wxEVT_SCROLL_BOTTOM, &SpacingDialog::OnSlide, this);
    Bind(wxEVT_SCROLL_LINEUP, &SpacingDialog::OnSlide, this);
    Bind(wxEVT_SCROLL_LINEDOWN, &SpacingDialog::OnSlide, this);
    Bind(wxEVT_SCROLL_PAGEUP, &SpacingDialog::OnSlide, this);
    Bind(wxEVT_SCROLL_PAGEDOWN, &SpacingDialog::OnSlide, this);
    Bind(wxEVT_SCROLL_THUMBTRACK, &SpacingDialog::OnSlide, this);
    Bind(wxEVT_SCROLL_THUMBRELEASE, &SpacingDialog::OnSlide, this);
    Bind(wxEVT_SCROLL_CHANGED, &SpacingDialog::OnSlide, this);
    Bind(wxEVT_CLOSE_WINDOW, &SpacingDialog::OnClose, this);
}

void SpacingDialog::SetValue(int spacing)
{
    slider->SetValue(spacing);
}

bool SpacingDialog::StillCurrent() const
{
    return document && mainFrame && mainFrame->GetDocument() == document;
}

void SpacingDialog::OnSlide(wxScrollEvent&)
{
    if (!StillCurrent())
        return;
    document->SetVerticalSpacing(slider->GetValue());
    document->SetLayout();
    // Vertical View builds a new topic panel: follow the one the main window shows now.
    topicChooser = mainFrame->GetTopicPanel();
    if (topicChooser)
        topicChooser->SetDocument(document);
    if (viewer)
        viewer->SetDocument(document);
    moved = true;
}

void SpacingDialog::OnOk(wxCommandEvent&)
{
    Hide();
    // A slide over a document that has since been closed or replaced has nothing left to record.
    if (moved && StillCurrent())
        mainFrame->RecordChangeAndShow();
    moved = false;
}

void SpacingDialog::OnClose(wxCloseEvent& event)
{
    // The main window keeps this window to show it again: the close box only confirms and hides.
    // When the program itself is ending, the window goes with its parent.
    if (!event.CanVeto())
    {
        event.Skip();
        return;
    }
    event.Veto();
    wxCommandEvent ok(wxEVT_BUTTON, kOkId);
    OnOk(ok);
}
