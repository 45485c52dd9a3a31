#pragma once

#include <wx/image.h>

#include "model/Question.h"

// A picture on a worksheet. It keeps the position and page given to it (the layout never moves
// it) and is stored with all its pixels.
class Image : public Question
{
public:
    // Pictures are scaled on insertion to fit within these bounds.
    static constexpr int kMaxInsertedHeight = 400;
    static constexpr int kMaxInsertedWidth = 600;

    Image();
    // A newly loaded picture: scaled to fit, made opaque and measured. The caller checks that
    // the picture is valid (IsOk) first.
    explicit Image(wxImage& picture);

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;
    Question* Regenerate() override;

    void SetImage(wxImage& picture);
    wxImage& GetImage() { return image; }
    void Rescale(const wxSize& size);
    void HandleTransparency();

    int GetPictureWidth() const { return pictureWidth; }
    int GetPictureHeight() const { return pictureHeight; }

    // The size a picture of w by h gets when it is inserted.
    static wxSize InsertedSize(int w, int h);

private:
    void Measure();

    wxImage image;
    int pictureHeight = 0;
    int pictureWidth = 0;

    wxDECLARE_DYNAMIC_CLASS(Image);
};
