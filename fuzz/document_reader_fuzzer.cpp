// Feeds arbitrary bytes to the document reader, exactly as opening a file does, and takes a
// document it accepts through what a teacher does next (see DocumentTrial.h). A document that
// does not save and read back to the same bytes is a fault, as is any crash, hang, toolkit
// assertion or sanitizer report.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/DocumentTrial.h"
#include "fuzz/FuzzToolkit.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartToolkitForFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const DocumentTrial::Outcome outcome = DocumentTrial::Run(data, size);
    if (outcome != DocumentTrial::Outcome::Refused && outcome != DocumentTrial::Outcome::Passed)
        std::abort();
    return 0;
}
