/*
 * Draws PDF pages through libharu, taking y from the page top and converting it with FlipY. The
 * current colours, line width, font and underline are kept in members. SendState resends them to a
 * new page and after a clip ends, because PDF graphics state does not carry over. OnLibraryError
 * keeps the first library error and clears it in the library, so drawing goes on and the failure
 * surfaces in IsOk and the save methods. Identical pictures are embedded once through Embed's
 * digest map.
 */
#include "model/HaruPdfDocument.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/SafeFileWriter.h"
#include "model/TextConversion.h"

namespace
{
// Every text is converted with ToWindows1252 before it is measured or drawn, to match this
// encoding.
constexpr const char* kEncoding = "WinAnsiEncoding";
// The core fonts' underline, in thousandths of the font size (the same in all three families).
constexpr double kUnderlinePosition = -100.0;
constexpr double kUnderlineThickness = 50.0;
// The library refuses sizes outside this range.
constexpr double kSmallestFontSize = 0.5;
constexpr double kLargestFontSize = 300.0;

// Maps 0..255 to 0..1; for example, 255 gives 1.0 and 128 gives about 0.502.
HPDF_REAL Channel(unsigned char value)
{
    return static_cast<HPDF_REAL>(value / 255.0);
}

// Any family other than Times or Courier, "Arial" included, gets Helvetica. For example,
// ("Courier", true, true) gives "Courier-BoldOblique".
const char* CoreFontName(const wxString& family, bool bold, bool italic)
{
    if (family == "Times")
        return bold ? (italic ? "Times-BoldItalic" : "Times-Bold") : (italic ? "Times-Italic" : "Times-Roman");
    if (family == "Courier")
        return bold ? (italic ? "Courier-BoldOblique" : "Courier-Bold") : (italic ? "Courier-Oblique" : "Courier");
    return bold ? (italic ? "Helvetica-BoldOblique" : "Helvetica-Bold")
                : (italic ? "Helvetica-Oblique" : "Helvetica");
}

// Each byte is XORed into the hash, which is then multiplied. This covers the four bytes of width
// and height, low byte first, then the w*h*3 RGB bytes; any alpha channel is not included.
// Different pictures can share a digest, so Embed also compares the pixels.
std::uint64_t Digest(const wxImage& picture)
{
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
    const size_t length = static_cast<size_t>(w) * static_cast<size_t>(h) * 3;
    for (size_t i = 0; i < length; ++i)
        mix(data[i]);
    return hash;
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    // The && stops before memcmp when the sizes differ, so both buffers are at least the compared
    // length.
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
}
}

HaruPdfDocument::HaruPdfDocument()
{
    // The handler receives this object. If allocation fails, pdf stays null, and AddPage and
    // LookUpFont then do nothing, so no page is ever drawn on.
    pdf = HPDF_New(&HaruPdfDocument::OnLibraryError, this);
    if (!pdf)
    {
        errorCode = HPDF_FAILD_TO_ALLOC_MEM;
        return;
    }
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    // "Arial" maps to Helvetica, which becomes the starting font at the default 12 points.
    font = LookUpFont("Arial", wxString());
}

HaruPdfDocument::~HaruPdfDocument()
{
    if (pdf)
        HPDF_Free(pdf);
}

void HaruPdfDocument::OnLibraryError(HPDF_STATUS errorNumber, HPDF_STATUS detail, void* self)
{
    auto* document = static_cast<HaruPdfDocument*>(self);
    // Reading the finished file back reports its end through the error channel: no failure.
    if (document->errorCode == 0 && errorNumber != HPDF_STREAM_EOF)
    {
        // Only the first error is kept; later ones are still cleared in the library but not
        // recorded.
        document->errorCode = errorNumber;
        document->errorDetail = detail;
    }
    // The library refuses every further call until its error is cleared; the failure is kept
    // above and reported when the file is written.
    if (document->pdf)
        HPDF_ResetError(document->pdf);
}

