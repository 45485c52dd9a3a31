#include "platform/FreedMemory.h"

#include <malloc.h>

namespace FreedMemory
{
void ReturnToSystem()
{
    // glibc gives back on its own only the free memory at the top of its heap; whatever lies
    // below a block still in use stays with the process unless asked for.
    malloc_trim(0);
}
}
