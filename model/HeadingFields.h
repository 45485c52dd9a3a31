#pragma once

#include <wx/string.h>

// What a heading shows, handed whole from the dialogs that edit it to the document that keeps it
// and to the preview that mocks it up. Every member has its default, so a heading that differs
// from the defaults only in its texts is written {title, course, date}.
struct HeadingFields
{
    wxString title = "Assignment";
    wxString course{};
    // The due date, already in the headings' wording.
    wxString date{};
    int version = 1;
    bool showNameLine = true;
    bool showDate = true;
    bool showVersion = true;

    bool operator==(HeadingFields const& other) const
    {
        return title == other.title && course == other.course && date == other.date && version == other.version &&
               showNameLine == other.showNameLine && showDate == other.showDate && showVersion == other.showVersion;
    }
    bool operator!=(HeadingFields const& other) const { return !(*this == other); }
};
