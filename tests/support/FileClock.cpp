/*
 * Compares the file's change time with the coarse real-time clock each millisecond and returns
 * once the clock is strictly past it, failing the test after ten seconds.
 */
#include "support/FileClock.h"

#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace FileClock
{
void WaitToPass(const wxString& path)
{
    struct stat st{};
    ASSERT_EQ(0, ::stat(path.fn_str(), &st)) << path;
    const time_t deadline = std::time(nullptr) + 10;
    for (;;)
    {
        timespec now{};
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
        // The clock must be strictly later, because equal seconds and nanoseconds would stamp the
        // next change with the same time.
        if (now.tv_sec > st.st_ctim.tv_sec || (now.tv_sec == st.st_ctim.tv_sec && now.tv_nsec > st.st_ctim.tv_nsec))
            return;
        ASSERT_LT(std::time(nullptr), deadline) << "the clock does not move";
        usleep(1000);
    }
}
}
