#include "shell/DueDateText.h"

#include <wx/datetime.h>

namespace
{
const char* const kWeekdays[] = {"Sunday, ",   "Monday, ", "Tuesday, ", "Wednesday, ",
                                 "Thursday, ", "Friday, ", "Saturday, "};
// Some months are written in full and September with four letters: headings have always read so.
const char* const kMonths[] = {"Jan ",  "Feb ", "March ", "April ", "May ", "June ",
                               "July ", "Aug ", "Sept ",  "Oct ",   "Nov ", "Dec "};
}

wxString DueDateText(const wxDateTime& date)
{
    const wxDateTime::Tm parts = date.GetTm(wxDateTime::Local);
    return wxString(kWeekdays[date.GetWeekDay(wxDateTime::Local)]) + kMonths[parts.mon] +
           wxString::Format("%d, %d", parts.mday, parts.year);
}
