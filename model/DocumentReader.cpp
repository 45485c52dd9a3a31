#include "model/DocumentReader.h"

#include <cstdio>
#include <memory>
#include <new>
#include <vector>
#include <sys/stat.h>
#include <wx/filename.h>

#include "model/Document.h"
#include "model/Image.h"
#include "model/KindFactory.h"
#include "model/Question.h"
#include "model/RecordReader.h"

namespace
{
bool ReadRecords(RecordReader& file, int count, Document& document)
{
    for (int i = 0; i < count; ++i)
    {
        std::int32_t type = 0;
        if (!file.ReadInt32(type))
            return false;
        Question* item = KindFactory::Read(file, type);
        if (!item)
            return false;
        document.Add(item);
    }
    return true;
}

int TypeAt(const Document& document, int i)
{
    const Question* item = document.GetQuestion(i);
    return item ? item->GetQuestionType() : 0;
}

// What the rest of the program takes for granted of every open document.
bool IsSound(const Document& document)
{
    if (TypeAt(document, 1) != QT_HEADING)
        return false;
    for (int i = 2; i <= document.GetNumItems(); ++i)
        if (TypeAt(document, i) == QT_HEADING)
            return false;
    return document.PuzzleInPlace();
}

constexpr size_t kMagicSize = 16;

bool HasMagic(const unsigned char* start)
{
    RecordReader file(start, kMagicSize);
    for (int expected : Document::DocumentFileMagic)
    {
        std::int32_t value = 0;
        if (!file.ReadInt32(value) || value != expected)
            return false;
    }
    return true;
}

bool ReadInto(RecordReader& file, Document& document)
{
    unsigned char start[kMagicSize];
    if (!file.ReadBytes(start, kMagicSize) || !HasMagic(start))
        return false;
    std::int32_t kind;
    wxString name;
    if (!file.ReadInt32(kind) || !file.ReadText(name) || file.AtEnd())
        return false;
    std::int32_t numbered, questionCount, pictureCount, pageCount, version, spacing;
    if (!file.ReadInt32(numbered) || !file.ReadInt32(questionCount) || !file.ReadInt32(pictureCount) ||
        !file.ReadInt32(pageCount) || !file.ReadInt32(version) || !file.ReadInt32(spacing))
        return false;
    document.SetName(name);
    document.SetVersion(version);
    document.SetVerticalSpacing(spacing);
    document.SetProjID(kind);
    if (!ReadRecords(file, questionCount, document) || !ReadRecords(file, pictureCount, document))
        return false;
    return IsSound(document);
}
}

namespace DocumentReader
{
void DiscardItems(Document& document)
{
    // The document's is the last reference: letting go deletes each item.
    document.ForgetItems();
}

bool ReadBytes(const unsigned char* data, size_t size, Document& document)
{
    RecordReader file(data, size);
    if (ReadInto(file, document))
        return true;
    DiscardItems(document);
    return false;
}

bool ReadFile(const wxString& path, Document& document)
{
    if (!wxFileName::FileExists(path))
        return false;
    // Read through the C library, which reports nothing itself: the caller reports every failure
    // in its own words.
    struct Closer
    {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    const std::unique_ptr<std::FILE, Closer> file(std::fopen(path.fn_str(), "rb"));
    struct stat status;
    if (!file || ::fstat(fileno(file.get()), &status) != 0)
        return false;
    const unsigned long long length = static_cast<unsigned long long>(status.st_size);
    // Larger than any document the program writes: refused before a byte of it is loaded.
    if (length < kMagicSize || length > Document::kMaxFileBytes)
        return false;
    // A foreign file, however large, is refused by its first bytes before it is loaded.
    unsigned char start[kMagicSize];
    if (std::fread(start, 1, kMagicSize, file.get()) != kMagicSize || !HasMagic(start) ||
        std::fseek(file.get(), 0, SEEK_SET) != 0)
        return false;
    std::vector<unsigned char> bytes;
    try
    {
        bytes.resize(static_cast<size_t>(length));
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    // Taken from the file read, before its bytes: a save then tells whether it is still this one.
    const FileIdentity identity = FileIdentity::OfDescriptor(fileno(file.get()));
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return false;
    if (!ReadBytes(bytes.data(), bytes.size(), document))
        return false;
    document.SetFileIdentity(identity);
    return true;
}
}
