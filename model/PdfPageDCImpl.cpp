#include "model/PdfPageDCImpl.h"

#include <cmath>
#include <wx/bitmap.h>
#include <wx/image.h>

#include "model/Page.h"
#include "model/PageDCImpl.h"
#include "model/PageText.h"
#include "model/PdfDocument.h"
#include "model/PdfPageDC.h"

wxIMPLEMENT_CLASS(PdfPageDCImpl, wxDCImpl);

namespace
{
// Page pixels are 96 per inch, as on the screen the pages were laid out for.
constexpr int kPagePixelsPerInch = 96;
}

PdfPageDCImpl::PdfPageDCImpl(PdfPageDC* owner, PdfDocument* document) : wxDCImpl(owner), document(document)
{
    m_ok = document != nullptr;
}

void PdfPageDCImpl::DoGetSize(int* width, int* height) const
{
    Page::ReportSize(width, height);
}

void PdfPageDCImpl::DoGetSizeMM(int* width, int* height) const
{
    Page::ReportSizeMM(width, height);
}

wxSize PdfPageDCImpl::GetPPI() const
{
    // The context's units are page pixels; a resolution of 0 would have callers that scale by
    // it divide by zero.
    return wxSize(kPagePixelsPerInch, kPagePixelsPerInch);
}

wxString PdfPageDCImpl::FamilyOf(const wxFont& font)
{
    switch (font.GetFamily())
    {
    case wxFONTFAMILY_ROMAN:
        return "Times";
    case wxFONTFAMILY_MODERN:
    case wxFONTFAMILY_TELETYPE: // GTK reports a modern font as teletype
        return "Courier";
    default: // Liberation Sans, as any family without a face of its own on the screen
        return "Arial";
    }
}

wxString PdfPageDCImpl::StyleOf(const wxFont& font)
{
    wxString style;
    if (font.GetWeight() >= wxFONTWEIGHT_BOLD)
        style += "B";
    if (font.GetStyle() == wxFONTSTYLE_ITALIC || font.GetStyle() == wxFONTSTYLE_SLANT)
        style += "I";
    if (font.GetUnderlined())
        style += "U";
    return style;
}

void PdfPageDCImpl::SetFont(const wxFont& font)
{
    m_font = font;
    if (!font.IsOk())
        return;
    document->SetFont(FamilyOf(font), StyleOf(font), font.GetFractionalPointSize());
}

void PdfPageDCImpl::SetPen(const wxPen& pen)
{
    m_pen = pen;
    if (!pen.IsOk())
        return;
    // A transparent pen draws no outline at all, as on the screen, and leaves the colours alone.
    transparentPen = pen.GetStyle() == wxPENSTYLE_TRANSPARENT;
    if (transparentPen)
        return;
    document->SetDrawColor(pen.GetColour());
    document->SetLineWidth(pen.GetWidth() * scale);
    // The items draw answers with a coloured pen and expect their texts in its colour too.
    document->SetTextColor(pen.GetColour());
}

void PdfPageDCImpl::SetBrush(const wxBrush& brush)
{
    m_brush = brush;
    if (!brush.IsOk())
        return;
    transparentBrush = brush.GetStyle() == wxBRUSHSTYLE_TRANSPARENT;
    if (!transparentBrush)
        document->SetFillColor(brush.GetColour());
}

void PdfPageDCImpl::SetTextForeground(const wxColour& colour)
{
    m_textForegroundColour = colour;
    document->SetTextColor(colour);
}

wxCoord PdfPageDCImpl::GetCharHeight() const
{
    wxCoord height = 0;
    DoGetTextExtent("x", nullptr, &height);
    return height;
}

wxCoord PdfPageDCImpl::GetCharWidth() const
{
    wxCoord width = 0;
    DoGetTextExtent("x", &width, nullptr);
    return width;
}

void PdfPageDCImpl::DoGetTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord* descent,
                                  wxCoord* externalLeading, const wxFont* font) const
{
    // Measured on the page's own basis, as the page view and the printer measure, so an item adds
    // up the same line heights in the PDF as everywhere else; in the font asked for, if any.
    PageText::Report(text, font && font->IsOk() ? *font : m_font, x, y, descent, externalLeading);
}

void PdfPageDCImpl::DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h)
{
    document->ClippingRect(x * scale, y * scale, w * scale, h * scale, false);
    ++clipCount;
}

void PdfPageDCImpl::DestroyClippingRegion()
{
    for (; clipCount > 0; --clipCount)
        document->UnsetClipping();
    wxDCImpl::DestroyClippingRegion();
}

void PdfPageDCImpl::DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2)
{
    if (DrawsOutline())
        document->Line(x1 * scale, y1 * scale, x2 * scale, y2 * scale);
}

void PdfPageDCImpl::DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height)
{
    if (transparentBrush && !DrawsOutline())
        return;
    const PdfDocument::Style style =
        transparentBrush ? PdfDocument::kDraw : (DrawsOutline() ? PdfDocument::kFillDraw : PdfDocument::kFill);
    document->Rect(x * scale, y * scale, width * scale, height * scale, style);
}

void PdfPageDCImpl::DoDrawEllipse(wxCoord x, wxCoord y, wxCoord width, wxCoord height)
{
    if (transparentBrush && !DrawsOutline())
        return;
    const int rx = width / 2;
    const int ry = height / 2;
    document->Ellipse((x + rx) * scale, (y + ry) * scale, rx * scale, ry * scale, 0, 360,
                      transparentBrush ? PdfDocument::kDraw : PdfDocument::kFill, 8);
}

void PdfPageDCImpl::DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double sa, double ea)
{
    if (transparentBrush && !DrawsOutline())
        return;
    const int rx = w / 2;
    const int ry = h / 2;
    const PdfDocument::Style style =
        transparentBrush ? PdfDocument::kDraw : (DrawsOutline() ? PdfDocument::kFillDraw : PdfDocument::kFill);
    // The sector keeps the ellipse's own height: a circle of the width alone would misdraw
    // every arc that is not round.
    document->Sector((x + rx) * scale, (y + ry) * scale, rx * scale, ry * scale, sa, ea, style);
}

#if wxUSE_SPLINES
void PdfPageDCImpl::DoDrawSpline(const wxPointList* points)
{
    wxPoint p[3];
    if (!DrawsOutline() || !PageDCImpl::FirstThree(points, p))
        return;
    const wxPoint &p0 = p[0], &p1 = p[1], &p2 = p[2];
    // One curve from the first point to the third, pulled by the second and by the midpoint of
    // the second and third: the shape of the three-point brackets and caps the items draw.
    document->Curve(p0.x * scale, p0.y * scale, p1.x * scale, p1.y * scale, (p1.x + p2.x) * scale * 0.5,
                    (p1.y + p2.y) * scale * 0.5, p2.x * scale, p2.y * scale, PdfDocument::kDraw);
}
#endif

void PdfPageDCImpl::DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool)
{
    if (!bitmap.IsOk())
        return;
    ++pictureCount;
    const wxImage image = bitmap.ConvertToImage();
    document->Image(wxString::Format("%d", pictureCount), image, x * scale, y * scale, bitmap.GetWidth() * scale,
                    bitmap.GetHeight() * scale);
}

void PdfPageDCImpl::DoDrawText(const wxString& text, wxCoord x, wxCoord y)
{
    // y is the top of the text; its baseline lies where the page's basis puts it below the top.
    const double baseline = y + PageText::Baseline(m_font);
    document->Text(x * scale, baseline * scale, text);
}
