#pragma once

#include <vector>
#include <wx/gdicmn.h>

#include "model/Question.h"

// An item of text on a worksheet: directions before a group of questions, instructions typed by
// the user, the crossword's clue headers and clue lines. Its text carries TextFormatCode markup.
// Its wrapping (SetLines) and formatted drawing (DrawText) serve every text question as well.
class Label : public Question
{
public:
    // For the reader: an empty label 770 wide and 20 high.
    Label();
    // A label of the size's width (the size's height is not used), its height measured from the
    // wrapped text. The font is stored and copied but a label draws in the drawing context's
    // font, changed only by the codes in its text.
    Label(wxString const& text, wxFont font, wxSize const& size);

    wxString GetText() const { return text; }
    // Stores the text and wraps it for the label's width; the height stays as it is.
    void SetText(wxString const& newText);
    const std::vector<wxString>& GetLines() const { return lines; }

    // The text broken into lines no wider than maxWidth in the font (codes counted as
    // characters). An empty text gives one empty line.
    static std::vector<wxString> SetLines(wxString const& text, int maxWidth, wxFont const& font);
    // Instructions as the program makes them from typed text: 770 pixels wide, in the font given.
    static Label* Instructions(wxString const& text, wxFont const& font);
    // Why typed instructions cannot stand on a page (too tall for one), or "" when they can.
    static wxString RefusalOf(wxString const& text);
    // Draws the lines 20 units apart from (x, y) in the context's font, honouring the codes when
    // formatted, and returns their height (at least 20). The scale is not used: lines are 20
    // units apart at every scale.
    static int DrawText(wxDC& dc, std::vector<wxString> const& lines, double scale, int x, int y,
                        bool formatted);
    // The lines' height as DrawText returns it, measured without drawing them.
    static int MeasureText(wxDC& dc, std::vector<wxString> const& lines, bool formatted);
    // How wide the line is drawn, starting in the font: run by run between codes, switching the
    // font at each code, when formatted (as DrawLine draws it), as one text otherwise.
    static int LineWidth(wxString const& line, wxFont const& font, bool formatted);
    // The lines of SetLines, unless one of them would be drawn (in drawFont) wider than room, as
    // a word cut where it reached maxWidth or a line that reached it right before a blank may
    // be: then the text is wrapped narrower, five pixels at a time, until every line fits.
    static std::vector<wxString> WrapWithin(wxString const& text, int maxWidth, wxFont const& wrapFont,
                                            int room, wxFont const& drawFont, bool formatted);
    // Draws one line character by character, switching the context's font at each code.
    static void DrawLine(wxDC& dc, wxString const& line, double scale, int x, int y);
    // Switch the context's font for a code letter ("b", "i", "u"; others change nothing).
    static void BeginTextFormat(wxDC& dc, char const& letter, double scale);
    static void StopTextFormat(wxDC& dc, char const& letter, double scale);

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;
    // A copy with its height measured again (labels are never regenerated otherwise).
    Question* Regenerate() override;

    // The line spacing of DrawText and the least height it returns.
    static constexpr int kLineSpacing = 20;
    // The width of instructions typed by the teacher.
    static constexpr int kInstructionsWidth = 770;

private:
    wxString text;
    std::vector<wxString> lines;

    wxDECLARE_DYNAMIC_CLASS(Label);
};
