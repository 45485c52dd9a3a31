#include "quiz/MultipleChoiceQuestion.h"

#include <utility>
#include <wx/dc.h>

#include "model/Label.h"
#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "quiz/MultipleChoiceDialog.h"
#include "quiz/TypedQuestionText.h"

wxIMPLEMENT_CLASS(MultipleChoiceQuestion, Question);

namespace
{
const char* const kRowLabels[MultipleChoiceQuestion::kChoices] = {"A) ", "B) ", "C) ", "D) ", "E) "};
constexpr int kTextIndent = TypedQuestionText::kTextIndent;
constexpr int kChoiceIndent = TypedQuestionText::kChoiceTextIndent;
}

MultipleChoiceQuestion::MultipleChoiceQuestion() : answerText(kChoices)
{
    questionType = QT_MULTIPLECHOICE;
    width = 750;
    canRegenerate = true;
}

MultipleChoiceQuestion::MultipleChoiceQuestion(const TextQuestionFields& fields, const MultipleChoiceAnswers& answers)
    : MultipleChoiceQuestion()
{
    description = fields.description;
    SetMainText(fields.text);
    SetAnswerText(answers.choices);
    answer = answers.correct;
    isE = !answers.disableE;
    height = CalculateHeight();
}

void MultipleChoiceQuestion::SetMainText(wxString const& text)
{
    mainText = text;
    mainLines = WrapMain();
}

std::vector<wxString> MultipleChoiceQuestion::WrapMain() const
{
    return TypedQuestionText::WrapWithin(mainText, width - 70, width - kTextIndent, Question::DefaultFont(), true);
}

std::vector<wxString> MultipleChoiceQuestion::WrapChoice(int k) const
{
    // Measured in bold, as the right choice is drawn when answers are shown.
    return TypedQuestionText::WrapWithin(answerText[k], kChoiceWrapWidth, width - kChoiceIndent,
                                         TypedQuestionText::ChoiceFont(true), false);
}

void MultipleChoiceQuestion::SetAnswerText(const std::vector<wxString>& choices)
{
    answerText = choices;
    // Always five, so a short vector cannot leave a row without its text.
    answerText.resize(kChoices);
    for (int k = 0; k < kChoices; ++k)
        choiceLines[k] = WrapChoice(k);
}

void MultipleChoiceQuestion::WrapIfPending() const
{
    if (!wrapPending)
        return;
    mainLines = WrapMain();
    for (int k = 0; k < kChoices; ++k)
        choiceLines[k] = WrapChoice(k);
    wrapPending = false;
}

const std::vector<wxString>& MultipleChoiceQuestion::GetMainLines() const
{
    WrapIfPending();
    return mainLines;
}

const std::vector<wxString>& MultipleChoiceQuestion::GetChoiceLines(int i) const
{
    WrapIfPending();
    return choiceLines[i];
}

wxString MultipleChoiceQuestion::GetAnswerText(int i) const
{
    return i >= 0 && i < kChoices ? answerText[i] : wxString();
}

int MultipleChoiceQuestion::CalculateHeight()
{
    WrapIfPending();
    // A disabled E still counts: the question keeps its size when E is switched back on.
    int total = TypedQuestionText::Height(mainLines, true);
    for (const std::vector<wxString>& lines : choiceLines)
        total += TypedQuestionText::Height(lines, true);
    return total + 55;
}

void MultipleChoiceQuestion::Draw(wxDC& dc, double scale, int px, int py)
{
    WrapIfPending();
    dc.SetTextForeground(*wxBLACK);
    TypedQuestionText::DrawNumber(dc, questionNumber, px, py);
    int top = py + Label::DrawText(dc, mainLines, scale, px + kTextIndent, py, true) +
              TypedQuestionText::kChoicesBelowText;
    const int rows = isE ? kChoices : kChoices - 1;
    for (int k = 0; k < rows; ++k)
    {
        if (showAnswer && answer == k)
        {
            dc.SetTextForeground(wxColour(255, 0, 0));
            dc.SetFont(TypedQuestionText::ChoiceFont(true));
        }
        else
        {
            dc.SetTextForeground(*wxBLACK);
            dc.SetFont(k == 0 && font.IsOk() ? PageFont::InFace(font) : TypedQuestionText::ChoiceFont(false));
        }
        top += TypedQuestionText::kChoiceGap;
        top += TypedQuestionText::DrawChoice(dc, kRowLabels[k], choiceLines[k], scale, px, top);
    }
}

