#pragma once

#include "platform/PrinterList.h"

// The printers the print system knows (local queues and the ones shared with this machine), by
// the queue names the toolkit's printing accepts. No print server: no names.
class CupsPrinterList : public PrinterList
{
public:
    std::vector<wxString> Names() const override;
};
