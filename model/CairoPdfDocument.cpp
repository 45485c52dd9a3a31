/*
 * Turns drawing calls into a PDF kept in memory: the surface writes through WriteOut into a
 * string, and two Pango layouts on the page-text context lay out texts, one in the current font
 * and one for measuring in others. Drawing is ignored until AddPage makes the first page, and each
 * shape builds a path that Finish fills, strokes or both with the stored colours and width. The
 * first failure reason is kept, while IsOk and GetError also read Cairo's own statuses.
 * SaveToBuffer finishes the surface once and hands out the bytes, which SaveAsFile writes to disk.
 * Embed keeps one surface per distinct picture, found by a digest and confirmed by comparing
 * pixels.
 */
#include "model/CairoPdfDocument.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>
#include <wx/intl.h>

#include "model/PageFont.h"
#include "model/PageText.h"
#include "model/SafeFileWriter.h"

namespace
{
// Larger or smaller sizes come only from damaged files; Pango would lay them out for ages.
constexpr double kSmallestFontSize = 0.5;
constexpr double kLargestFontSize = 300.0;
// Texts are laid out in page pixels, as the screen lays them out, and drawn at points per pixel.
constexpr double kPointsPerPixel = 0.75;

// A failed append is turned into CAIRO_STATUS_NO_MEMORY, so no exception crosses Cairo's C code
// and the failure shows in the surface's status.
cairo_status_t WriteOut(void* closure, const unsigned char* data, unsigned int length)
{
    try
    {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    }
    catch (const std::bad_alloc&)
    {
        return CAIRO_STATUS_NO_MEMORY;
    }
    return CAIRO_STATUS_SUCCESS;
}

// The page faces the drawing context passes stand for the families of the faces chosen for the
// screen: "Times" Liberation Serif, "Courier" Liberation Mono, "Arial" (and any other name)
// Liberation Sans.
wxFontFamily FamilyOf(const wxString& family)
{
    if (family == "Times")
        return wxFONTFAMILY_ROMAN;
    if (family == "Courier")
        return wxFONTFAMILY_MODERN;
    return wxFONTFAMILY_SWISS;
}

// The page font the family, style letters and size stand for.
wxFont FontOf(const wxString& family, const wxString& style, double size)
{
    // The size 12 is replaced at once by the clamped fractional size; style letters may come in
    // any order, so "BI" gives bold italic.
    wxFont font = PageFont::Make(12, FamilyOf(family),
                                 style.Find('I') != wxNOT_FOUND ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                                 style.Find('B') != wxNOT_FOUND ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL,
                                 style.Find('U') != wxNOT_FOUND);
    font.SetFractionalPointSize(std::clamp(size, kSmallestFontSize, kLargestFontSize));
    return font;
}

std::uint64_t Digest(const wxImage& picture)
{
    // Width and height are mixed in first, a byte at a time from the lowest, so the same pixel
    // bytes in another shape give another digest; each byte is xored in, then multiplied.
    std::uint64_t hash = 14695981039346656037ULL;
    auto mix = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    };
    const int w = picture.GetWidth();
    const int h = picture.GetHeight();
    for (int shift = 0; shift < 32; shift += 8)
    {
        mix(static_cast<unsigned char>(w >> shift));
        mix(static_cast<unsigned char>(h >> shift));
    }
    const unsigned char* data = picture.GetData();
    // Three bytes per pixel, as the image's RGB data holds them.
    const size_t length = static_cast<size_t>(w) * static_cast<size_t>(h) * 3;
    for (size_t i = 0; i < length; ++i)
        mix(data[i]);
    return hash;
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    // Digests only narrow the search; pictures count as the same only with equal sizes and equal
    // bytes.
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

// The sweep from start counter-clockwise to end, in (0, 360]; equal angles mean all the way round.
double Sweep(double start, double end)
{
    // Start 0, end 90 gives 90; start 90, end 0 gives fmod of -90, plus 360, so 270; equal angles
    // give 0, so 360.
    double sweep = std::fmod(end - start, 360.0);
    if (!(sweep > 0.0))
        sweep += 360.0;
    return sweep;
}
}

