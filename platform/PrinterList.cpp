#include "platform/PrinterList.h"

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
