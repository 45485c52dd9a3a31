/*
 * Builds, wraps, draws and stores open-ended questions: the question text and the teacher's answer
 * are wrapped into lines for the page, and the answer is drawn in red below the question only
 * while answers are shown. A question made from its dialog wraps both texts at once and measures
 * its height. One made empty for the factory, or reread from a record, only marks its lines as
 * pending, and the first call that needs lines (drawing, measuring or either line getter) wraps
 * both once. Save and Read keep the same order: base fields, question, answer, description.
 */
#include "quiz/CustomQuestion.h"

#include <wx/dc.h>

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
    // Wrapped when first needed: the kind factory fills it right away.
    wrapPending = true;
}

// Trim(true) trims from the right only, so "  Maths  " becomes "  Maths" and leading blanks stay.
wxString CustomQuestion::KeptDescription(wxString text)
{
    return text.Trim(true);
}

CustomQuestion::CustomQuestion(const TextQuestionFields& fields, wxString const& newAnswer)
{
    description = KeptDescription(fields.description);
    questionType = QT_CUSTOM;
    width = kWidth;
    // width is set first because SetQuestion and SetAnswer wrap at once against it; wrapPending
    // keeps its default false here, so CalculateHeight measures the lines these two calls just
    // made.
    SetQuestion(fields.text);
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
    answerLines = WrapAnswer();
}

std::vector<wxString> CustomQuestion::WrapQuestion() const
{
    return TypedQuestionText::WrapWithin(question, width - kTextIndent, width - kTextIndent, Question::DefaultFont(),
                                         true);
}

std::vector<wxString> CustomQuestion::WrapAnswer() const
{
    // The answer keeps the line breaks the teacher typed, and each starts a new line; the wrap
    // itself breaks at blanks only.
    std::vector<wxString> lines;
    size_t start = 0;
    for (;;)
    {
        // Each pass takes the text up to the next '\n' and drops any '\r'; for "a\r\nb\n\nc" the
        // passes give "a", "b", "" and "c", and the empty one becomes a blank line.
        const size_t end = answer.find('\n', start);
        wxString paragraph = answer.substr(start, end == wxString::npos ? wxString::npos : end - start);
        paragraph.Replace("\r", "");
        if (paragraph.empty())
            lines.emplace_back();
        else
            for (const wxString& line : TypedQuestionText::WrapWithin(paragraph, width - 2 * kTextIndent, width - kTextIndent,
                                                                     TypedQuestionText::ChoiceFont(false), false))
                lines.push_back(line);
        // A trailing '\n' still yields one last empty paragraph, and an empty answer gives a
        // single blank line.
        if (end == wxString::npos)
            break;
        start = end + 1;
    }
    return lines;
}

void CustomQuestion::WrapIfPending() const
{
    if (!wrapPending)
        return;
    questionLines = WrapQuestion();
    answerLines = WrapAnswer();
    // The flag clears only after both vectors are rebuilt, so a later SetQuestion or Read is not
    // undone by a stale wrap.
    wrapPending = false;
}

const std::vector<wxString>& CustomQuestion::GetQuestionLines() const
{
    WrapIfPending();
    return questionLines;
}

const std::vector<wxString>& CustomQuestion::GetAnswerLines() const
{
    WrapIfPending();
    return answerLines;
}

int CustomQuestion::CalculateHeight()
{
    WrapIfPending();
    // The answer lines always count, shown or not, so a page keeps room for the answer when
    // answers are hidden.
    return TypedQuestionText::Height(questionLines, true) + TypedQuestionText::Height(answerLines, false) + 50;
}

void CustomQuestion::Draw(wxDC& dc, double scale, int px, int py)
{
    WrapIfPending();
    dc.SetTextForeground(*wxBLACK);
    TypedQuestionText::DrawNumber(dc, questionNumber, px, py);
    // h is the height the question lines took; the answer starts 40 below it.
    const int h = Label::DrawText(dc, questionLines, scale, px + kTextIndent, py, true);
    if (!showAnswer)
        return;
    dc.SetTextForeground(wxColour(255, 0, 0));
    dc.SetFont(TypedQuestionText::ChoiceFont(false));
    Label::DrawText(dc, answerLines, scale, px + kTextIndent, py + h + 40, false);
}

bool CustomQuestion::Save(RecordWriter& file)
{
    // A record the reader would refuse is not written as if it were whole.
    bool whole = SaveBase(file);
    // Each write runs even after an earlier one failed, since the write comes before && whole; the
    // result is false if any part failed.
    whole = file.WriteText(question) && whole;
    whole = file.WriteText(answer) && whole;
    whole = file.WriteText(description) && whole;
    return whole;
}

bool CustomQuestion::Read(RecordReader& file)
{
    wxString newQuestion, newAnswer, newDescription;
    // Texts are read into locals, so a record cut short leaves this question's texts as they were.
    if (!ReadBase(file) || !file.ReadText(newQuestion) || !file.ReadText(newAnswer) ||
        !file.ReadText(newDescription))
        return false;
    // The stored height stays: a question reads back as it was laid out where it was made.
    // Handed over, not copied: the toolkit's strings are copied where they are moved.
    question.swap(newQuestion);
    answer.swap(newAnswer);
    // The new texts are rewrapped on their next use rather than now.
    wrapPending = true;
    description.swap(newDescription);
    return true;
}

Question* CustomQuestion::ShowEditDialog(wxWindow* parent)
{
    CustomQuestionDialog dialog(parent);
    dialog.SetStoredMainText(question);
    dialog.SetAnswer(answer);
    dialog.SetDescription(description);
    // A cancelled dialog hands back this same question.
    if (dialog.ShowModal() != wxID_OK)
        return this;
    const wxString edited = dialog.GetMainText();
    const wxString editedAnswer = dialog.GetAnswer();
    const wxString editedDescription = dialog.GetDescription();
    // With all three texts unchanged the edit is confirmed without a new question; otherwise the
    // caller takes ownership of the one the dialog built.
    if (edited == question && editedAnswer == answer && editedDescription == description)
        return ConfirmedUnchanged();
    return dialog.TakeQuestion().release();
}
