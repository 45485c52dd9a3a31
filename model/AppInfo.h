#pragma once

// The product's name and its one version constant, shown in window titles and passed to the
// updater program.
namespace AppInfo
{
constexpr const char* kProductName = "Slatewise";
constexpr const char* kVersion = "1.0";
}
