#pragma once

#include <wx/string.h>

// A file's path or name as the desktop's file managers show it. A name is bytes: one that is not
// UTF-8 comes through the toolkit's file-name conversion with each stray byte turned into a
// private-use character, which no font draws; shown, it reads as those bytes in the encoding the
// desktop names its files in, or with a replacement mark for each byte that is none.
namespace FileDisplayName
{
// The whole path (or name) for showing.
wxString Of(const wxString& path);
// Its last part alone, as a window title shows a document.
wxString BaseOf(const wxString& path);
}
