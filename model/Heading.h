#pragma once

#include <wx/gdicmn.h>

#include "model/HeadingFields.h"
#include "model/Question.h"

// The block at the top of page 1: course, title, the student's name line, the due date and the
// version mark.
class Heading : public Question
{
public:
    // Page pixels.
    static constexpr int kHeight = 80;

    Heading();
    explicit Heading(HeadingFields const& shown);

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;

    // The one drawing of a heading's fields within the box, in the drawing context's text colour:
    // the page and the heading dialog's preview both draw through it. Only the texts follow the
    // scale; the version mark stays small.
    static void DrawFields(wxDC& dc, HeadingFields const& shown, double scale, wxRect const& box);

    HeadingFields const& GetFields() const { return fields; }
    void SetFields(HeadingFields const& shown) { fields = shown; }

    wxString GetTitle() const { return fields.title; }
    void SetTitle(wxString const& text) { fields.title = text; }
    wxString GetCourse() const { return fields.course; }
    void SetCourse(wxString const& text) { fields.course = text; }
    wxString GetDate() const { return fields.date; }
    void SetDate(wxString const& text) { fields.date = text; }
    bool GetShowNameLine() const { return fields.showNameLine; }
    void SetShowNameLine(bool show) { fields.showNameLine = show; }
    bool GetShowDate() const { return fields.showDate; }
    void SetShowDate(bool show) { fields.showDate = show; }
    bool GetShowVersion() const { return fields.showVersion; }
    void SetShowVersion(bool show) { fields.showVersion = show; }
    int GetVersion() const { return fields.version; }
    void SetVersion(int v) { fields.version = v; }

private:
    HeadingFields fields;

    wxDECLARE_DYNAMIC_CLASS(Heading);
};
