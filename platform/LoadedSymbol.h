#pragma once

#include <dlfcn.h>

// GTK's development headers are not among the build's packages, but the toolkit has GTK loaded:
// the few functions the program needs of it are looked up by name, with the types GTK gives them.
namespace LoadedSymbol
{
// The function of that name in the loaded libraries; null when none has it.
template <typename Function>
Function Look(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// GLib's type id.
using TypeId = unsigned long;
}
