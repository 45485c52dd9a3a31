#pragma once

#include <wx/prntbase.h>

// The toolkit's GTK printing, with print settings that carry the job's name to the print queue
// (TitledPrintNativeData). The toolkit's own GTK factory cannot be extended from outside, so this
// one makes the same GTK printers, dialogs and drawing contexts itself.
class TitledPrintFactory : public wxPrintFactory
{
public:
    // Puts the factory in place of the toolkit's; print settings made from then on can carry a
    // job name. Once per program run; later calls do nothing.
    static void Install();

    wxPrinterBase* CreatePrinter(wxPrintDialogData* data) override;
    wxPrintPreviewBase* CreatePrintPreview(wxPrintout* preview, wxPrintout* printout,
                                           wxPrintDialogData* data) override;
    wxPrintPreviewBase* CreatePrintPreview(wxPrintout* preview, wxPrintout* printout, wxPrintData* data) override;
    wxPrintDialogBase* CreatePrintDialog(wxWindow* parent, wxPrintDialogData* data) override;
    wxPrintDialogBase* CreatePrintDialog(wxWindow* parent, wxPrintData* data) override;
    wxPageSetupDialogBase* CreatePageSetupDialog(wxWindow* parent, wxPageSetupDialogData* data) override;
    wxDCImpl* CreatePrinterDCImpl(wxPrinterDC* owner, const wxPrintData& data) override;
    bool HasPrintSetupDialog() override { return false; }
    wxDialog* CreatePrintSetupDialog(wxWindow*, wxPrintData*) override { return nullptr; }
    bool HasOwnPrintToFile() override { return true; }
    bool HasPrinterLine() override { return true; }
    wxString CreatePrinterLine() override { return wxString(); }
    bool HasStatusLine() override { return true; }
    wxString CreateStatusLine() override { return wxString(); }
    wxPrintNativeDataBase* CreatePrintNativeData() override;
};
