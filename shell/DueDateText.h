#pragma once

#include <wx/string.h>

class wxDateTime;

// The one wording of a date on headings, for example "Tuesday, March 4, 2008": the weekday,
// the month word (full or short as the program has always written it), the day without a
// leading zero and the year; in the local time zone.
wxString DueDateText(const wxDateTime& date);
