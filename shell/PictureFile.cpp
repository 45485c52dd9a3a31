/*
 * Decides whether a file can become a worksheet picture. Its first bytes choose the format, and
 * that format's header gives the size without decoding. Only a picture within the limits is handed
 * to wxImage, with a reader for its format registered on demand. Load runs these steps in that
 * order, so an unknown or oversized file is turned away before any pixel is read.
 */
#include "shell/PictureFile.h"

#include <cstring>
#include <wx/ffile.h>
#include <wx/intl.h>
#include <wx/image.h>
#include <wx/log.h>

#include "images/BmpHeader.h"
#include "images/GifHeader.h"
#include "images/JpegHeader.h"
#include "images/PictureHeaderReader.h"
#include "images/PngHeader.h"

namespace
{
constexpr size_t kSignatureBytes = sizeof(PngHeader::kSignature);
// What one decoded pixel may take: colour and transparency.
constexpr unsigned long long kBytesPerPixel = 4;

// Registers each reader at most once, on first use; BMP falls to default and gets nothing added
// here.
void MakeReaderAvailable(wxBitmapType format)
{
    if (wxImage::FindHandler(format))
        return;
    switch (format)
    {
    case wxBITMAP_TYPE_GIF: wxImage::AddHandler(new wxGIFHandler); break;
    case wxBITMAP_TYPE_PNG: wxImage::AddHandler(new wxPNGHandler); break;
    case wxBITMAP_TYPE_JPEG: wxImage::AddHandler(new wxJPEGHandler); break;
    default: break;
    }
}
}

namespace PictureFile
{
// GTK matches the patterns as written, so both cases are listed.
const char* const kWildcard = "Supported image files (*.bmp;*.gif;*.png;*.jpg)|"
                              "*.bmp;*.gif;*.png;*.jpg;*.jpeg;*.BMP;*.GIF;*.PNG;*.JPG;*.JPEG";

wxBitmapType FormatOf(const unsigned char* start, size_t size)
{
    // A file shorter than a signature never matches it, so a cut-off file gives
    // wxBITMAP_TYPE_INVALID.
    auto startsWith = [start, size](const void* magic, size_t length) {
        return size >= length && std::memcmp(start, magic, length) == 0;
    };
    if (startsWith(PngHeader::kSignature, kSignatureBytes))
        return wxBITMAP_TYPE_PNG;
    if (startsWith("GIF87a", 6) || startsWith("GIF89a", 6))
        return wxBITMAP_TYPE_GIF;
    if (startsWith("\xFF\xD8\xFF", 3))
        return wxBITMAP_TYPE_JPEG;
    if (startsWith("BM", 2))
        return wxBITMAP_TYPE_BMP;
    return wxBITMAP_TYPE_INVALID;
}

bool ReadSize(const wxString& path, wxBitmapType format, wxSize& size, unsigned long long& pixels)
{
    PictureHeaderReader file(path);
    bool known = false;
    switch (format)
    {
    case wxBITMAP_TYPE_PNG: known = PngHeader::ReadSize(file, size); break;
    case wxBITMAP_TYPE_JPEG: known = JpegHeader::ReadSize(file, size); break;
    case wxBITMAP_TYPE_BMP: known = BmpHeader::ReadSize(file, size); break;
    case wxBITMAP_TYPE_GIF: return GifHeader::ReadSize(file, size, pixels);
    default: return false;
    }
    // Widened before multiplying: a header of 50000 by 50000 gives 2,500,000,000 pixels, beyond a
    // 32-bit int, and this runs before IsTooLarge.
    if (known)
        pixels = static_cast<unsigned long long>(size.x) * static_cast<unsigned long long>(size.y);
    return known;
}

bool IsTooLarge(const wxSize& size, unsigned long long pixels)
{
    // The pixel cap is 268,435,456 / 4 = 67,108,864. An 8200 by 8200 picture (67,240,000 pixels)
    // is refused although each side is under 10000.
    return size.x > kMaxSide || size.y > kMaxSide || pixels > kMaxDecodedBytes / kBytesPerPixel;
}

wxString TooLargeMessage(const wxSize& size)
{
    // Whole millions by integer division: 67,108,864 shows as 67.
    const unsigned long long millions = kMaxDecodedBytes / kBytesPerPixel / 1000000;
    return wxString::Format(_("This picture is too large to insert: it has %d by %d pixels.\n"
                              "Make it smaller (at most %ld pixels wide and high, and %llu million pixels "
                              "in all) and insert it again."),
                            size.x, size.y, kMaxSide, millions);
}

LoadResult Load(const wxString& path, wxImage& picture, wxSize& size)
{
    unsigned char start[kSignatureBytes] = {};
    size_t got = 0;
    {
        // Scoped so the file is closed and logging restored before the header is read again. A
        // file that cannot be opened leaves got at 0, which FormatOf reports as no format.
        wxLogNull quiet;
        wxFFile file(path, "rb");
        if (file.IsOpened())
            got = file.Read(start, sizeof(start));
    }
    const wxBitmapType format = FormatOf(start, got);
    unsigned long long pixels = 0;
    if (format == wxBITMAP_TYPE_INVALID || !ReadSize(path, format, size, pixels))
        return NOT_SUPPORTED;
    if (IsTooLarge(size, pixels))
        return TOO_LARGE;
    MakeReaderAvailable(format);
    // The reader's own complaint would pop up as a second box later; the caller reports it.
    wxLogNull quiet;
    return picture.LoadFile(path, format) && picture.IsOk() ? LOADED : NOT_SUPPORTED;
}
}
