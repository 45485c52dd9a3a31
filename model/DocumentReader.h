#pragma once

#include <cstddef>
#include <wx/string.h>

class Document;

// Reads a document file into an empty document. The file is never trusted: besides the record
// format, it checks what the rest of the program assumes of every document (the heading first,
// a puzzle project's puzzle in its place), so a file that passes can be shown, edited and saved
// without fault. Only a damaged file is refused: values the program cannot use (a project kind
// it does not know, a spacing beyond a page, a picture on a page far beyond the others) are kept
// as stored and used within bounds.
namespace DocumentReader
{
// Removes every item from a document that was read but never shown, which deletes them: nothing
// else holds them yet. A refused file's items are dropped this way.
void DiscardItems(Document& document);

bool ReadBytes(const unsigned char* data, size_t size, Document& document);
// False for a missing or unreadable file as for a damaged one.
bool ReadFile(const wxString& path, Document& document);
}
