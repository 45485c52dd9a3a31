#pragma once

#include "model/SafeFileWriter.h"

// Sets the safe writer's fault hooks for a scope and clears them when it ends, however the test
// ends: a failed assertion never leaves a fault on for the next test.
class ScopedWriteFaults
{
public:
    explicit ScopedWriteFaults(const SafeFileWriter::Faults& faults) { SafeFileWriter::SetFaultsForTesting(faults); }
    ~ScopedWriteFaults() { SafeFileWriter::SetFaultsForTesting(SafeFileWriter::Faults()); }
    ScopedWriteFaults(const ScopedWriteFaults&) = delete;
    ScopedWriteFaults& operator=(const ScopedWriteFaults&) = delete;

    static SafeFileWriter::Faults FailAfter(long bytes)
    {
        SafeFileWriter::Faults faults;
        faults.failAfterBytes = bytes;
        return faults;
    }
    static SafeFileWriter::Faults FailRename()
    {
        SafeFileWriter::Faults faults;
        faults.failRename = true;
        return faults;
    }
};
