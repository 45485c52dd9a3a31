// Exporting worksheets to PDF files, as File > Export to PDF does: layout, drawing every page
// through the PDF drawing context, and writing the file.
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "bench/SampleQuestion.h"
#include "kinds/basic/Arithmetic.h"
#include "model/CairoPdfDocument.h"
#include "model/Document.h"
#include "model/Image.h"
#include "model/Question.h"
#include "model/RandomSource.h"

namespace
{
// Exports the laid-out document to a PDF file at each iteration; the file's pages and size are
// reported beside the time.
void MeasureExport(benchmark::State& state, Document& document)
{
    const wxString base = wxFileName::CreateTempFileName("slatewise-bench");
    const wxString path = base + ".pdf";
    for (auto _ : state)
    {
        CairoPdfDocument pdf;
        document.ExportToPDF(&pdf);
        wxString error;
        if (!pdf.SaveAsFile(path, &error))
            state.SkipWithError(error.utf8_str());
    }
    state.counters["pages"] = document.GetNumPages();
    state.counters["kilobytes"] = static_cast<double>(wxFileName::GetSize(path).GetValue()) / 1024.0;
    wxRemoveFile(path);
    wxRemoveFile(base);
}

void ExportTwentyPages(benchmark::State& state)
{
    Document document("bench.swd", 1);
    document.SetProjID(PROJECT_MATH);
    document.AddHeading({"Adding", "Math 7", "Friday, March 6, 2026"});
    // Twelve questions fill a page (eleven on the first, below the heading).
    for (int i = 0; i < 12 * 20 - 1; ++i)
    {
        document.Add(new SampleQuestion);
    }
    wxImage pixels(300, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            pixels.SetRGB(x, y, static_cast<unsigned char>(x), static_cast<unsigned char>(y), 128);
    auto* picture = new Image(pixels);
    picture->SetPosition(400, 600);
    picture->SetPageOn(2);
    document.Add(picture);
    document.SetLayout();

    MeasureExport(state, document);
}
BENCHMARK(ExportTwentyPages)->Unit(benchmark::kMillisecond);

// A two-page worksheet of generated additions with its heading and directions: the file a teacher
// mails most often, which must stay small.
void ExportTwoPageWorksheet(benchmark::State& state)
{
    RandomSource::Seed(7);
    Document document("bench.swd", 1);
    document.SetProjID(PROJECT_MATH);
    document.AddHeading({"Adding Integers", "Math 7", "Friday, March 6, 2026"});
    document.AddDirections("Add.");
    for (int i = 0; i < 50; ++i)
        document.Add(new Arithmetic(ArithmeticOptions().Operation(OPERATION_ADDITION).Min(100).Max(999)));
    document.SetLayout();

    MeasureExport(state, document);
}
BENCHMARK(ExportTwoPageWorksheet)->Unit(benchmark::kMillisecond);
}
