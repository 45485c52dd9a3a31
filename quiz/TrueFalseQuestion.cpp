#include "quiz/TrueFalseQuestion.h"

#include <wx/dc.h>

#include "model/Label.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "quiz/TrueFalseDialog.h"
#include "quiz/TypedQuestionText.h"

wxIMPLEMENT_DYNAMIC_CLASS(TrueFalseQuestion, Question);

TrueFalseQuestion::TrueFalseQuestion()
{
    questionType = QT_TRUEFALSE;
    width = kWidth;
    canRegenerate = false;
    // Wrapped when first needed: the kind factory fills it right away.
    wrapPending = true;
}

TrueFalseQuestion::TrueFalseQuestion(const TextQuestionFields& fields, bool newAnswer) : answer(newAnswer)
{
    description = fields.description;
    canRegenerate = false;
    width = kWidth;
    questionType = QT_TRUEFALSE;
    SetMainText(fields.text);
    height = CalculateHeight();
}

void TrueFalseQuestion::SetMainText(wxString const& text)
{
    mainText = text;
    mainLines = WrapMain();
}

std::vector<wxString> TrueFalseQuestion::WrapMain() const
{
    return TypedQuestionText::WrapWithin(mainText, width - kTextIndent, width - kTextIndent, Question::DefaultFont(),
                                         true);
}

void TrueFalseQuestion::WrapIfPending() const
{
    if (!wrapPending)
        return;
    mainLines = WrapMain();
    wrapPending = false;
}

const std::vector<wxString>& TrueFalseQuestion::GetMainLines() const
{
    WrapIfPending();
    return mainLines;
}

int TrueFalseQuestion::CalculateHeight()
{
    WrapIfPending();
    return TypedQuestionText::Height(mainLines, true) + 60;
}

void TrueFalseQuestion::Draw(wxDC& dc, double scale, int px, int py)
{
    WrapIfPending();
    dc.SetTextForeground(*wxBLACK);
    TypedQuestionText::DrawNumber(dc, questionNumber, px, py);
    // The choices stand as a multiple-choice question's rows do, so the two kinds read alike on
    // one page.
    int top = py + Label::DrawText(dc, mainLines, scale, px + kTextIndent, py, true) +
              TypedQuestionText::kChoicesBelowText;
    const struct
    {
        const char* label;
        const char* text;
        bool right;
    } choices[] = {{"A) ", "True", answer}, {"B) ", "False", !answer}};
    for (const auto& choice : choices)
    {
        const bool marked = showAnswer && choice.right;
        dc.SetTextForeground(marked ? wxColour(255, 0, 0) : *wxBLACK);
        dc.SetFont(TypedQuestionText::ChoiceFont(marked));
        top += TypedQuestionText::kChoiceGap;
        top += TypedQuestionText::DrawChoice(dc, choice.label, {choice.text}, scale, px, top);
    }
}

bool TrueFalseQuestion::Save(RecordWriter& file)
{
    // A record the reader would refuse is not written as if it were whole.
    bool whole = SaveBase(file);
    whole = file.WriteText(mainText) && whole;
    whole = file.WriteText(description) && whole;
    file.WriteBool(answer);
    return whole;
}

bool TrueFalseQuestion::Read(RecordReader& file)
{
    wxString newText, newDescription;
    bool newAnswer = true;
    if (!ReadBase(file) || !file.ReadText(newText) || !file.ReadText(newDescription) || !file.ReadBool(newAnswer))
        return false;
    // The stored height stays: a question reads back as it was laid out where it was made.
    // Handed over, not copied: the toolkit's strings are copied where they are moved.
    mainText.swap(newText);
    wrapPending = true;
    description.swap(newDescription);
    answer = newAnswer;
    return true;
}

Question* TrueFalseQuestion::Regenerate()
{
    Question* fresh = new TrueFalseQuestion(TextQuestionFields().Text(mainText).Description(description), answer);
    return fresh;
}

Question* TrueFalseQuestion::ShowEditDialog(wxWindow* parent)
{
    TrueFalseDialog dialog(parent);
    dialog.SetStoredMainText(mainText);
    dialog.SetAnswer(answer);
    dialog.SetDescription(description);
    if (dialog.ShowModal() != wxID_OK)
        return this;
    const wxString edited = dialog.GetMainText();
    const wxString editedDescription = dialog.GetDescription();
    if (edited == mainText && editedDescription == description && dialog.GetAnswer() == answer)
        return ConfirmedUnchanged();
    return dialog.TakeQuestion().release();
}
