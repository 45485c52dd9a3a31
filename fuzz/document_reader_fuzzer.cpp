// Feeds arbitrary bytes to the document reader, exactly as opening a file does: a fresh document
// is filled from the bytes, with every check the reader makes after the records, and laid out as
// the main window does next. A document that is accepted must also save and read back to the
// same bytes; it is then shown with its answers (every page drawn as the page view draws it) and
// exported to PDF.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzToolkit.h"
#include "fuzz/QuarterPageCanvas.h"
#include "model/CairoPdfDocument.h"
#include "model/Document.h"
#include "model/DocumentReader.h"
#include "model/Page.h"
#include "model/PdfPageDC.h"
#include "model/RecordWriter.h"

namespace
{
std::vector<unsigned char> Written(Document& document)
{
    RecordWriter file;
    if (!document.WriteTo(file))
        std::abort();
    return file.GetBytes();
}

void DrawEveryPage(Document& document)
{
    static QuarterPageCanvas canvas(Page::kWidth, Page::kHeight);
    document.ShowAnswers(true);
    document.SetLayout();
    for (int number = 1; number <= document.GetNumPages(); ++number)
    {
        wxDC& dc = canvas.Start();
        Page* page = document.GetPage(number);
        page->PaintBackground(dc);
        page->Draw(dc);
        canvas.Finish();
    }
}

// What Export to PDF does with the laid-out pages, without its progress window (whose showing and
// hiding, waiting on the display, would take most of each input's time). The only place that
// names the PDF library: the pages go through PdfDocument.
void ExportPdf(Document& document)
{
    CairoPdfDocument library;
    PdfDocument& pdf = library;
    {
        PdfPageDC dc(&pdf);
        for (int number = 1; number <= document.GetNumPages(); ++number)
        {
            pdf.AddPage();
            document.PrintPage(dc, number);
        }
    }
    if (!pdf.IsOk())
        return;
    std::string bytes;
    library.SaveToBuffer(bytes, nullptr);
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

    Document again;
    if (!DocumentReader::ReadBytes(first.data(), first.size(), again))
        std::abort();
    again.SetLayout();
    if (Written(again) != first)
        std::abort();

    DrawEveryPage(again);
    ExportPdf(again);
    return 0;
}