CairoPdfDocument::CairoPdfDocument()
{
    surface = cairo_pdf_surface_create_for_stream(&WriteOut, &bytes, kPageWidth, kPageHeight);
    cr = cairo_create(surface);
    // Texts are laid out on the page's own basis, as the measuring service and every other output
    // lay them out: a line the page view found to fit fits here, and ends where it ends there.
    // The glyphs themselves go to the PDF as outlines.
    layout = pango_layout_new(PageText::Context());
    measuring = pango_layout_new(PageText::Context());
    // Liberation Sans until the drawing sets a font.
    font = FontOf("Arial", wxString(), fontSize);
    // A failure of the context is recorded through Fail, so GetError reports it even before any
    // drawing.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        Fail(wxString::FromUTF8(cairo_status_to_string(cairo_status(cr))));
}

CairoPdfDocument::~CairoPdfDocument()
{
    g_object_unref(measuring);
    g_object_unref(layout);
    cairo_destroy(cr);
    // Each stored picture surface is released here, and the PDF surface last.
    for (auto& [digest, same] : pictures)
        for (EmbeddedPicture& known : same)
            cairo_surface_destroy(known.surface);
    cairo_surface_destroy(surface);
}

void CairoPdfDocument::Fail(const wxString& reason)
{
    // Only the first reason is kept; later failures are often its consequences.
    if (failure.empty())
        failure = reason;
}

bool CairoPdfDocument::IsOk() const
{
    return failure.empty() && cairo_status(cr) == CAIRO_STATUS_SUCCESS &&
           cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
}

