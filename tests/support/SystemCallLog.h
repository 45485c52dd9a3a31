#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Records, for its scope, the process's calls to fsync, rename (renameat too), linkat and pwrite as the
// system receives them: the test program's own functions of those names stand in for the C
// library's and pass every call on. Tests check the order in which a save puts its bytes, its names
// and its rename on the disk.
class SystemCallLog
{
public:
    struct Call
    {
        std::string name;   // "fsync", "rename", "link" or "pwrite"
        ino_t inode = 0;    // fsync, pwrite: the file
        std::string from;   // rename, link: the paths
        std::string to;
    };

    SystemCallLog();
    ~SystemCallLog();
    SystemCallLog(const SystemCallLog&) = delete;
    SystemCallLog& operator=(const SystemCallLog&) = delete;

    std::vector<Call> Calls() const;
};
