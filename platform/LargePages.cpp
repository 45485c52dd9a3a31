#include "platform/LargePages.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
// Below this the faults cost little, and a large page would mostly hold other things.
constexpr size_t kLeastSize = size_t(4) << 20;
}

namespace LargePages
{
void Advise(void* data, size_t size)
{
    if (!data || size < kLeastSize)
        return;
    // The advice is given for whole pages of the buffer; the kernel uses large pages where the
    // range covers them whole.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + size) / page * page;
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}
}
