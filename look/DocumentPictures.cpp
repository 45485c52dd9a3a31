// A document of every kind, made from fixed seeds, as the program saves, draws and exports it: for
// comparing what a change to the code makes of them (scripts/kind-outputs).
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>

#include "look/Pictures.h"
#include "model/CairoPdfDocument.h"
#include "model/Document.h"
#include "model/Page.h"
#include "support/KindSamples.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

namespace
{
// Draws the page as the page view does: its frame and shadow, then what it holds.
bool SavePage(Document& document, int number, const wxString& path)
{
    Page* page = document.GetPage(number);
    wxBitmap bitmap(Page::kWidth + 3, Page::kHeight + 3, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        page->SetX(0);
        page->SetY(0);
        page->PaintBackground(dc);
        page->Draw(dc);
    }
    return bitmap.SaveFile(path, wxBITMAP_TYPE_PNG);
}

// Each sample's file bytes (NAME.swd), its pages once opened from them (NAME-page-N.png), the same
// with the answers shown (NAME-key-N.png), and both as PDF (NAME.pdf, NAME-key.pdf).
bool KindDocuments(const wxString& parent)
{
    const wxString folder = parent + "/kind-documents";
    if (!wxDirExists(folder) && !wxMkdir(folder))
        return false;
    bool written = true;
    for (const KindSamples::Sample& sample : KindSamples::Documents())
    {
        const wxString base = folder + "/" + sample.name;
        SampleDocuments::Owned made;
        sample.fill(made);
        const std::vector<unsigned char> bytes = SampleDocuments::FileBytes(*made.document);
        TestSupport::WriteAll(base + ".swd", bytes);
        SampleDocuments::Owned opened;
        if (!SampleDocuments::Read(bytes, opened))
        {
            written = false;
            continue;
        }
        Document& document = *opened.document;
        document.SetLayout();
        for (const bool key : {false, true})
        {
            document.ShowAnswers(key);
            const wxString name = base + (key ? "-key" : "");
            for (int page = 1; page <= document.GetNumPages(); ++page)
                written &= SavePage(document, page, name + wxString::Format("-page-%d.png", page));
            CairoPdfDocument pdf;
            written &= document.ExportToPDF(&pdf) && pdf.SaveAsFile(name + ".pdf", nullptr);
        }
    }
    return written;
}
}

std::vector<Picture> DocumentPictures()
{
    return {{"kind-documents", KindDocuments}};
}