bool MultipleChoiceQuestion::Save(RecordWriter& file)
{
    // A record the reader would refuse is not written as if it were whole. An answer outside A to
    // E (read from a record written elsewhere) is read back as stored, so it is written as it is.
    bool whole = SaveBase(file);
    file.WriteInt32(answer);
    file.WriteBool(isE);
    whole = file.WriteText(mainText) && whole;
    whole = file.WriteText(description) && whole;
    for (const wxString& choice : answerText)
        whole = file.WriteText(choice) && whole;
    return whole;
}

bool MultipleChoiceQuestion::Read(RecordReader& file)
{
    std::int32_t storedAnswer = 0;
    bool storedIsE = true;
    wxString text, storedDescription;
    if (!ReadBase(file) || !file.ReadInt32(storedAnswer) || !file.ReadBool(storedIsE) || !file.ReadText(text) ||
        !file.ReadText(storedDescription))
        return false;
    // The program only ever stores A to E; another value (a record written elsewhere) is kept
    // as stored, marks no choice and keeps the question from being regenerated.
    std::vector<wxString> choices(kChoices);
    for (wxString& choice : choices)
        if (!file.ReadText(choice))
            return false;
    answer = storedAnswer;
    isE = storedIsE;
    // Handed over, not copied: the toolkit's strings are copied where they are moved.
    description.swap(storedDescription);
    mainText.swap(text);
    answerText.swap(choices);
    wrapPending = true;
    return true;
}

Question* MultipleChoiceQuestion::Regenerate()
{
    // Without a correct choice there is no text for the shuffle to follow.
    if (answer < 0 || answer >= kChoices)
        return nullptr;
    const wxString correct = GetAnswerText(answer);
    std::vector<wxString> shuffled(answerText.begin(), answerText.begin() + (isE ? kChoices : kChoices - 1));
    for (size_t i = 1; i < shuffled.size(); ++i)
        std::swap(shuffled[i], shuffled[static_cast<size_t>(RandomSource::Next()) % (i + 1)]);
    int newAnswer = 0;
    for (size_t i = 0; i < shuffled.size(); ++i)
        if (shuffled[i] == correct)
            newAnswer = static_cast<int>(i);
    // A disabled E does not take part, and its old text is not kept.
    if (!isE)
        shuffled.push_back(wxString());
    auto* fresh =
        new MultipleChoiceQuestion(TextQuestionFields().Text(mainText).Description(description),
                                   MultipleChoiceAnswers().Choices(shuffled).Correct(newAnswer).DisableE(!isE));
    return fresh;
}

Question* MultipleChoiceQuestion::ShowEditDialog(wxWindow* parent)
{
    MultipleChoiceDialog dialog(parent);
    dialog.SetStoredMainText(mainText);
    dialog.SetChoices(answerText);
    // The answer before the E setting, so that disabling E sees the loaded answer.
    dialog.SetAnswer(answer);
    dialog.SetEDisabled(!isE);
    dialog.SetDescription(description);
    if (dialog.ShowModal() != wxID_OK)
        return this;
    const wxString edited = dialog.GetMainText();
    std::vector<wxString> editedChoices = *dialog.GetChoices();
    const wxString editedDescription = dialog.GetDescription();
    if (edited == mainText && editedChoices == answerText && dialog.GetAnswer() == answer &&
        dialog.IsEDisabled() == !isE && editedDescription == description)
        return ConfirmedUnchanged();
    return dialog.TakeQuestion().release();
}
