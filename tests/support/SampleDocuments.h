#pragma once

#include <memory>
#include <vector>

#include <wx/image.h>
#include <wx/string.h>

class Document;
class DocumentBase;
class Question;

// Documents built the way the program builds them, for the file tests and the fuzzing seeds.
namespace SampleDocuments
{
// Owns a document and holds a reference to the items it was given, so they outlive the document
// as long as this holder lives; the last holder deletes each.
struct Owned
{
    Owned();
    ~Owned();
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    // Adds the item to the document and keeps it alive as long as this holder.
    template <typename T>
    T* Add(T* item)
    {
        Keep(item);
        AddToDocument(item);
        return item;
    }
    void Keep(Question* item);
    void AddToDocument(Question* item);

    std::unique_ptr<Document> document;
    std::vector<Question*> items;
};

// A w by h picture with a pattern of colours that differs from pixel to pixel.
wxImage Picture(int w, int h, int seed = 0);

// A math worksheet with a heading, two pictures (on pages 1 and 2) and three plain questions.
void FillSample(Owned& owned);

// The bytes of the document file of a document.
std::vector<unsigned char> FileBytes(DocumentBase& document);

// Reads bytes into a fresh document as opening a file does; the holder owns what was read.
bool Read(const std::vector<unsigned char>& bytes, Owned& into);
// The same for a file, as opening it does.
bool ReadFile(const wxString& path, Owned& into);
}
