#include "quiz/CustomQuestion.h"

#include <wx/dc.h>
#include <wx/tokenzr.h>

#include "model/Label.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "quiz/CustomQuestionDialog.h"
#include "quiz/TypedQuestionText.h"

wxIMPLEMENT_DYNAMIC_CLASS(CustomQuestion, Question);

CustomQuestion::CustomQuestion()
{
    questionType = QT_CUSTOM;
    width = kWidth;
    canRegenerate = false;
    leeway = 0;
    questionLines.push_back(wxString());
    answerLines.push_back(wxString());
}

CustomQuestion::CustomQuestion(wxString const& newQuestion, wxString const& newAnswer,
                               wxString const& newDescription)
{
    description = newDescription;
    description.Trim(true);
    questionType = QT_CUSTOM;
    width = kWidth;
    SetQuestion(newQuestion);
    SetAnswer(newAnswer);
    height = CalculateHeight();
    canRegenerate = false;
    leeway = 0;
}

void CustomQuestion::SetQuestion(wxString const& text)
{
    question = text;
    questionLines = TypedQuestionText::WrapWithin(question, width - kTextIndent, width - kTextIndent,
                                                  Question::DefaultFont(), true);
}

void CustomQuestion::SetAnswer(wxString const& text)
{
    answer = text;
    // The answer keeps the line breaks the teacher typed, and each starts a new line; the wrap
    // itself breaks at blanks only.
    answerLines.clear();
    wxStringTokenizer paragraphs(answer, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (paragraphs.HasMoreTokens())
    {
        wxString paragraph = paragraphs.GetNextToken();
        paragraph.Replace("\r", "");
        for (const wxString& line : TypedQuestionText::WrapWithin(paragraph, width - 2 * kTextIndent,
                                                                  width - kTextIndent,
                                                                  TypedQuestionText::ChoiceFont(false), false))
            answerLines.push_back(line);
    }
    if (answerLines.empty())
        answerLines.push_back(wxString());
}

int CustomQuestion::CalculateHeight()
{
    return TypedQuestionText::Height(questionLines, true) + TypedQuestionText::Height(answerLines, false) + 50;
}

void CustomQuestion::Draw(wxDC& dc, double scale, int px, int py)
{
    dc.SetTextForeground(*wxBLACK);
    TypedQuestionText::DrawNumber(dc, questionNumber, px, py);
    const int h = Label::DrawText(dc, questionLines, scale, px + kTextIndent, py, true);
    if (!showAnswer)
        return;
    dc.SetTextForeground(wxColour(255, 0, 0));
    dc.SetFont(TypedQuestionText::ChoiceFont(false));
    Label::DrawText(dc, answerLines, scale, px + kTextIndent, py + h + 40, false);
}

bool CustomQuestion::Save(RecordWriter& file)
{
    SaveBase(file);
    file.WriteText(question);
    file.WriteText(answer);
    file.WriteText(description);
    return true;
}

bool CustomQuestion::Read(RecordReader& file)
{
    wxString newQuestion, newAnswer, newDescription;
    if (!ReadBase(file) || !file.ReadText(newQuestion) || !file.ReadText(newAnswer) ||
        !file.ReadText(newDescription))
        return false;
    // The stored height stays: a question reads back as it was laid out where it was made.
    SetQuestion(newQuestion);
    SetAnswer(newAnswer);
    description = newDescription;
    return true;
}

Question* CustomQuestion::ShowEditDialog(wxWindow* parent)
{
    CustomQuestionDialog dialog(parent);
    dialog.SetMainText(question);
    dialog.SetAnswer(answer);
    dialog.SetDescription(description);
    if (dialog.ShowModal() != wxID_OK)
        return this;
    return new CustomQuestion(dialog.GetMainText(), dialog.GetAnswer(), dialog.GetDescription());
}
