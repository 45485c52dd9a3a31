/*
 * Forks a child that writes the bytes through the safe writer, with a hook that ends the child at
 * the copying step; the parent waits and reports whether the child ended there.
 */
#include "support/StoppedSave.h"

#include <sys/wait.h>
#include <unistd.h>

#include "model/SafeFileWriter.h"

bool SaveStoppedInTheCopy(const wxString& path, const std::vector<unsigned char>& bytes)
{
    const pid_t child = ::fork();
    if (child == 0)
    {
        SafeFileWriter::Faults faults;
        faults.atStep = [](SafeFileWriter::Step step, const wxString&) {
            // Status 0 comes only from this hook. A write that finishes or fails without reaching
            // the copying step falls through to exit 1, so the parent reports false.
            if (step == SafeFileWriter::STEP_COPYING)
                ::_exit(0);
        };
        SafeFileWriter::SetFaultsForTesting(faults);
        SafeFileWriter::WriteFile(path, bytes.data(), bytes.size(), nullptr);
        ::_exit(1);
    }
    int status = 0;
    // A failed fork leaves child negative, which also gives false.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
