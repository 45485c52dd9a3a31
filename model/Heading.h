#pragma once

#include "model/Question.h"

// The block at the top of page 1: course, title, the student's name line, the due date and the
// version mark.
class Heading : public Question
{
public:
    // Page pixels.
    static constexpr int kHeight = 80;

    Heading();

    double PrintScale() const override { return kFullPrintScale; }
    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;

    wxString GetTitle() const { return title; }
    void SetTitle(wxString const& text) { title = text; }
    wxString GetCourse() const { return course; }
    void SetCourse(wxString const& text) { course = text; }
    wxString GetDate() const { return date; }
    void SetDate(wxString const& text) { date = text; }
    bool GetShowNameLine() const { return showNameLine; }
    void SetShowNameLine(bool show) { showNameLine = show; }
    bool GetShowDate() const { return showDate; }
    void SetShowDate(bool show) { showDate = show; }
    bool GetShowVersion() const { return showVersion; }
    void SetShowVersion(bool show) { showVersion = show; }
    int GetVersion() const { return version; }
    void SetVersion(int v) { version = v; }

private:
    wxString title = "Assignment";
    bool showNameLine = true;
    bool showDate = true;
    bool showVersion = true;
    wxString course;
    int version = 1;
    wxString date;

    wxDECLARE_DYNAMIC_CLASS(Heading);
};