wxString HaruPdfDocument::GetError() const
{
    if (errorCode == 0)
        return wxString();
    if (errorCode == HPDF_FAILD_TO_ALLOC_MEM)
        return _("There is not enough memory to make the PDF document.");
    return wxString::Format(_("The PDF document could not be made (error 0x%04X, %u)."),
                            static_cast<unsigned>(errorCode), static_cast<unsigned>(errorDetail));
}

HPDF_Font HaruPdfDocument::LookUpFont(const wxString& family, const wxString& style)
{
    if (!pdf)
        return nullptr;
    // The style letter 'B' selects bold and 'I' selects italic, so "BI" gives both; 'U' is read by
    // SetFont.
    const bool bold = style.Find('B') != wxNOT_FOUND;
    const bool italic = style.Find('I') != wxNOT_FOUND;
    return HPDF_GetFont(pdf, CoreFontName(family, bold, italic), kEncoding);
}

void HaruPdfDocument::SendState()
{
    if (!page)
        return;
    HPDF_Page_SetRGBStroke(page, Channel(drawColour.Red()), Channel(drawColour.Green()), Channel(drawColour.Blue()));
    HPDF_Page_SetRGBFill(page, Channel(fillColour.Red()), Channel(fillColour.Green()), Channel(fillColour.Blue()));
    HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(lineWidth));
    if (font)
        HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(fontSize));
}

// Pops every state that ClippingRect pushed, so each page's saves and restores balance before the
// page is left or the file is saved.
void HaruPdfDocument::EndClips()
{
    if (!page)
        return;
    while (clipDepth > 0)
    {
        HPDF_Page_GRestore(page);
        --clipDepth;
    }
}

void HaruPdfDocument::AddPage()
{
    if (!pdf)
        return;
    EndClips();
    HPDF_Page next = HPDF_AddPage(pdf);
    // If the library refuses the page, the previous page stays current and pageCount is unchanged.
    if (!next)
        return;
    page = next;
    HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(kPageWidth));
    HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(kPageHeight));
    ++pageCount;
    // A new PDF page starts from the default state; what was set before carries over.
    SendState();
}

void HaruPdfDocument::SetDrawColor(const wxColour& colour)
{
    if (!colour.IsOk())
        return;
    drawColour = colour;
    if (page)
        HPDF_Page_SetRGBStroke(page, Channel(colour.Red()), Channel(colour.Green()), Channel(colour.Blue()));
}

void HaruPdfDocument::SetFillColor(const wxColour& colour)
{
    if (!colour.IsOk())
        return;
    fillColour = colour;
    if (page)
        HPDF_Page_SetRGBFill(page, Channel(colour.Red()), Channel(colour.Green()), Channel(colour.Blue()));
}

void HaruPdfDocument::SetTextColor(const wxColour& colour)
{
    if (colour.IsOk())
        textColour = colour;
}

void HaruPdfDocument::SetLineWidth(double width)
{
    // A negative width is stored as 0.
    lineWidth = std::max(width, 0.0);
    if (page)
        HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(lineWidth));
}

void HaruPdfDocument::SetFont(const wxString& family, const wxString& style, double size)
{
    // If the lookup fails, the font, size and underline all keep their earlier values.
    HPDF_Font chosen = LookUpFont(family, style);
    if (!chosen)
        return;
    font = chosen;
    // A size of 0.2 becomes 0.5, and 500 becomes 300.
    fontSize = std::clamp(size, kSmallestFontSize, kLargestFontSize);
    underline = style.Find('U') != wxNOT_FOUND;
    if (page)
        HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(fontSize));
}

double HaruPdfDocument::GetStringWidth(const wxString& text)
{
    if (!font || text.empty())
        return 0.0;
    const std::string bytes = TextConversion::ToWindows1252(text);
    const HPDF_TextWidth measured =
        HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(bytes.data()), static_cast<HPDF_UINT>(bytes.size()));
    // The library gives widths in thousandths of the font size. For example, 5000 units at 12
    // points is 60 points.
    return measured.width * fontSize / 1000.0;
}

