/*
 * Finds the home folder and the base folders, falling back from environment variables to the
 * password entry or a folder under home.
 */
#include "model/XdgFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace XdgFolder
{
wxString Home()
{
    const char* home = std::getenv("HOME");
    if (!home || !*home)
    {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : "/";
    }
    return wxString(home);
}

wxString Base(const char* variable, const char* underHome)
{
    const char* named = std::getenv(variable);
    const wxString base = named ? wxString(named) : wxString();
    // An empty or relative value counts as unset.
    return base.StartsWith("/") ? base : Home() + "/" + underHome;
}
}
