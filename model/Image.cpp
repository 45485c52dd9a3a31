/*
 * Builds, scales, draws and stores the pictures on a worksheet. A new picture is sized by
 * InsertedSize, has its see-through pixels turned white, and is then measured; measuring sets the
 * item's box to the picture plus a one-pixel border. Save writes the base record, then the
 * position, size, page and raw RGB bytes. Read takes those fields back in the same order, and only
 * replaces the picture and position once every check has passed.
 */
#include "model/Image.h"

#include <algorithm>
#include <cstring>
#include <wx/bitmap.h>
#include <wx/dc.h>

#include "model/RecordReader.h"
#include "model/RecordWriter.h"

wxIMPLEMENT_DYNAMIC_CLASS(Image, Question);

namespace
{
// Pictures can be selected but are never regenerated, and they start on page 1.
void SetPictureDefaults(int& questionType, int& leeway, bool& isSelectable, bool& canRegenerate, int& pageOn)
{
    questionType = QT_IMAGE;
    leeway = 3;
    isSelectable = true;
    canRegenerate = false;
    pageOn = 1;
}
}

Image::Image()
{
    SetPictureDefaults(questionType, leeway, isSelectable, canRegenerate, pageOn);
}

wxSize Image::InsertedSize(int w, int h)
{
    // Zero or negative sizes are not scaled: negatives become 0.
    if (w < 1 || h < 1)
        return wxSize(std::max(w, 0), std::max(h, 0));
    // Some traced sizes: 800×1000 first becomes 400×500, which is still too tall, so it ends at
    // 320×400. 900×300 becomes 600×200.
    const double ratio = static_cast<double>(h) / w;
    int newW = w, newH = h;
    if (h > kMaxInsertedHeight)
    {
        newW = kMaxInsertedHeight;
        newH = static_cast<int>(kMaxInsertedHeight * ratio);
        // Fixing the width at 400 would enlarge a tall picture past the page: fix the height then.
        if (newH > kMaxInsertedHeight)
        {
            newH = kMaxInsertedHeight;
            newW = static_cast<int>(kMaxInsertedHeight / ratio);
        }
    }
    else if (w > kMaxInsertedWidth)
    {
        newW = kMaxInsertedWidth;
        newH = static_cast<int>(kMaxInsertedWidth * ratio);
    }
    // A very thin picture would scale to nothing, and a record of size 0 cannot be read back.
    return wxSize(std::max(newW, 1), std::max(newH, 1));
}

Image::Image(wxImage& picture) : Image()
{
    image = picture;
    if (image.IsOk())
    {
        const wxSize size = InsertedSize(image.GetWidth(), image.GetHeight());
        // The picture is only rescaled when it is too big to fit.
        if (size != image.GetSize())
            image = image.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
        HandleTransparency();
    }
    Measure();
}

void Image::Measure()
{
    pictureWidth = image.IsOk() ? image.GetWidth() : 0;
    pictureHeight = image.IsOk() ? image.GetHeight() : 0;
    // The 2 adds one pixel on each side, which matches Draw placing the picture at x+1 and y+1.
    width = pictureWidth + 2;
    height = pictureHeight + 2;
}

void Image::HandleTransparency()
{
    if (!image.IsOk() || (!image.HasAlpha() && !image.HasMask()))
        return;
    const bool hasAlpha = image.HasAlpha();
    // Pixels whose alpha is below 200, or that match the mask, become opaque white.
    for (int py = 0; py < image.GetHeight(); ++py)
        for (int px = 0; px < image.GetWidth(); ++px)
            if (image.IsTransparent(px, py, 200))
            {
                if (hasAlpha)
                    image.SetAlpha(px, py, 255);
                image.SetRGB(px, py, 255, 255, 255);
            }
}

void Image::Draw(wxDC& dc, double, int px, int py)
{
    if (!image.IsOk())
        return;
    // The scale is ignored, so the picture is always drawn at its own pixel size.
    dc.DrawBitmap(wxBitmap(image), px + 1, py + 1, false);
}

bool Image::Save(RecordWriter& file)
{
    // An empty picture would make a record that no reader accepts (a size below 1).
    if (!image.IsOk() || image.GetWidth() < 1 || image.GetHeight() < 1)
        return false;
    // The sizes come from the picture itself, so the pixel block always matches them.
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    // This field order is the one Read expects.
    SaveBase(file);
    file.WriteInt32(x);
    file.WriteInt32(y);
    file.WriteInt32(w);
    file.WriteInt32(h);
    file.WriteInt32(pageOn);
    // wxImage keeps its pixels as packed RGB rows, the record's own layout.
    file.WriteBytes(image.GetData(), static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    return true;
}

bool Image::Read(RecordReader& file)
{
    if (!ReadBase(file))
        return false;
    std::int32_t newX, newY, w, h, page;
    if (!file.ReadInt32(newX) || !file.ReadInt32(newY) || !file.ReadInt32(w) || !file.ReadInt32(h) ||
        !file.ReadInt32(page))
        return false;
    if (w < 1 || h < 1 || !IsSanePosition(newX) || !IsSanePosition(newY))
        return false;
    // The product is taken in 64 bits. A record that claims more bytes than the file has left
    // fails before anything is allocated.
    const unsigned long long bytes = static_cast<unsigned long long>(w) * static_cast<unsigned long long>(h) * 3ULL;
    if (bytes > file.GetRemaining())
        return false;
    // Leaving the pixels uninitialised is fine here, because ReadBytes fills every one of them.
    wxImage picture(w, h, false);
    if (!picture.IsOk() || !file.ReadBytes(picture.GetData(), static_cast<size_t>(bytes)))
        return false;
    image = picture;
    x = newX;
    y = newY;
    pageOn = page;
    Measure();
    return true;
}

// A picture never changes on regeneration, so the same item is returned.
Question* Image::Regenerate()
{
    return this;
}

void Image::SetImage(wxImage& picture)
{
    image = picture;
    Measure();
}

void Image::Rescale(const wxSize& size)
{
    if (!image.IsOk())
        return;
    // A target size below 1 is raised to 1, keeping the picture readable from a saved file.
    image = image.Scale(std::max(size.x, 1), std::max(size.y, 1), wxIMAGE_QUALITY_HIGH);
    Measure();
}
