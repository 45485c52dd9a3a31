// GTK reports a misuse (a widget laid out at a negative width, a wrong argument) as a critical or
// a warning and goes on; the test run counts each as a failure of the test during which it came.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/LoadedSymbol.h"

namespace
{
void Complain(const char* domain, int level)
{
    static const auto log = LoadedSymbol::Look<void (*)(const char*, int, const char*, ...)>("g_log");
    ASSERT_NE(nullptr, log);
    log(domain, level, "%s", "a widget was given a negative width");
}
}

TEST(ToolkitComplaintsTest, ACriticalOrAWarningOfTheToolkitFailsTheTest)
{
    constexpr int kCritical = 1 << 3;
    constexpr int kWarning = 1 << 4;
    EXPECT_NONFATAL_FAILURE(Complain("Gtk", kCritical), "Gtk: a widget was given a negative width");
    EXPECT_NONFATAL_FAILURE(Complain("Gtk", kWarning), "The toolkit complained");
    EXPECT_NONFATAL_FAILURE(Complain("GLib-GObject", kCritical), "GLib-GObject");
}
