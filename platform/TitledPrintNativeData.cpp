#include "platform/TitledPrintNativeData.h"

#include <dlfcn.h>

#include <wx/cmndata.h>

namespace
{
using SetJobNameFunction = void (*)(GtkPrintOperation*, const char*);

// GTK's development headers are not among the build's packages, but the toolkit has GTK loaded:
// the one function needed is looked up by name.
SetJobNameFunction GtkSetJobName()
{
    static const SetJobNameFunction function =
        reinterpret_cast<SetJobNameFunction>(dlsym(RTLD_DEFAULT, "gtk_print_operation_set_job_name"));
    return function;
}
}

bool TitledPrintNativeData::TransferFrom(const wxPrintData& data)
{
    const bool ok = wxGtkPrintNativeData::TransferFrom(data);
    // The print operation exists only while the toolkit prints.
    if (GtkPrintOperation* operation = GetPrintJob())
        if (!jobName.empty() && GtkSetJobName())
            GtkSetJobName()(operation, jobName.utf8_str());
    return ok;
}

bool TitledPrintNativeData::SetJobName(wxPrintData& data, const wxString& name)
{
    // Copies of print data share their native part, so the name reaches the toolkit's copies too.
    auto* native = dynamic_cast<TitledPrintNativeData*>(data.GetNativeData());
    if (!native)
        return false;
    native->jobName = name;
    return true;
}
