#pragma once

#include <cstddef>
#include <wx/string.h>

class Document;

// Reads a document file into an empty document. The file is never trusted: besides the record
// format, it checks what the rest of the program assumes of every document (the heading first,
// a puzzle project's puzzle in its place, pictures on a page), so a file that passes can be
// shown, edited and saved without fault.
namespace DocumentReader
{
// The largest vertical spacing a file may ask for: more than a page could never be laid out.
constexpr int kMaxVerticalSpacing = 1056;
// The highest page a picture may stand on; a larger number only comes from a damaged file, and
// the layout would have to make that many pages.
constexpr int kMaxPicturePage = 1000;

// Removes every item from a document that was read but never shown, which deletes them: nothing
// else holds them yet. A refused file's items are dropped this way.
void DiscardItems(Document& document);

bool ReadBytes(const unsigned char* data, size_t size, Document& document);
// False for a missing or unreadable file as for a damaged one.
bool ReadFile(const wxString& path, Document& document);
}
