// Feeds arbitrary bytes to the document reader, exactly as opening a file does: a fresh document
// is filled from the bytes, with every check the reader makes after the records, and laid out as
// the main window does next. A document that is accepted must also save and read back to the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/FuzzToolkit.h"
#include "model/Document.h"
#include "model/RecordWriter.h"
#include "shell/DocumentReader.h"

namespace
{
std::vector<unsigned char> Written(Document& document)
{
    RecordWriter file;
    if (!document.WriteTo(file))
        std::abort();
    return file.GetBytes();
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartToolkitForFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Document document;
    if (!DocumentReader::ReadBytes(data, size, document))
        return 0;
    document.SetLayout();
    const std::vector<unsigned char> first = Written(document);
    DocumentReader::DiscardItems(document);

    Document again;
    if (!DocumentReader::ReadBytes(first.data(), first.size(), again))
        std::abort();
    again.SetLayout();
    if (Written(again) != first)
        std::abort();
    DocumentReader::DiscardItems(again);
    return 0;
}
