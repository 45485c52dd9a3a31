#pragma once

#include <string>
#include <wx/font.h>

// The font description of a record head. Files written on Windows hold the Windows form
// ("0;-16;0;0;0;400;0;0;0;0;3;2;1;34;Arial"); files written here hold the toolkit's own form.
// Both are understood; what cannot be parsed gives the default font.
namespace FontDescription
{
// The font a description stands for, or an invalid font when it cannot be parsed.
wxFont Parse(const std::string& description);
// The description written for a font (empty for an invalid font).
std::string Describe(const wxFont& font);
}
