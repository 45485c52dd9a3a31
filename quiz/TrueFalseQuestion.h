#pragma once

#include <vector>
#include <wx/string.h>

#include "model/Question.h"
#include "quiz/TextQuestionFields.h"
#include "quiz/TypedQuestionText.h"

class wxWindow;

// A true/false test question: a statement that may hold bold runs, followed by the choices
// "A) True" and "B) False", of which the right one turns red and bold while answers are shown.
class TrueFalseQuestion : public Question
{
public:
    // The empty question the kind factory reads a record into.
    TrueFalseQuestion();
    // The description is kept as given.
    TrueFalseQuestion(const TextQuestionFields& fields, bool answer);

    void SetMainText(wxString const& text);
    wxString GetMainText() const { return mainText; }
    const std::vector<wxString>& GetMainLines() const;
    bool GetAnswer() const { return answer; }
    void SetAnswer(bool value) { answer = value; }

    // The height the constructor gives a question of this statement.
    int CalculateHeight();

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;
    // The same statement, description and answer, measured anew.
    Question* Regenerate() override;
    Question* ShowEditDialog(wxWindow* parent);

    static constexpr int kWidth = 760;
    // The statement starts where every typed kind's text does; the choices stand where a
    // multiple choice question's do.
    static constexpr int kTextIndent = TypedQuestionText::kTextIndent;

private:
    // A statement read from a record is wrapped when it is first drawn or asked for its lines:
    // the question bank reads many thousands and shows few.
    void WrapIfPending() const;
    std::vector<wxString> WrapMain() const;

    wxString mainText;
    mutable std::vector<wxString> mainLines;
    mutable bool wrapPending = false;
    bool answer = true;

    wxDECLARE_DYNAMIC_CLASS(TrueFalseQuestion);
};
