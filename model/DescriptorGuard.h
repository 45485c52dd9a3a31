#pragma once

#include <unistd.h>

// Closes the descriptor it holds however the function that opened it is left; -1 holds nothing.
class DescriptorGuard
{
public:
    explicit DescriptorGuard(int fd = -1) : fd(fd) {}
    ~DescriptorGuard() { Reset(); }
    DescriptorGuard(const DescriptorGuard&) = delete;
    DescriptorGuard& operator=(const DescriptorGuard&) = delete;

    int Get() const { return fd; }
    // Closes the one held and holds other.
    void Reset(int other = -1)
    {
        if (fd >= 0)
            ::close(fd);
        fd = other;
    }
    // Hands the descriptor over, no longer closed here.
    int Release()
    {
        const int held = fd;
        fd = -1;
        return held;
    }

private:
    int fd;
};
