#include "platform/CupsPrinterList.h"

#include <cups/cups.h>

std::vector<wxString> CupsPrinterList::Names() const
{
    std::vector<wxString> names;
    cups_dest_t* destinations = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinations);
    for (int i = 0; i < count && destinations; ++i)
    {
        // An instance is a saved set of options on a queue, not a printer of its own.
        if (destinations[i].instance || !destinations[i].name)
            continue;
        names.push_back(wxString::FromUTF8(destinations[i].name));
    }
    cupsFreeDests(count, destinations);
    return names;
}
