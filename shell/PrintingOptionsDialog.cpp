/*
 * Builds the dialog that collects the choices for printing several versions: a picture list whose
 * first entry is the PDF file and whose other entries are the system's printers, a spin control
 * for the version count, two radio buttons for how versions differ, and a check box for answer
 * sheets. The Print button ends the modal loop with wxID_OK only after a printer is selected and
 * the spin control accepts its value; Cancel ends it with wxID_CANCEL. The caller reads the
 * choices through the getters after ShowModal returns, and the getters read the controls directly.
 */
#include "shell/PrintingOptionsDialog.h"

#include <algorithm>

#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "images/SlatewiseArtProvider.h"
#include "platform/PrinterList.h"
#include "shell/ControlSize.h"
#include "shell/MultiVersionPrinting.h"
#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/ErrorMessage.h"
#include "widgets/WindowPlacement.h"

namespace
{
const wxSize kPictureSize(32, 32);
constexpr int kLabelLeftBorder = 8;
constexpr int kSpacer = 30;
const wxSize kVersionSize(50, 20);

// Renders an SVG picture at kPictureSize, so both list pictures match the image list's 32 by 32
// cells.
wxBitmap ListPicture(const char* name)
{
    return wxBitmapBundle::FromSVG(SlatewiseArtProvider::FindPicture(name), kPictureSize).GetBitmap(kPictureSize);
}
}

const char* const PrintingOptionsDialog::kPdfEntry = "Print to PDF file";

PrintingOptionsDialog::PrintingOptionsDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Multiple Version Printing", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* printerBox = new wxStaticBoxSizer(wxVERTICAL, this, "Select a Printer");
    printerList = new wxListCtrl(printerBox->GetStaticBox(), wxID_ANY, wxDefaultPosition, FromDIP(wxSize(400, 85)),
                                 wxLC_ICON);
    // The image list's size must equal kPictureSize; true asks for masks. AssignImageList then
    // hands ownership to the list control.
    wxImageList* pictures = new wxImageList(kPictureSize.x, kPictureSize.y, true);
    const int pdfPicture = pictures->Add(ListPicture(SlatewiseArtProvider::kPdfPrinter));
    const int printerPicture = pictures->Add(ListPicture(SlatewiseArtProvider::kPrinter));
    printerList->AssignImageList(pictures, wxIMAGE_LIST_NORMAL);
    // The PDF entry sits at index 0, so printers follow from index 1 in the order PrinterList
    // gives them; with no printers the list shows only the PDF entry.
    printerList->InsertItem(0, kPdfEntry, pdfPicture);
    long index = 1;
    for (const wxString& name : GetPrinters())
        printerList->InsertItem(index++, name, printerPicture);
    printerBox->Add(printerList, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    top->Add(printerBox, wxSizerFlags().Expand().Border(wxALL, kDialogBorder));

    wxStaticBoxSizer* optionsBox = new wxStaticBoxSizer(wxVERTICAL, this, "Options");
    wxWindow* options = optionsBox->GetStaticBox();
    wxBoxSizer* countRow = new wxBoxSizer(wxHORIZONTAL);
    countRow->Add(new wxStaticText(options, wxID_ANY, "Number of Versions to Make: "),
                  wxSizerFlags().CentreVertical().Border(wxLEFT, kLabelLeftBorder));
    // Limited to kMinVersions through kMaxVersions, starting at kMinVersions (2).
    versionCount = new WholeNumberSpin(options, wxID_ANY, "number of versions", FromDIP(kVersionSize), kMinVersions,
                                       kMaxVersions, kMinVersions);
    ControlSize::AtLeastNeeded(*versionCount, kVersionSize);
    countRow->Add(versionCount, wxSizerFlags().CentreVertical().Border(wxALL, kDialogBorder));
    countRow->Add(kSpacer, kSpacer);
    answerSheetBox = new wxCheckBox(options, wxID_ANY, "Print Answer Sheets");
    countRow->Add(answerSheetBox, wxSizerFlags().CentreVertical().Border(wxALL, kDialogBorder));
    optionsBox->Add(countRow, wxSizerFlags().Border(wxALL, kDialogBorder));

    // Parented to the options box, so the mode buttons sit inside it.
    wxStaticBoxSizer* modeBox = new wxStaticBoxSizer(wxHORIZONTAL, options, "Version Differentiation");
    // wxRB_GROUP starts a group, so the two buttons exclude each other; shuffle is selected first.
    shuffleButton = new wxRadioButton(modeBox->GetStaticBox(), wxID_ANY, "Shuffle Questions", wxDefaultPosition,
                                      wxDefaultSize, wxRB_GROUP);
    regenerateButton = new wxRadioButton(modeBox->GetStaticBox(), wxID_ANY, "Regenerate Questions");
    shuffleButton->SetValue(true);
    modeBox->Add(shuffleButton, wxSizerFlags().Border(wxALL, kDialogBorder));
    modeBox->Add(regenerateButton, wxSizerFlags().Border(wxALL, kDialogBorder));
    optionsBox->Add(modeBox, wxSizerFlags().Expand().Border(wxALL, kDialogBorder));
    top->Add(optionsBox, wxSizerFlags().Expand().Border(wxALL, kDialogBorder));

    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ID_PRINT, "Print"), wxSizerFlags().Border(wxALL, kDialogBorder));
    buttons->Add(new wxButton(this, ID_CANCEL, "Cancel"), wxSizerFlags().Border(wxALL, kDialogBorder));
    top->Add(buttons, wxSizerFlags().Right().Border(wxALL, kDialogBorder));

    SetSizer(top);
    // Fitted only after every control is in the sizer, so the dialog's size covers them all.
    WindowPlacement::FitAndCentre(*this);

    Bind(wxEVT_BUTTON, &PrintingOptionsDialog::OnPrint, this, ID_PRINT);
    Bind(wxEVT_BUTTON, &PrintingOptionsDialog::OnCancel, this, ID_CANCEL);
    DialogKeys::CancelWith(*this, ID_CANCEL);
}

std::vector<wxString> PrintingOptionsDialog::GetPrinters()
{
    return PrinterList::Current().Names();
}

wxString PrintingOptionsDialog::GetSelectedPrinter() const
{
    // The list allows several selected entries: the first one counts.
    const long first = printerList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return first < 0 ? wxString() : printerList->GetItemText(first);
}

int PrintingOptionsDialog::GetNumVersions() const
{
    // The clamp bounds whatever the spin holds: 60 gives 50, 0 gives 2.
    return std::clamp(versionCount->GetValue(), kMinVersions, kMaxVersions);
}

int PrintingOptionsDialog::GetVersionMode() const
{
    // The two buttons form one group, so an unset shuffle button means regenerate.
    return shuffleButton->GetValue() ? MultiVersionPrinting::kShuffle : MultiVersionPrinting::kRegenerate;
}

bool PrintingOptionsDialog::GetIncludeAnswers() const
{
    return answerSheetBox->GetValue();
}

void PrintingOptionsDialog::OnPrint(wxCommandEvent&)
{
    // With nothing selected the dialog stays open after the message.
    if (GetSelectedPrinter().empty())
    {
        ErrorMessage::Show("Please select a printer", "No Printer Selected");
        return;
    }
    // When the spin control refuses its value, the dialog stays open.
    if (versionCount->Refuse("Multiple Version Printing", this))
        return;
    // The only way the dialog ends with wxID_OK.
    DialogKeys::End(*this, wxID_OK);
}

void PrintingOptionsDialog::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}
