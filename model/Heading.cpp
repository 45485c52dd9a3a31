#include "model/Heading.h"

#include <wx/dc.h>

#include "model/PageFont.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"

wxIMPLEMENT_DYNAMIC_CLASS(Heading, Question);

namespace
{
wxFont HeadingFont(int points)
{
    return PageFont::Sans(points);
}
}

Heading::Heading()
{
    questionType = QT_HEADING;
    width = 766;
    height = kHeight;
    leeway = 0;
    canRegenerate = false;
}

void Heading::Draw(wxDC& dc, double scale, int px, int py)
{
    const int w = width;
    const int h = height;
    if (showVersion)
    {
        // The version mark stays small at every scale.
        dc.SetFont(HeadingFont(8));
        dc.DrawText(wxString::Format("v.%d", version), px + w - 25, py);
    }
    dc.SetFont(HeadingFont(static_cast<int>(12 * scale)));
    dc.DrawText(course, px + 10, py + 15);
    if (showNameLine)
    {
        dc.DrawText("Name: ", px + w - 350, py + 15);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(px + w - 300, py + 30, px + w - 25, py + 30);
    }
    dc.SetFont(HeadingFont(static_cast<int>(14 * scale)));
    dc.DrawText(title, px + 10, py + h - 25);
    if (showDate)
        dc.DrawText(date, px + w - 310, py + h - 25);
}

bool Heading::Save(RecordWriter& file)
{
    SaveBase(file);
    file.WriteText(title);
    file.WriteText(course);
    file.WriteText(date);
    file.WriteInt32(version);
    file.WriteBool(showNameLine);
    file.WriteBool(showDate);
    file.WriteBool(showVersion);
    return true;
}

bool Heading::Read(RecordReader& file)
{
    if (!ReadBase(file))
        return false;
    wxString newTitle, newCourse, newDate;
    std::int32_t newVersion;
    bool nameLine, showsDate, showsVersion;
    if (!file.ReadText(newTitle) || !file.ReadText(newCourse) || !file.ReadText(newDate) ||
        !file.ReadInt32(newVersion) || !file.ReadBool(nameLine) || !file.ReadBool(showsDate) ||
        !file.ReadBool(showsVersion))
        return false;
    title = newTitle;
    course = newCourse;
    date = newDate;
    version = newVersion;
    showNameLine = nameLine;
    showDate = showsDate;
    showVersion = showsVersion;
    return true;
}
