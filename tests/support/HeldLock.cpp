/*
 * Forks a child that opens or creates the file, takes the flock and sends one byte on a pipe. The
 * parent blocks on that byte, so the lock is already held when the constructor returns. Closing
 * the release pipe wakes the child's poll, and Release reaps the child.
 */
#include "support/HeldLock.h"

#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

HeldLock::HeldLock(const wxString& path, int operation)
{
    int ready[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0)
        throw std::runtime_error("pipe failed");
    child = ::fork();
    if (child == 0)
    {
        ::close(ready[0]);
        ::close(release[1]);
        const int fd = ::open(path.fn_str(), O_RDONLY | O_CREAT, 0600);
        if (fd < 0 || ::flock(fd, operation) != 0)
            ::_exit(2);
        const char byte = 'H';
        if (::write(ready[1], &byte, 1) != 1)
            ::_exit(3);
        pollfd wait{release[0], POLLIN, 0};
        ::poll(&wait, 1, 5000);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char byte = 0;
    // If the child exits before writing, through a failed open or flock, the pipe's only writer is
    // gone, so read returns 0 and this throws.
    if (::read(ready[0], &byte, 1) != 1)
        throw std::runtime_error("the lock could not be taken");
    ::close(ready[0]);
}

HeldLock::~HeldLock()
{
    Release();
}

void HeldLock::Release()
{
    if (child <= 0)
        return;
    ::close(release[1]);
    ::waitpid(child, nullptr, 0);
    // Zero marks the child as reaped, so the destructor does nothing after an explicit Release.
    child = 0;
}
