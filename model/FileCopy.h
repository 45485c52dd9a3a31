#pragma once

#include <sys/types.h>

// Copying one open file's bytes over another's, for a save into a file of several names and for
// finishing one that was stopped.
namespace FileCopy
{
// Copies size bytes from one open file over another's from the start, cuts the other to that
// length and flushes it to the disk; 0, or the reason, with *copied telling how many old bytes
// were overwritten by then. For tests: a failure with failError after failAfter bytes, and the
// process ended after endAfter bytes, as a kill would end it (-1: never).
int CopyOver(int from, int to, off_t size, off_t* copied = nullptr, long failAfter = -1, int failError = 0,
             long endAfter = -1);
// Reserves the room for size bytes in the file, so a full disk stops a copy in place before its
// first old byte is lost; 0 or the reason.
int ReserveRoom(int fd, off_t oldSize, off_t size);
// Whether two open files hold the same bytes.
bool SameBytes(int a, int b);
}
