/*
 * Checks the wording of due dates: DueDateText against a table of dates, and NewWorksheetDialog's
 * GetDate against the date set on its calendar. Each case gives only day, month and year, so the
 * weekday and the month word in each expected text must come from DueDateText.
 */
#include "shell/DueDateText.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/calctrl.h>
#include <wx/datetime.h>

#include "shell/NewWorksheetDialog.h"

namespace
{
struct DateCase
{
    int day;
    wxDateTime::Month month;
    int year;
    const char* text;
};

// Every month word, the four full ones and "Sept" included, days without a leading zero.
const DateCase kDates[] = {
    {4, wxDateTime::Mar, 2008, "Tuesday, March 4, 2008"},
    {3, wxDateTime::Sep, 2007, "Monday, Sept 3, 2007"},
    {1, wxDateTime::Jan, 2024, "Monday, Jan 1, 2024"},
    {29, wxDateTime::Feb, 2024, "Thursday, Feb 29, 2024"},
    {30, wxDateTime::Apr, 2025, "Wednesday, April 30, 2025"},
    {17, wxDateTime::May, 2025, "Saturday, May 17, 2025"},
    {1, wxDateTime::Jun, 2025, "Sunday, June 1, 2025"},
    {4, wxDateTime::Jul, 2025, "Friday, July 4, 2025"},
    {9, wxDateTime::Aug, 2026, "Sunday, Aug 9, 2026"},
    {31, wxDateTime::Oct, 2026, "Saturday, Oct 31, 2026"},
    {26, wxDateTime::Nov, 2026, "Thursday, Nov 26, 2026"},
    {31, wxDateTime::Dec, 2026, "Thursday, Dec 31, 2026"},
};

TEST(DueDateTextTest, WordsTheDateAsHeadingsDo)
{
    for (const DateCase& c : kDates)
        EXPECT_EQ(c.text, DueDateText(wxDateTime(c.day, c.month, c.year)));
}

TEST(DueDateTextTest, NewProjectDialogWordsThePickedDateNotToday)
{
    NewWorksheetDialog dialog(wxTheApp->GetTopWindow());
    // A date far from today, so a dialog that words today instead of its calendar's date fails.
    dialog.GetCalendar()->SetDate(wxDateTime(4, wxDateTime::Mar, 2008));
    EXPECT_EQ("Tuesday, March 4, 2008", dialog.GetDate());
}
}
