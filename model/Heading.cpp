/*
 * Lays out a fixed-size page heading: course, optional name line, title, optional date and
 * optional version. Draw passes the stored fields to DrawFields, which places everything by
 * offsets from the given box. Save and Read handle the fields in the same order after the base
 * record, and that order must stay the same in both.
 */
#include "model/Heading.h"

#include <wx/dc.h>
#include <wx/pen.h>

#include "model/PageFont.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"

wxIMPLEMENT_DYNAMIC_CLASS(Heading, Question);

namespace
{
constexpr int kCoursePoints = 12;
constexpr int kTitlePoints = 14;
constexpr int kVersionPoints = 8;

wxFont HeadingFont(int points)
{
    return PageFont::Sans(points);
}
}

// The heading has a fixed size, no leeway, and cannot be regenerated.
Heading::Heading()
{
    questionType = QT_HEADING;
    width = 766;
    height = kHeight;
    leeway = 0;
    canRegenerate = false;
}

Heading::Heading(HeadingFields const& shown) : Heading()
{
    fields = shown;
}

void Heading::Draw(wxDC& dc, double scale, int px, int py)
{
    DrawFields(dc, fields, scale, wxRect(px, py, width, height));
}

// Scale changes only the course and title point sizes; 0.5 gives 6 and 7 points. The 8-point
// version and every offset stay unscaled. The version sits 25 px from the right edge, the course
// and name line sit 15 px below the top, and the title and date sit 25 px above the bottom.
void Heading::DrawFields(wxDC& dc, HeadingFields const& shown, double scale, wxRect const& box)
{
    const int px = box.x;
    const int py = box.y;
    const int w = box.width;
    const int h = box.height;
    if (shown.showVersion)
    {
        dc.SetFont(HeadingFont(kVersionPoints));
        dc.DrawText(wxString::Format("v.%d", shown.version), px + w - 25, py);
    }
    dc.SetFont(HeadingFont(static_cast<int>(kCoursePoints * scale)));
    dc.DrawText(shown.course, px + 10, py + 15);
    if (shown.showNameLine)
    {
        dc.DrawText("Name: ", px + w - 350, py + 15);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(px + w - 300, py + 30, px + w - 25, py + 30);
    }
    dc.SetFont(HeadingFont(static_cast<int>(kTitlePoints * scale)));
    dc.DrawText(shown.title, px + 10, py + h - 25);
    if (shown.showDate)
        dc.DrawText(shown.date, px + w - 310, py + h - 25);
}

// The field order must match Read exactly.
bool Heading::Save(RecordWriter& file)
{
    SaveBase(file);
    file.WriteText(fields.title);
    file.WriteText(fields.course);
    file.WriteText(fields.date);
    file.WriteInt32(fields.version);
    file.WriteBool(fields.showNameLine);
    file.WriteBool(fields.showDate);
    file.WriteBool(fields.showVersion);
    return true;
}

bool Heading::Read(RecordReader& file)
{
    if (!ReadBase(file))
        return false;
    // Reads into a temporary, so a failed read leaves the current fields unchanged.
    HeadingFields read;
    std::int32_t version;
    if (!file.ReadText(read.title) || !file.ReadText(read.course) || !file.ReadText(read.date) ||
        !file.ReadInt32(version) || !file.ReadBool(read.showNameLine) || !file.ReadBool(read.showDate) ||
        !file.ReadBool(read.showVersion))
        return false;
    read.version = version;
    fields = read;
    return true;
}