double HaruPdfDocument::GetStringWidth(const wxString& text, const wxString& family, const wxString& style,
                                       double size)
{
    HPDF_Font other = LookUpFont(family, style);
    if (!other || text.empty())
        return 0.0;
    const std::string bytes = TextConversion::ToWindows1252(text);
    const HPDF_TextWidth measured = HPDF_Font_TextWidth(other, reinterpret_cast<const HPDF_BYTE*>(bytes.data()),
                                                        static_cast<HPDF_UINT>(bytes.size()));
    // Measures in another font without changing the current font or size.
    return measured.width * std::clamp(size, kSmallestFontSize, kLargestFontSize) / 1000.0;
}

// Every caller has already checked that page is non-null.
void HaruPdfDocument::Finish(Style style)
{
    switch (style)
    {
    case kDraw:
        HPDF_Page_Stroke(page);
        break;
    case kFill:
        HPDF_Page_Fill(page);
        break;
    case kFillDraw:
        HPDF_Page_FillStroke(page);
        break;
    }
}

void HaruPdfDocument::Line(double x1, double y1, double x2, double y2)
{
    if (!page)
        return;
    // FlipY turns top-down y into PDF's bottom-up y; y = 72 becomes 720.
    HPDF_Page_MoveTo(page, static_cast<HPDF_REAL>(x1), static_cast<HPDF_REAL>(FlipY(y1)));
    HPDF_Page_LineTo(page, static_cast<HPDF_REAL>(x2), static_cast<HPDF_REAL>(FlipY(y2)));
    HPDF_Page_Stroke(page);
}

void HaruPdfDocument::Rect(double x, double y, double w, double h, Style style)
{
    if (!page)
        return;
    // PDF rectangles start at the lower-left corner, so the bottom edge y + h is flipped. For
    // example, y = 100 and h = 50 give 642.
    HPDF_Page_Rectangle(page, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(FlipY(y + h)),
                        static_cast<HPDF_REAL>(w), static_cast<HPDF_REAL>(h));
    Finish(style);
}

void HaruPdfDocument::MoveAlongArc(double cx, double cy, double rx, double ry, double start, double end,
                                   int segments, bool startWithLine)
{
    // In PDF space y grows upward, so counter-clockwise on the page is the usual positive sense.
    const double cyPdf = FlipY(cy);
    // Angles arrive in degrees. The arc is split into equal steps, each drawn as one cubic curve
    // whose control points lie k times the radius along the tangent. For a quarter-turn step, k is
    // about 0.552. With startWithLine, a line joins the current point to the arc start instead of
    // moving there.
    const double a0 = start * M_PI / 180.0;
    const double step = (end - start) * M_PI / 180.0 / segments;
    const double k = 4.0 / 3.0 * std::tan(step / 4.0);
    double px = cx + rx * std::cos(a0);
    double py = cyPdf + ry * std::sin(a0);
    if (startWithLine)
        HPDF_Page_LineTo(page, static_cast<HPDF_REAL>(px), static_cast<HPDF_REAL>(py));
    else
        HPDF_Page_MoveTo(page, static_cast<HPDF_REAL>(px), static_cast<HPDF_REAL>(py));
    for (int i = 0; i < segments; ++i)
    {
        const double a = a0 + step * i;
        const double b = a + step;
        const double qx = cx + rx * std::cos(b);
        const double qy = cyPdf + ry * std::sin(b);
        // The tangent at angle a is (-rx sin a, ry cos a). The first control point moves forward
        // along it from the segment start, and the second moves back from the segment end.
        HPDF_Page_CurveTo(page, static_cast<HPDF_REAL>(px - k * rx * std::sin(a)),
                          static_cast<HPDF_REAL>(py + k * ry * std::cos(a)),
                          static_cast<HPDF_REAL>(qx + k * rx * std::sin(b)),
                          static_cast<HPDF_REAL>(qy - k * ry * std::cos(b)), static_cast<HPDF_REAL>(qx),
                          static_cast<HPDF_REAL>(qy));
        px = qx;
        py = qy;
    }
}

