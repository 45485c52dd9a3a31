#include "support/PreviewPages.h"

#include <algorithm>
#include <cmath>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/print.h>
#include <wx/utils.h>

#include "model/Document.h"
#include "model/Page.h"
#include "shell/PrintingCommands.h"
#include "support/DrawingCheck.h"

namespace PreviewPages
{
std::vector<Shown> Of(wxWindow* parent, Document& document, int zoom)
{
    // The grey the preview canvas is filled with before the page is painted on it.
    const wxColour canvasGrey(128, 128, 128);
    PrintingCommands commands(parent);
    commands.Preview(&document);
    wxPreviewFrame* previewFrame = commands.GetPreviewFrame();
    std::vector<Shown> pages;
    if (!previewFrame)
        return pages;
    wxPrintPreviewBase* preview = nullptr;
    for (wxWindow* child : previewFrame->GetChildren())
        if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child))
            preview = bar->GetPrintPreview();
    if (!preview)
        return pages;
    preview->SetZoom(zoom);
    wxPreviewCanvas* canvas = preview->GetCanvas();
    for (int p = 1; p <= document.GetNumPages(); ++p)
    {
        preview->SetCurrentPage(p);
        // The canvas renders the page when it paints; here it is painted on a picture.
        preview->UpdatePageRendering();
        const wxSize size = canvas->GetVirtualSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(canvasGrey));
            dc.Clear();
            preview->PaintPage(canvas, dc);
        }
        Shown shown;
        shown.image = bitmap.ConvertToImage();
        // The paper is the white part of the canvas.
        const wxRect paper = DrawingCheck::WhiteBox(shown.image);
        // The page is fitted to the paper and centred on it.
        const int paperWidth = paper.width;
        const int paperHeight = paper.height;
        shown.scale = std::min(paperWidth / static_cast<double>(Page::kWidth),
                               paperHeight / static_cast<double>(Page::kHeight));
        shown.origin = wxPoint(paper.x + static_cast<int>(std::lround((paperWidth - Page::kWidth * shown.scale) / 2)),
                               paper.y + static_cast<int>(std::lround((paperHeight - Page::kHeight * shown.scale) / 2)));
        pages.push_back(shown);
    }
    commands.ClosePreview();
    wxYield();
    return pages;
}
}
