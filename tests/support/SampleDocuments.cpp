/*
 * Builds and reads sample documents for tests. Owned pairs a Document with the items it has taken
 * a hold on, and drops both on destruction. FillSample fills a document with a heading, three
 * numbered questions and two generated pictures. FileBytes serialises a document through a
 * RecordWriter. Read and ReadFile load a document and then hold every question and image it holds.
 */
#include "support/SampleDocuments.h"

#include "model/Document.h"
#include "model/DocumentReader.h"
#include "model/Heading.h"
#include "model/Image.h"
#include "model/Question.h"
#include "model/RecordWriter.h"

namespace SampleDocuments
{
Owned::Owned() : document(std::make_unique<Document>())
{
}

Owned::~Owned()
{
    // The document is destroyed before the holds on its items are let go.
    document.reset();
    for (Question* item : items)
        Question::LetGo(item);
}

void Owned::Keep(Question* item)
{
    // Takes a hold first, so the destructor's LetGo balances it.
    item->Hold();
    items.push_back(item);
}

void Owned::AddToDocument(Question* item)
{
    document->Add(item);
}

// Pixel values depend only on index and seed and wrap modulo 256: pixel 0 with seed 1 is (1, 2,
// 3).
wxImage Picture(int w, int h, int seed)
{
    wxImage picture(w, h, false);
    unsigned char* data = picture.GetData();
    for (int i = 0; i < w * h; ++i)
    {
        data[3 * i] = static_cast<unsigned char>(i * 7 + seed);
        data[3 * i + 1] = static_cast<unsigned char>(i * 13 + 2 * seed);
        data[3 * i + 2] = static_cast<unsigned char>(i * 29 + 3 * seed);
    }
    return picture;
}

void FillSample(Owned& owned)
{
    Document& document = *owned.document;
    document.SetName("Fractions week 3");
    document.SetProjID(PROJECT_MATH);
    document.SetVerticalSpacing(15);
    Heading* heading = owned.Add(new Heading());
    heading->SetCourse("Math 7");
    heading->SetTitle("Fractions");
    heading->SetDate("Monday, March 3, 2025");
    document.SetVersion(2);

    // Questions numbered 1 to 3, with heights 120, 130 and 140.
    for (int i = 0; i < 3; ++i)
    {
        Question* question = owned.Add(new Question(i + 1));
        question->SetHeight(120 + 10 * i);
    }
    wxImage first = Picture(5, 3, 1);
    Image* picture = owned.Add(new Image(first));
    picture->SetPosition(100, 200);
    wxImage second = Picture(2, 4, 2);
    picture = owned.Add(new Image(second));
    picture->SetPosition(30, 40);
    // Only the second picture is given a page.
    picture->SetPageOn(2);
}

std::vector<unsigned char> FileBytes(DocumentBase& document)
{
    RecordWriter file;
    document.WriteTo(file);
    return file.GetBytes();
}

namespace
{
// The holder keeps what a successful read put into its document.
bool KeepRead(bool ok, Owned& into)
{
    if (ok)
    {
        // Items and images are numbered from 1, and this runs only when the read succeeded.
        for (int i = 1; i <= into.document->GetNumItems(); ++i)
            into.Keep(into.document->GetQuestion(i));
        for (int i = 1; i <= into.document->GetNumImages(); ++i)
            into.Keep(into.document->GetImage(i));
    }
    return ok;
}
}

bool Read(const std::vector<unsigned char>& bytes, Owned& into)
{
    return KeepRead(DocumentReader::ReadBytes(bytes.data(), bytes.size(), *into.document), into);
}

bool ReadFile(const wxString& path, Owned& into)
{
    return KeepRead(DocumentReader::ReadFile(path, *into.document), into);
}
}
