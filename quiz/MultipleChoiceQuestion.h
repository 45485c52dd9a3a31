#pragma once

#include <vector>
#include <wx/string.h>

#include "model/Question.h"
#include "quiz/MultipleChoiceAnswers.h"
#include "quiz/TextQuestionFields.h"

class wxWindow;

// A question with the five answer choices A to E, of which E can be switched off, and one
// correct choice marked when answers are shown. Regenerating shuffles the choices and follows the
// correct one by its text.
class MultipleChoiceQuestion : public Question
{
public:
    static constexpr int kChoices = 5;
    // Choices wrap at this fixed width whatever the question's width.
    static constexpr int kChoiceWrapWidth = 650;

    // For the kind factory, which reads the record next.
    MultipleChoiceQuestion();
    MultipleChoiceQuestion(const TextQuestionFields& fields, const MultipleChoiceAnswers& answers);

    void SetMainText(wxString const& text);
    void SetAnswerText(const std::vector<wxString>& choices);
    wxString GetMainText() const { return mainText; }
    int GetAnswer() const { return answer; }
    void SetAnswer(int value) { answer = value; }
    // True while choice E is in use.
    bool GetIsE() const { return isE; }
    void SetIsE(bool value) { isE = value; }
    wxString GetAnswerText(int i) const;
    const std::vector<wxString>& GetMainLines() const;
    const std::vector<wxString>& GetChoiceLines(int i) const;

    int CalculateHeight();

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;
    Question* Regenerate() override;
    // The dialog filled with this question: a new question on OK, this one otherwise.
    Question* ShowEditDialog(wxWindow* parent);

private:
    // A question read from a record is wrapped when it is first drawn or asked for its lines: the
    // question bank reads many thousands and shows few.
    void WrapIfPending() const;
    std::vector<wxString> WrapMain() const;
    std::vector<wxString> WrapChoice(int k) const;

    wxString mainText;
    std::vector<wxString> answerText;
    int answer = 0;
    bool isE = true;
    mutable std::vector<wxString> mainLines;
    mutable std::vector<wxString> choiceLines[kChoices];
    mutable bool wrapPending = false;

    wxDECLARE_CLASS(MultipleChoiceQuestion);
};
