#include "platform/FreedMemory.h"

#include <malloc.h>

// GCC says it builds with the address checker by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define SLATEWISE_ADDRESS_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SLATEWISE_ADDRESS_CHECKER 1
#endif
#endif

#if defined(SLATEWISE_ADDRESS_CHECKER)
// The address checker's allocator takes the place of the C library's, and keeps what is freed
// aside for a while to catch late uses: malloc_trim does not reach it. Its header is not
// installed with every compiler.
extern "C" void __sanitizer_purge_allocator();
#endif

namespace FreedMemory
{
void ReturnToSystem()
{
#if defined(SLATEWISE_ADDRESS_CHECKER)
    __sanitizer_purge_allocator();
#else
    // glibc gives back on its own only the free memory at the top of its heap; whatever lies
    // below a block still in use stays with the process unless asked for.
    malloc_trim(0);
#endif
}

void MergeFreed()
{
#if !defined(SLATEWISE_ADDRESS_CHECKER)
    // glibc merges the small freed blocks it holds aside whenever an option is set; the limit of
    // those blocks is set to the value it has by default, which leaves everything else as it was.
    constexpr int kDefaultSmallBlockLimit = 64 * sizeof(size_t) / 4;
    mallopt(M_MXFAST, kDefaultSmallBlockLimit);
#endif
}
}
