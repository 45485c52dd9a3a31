#pragma once

#include <deque>
#include <string>

// A path taken apart into its names and put together again, for code that walks a path a name
// at a time (to look at each symbolic link on the way) instead of handing it whole to the system.
namespace PathNames
{
// The names of the path in order, without the empty ones ("a//b/" gives a and b); "." and ".."
// are names like any other.
std::deque<std::string> Split(const std::string& path);
// A name below a folder; "" stands for the working directory, "/" for the root.
std::string Join(const std::string& folder, const std::string& name);
}
