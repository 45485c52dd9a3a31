#pragma once

#include <sys/types.h>
#include <wx/string.h>

// Files the program reads and writes are regular files. Anything else at a path the user gave (a
// named pipe, a device, a socket) is refused with what it is: writing would replace it by a
// regular file, and opening a pipe would wait for a writer that never comes.
namespace FileKind
{
// Why a file of the given mode is not one to read or write; empty for a regular file.
wxString WhyNotRegular(mode_t mode);
}
