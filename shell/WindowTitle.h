#pragma once

#include <wx/string.h>

class DocumentBase;
class wxTopLevelWindow;

// The main window's title: the program and its version, then the open document's name and
// whether it is saved.
namespace WindowTitle
{
// "Slatewise 1.0 - [name]" for a saved document, "Slatewise 1.0 - *[name] (unsaved)" for one with
// changes ("Untitled" when it has no name yet); the name as file managers show it.
wxString Of(const wxString& name, bool saved);
// From now on the window retitles itself whenever the document's saved state changes.
void Follow(wxTopLevelWindow& window, DocumentBase& document);
}
