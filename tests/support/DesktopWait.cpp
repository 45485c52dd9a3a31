/*
 * Polls done, yielding to the toolkit and sleeping 20 ms between looks; past the deadline done is
 * asked once more before giving up.
 */
#include "support/DesktopWait.h"

#include <chrono>

#include <wx/utils.h>

namespace DesktopWait
{
bool Until(const std::function<bool()>& done, int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done())
    {
        if (std::chrono::steady_clock::now() >= end)
            return done();
        wxYield();
        wxMilliSleep(20);
    }
    return true;
}
}
