#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Records, for its scope, the process's calls to fsync and rename (renameat too) as the system receives them:
// the test program's own fsync and rename stand in for the C library's and pass every call on.
// Tests check the order in which a save puts its bytes and its rename on the disk.
class SystemCallLog
{
public:
    struct Call
    {
        std::string name;   // "fsync" or "rename"
        ino_t inode = 0;    // fsync: the file synced
        std::string from;   // rename: the paths
        std::string to;
    };

    SystemCallLog();
    ~SystemCallLog();
    SystemCallLog(const SystemCallLog&) = delete;
    SystemCallLog& operator=(const SystemCallLog&) = delete;

    std::vector<Call> Calls() const;
};