namespace
{
// The sweep from start counter-clockwise to end, in (0, 360]; equal angles mean all the way round.
double Sweep(double start, double end)
{
    // For start 350 and end 10, fmod gives -340 and the sweep becomes 20. For equal angles, 0
    // becomes 360.
    double sweep = std::fmod(end - start, 360.0);
    if (sweep <= 0.0)
        sweep += 360.0;
    return sweep;
}

// Each curve spans at most a quarter turn, so it stays close to the true arc.
int SegmentsFor(double sweep, int wanted)
{
    // A sweep of 270 with wanted 1 gives 3 segments; a larger wanted count is kept.
    return std::max(wanted, static_cast<int>(std::ceil(sweep / 90.0)));
}
}

void HaruPdfDocument::Ellipse(double x0, double y0, double rx, double ry, double start, double end, Style style,
                              int segments)
{
    if (!page)
        return;
    const double sweep = Sweep(start, end);
    MoveAlongArc(x0, y0, rx, ry, start, start + sweep, SegmentsFor(sweep, segments), false);
    // Only a partial arc that is stroked stays open; a full turn or any filled style is closed.
    if (sweep >= 360.0 || style != kDraw)
        HPDF_Page_ClosePath(page);
    Finish(style);
}

void HaruPdfDocument::Sector(double xc, double yc, double rx, double ry, double start, double end, Style style)
{
    if (!page)
        return;
    const double sweep = Sweep(start, end);
    // Starts at the centre, lines to the arc start, and closes back to the centre, forming a pie
    // slice.
    HPDF_Page_MoveTo(page, static_cast<HPDF_REAL>(xc), static_cast<HPDF_REAL>(FlipY(yc)));
    MoveAlongArc(xc, yc, rx, ry, start, start + sweep, SegmentsFor(sweep, 1), true);
    HPDF_Page_ClosePath(page);
    Finish(style);
}

void HaruPdfDocument::Curve(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                            Style style)
{
    if (!page)
        return;
    HPDF_Page_MoveTo(page, static_cast<HPDF_REAL>(x0), static_cast<HPDF_REAL>(FlipY(y0)));
    HPDF_Page_CurveTo(page, static_cast<HPDF_REAL>(x1), static_cast<HPDF_REAL>(FlipY(y1)),
                      static_cast<HPDF_REAL>(x2), static_cast<HPDF_REAL>(FlipY(y2)), static_cast<HPDF_REAL>(x3),
                      static_cast<HPDF_REAL>(FlipY(y3)));
    Finish(style);
}

HPDF_Image HaruPdfDocument::Embed(const wxImage& picture)
{
    // Looks up by digest, then compares exact pixels. Different pictures with the same digest each
    // get their own entry in the vector.
    const std::uint64_t digest = Digest(picture);
    std::vector<EmbeddedPicture>& same = pictures[digest];
    for (const EmbeddedPicture& known : same)
        if (SamePixels(known.pixels, picture))
            return known.image;
    // Only the RGB bytes are passed, at 8 bits per channel, so any transparency is lost.
    HPDF_Image image = HPDF_LoadRawImageFromMem(pdf, picture.GetData(), static_cast<HPDF_UINT>(picture.GetWidth()),
                                                static_cast<HPDF_UINT>(picture.GetHeight()), HPDF_CS_DEVICE_RGB, 8);
    if (image)
        // A copy of our own: the caller's picture may change its pixels later.
        same.push_back({picture.Copy(), image});
    return image;
}

void HaruPdfDocument::Image(const wxString&, const wxImage& picture, double x, double y, double w, double h)
{
    // Invalid or empty pictures are skipped without any error being recorded.
    if (!page || !picture.IsOk() || picture.GetWidth() < 1 || picture.GetHeight() < 1)
        return;
    HPDF_Image image = Embed(picture);
    if (!image)
        return;
    // As with Rect, the picture is placed by its flipped lower-left corner.
    HPDF_Page_DrawImage(page, image, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(FlipY(y + h)),
                        static_cast<HPDF_REAL>(w), static_cast<HPDF_REAL>(h));
}

