#include <gtest/gtest.h>

#include "platform/CupsPrinterList.h"
#include "platform/PrinterList.h"
#include "support/FixedPrinterList.h"

namespace
{
TEST(PrinterListTest, AFixedListStandsInForTheSystemsAndGoesAgain)
{
    const PrinterList* system = &PrinterList::Current();
    EXPECT_NE(nullptr, dynamic_cast<const CupsPrinterList*>(system));
    {
        FixedPrinterList fixed({"A", "B"});
        EXPECT_EQ((std::vector<wxString>{"A", "B"}), PrinterList::Current().Names());
    }
    EXPECT_EQ(system, &PrinterList::Current());
}

TEST(PrinterListTest, TheSystemsListNamesOnlyQueues)
{
    // Without a print server the list is empty; with one, every name is a queue name.
    for (const wxString& name : CupsPrinterList().Names())
    {
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(wxNOT_FOUND, name.Find('/'));
    }
}
}
