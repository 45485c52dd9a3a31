#pragma once

#include <vector>

#include <wx/string.h>

// Where the names of the installed printers come from. The program asks the system's list;
// tests put a fixed list in its place, so nothing depends on the machine's printers.
class PrinterList
{
public:
    virtual ~PrinterList() = default;

    // The printer names in the system's order; empty when they cannot be obtained.
    virtual std::vector<wxString> Names() const = 0;
    // Whether a printer of that name is there now: one listed when a dialog opened may have been
    // removed or renamed since, and the toolkit would send its jobs to another printer.
    bool Has(const wxString& name) const;

    // The list in use: the system's, unless one was put in its place.
    static const PrinterList& Current();
    // Puts the list in place of the system's until called again (NULL gives the system's back).
    // The caller keeps the list alive meanwhile.
    static void Replace(const PrinterList* list);
};
