#pragma once

// Memory the program has freed, handed back to the system. The allocator keeps what is freed
// for later use, and after a document with a long undo history is closed that is hundreds of
// megabytes the teacher's machine still counts as taken, until the program ends.
namespace FreedMemory
{
void ReturnToSystem();
}
