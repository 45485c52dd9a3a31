/*
 * Builds the start-up dialog: a welcome picture and a prompt on the left, a vertical rule, and
 * three picture buttons with captions on the right. New and Open store their choice in command and
 * end the dialog with wxID_OK. Quit ends it with wxID_CANCEL, and the dialog's cancel is tied to
 * the same button id. Once shown, the dialog raises itself and focuses the New button after the
 * pending events have run.
 */
#include "shell/StartPrompt.h"

#include <wx/bmpbndl.h>
#include <wx/bmpbuttn.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "images/Pictures.h"
#include "images/StartPictures.h"
#include "model/AppInfo.h"
#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_CLASS(StartPrompt, wxDialog);

wxBEGIN_EVENT_TABLE(StartPrompt, wxDialog)
    EVT_BUTTON(StartPrompt::ID_NEW_PROJECT, StartPrompt::OnNewProject)
    EVT_BUTTON(StartPrompt::ID_OPEN_PROJECT, StartPrompt::OnOpenProject)
    EVT_BUTTON(StartPrompt::ID_QUIT, StartPrompt::OnQuit)
wxEND_EVENT_TABLE()

namespace
{
constexpr int kTextGap = 16;
const wxSize kChoiceSize(32, 32);
const wxSize kTopSpace(25, 25);

// Adds one row to column: a button with the given id whose SVG picture is 32 by 32 pixels, a
// 16-pixel gap, and the translated caption, both centred across the row. The button is returned so
// the caller can keep it.
wxBitmapButton* AddChoice(wxWindow* parent, wxSizer* column, int id, const char* picture, const char* text)
{
    auto* button = new wxBitmapButton(parent, id, wxBitmapBundle::FromSVG(picture, kChoiceSize));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(button, wxSizerFlags().Centre());
    row->AddSpacer(kTextGap);
    row->Add(new wxStaticText(parent, wxID_ANY, wxGetTranslation(text)), wxSizerFlags().Centre());
    column->Add(row, wxSizerFlags().Border(wxALL, kDialogBorder));
    return button;
}
}

StartPrompt::StartPrompt(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString(AppInfo::kProductName) + " " + AppInfo::kVersion, wxDefaultPosition,
               wxDefaultSize, wxSUNKEN_BORDER | wxCLOSE_BOX | wxRESIZE_BORDER)
{
    // One set of flags gives the same dialog border to the header, the rule and the choices.
    const wxSizerFlags border = wxSizerFlags().Border(wxALL, kDialogBorder);
    auto* top = new wxBoxSizer(wxHORIZONTAL);

    auto* header = new wxBoxSizer(wxVERTICAL);
    // An empty 25 by 25 space above the picture pushes it down from the top edge.
    header->Add(kTopSpace.x, kTopSpace.y);
    header->Add(new wxStaticBitmap(this, wxID_ANY, StartPictures::Welcome()));
    header->Add(new wxStaticText(this, wxID_ANY, _("Select one of the following options: ")),
                wxSizerFlags().Right());
    top->Add(header, border);
    // Expand stretches the vertical rule over the full height of the row.
    top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL),
             wxSizerFlags(border).Expand());

    auto* choices = new wxBoxSizer(wxVERTICAL);
    newButton = AddChoice(this, choices, ID_NEW_PROJECT, new32_svg, " Start a New Project");
    openButton = AddChoice(this, choices, ID_OPEN_PROJECT, fileopen32_svg, " Open an Exisiting Project");
    quitButton = AddChoice(this, choices, ID_QUIT, quit32_svg, " Quit");
    top->Add(choices, border);

    SetSizer(top);
    WindowPlacement::FitAndCentre(*this);
    // The dialog's cancel is routed to ID_QUIT, so cancelling by key ends the same way as the Quit
    // button.
    DialogKeys::CancelWith(*this, ID_QUIT);
    Bind(wxEVT_SHOW, &StartPrompt::OnShow, this);
}

void StartPrompt::OnShow(wxShowEvent& event)
{
    // The main window is shown just before the prompt; a window manager that puts it on the
    // screen afterwards would stack it over the prompt, which then looks dead. Once shown, the
    // prompt comes to the top and takes the keyboard.
    if (event.IsShown())
        CallAfter([this]() {
            Raise();
            newButton->SetFocus();
        });
    // Skip lets the base dialog still handle the show event.
    event.Skip();
}

void StartPrompt::OnNewProject(wxCommandEvent&)
{
    // The choice is stored before the dialog ends, so GetCommand holds it once ShowModal returns
    // wxID_OK.
    command = START_NEW_PROJECT;
    DialogKeys::End(*this, wxID_OK);
}

void StartPrompt::OnOpenProject(wxCommandEvent&)
{
    command = START_OPEN_PROJECT;
    DialogKeys::End(*this, wxID_OK);
}

void StartPrompt::OnQuit(wxCommandEvent&)
{
    // command is left unchanged; callers tell quitting apart only by the wxID_CANCEL result.
    DialogKeys::End(*this, wxID_CANCEL);
}
