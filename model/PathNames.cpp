/*
 * Splits a path at its slashes, and joins a name onto a folder.
 */
#include "model/PathNames.h"

namespace PathNames
{
std::deque<std::string> Split(const std::string& path)
{
    std::deque<std::string> names;
    size_t start = 0;
    while (start <= path.size())
    {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        // Skips the empty name before a leading slash, between two slashes or after a trailing
        // one.
        if (slash > start)
            names.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return names;
}

std::string Join(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    // The root joins without doubling its slash: "/" and "a" give "/a".
    return folder == "/" ? "/" + name : folder + "/" + name;
}
}
