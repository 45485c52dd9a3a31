#pragma once

#include <wx/string.h>

// Whether a program shipped beside this one may be started. A program runs with all the user's
// rights, so one that another user could have replaced (a file or a folder others may write, or
// another user's file) is not started.
namespace TrustedProgram
{
// Empty when the file at path, its links followed, is a regular file of root's or the user's own
// and no one else may write it, its folder or the folder of the path given; otherwise why not.
wxString WhyNotTrusted(const wxString& path);
}
