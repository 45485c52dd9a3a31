#pragma once

#include <cstddef>

// Memory is handed to a process a page of 4 KB at a time, each the first time it is touched, and
// on some machines (virtual ones above all) each such fault costs several microseconds: a file
// of 20 MB read whole into fresh memory spent more time on its 5,000 faults than on the reading.
// The kernel can back a large buffer with pages of 2 MB instead, ten faults for the same file.
namespace LargePages
{
// Asks for large pages for the buffer's memory, before it is first written; a smaller buffer,
// or a system without large pages, is left as it is.
void Advise(void* data, size_t size);
}