wxString CairoPdfDocument::GetError() const
{
    wxString reason = failure;
    if (reason.empty() && cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        reason = wxString::FromUTF8(cairo_status_to_string(cairo_status(cr)));
    if (reason.empty() && cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        reason = wxString::FromUTF8(cairo_status_to_string(cairo_surface_status(surface)));
    if (reason.empty())
        return wxString();
    // A lack of memory in either status is reported with its own message rather than Cairo's text.
    if (cairo_status(cr) == CAIRO_STATUS_NO_MEMORY || cairo_surface_status(surface) == CAIRO_STATUS_NO_MEMORY)
        return _("There is not enough memory to make the PDF document.");
    return wxString::Format(_("The PDF document could not be made (%s)."), reason);
}

bool CairoPdfDocument::CanDraw() const
{
    // Before the first AddPage, and after the surface is finished, every drawing call does
    // nothing.
    return pageCount > 0 && !finished;
}

void CairoPdfDocument::SetTitle(const wxString& title)
{
    if (!finished)
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.utf8_str());
}

void CairoPdfDocument::AddPage()
{
    if (finished)
        return;
    // The first call only counts the page; later ones close open clips first, since each clip is a
    // saved Cairo state that would otherwise carry onto the next page.
    if (pageCount > 0)
    {
        EndClips();
        cairo_show_page(cr);
    }
    ++pageCount;
}

void CairoPdfDocument::SetDrawColor(const wxColour& colour)
{
    if (colour.IsOk())
        drawColour = colour;
}

void CairoPdfDocument::SetFillColor(const wxColour& colour)
{
    if (colour.IsOk())
        fillColour = colour;
}

void CairoPdfDocument::SetTextColor(const wxColour& colour)
{
    if (colour.IsOk())
        textColour = colour;
}

void CairoPdfDocument::SetLineWidth(double width)
{
    // A negative width becomes 0, and so does NaN or an infinite width.
    lineWidth = std::isfinite(width) ? std::max(width, 0.0) : 0.0;
}

void CairoPdfDocument::SetFont(const wxString& family, const wxString& style, double size)
{
    // A non-finite size becomes 12 points; any other is clamped to 0.5..300.
    fontSize = std::isfinite(size) ? std::clamp(size, kSmallestFontSize, kLargestFontSize) : 12.0;
    font = FontOf(family, style, fontSize);
}

PangoLayout* CairoPdfDocument::Laid(PangoLayout* target, const wxFont& described, const wxString& text)
{
    PageText::SetUp(target, text, described);
    return target;
}

double CairoPdfDocument::GetStringWidth(const wxString& text)
{
    if (text.empty())
        return 0.0;
    PangoRectangle logical;
    pango_layout_get_extents(Laid(layout, font, text), nullptr, &logical);
    // Pango units divided by PANGO_SCALE give page pixels, times 0.75 give points: a text 100
    // pixels wide measures 75 points.
    return static_cast<double>(logical.width) / PANGO_SCALE * kPointsPerPixel;
}

double CairoPdfDocument::GetStringWidth(const wxString& text, const wxString& family, const wxString& style,
                                        double size)
{
    if (text.empty())
        return 0.0;
    const wxFont other = FontOf(family, style, std::isfinite(size) ? size : 12.0);
    PangoRectangle logical;
    // The second layout is used so measuring in another font leaves the current font's layout
    // untouched.
    pango_layout_get_extents(Laid(measuring, other, text), nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE * kPointsPerPixel;
}

void CairoPdfDocument::SetSource(const wxColour& colour)
{
    cairo_set_source_rgb(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0);
}

void CairoPdfDocument::Finish(Style style)
{
    // kFill fills only; kFillDraw fills, keeps the path and strokes it; any other style only
    // strokes.
    if (style == kFill || style == kFillDraw)
    {
        SetSource(fillColour);
        if (style == kFill)
        {
            cairo_fill(cr);
            return;
        }
        cairo_fill_preserve(cr);
    }
    SetSource(drawColour);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void CairoPdfDocument::Line(double x1, double y1, double x2, double y2)
{
    if (!CanDraw())
        return;
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    Finish(kDraw);
}

void CairoPdfDocument::Rect(double x, double y, double w, double h, Style style)
{
    if (!CanDraw())
        return;
    cairo_rectangle(cr, x, y, w, h);
    Finish(style);
}

void CairoPdfDocument::ArcPath(double cx, double cy, double rx, double ry, double start, double sweep)
{
    // Curves of at most a quarter turn each stay close to the true arc. Counter-clockwise on the
    // page is upward, against the page's y.
    const int segments = std::max(1, static_cast<int>(std::ceil(sweep / 90.0)));
    const double a0 = start * M_PI / 180.0;
    const double step = sweep * M_PI / 180.0 / segments;
    // The handle length for a cubic curve that follows an arc of this step: for a quarter turn,
    // 4/3 · tan(π/8) ≈ 0.5523 of the radius.
    const double k = 4.0 / 3.0 * std::tan(step / 4.0);
    double px = cx + rx * std::cos(a0);
    double py = cy - ry * std::sin(a0);
    // Sector has already moved to the centre, so the arc is joined to it by a line; otherwise the
    // arc starts its own subpath.
    if (cairo_has_current_point(cr))
        cairo_line_to(cr, px, py);
    else
        cairo_move_to(cr, px, py);
    for (int i = 0; i < segments; ++i)
    {
        const double a = a0 + step * i;
        const double b = a + step;
        const double qx = cx + rx * std::cos(b);
        const double qy = cy - ry * std::sin(b);
        // The two control points lie along the tangents at the segment's two ends, scaled by k and
        // the radii.
        cairo_curve_to(cr, px - k * rx * std::sin(a), py - k * ry * std::cos(a), qx + k * rx * std::sin(b),
                       qy + k * ry * std::cos(b), qx, qy);
        px = qx;
        py = qy;
    }
}

void CairoPdfDocument::Ellipse(double x0, double y0, double rx, double ry, double start, double end, Style style,
                               int)
{
    if (!CanDraw())
        return;
    const double sweep = Sweep(start, end);
    // Clears any path, so ArcPath starts with a move and not a line from an earlier point.
    cairo_new_path(cr);
    ArcPath(x0, y0, rx, ry, start, sweep);
    // An open arc that is only drawn stays open; a full turn and any filled arc are closed.
    if (sweep >= 360.0 || style != kDraw)
        cairo_close_path(cr);
    Finish(style);
}

void CairoPdfDocument::Sector(double xc, double yc, double rx, double ry, double start, double end, Style style)
{
    if (!CanDraw())
        return;
    // Centre, arc and closing line make a pie slice.
    cairo_move_to(cr, xc, yc);
    ArcPath(xc, yc, rx, ry, start, Sweep(start, end));
    cairo_close_path(cr);
    Finish(style);
}

void CairoPdfDocument::Curve(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                             Style style)
{
    if (!CanDraw())
        return;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    Finish(style);
}

cairo_surface_t* CairoPdfDocument::Embed(const wxImage& picture)
{
    const std::uint64_t digest = Digest(picture);
    // The first picture with a digest creates its empty list here.
    std::vector<EmbeddedPicture>& same = pictures[digest];
    for (const EmbeddedPicture& known : same)
        if (SamePixels(known.pixels, picture))
            return known.surface;
    const int w = picture.GetWidth();
    const int h = picture.GetHeight();
    // RGB24 keeps each pixel in 32 bits with the top byte unused, so red goes in bits 16–23 and
    // blue in the lowest byte.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS)
    {
        Fail(wxString::FromUTF8(cairo_status_to_string(cairo_surface_status(image))));
        cairo_surface_destroy(image);
        return nullptr;
    }
    // Cairo requires a flush before its data is written directly and mark_dirty after.
    cairo_surface_flush(image);
    unsigned char* rows = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* rgb = picture.GetData();
    for (int y = 0; y < h; ++y)
    {
        auto* row = reinterpret_cast<std::uint32_t*>(rows + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x, rgb += 3)
            row[x] = (std::uint32_t{rgb[0]} << 16) | (std::uint32_t{rgb[1]} << 8) | rgb[2];
    }
    cairo_surface_mark_dirty(image);
    // The same surface drawn again is written to the file once. A copy of the pixels of our own:
    // the caller's picture may change later.
    same.push_back({picture.Copy(), image});
    return image;
}

void CairoPdfDocument::Image(const wxString&, const wxImage& picture, double x, double y, double w, double h)
{
    // Empty pictures and non-positive sizes are skipped; !(w > 0) also turns away NaN.
    if (!CanDraw() || !picture.IsOk() || picture.GetWidth() < 1 || picture.GetHeight() < 1 || !(w > 0) ||
        !(h > 0))
        return;
    cairo_surface_t* image = Embed(picture);
    if (!image)
        return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Maps the picture's pixels onto w by h: a picture 200 pixels wide drawn 50 wide is scaled by
    // 0.25.
    cairo_scale(cr, w / picture.GetWidth(), h / picture.GetHeight());
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void CairoPdfDocument::Text(double x, double y, const wxString& text)
{
    if (!CanDraw() || text.empty())
        return;
    PangoLayout* laid = Laid(layout, font, text);
    // The y given is the baseline of the first line: the layout is moved up by its baseline,
    // measured in pixels before scaling, so it lands on y in points.
    const double baseline = static_cast<double>(pango_layout_get_baseline(laid)) / PANGO_SCALE;
    SetSource(textColour);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, kPointsPerPixel, kPointsPerPixel);
    cairo_move_to(cr, 0.0, -baseline);
    pango_cairo_show_layout(cr, laid);
    // Clears the current point left by move_to, which restore does not undo, so a later ArcPath
    // starts with a move.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void CairoPdfDocument::ClippingRect(double x, double y, double w, double h, bool outline)
{
    if (!CanDraw())
        return;
    // Each clip pushes a saved state counted by clipDepth; UnsetClipping pops one, and EndClips
    // pops them all.
    cairo_save(cr);
    ++clipDepth;
    cairo_rectangle(cr, x, y, w, h);
    if (outline)
    {
        SetSource(drawColour);
        cairo_set_line_width(cr, lineWidth);
        // stroke_preserve keeps the rectangle so it can still become the clip.
        cairo_stroke_preserve(cr);
    }
    cairo_clip(cr);
}

void CairoPdfDocument::UnsetClipping()
{
    // An unset with no clip open is ignored.
    if (clipDepth == 0)
        return;
    // Colours, line width and font are kept here, not in the saved state: what was set inside
    // the clip still holds after it.
    cairo_restore(cr);
    --clipDepth;
}

void CairoPdfDocument::EndClips()
{
    while (clipDepth > 0)
        UnsetClipping();
}

bool CairoPdfDocument::SaveToBuffer(std::string& out, wxString* error)
{
    auto fail = [&](const wxString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!IsOk())
        return fail(GetError());
    // The surface is finished only once: later calls return the same bytes, and from then on
    // drawing and AddPage do nothing.
    if (!finished)
    {
        EndClips();
        cairo_surface_finish(surface);
        finished = true;
        if (!IsOk())
            return fail(GetError());
    }
    // A copy, so the document keeps its bytes for a later call.
    out = bytes;
    return true;
}

bool CairoPdfDocument::SaveAsFile(const wxString& path, wxString* error)
{
    std::string file;
    if (!SaveToBuffer(file, error))
        return false;
    // The file is written through SafeFileWriter, whose reason for any failure goes to error.
    return SafeFileWriter::WriteFile(path, file.data(), file.size(), error);
}
