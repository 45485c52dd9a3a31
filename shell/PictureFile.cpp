#include "shell/PictureFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <wx/ffile.h>
#include <wx/intl.h>
#include <wx/image.h>
#include <wx/log.h>

namespace
{
constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t kSignatureBytes = sizeof(kPngSignature);
// What one decoded pixel may take: colour and transparency.
constexpr unsigned long long kBytesPerPixel = 4;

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

// Reads a picture file's header fields in order; every read fails once the file has ended.
class HeaderReader
{
public:
    explicit HeaderReader(const wxString& path)
    {
        wxLogNull quiet;
        file.Open(path, "rb");
    }

    bool Bytes(unsigned char* out, size_t count)
    {
        return file.IsOpened() && file.Read(out, count) == count;
    }
    bool Byte(unsigned& value)
    {
        unsigned char b = 0;
        if (!Bytes(&b, 1))
            return false;
        value = b;
        return true;
    }
    bool LittleEndian16(unsigned& value) { return Number(2, false, value); }
    bool BigEndian16(unsigned& value) { return Number(2, true, value); }
    bool LittleEndian32(std::uint32_t& value) { return Number32(false, value); }
    bool BigEndian32(std::uint32_t& value) { return Number32(true, value); }
    bool Skip(size_t count)
    {
        unsigned char scratch[4096];
        while (count > 0)
        {
            const size_t part = std::min(count, sizeof(scratch));
            if (!Bytes(scratch, part))
                return false;
            count -= part;
        }
        return true;
    }

private:
    bool Number32(bool bigEndian, std::uint32_t& value)
    {
        unsigned v = 0;
        if (!Number(4, bigEndian, v))
            return false;
        value = v;
        return true;
    }
    bool Number(size_t bytes, bool bigEndian, unsigned& value)
    {
        unsigned char b[4] = {};
        if (!Bytes(b, bytes))
            return false;
        value = 0;
        for (size_t i = 0; i < bytes; ++i)
            value |= static_cast<unsigned>(b[bigEndian ? i : bytes - 1 - i]) << (8 * (bytes - 1 - i));
        return true;
    }

