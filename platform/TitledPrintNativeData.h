#pragma once

#include <wx/gtk/print.h>
#include <wx/string.h>

class wxPrintData;

// The toolkit's GTK print settings, plus the name the print job gets in the print queue. GTK
// names every job "<program> job #N" unless told otherwise, and the toolkit never tells it; the
// name must reach the print operation before it runs, which is when the toolkit hands these
// settings over (TransferFrom).
class TitledPrintNativeData : public wxGtkPrintNativeData
{
public:
    bool TransferFrom(const wxPrintData& data) override;

    // Gives the job printed with these settings (and every copy of them) its name. False when
    // the settings were not made by TitledPrintFactory: the job then keeps GTK's name.
    static bool SetJobName(wxPrintData& data, const wxString& name);

private:
    wxString jobName;
};
