#pragma once

// What the document reader's fuzz target does with each input, which the seed test and the
// benchmarks do with every kept input too: a fresh document is filled from the bytes, as opening
// a file does (with every check the reader makes after the records), and laid out as the main
// window does next. A document that is accepted must also save and read back to the same bytes;
// it is then shown with its answers (every page drawn as the page view draws it) and exported to
// PDF.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/QuarterPageCanvas.h"
#include "model/CairoPdfDocument.h"
#include "model/Document.h"
#include "model/DocumentReader.h"
#include "model/Page.h"
#include "model/PdfPageDC.h"
#include "model/RecordWriter.h"

namespace DocumentTrial
{
enum class Outcome
{
    Refused,        // the reader refused the bytes, as it may
    Passed,         // read, written, read back the same, drawn and exported
    NotWritten,     // the document it took could not be written
    NotReadBack,    // what it wrote was refused
    WrittenAnew     // what it wrote read back to other bytes
};

inline bool Written(Document& document, std::vector<unsigned char>& bytes)
{
    RecordWriter file;
    if (!document.WriteTo(file))
        return false;
    bytes = file.GetBytes();
    return true;
}

inline void DrawEveryPage(Document& document)
{
    QuarterPageCanvas canvas(Page::kWidth, Page::kHeight);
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
inline void ExportPdf(Document& document)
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

inline Outcome Run(const uint8_t* data, size_t size)
{
    Document document;
    if (!DocumentReader::ReadBytes(data, size, document))
        return Outcome::Refused;
    document.SetLayout();
    std::vector<unsigned char> first;
    if (!Written(document, first))
        return Outcome::NotWritten;

    Document again;
    if (!DocumentReader::ReadBytes(first.data(), first.size(), again))
        return Outcome::NotReadBack;
    again.SetLayout();
    std::vector<unsigned char> second;
    if (!Written(again, second))
        return Outcome::NotWritten;
    if (second != first)
        return Outcome::WrittenAnew;

    DrawEveryPage(again);
    ExportPdf(again);
    return Outcome::Passed;
}
}
