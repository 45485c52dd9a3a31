#pragma once

#include <vector>
#include <wx/string.h>

#include "model/Question.h"
#include "quiz/TextQuestionFields.h"
#include "quiz/TypedQuestionText.h"

class wxWindow;

// An open-ended test question: a question text that may hold bold runs, and a free answer drawn
// in red below it while answers are shown. It is never regenerated; an edit builds a new one.
class CustomQuestion : public Question
{
public:
    // The description this kind keeps: trailing blanks trimmed, in the document and in the
    // question database alike. The other typed questions keep theirs as typed, and stored files
    // hold them so.
    static wxString KeptDescription(wxString text);

    // The empty question the kind factory reads a record into.
    CustomQuestion();
    // A question from its dialog; trailing white space leaves the description, and the height is
    // measured with the answer included, shown or not.
    CustomQuestion(const TextQuestionFields& fields, wxString const& answer);

    void SetQuestion(wxString const& text);
    void SetAnswer(wxString const& text);
    wxString GetQuestion() const { return question; }
    wxString GetAnswer() const { return answer; }
    const std::vector<wxString>& GetQuestionLines() const;
    const std::vector<wxString>& GetAnswerLines() const;

    // The height the constructor gives a question of these texts.
    int CalculateHeight();

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;
    Question* ShowEditDialog(wxWindow* parent);

    static constexpr int kWidth = 750;
    // The question text and the answer start this far right of the number.
    static constexpr int kTextIndent = TypedQuestionText::kTextIndent;

private:
    // A question read from a record is wrapped when it is first drawn or asked for its lines: the
    // question bank reads many thousands and shows few.
    void WrapIfPending() const;
    std::vector<wxString> WrapAnswer() const;
    std::vector<wxString> WrapQuestion() const;

    wxString question;
    wxString answer;
    mutable std::vector<wxString> questionLines;
    mutable std::vector<wxString> answerLines;
    mutable bool wrapPending = false;

    wxDECLARE_DYNAMIC_CLASS(CustomQuestion);
};
