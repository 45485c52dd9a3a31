#pragma once

#include <vector>

#include "platform/PrinterList.h"

// Puts a fixed list of printer names in place of the system's for the scope.
class FixedPrinterList : public PrinterList
{
public:
    explicit FixedPrinterList(std::vector<wxString> names) : names(std::move(names)) { Replace(this); }
    ~FixedPrinterList() override { Replace(nullptr); }
    std::vector<wxString> Names() const override { return names; }

private:
    std::vector<wxString> names;
};
