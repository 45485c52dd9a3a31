/*
 * These tests cover the printer list. PrinterList::Current is a CupsPrinterList until a
 * FixedPrinterList stands in for its scope; afterwards the same object is current again. A private
 * CUPS scheduler's queues are listed by name, and an unreachable server yields an empty list.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include "platform/CupsPrinterList.h"
#include "platform/PrinterList.h"
#include "support/FixedPrinterList.h"
#include "support/PrivatePrintServer.h"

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

TEST(PrinterListTest, TheSystemsListNamesTheSchedulersQueues)
{
    std::string why;
    if (!PrivatePrintServer::Shared(&why))
        GTEST_SKIP() << "No private print scheduler: " << why;
    std::vector<wxString> names = CupsPrinterList().Names();
    // The names are sorted before comparing, so the test does not depend on the scheduler's order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<wxString>{PrivatePrintServer::kAccepting, PrivatePrintServer::kRefusing}), names);
}

TEST(PrinterListTest, WithoutAPrintServerTheListIsEmpty)
{
    const char* previous = getenv("CUPS_SERVER");
    // The value is copied because setenv may overwrite the storage that getenv's pointer refers
    // to.
    const std::string kept = previous ? previous : "";
    const std::string nowhere = "/nonexistent/slatewise/cups.sock";
    setenv("CUPS_SERVER", nowhere.c_str(), 1);
    cupsSetServer(nowhere.c_str());
    const std::vector<wxString> names = CupsPrinterList().Names();
    if (previous)
        setenv("CUPS_SERVER", kept.c_str(), 1);
    else
        unsetenv("CUPS_SERVER");
    // cupsSetServer with nullptr returns CUPS to its default server when no variable was set
    // before.
    cupsSetServer(previous ? kept.c_str() : nullptr);
    EXPECT_TRUE(names.empty());
}
}
