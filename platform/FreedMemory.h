#pragma once

// Memory the program has freed, handed back to the system. The allocator keeps what is freed
// for later use, and after a document with a long undo history is closed that is hundreds of
// megabytes the teacher's machine still counts as taken, until the program ends.
namespace FreedMemory
{
void ReturnToSystem();
// Merges the many small blocks freed lately with their neighbours, as the allocator otherwise does
// at the next large request: after the undo history put a sheet's items away, that request would be
// the next key press's, which would wait for thousands of blocks to be merged.
void MergeFreed();
}
