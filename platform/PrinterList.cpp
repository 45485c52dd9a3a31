/*
 * Gives the printer list in use, the system's queues unless a replacement is set, and tells
 * whether a printer name is among them.
 */
#include "platform/PrinterList.h"

#include <algorithm>

#include "platform/CupsPrinterList.h"

namespace
{
const PrinterList* replacement = nullptr;
}

const PrinterList& PrinterList::Current()
{
    static const CupsPrinterList system;
    return replacement ? *replacement : system;
}

void PrinterList::Replace(const PrinterList* list)
{
    replacement = list;
}

bool PrinterList::Has(const wxString& name) const
{
    // The names are fetched anew on each call and compared exactly, case included.
    const std::vector<wxString> names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}