    wxFFile file;
};

bool PngSize(HeaderReader& file, wxSize& size)
{
    unsigned char chunk[4];
    std::uint32_t length = 0, w = 0, h = 0;
    if (!file.Skip(kSignatureBytes) || !file.BigEndian32(length) || !file.Bytes(chunk, 4) ||
        std::memcmp(chunk, "IHDR", 4) != 0 || !file.BigEndian32(w) || !file.BigEndian32(h))
        return false;
    // The format allows 2^31 - 1 either way: anything beyond is no picture.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        return false;
    size = wxSize(static_cast<int>(w), static_cast<int>(h));
    return true;
}

bool JpegSize(HeaderReader& file, wxSize& size)
{
    unsigned first = 0, second = 0;
    if (!file.Byte(first) || !file.Byte(second) || first != 0xFF || second != 0xD8)
        return false;
    for (;;)
    {
        unsigned marker = 0;
        if (!file.Byte(marker) || marker != 0xFF)
            return false;
        while (marker == 0xFF)
            if (!file.Byte(marker))
                return false;
        // Markers that stand alone, without a length.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;
        // The image data or its end before any frame header: nothing to decode.
        if (marker == 0xD9 || marker == 0xDA)
            return false;
        unsigned length = 0;
        if (!file.BigEndian16(length) || length < 2)
            return false;
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (!frameHeader)
        {
            if (!file.Skip(length - 2))
                return false;
            continue;
        }
        unsigned precision = 0, h = 0, w = 0;
        if (!file.Byte(precision) || !file.BigEndian16(h) || !file.BigEndian16(w) || w == 0 || h == 0)
            return false;
        size = wxSize(static_cast<int>(w), static_cast<int>(h));
        return true;
    }
}

bool BmpSize(HeaderReader& file, wxSize& size)
{
    std::uint32_t headerSize = 0;
    if (!file.Skip(14) || !file.LittleEndian32(headerSize))
        return false;
    long long w = 0, h = 0;
    if (headerSize == 12)
    {
        unsigned w16 = 0, h16 = 0;
        if (!file.LittleEndian16(w16) || !file.LittleEndian16(h16))
            return false;
        w = w16;
        h = h16;
    }
    else
    {
        std::uint32_t w32 = 0, h32 = 0;
        if (!file.LittleEndian32(w32) || !file.LittleEndian32(h32))
            return false;
        w = static_cast<std::int32_t>(w32);
        // A negative height is a picture stored top row first.
        h = std::llabs(static_cast<long long>(static_cast<std::int32_t>(h32)));
    }
    if (w <= 0 || h <= 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        return false;
    size = wxSize(static_cast<int>(w), static_cast<int>(h));
    return true;
}

bool SkipSubBlocks(HeaderReader& file)
{
    for (;;)
    {
        unsigned length = 0;
        if (!file.Byte(length))
            return false;
        if (length == 0)
            return true;
        if (!file.Skip(length))
            return false;
    }
}

// The toolkit decodes every frame of a GIF at once: the pixels of all frames count.
bool GifSize(HeaderReader& file, wxSize& size, unsigned long long& pixels)
{
    unsigned screenW = 0, screenH = 0, flags = 0;
    if (!file.Skip(6) || !file.LittleEndian16(screenW) || !file.LittleEndian16(screenH) || !file.Byte(flags) ||
        !file.Skip(2))
        return false;
    if ((flags & 0x80) && !file.Skip(3u << ((flags & 7) + 1)))
        return false;
    int widest = 0, tallest = 0;
    unsigned long long total = 0;
    bool anyFrame = false;
    for (;;)
    {
        unsigned block = 0;
        // A file cut short after its first frames still shows those.
        if (!file.Byte(block) || block == 0x3B)
            break;
        if (block == 0x21)
        {
            unsigned label = 0;
            if (!file.Byte(label) || !SkipSubBlocks(file))
                break;
            continue;
        }
        if (block != 0x2C)
            return false;
        unsigned left = 0, top = 0, w = 0, h = 0, frameFlags = 0, codeSize = 0;
        if (!file.LittleEndian16(left) || !file.LittleEndian16(top) || !file.LittleEndian16(w) ||
            !file.LittleEndian16(h) || !file.Byte(frameFlags))
            break;
        widest = std::max(widest, static_cast<int>(w));
        tallest = std::max(tallest, static_cast<int>(h));
        total += static_cast<unsigned long long>(w) * h;
        anyFrame = true;
        if ((frameFlags & 0x80) && !file.Skip(3u << ((frameFlags & 7) + 1)))
            break;
        if (!file.Byte(codeSize) || !SkipSubBlocks(file))
            break;
    }
    if (!anyFrame || widest == 0 || tallest == 0)
        return false;
    size = wxSize(widest, tallest);
    pixels = total;
    return true;
}
}

namespace PictureFile
{
// GTK matches the patterns as written, so both cases are listed.
const char* const kWildcard = "Supported image files (*.bmp;*.gif;*.png;*.jpg)|"
                              "*.bmp;*.gif;*.png;*.jpg;*.jpeg;*.BMP;*.GIF;*.PNG;*.JPG;*.JPEG";

wxBitmapType FormatOf(const unsigned char* start, size_t size)
{
    auto startsWith = [start, size](const void* magic, size_t length) {
        return size >= length && std::memcmp(start, magic, length) == 0;
    };
    if (startsWith(kPngSignature, kSignatureBytes))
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
    HeaderReader file(path);
    bool known = false;
    switch (format)
    {
    case wxBITMAP_TYPE_PNG: known = PngSize(file, size); break;
    case wxBITMAP_TYPE_JPEG: known = JpegSize(file, size); break;
    case wxBITMAP_TYPE_BMP: known = BmpSize(file, size); break;
    case wxBITMAP_TYPE_GIF: return GifSize(file, size, pixels);
    default: return false;
    }
    if (known)
        pixels = static_cast<unsigned long long>(size.x) * static_cast<unsigned long long>(size.y);
    return known;
}

bool IsTooLarge(const wxSize& size, unsigned long long pixels)
{
    return size.x > kMaxSide || size.y > kMaxSide || pixels > kMaxDecodedBytes / kBytesPerPixel;
}

wxString TooLargeMessage(const wxSize& size)
{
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
