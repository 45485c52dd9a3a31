#pragma once

#include <functional>
#include <string>

// Runs a test's function once, for its scope, just before the process next locks (flock) a file
// whose name holds the given text: the moment between the making of a file and the taking of its
// lock, where another program may come. The test program's own flock stands in for the C
// library's and passes every call on.
class BeforeLock
{
public:
    BeforeLock(const std::string& nameHolds, const std::function<void()>& run);
    ~BeforeLock();
    BeforeLock(const BeforeLock&) = delete;
    BeforeLock& operator=(const BeforeLock&) = delete;

    // Whether the function ran.
    bool HasRun() const;
};