void HaruPdfDocument::Text(double x, double y, const wxString& text)
{
    if (!page || !font || text.empty())
        return;
    const std::string bytes = TextConversion::ToWindows1252(text);
    const auto px = static_cast<HPDF_REAL>(x);
    const auto py = static_cast<HPDF_REAL>(FlipY(y));
    // PDF paints text with the fill colour: lend it the text colour for this text only.
    HPDF_Page_SetRGBFill(page, Channel(textColour.Red()), Channel(textColour.Green()), Channel(textColour.Blue()));
    HPDF_Page_BeginText(page);
    HPDF_Page_TextOut(page, px, py, bytes.c_str());
    HPDF_Page_EndText(page);
    if (underline)
    {
        // The core fonts have no underlined faces: the line is drawn as a thin bar.
        const double thickness = kUnderlineThickness * fontSize / 1000.0;
        // At 12 points the thickness is 0.6 and top is py - 0.9, so the bar spans py - 1.5 to py -
        // 0.9, just below the baseline.
        const double top = py + kUnderlinePosition * fontSize / 1000.0 + thickness / 2.0;
        HPDF_Page_Rectangle(page, px, static_cast<HPDF_REAL>(top - thickness),
                            static_cast<HPDF_REAL>(GetStringWidth(text)), static_cast<HPDF_REAL>(thickness));
        HPDF_Page_Fill(page);
    }
    // Puts back the fill colour that shapes use.
    HPDF_Page_SetRGBFill(page, Channel(fillColour.Red()), Channel(fillColour.Green()), Channel(fillColour.Blue()));
}

void HaruPdfDocument::ClippingRect(double x, double y, double w, double h, bool outline)
{
    if (!page)
        return;
    // Each call pushes its own state, so nested clips intersect and UnsetClipping removes one at a
    // time. With outline set, the clip edge is also stroked in the draw colour.
    HPDF_Page_GSave(page);
    ++clipDepth;
    HPDF_Page_Rectangle(page, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(FlipY(y + h)),
                        static_cast<HPDF_REAL>(w), static_cast<HPDF_REAL>(h));
    HPDF_Page_Clip(page);
    if (outline)
        HPDF_Page_Stroke(page);
    else
        HPDF_Page_EndPath(page);
}

void HaruPdfDocument::UnsetClipping()
{
    if (!page || clipDepth == 0)
        return;
    HPDF_Page_GRestore(page);
    --clipDepth;
    // Ending the clip brings back the colours, line width and font of its start; what was set
    // inside it still holds.
    SendState();
}

bool HaruPdfDocument::SaveToBuffer(std::string& bytes, wxString* error)
{
    auto fail = [&](const wxString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!pdf || !IsOk())
        return fail(GetError());
    // Open clips are closed before saving, and the state is sent again.
    if (clipDepth > 0)
    {
        EndClips();
        SendState();
    }
    if (HPDF_SaveToStream(pdf) != HPDF_OK || !IsOk())
        return fail(GetError());
    // Rewinds the stream so reading starts at the first byte.
    HPDF_ResetStream(pdf);
    bytes.clear();
    bytes.reserve(HPDF_GetStreamSize(pdf));
    HPDF_BYTE buffer[65536];
    for (;;)
    {
        HPDF_UINT32 size = sizeof buffer;
        const HPDF_STATUS status = HPDF_ReadFromStream(pdf, buffer, &size);
        // The bytes are appended before the status check because the last chunk can carry data
        // along with the end-of-stream status.
        bytes.append(reinterpret_cast<const char*>(buffer), size);
        if (status == HPDF_STREAM_EOF || size == 0)
            break;
        if (status != HPDF_OK)
            break;
    }
    // A read failure caught by OnLibraryError is reported here, after the loop has broken off.
    if (!IsOk())
        return fail(GetError());
    return true;
}

bool HaruPdfDocument::SaveAsFile(const wxString& path, wxString* error)
{
    std::string bytes;
    if (!SaveToBuffer(bytes, error))
        return false;
    // The file is written only when the whole buffer was made.
    return SafeFileWriter::WriteFile(path, bytes.data(), bytes.size(), error);
}
