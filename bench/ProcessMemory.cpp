/*
 * Reads the resident page count, the second field of /proc/self/statm, times the page size, and
 * sums the allocator's in-use and mmapped bytes from mallinfo2, in units of 1024 × 1024 bytes.
 */
#include "bench/ProcessMemory.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace
{
constexpr double kMegabyte = 1024.0 * 1024.0;
}

namespace ProcessMemory
{
double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double HeapInUseMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / kMegabyte;
}
}
