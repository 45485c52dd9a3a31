/*
 * Makes the toolkit's own GTK printers, previews, dialogs and printer drawing contexts, so that
 * this factory can take the toolkit's place. Its one difference is CreatePrintNativeData, which
 * hands out TitledPrintNativeData. Install puts the factory in place, and print settings made
 * after that can then carry a job name.
 */
#include "platform/TitledPrintFactory.h"

#include <wx/gtk/print.h>

#include "platform/TitledPrintNativeData.h"

void TitledPrintFactory::Install()
{
    // A factory of this type already in place means Install ran before, so a second call changes
    // nothing.
    if (dynamic_cast<TitledPrintFactory*>(wxPrintFactory::GetFactory()))
        return;
    wxPrintFactory::SetPrintFactory(new TitledPrintFactory);
}

wxPrinterBase* TitledPrintFactory::CreatePrinter(wxPrintDialogData* data)
{
    return new wxGtkPrinter(data);
}

wxPrintPreviewBase* TitledPrintFactory::CreatePrintPreview(wxPrintout* preview, wxPrintout* printout,
                                                           wxPrintDialogData* data)
{
    return new wxGtkPrintPreview(preview, printout, data);
}

wxPrintPreviewBase* TitledPrintFactory::CreatePrintPreview(wxPrintout* preview, wxPrintout* printout,
                                                           wxPrintData* data)
{
    return new wxGtkPrintPreview(preview, printout, data);
}

wxPrintDialogBase* TitledPrintFactory::CreatePrintDialog(wxWindow* parent, wxPrintDialogData* data)
{
    return new wxGtkPrintDialog(parent, data);
}

wxPrintDialogBase* TitledPrintFactory::CreatePrintDialog(wxWindow* parent, wxPrintData* data)
{
    return new wxGtkPrintDialog(parent, data);
}

wxPageSetupDialogBase* TitledPrintFactory::CreatePageSetupDialog(wxWindow* parent, wxPageSetupDialogData* data)
{
    return new wxGtkPageSetupDialog(parent, data);
}

wxDCImpl* TitledPrintFactory::CreatePrinterDCImpl(wxPrinterDC* owner, const wxPrintData& data)
{
    return new wxGtkPrinterDCImpl(owner, data);
}

wxPrintNativeDataBase* TitledPrintFactory::CreatePrintNativeData()
{
    // This is the only object here that is not the toolkit's GTK kind: its settings pass a job
    // name on to the print operation.
    return new TitledPrintNativeData;
}
