#pragma once

// The process's memory as the system and as the allocator see it, in megabytes.
namespace ProcessMemory
{
// Resident size: what the system counts as taken by the process.
double ResidentMegabytes();
// The allocator's blocks in use, whatever it keeps beside them.
double HeapInUseMegabytes();
}
