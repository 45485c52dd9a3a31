/*
 * Lays out the dialog that makes and edits custom questions: the shared description and question
 * parts, an answer box of its own, then the shared buttons. Editing callers fill the boxes through
 * the setters before ShowModal and read them back afterwards. OK builds a new CustomQuestion from
 * the three boxes, and when anything was changed checks that it fits a page and that the edit is
 * kept. It then files a copy in the question database and keeps the question for TakeQuestion
 * before ending with wxID_OK.
 */
#include "quiz/CustomQuestionDialog.h"

#include <algorithm>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "quiz/CustomQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/TextQuestionDialogParts.h"
#include "quiz/TypedQuestionText.h"
#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/StoredText.h"
#include "widgets/TextBox.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_DYNAMIC_CLASS(CustomQuestionDialog, wxDialog);

wxBEGIN_EVENT_TABLE(CustomQuestionDialog, wxDialog)
    EVT_BUTTON(TEXT_QUESTION_OK, CustomQuestionDialog::OnOk)
    EVT_BUTTON(TEXT_QUESTION_CANCEL, CustomQuestionDialog::OnCancel)
wxEND_EVENT_TABLE()

CustomQuestionDialog::CustomQuestionDialog() = default;

CustomQuestionDialog::~CustomQuestionDialog() = default;

CustomQuestionDialog::CustomQuestionDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "New Custom Question", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    descriptionBox = TextQuestionDialogParts::AddIdentification(this, top);
    questionBox = TextQuestionDialogParts::AddQuestion(this, top);

    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, "Answer");
    box->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, "Enter answer text here."),
             wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));
    answerBox = new wxTextCtrl(box->GetStaticBox(), wxID_ANY, "", wxDefaultPosition, wxSize(500, 80),
                               wxTE_MULTILINE | wxTE_RICH2);
    // The answer is typed in the same font the question uses to wrap and draw its answer lines.
    answerBox->SetDefaultStyle(wxTextAttr(*wxBLACK, *wxWHITE, TypedQuestionText::ChoiceFont(false)));
    TextQuestionDialogParts::LimitLength(answerBox, TypedQuestionText::kMaxTextLength);
    box->Add(answerBox, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    panel->SetSizer(box);
    top->Add(panel, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));

    TextQuestionDialogParts::AddButtons(this, top);
    SetSizer(top);
    WindowPlacement::FitAndCentre(*this);
}

wxString CustomQuestionDialog::GetMainText()
{
    return questionBox->GetText();
}

wxString CustomQuestionDialog::GetMainTextUnformatted() const
{
    return questionBox->GetTextUnformatted();
}

void CustomQuestionDialog::SetMainText(wxString const& coded)
{
    questionBox->SetText(coded);
}

void CustomQuestionDialog::SetStoredMainText(wxString const& coded)
{
    questionBox->SetStoredText(coded);
}

wxString CustomQuestionDialog::GetAnswer() const
{
    // An answer left untouched comes back exactly as stored, even one longer than the box's limit.
    if (!StoredText::IsChanged(*answerBox))
        return StoredText::Get(*answerBox);
    // The excess of a paste is dropped only once events run; OK may come first.
    const long limit =
        std::max(static_cast<long>(TypedQuestionText::kMaxTextLength), StoredText::ShownLength(*answerBox));
    // Left keeps at most limit characters, and a shorter value comes back whole; the limit never
    // drops below the shown length, so text already on screen is kept.
    return answerBox->GetValue().Left(static_cast<size_t>(limit));
}

void CustomQuestionDialog::SetAnswer(wxString const& text)
{
    StoredText::Put(*answerBox, text);
}

wxString CustomQuestionDialog::GetDescription() const
{
    return StoredText::Get(*descriptionBox);
}

void CustomQuestionDialog::SetDescription(wxString const& text)
{
    TextQuestionDialogParts::PutText(descriptionBox, text);
}

std::unique_ptr<CustomQuestion> CustomQuestionDialog::TakeQuestion()
{
    // Ownership moves to the caller; made is empty afterwards, and also when OK never got as far
    // as building a question.
    return std::move(made);
}

void CustomQuestionDialog::OnOk(wxCommandEvent&)
{
    questionBox->StyleFix();
    auto question = std::make_unique<CustomQuestion>(
        TextQuestionFields().Text(GetMainText()).Description(GetDescription()), GetAnswer());
    // A question confirmed as it was given stays as it was, even one made elsewhere too long.
    if (TextQuestionDialogParts::AnyChanged(*questionBox, {answerBox, descriptionBox}) &&
        (!TextQuestionDialogParts::FitsPage(this, *question, "the question or its answer") ||
         !TextQuestionDialogParts::KeepEdit(this, *questionBox, "question",
                                            {{answerBox, "answer"}, {descriptionBox, "description"}})))
        return;
    // The database copy takes the description QuestionDatabase::DescriptionFor picks from the
    // typed description and the plain question text, trimmed as the question trims its own; the
    // question handed back keeps the description from the dialog.
    CustomQuestion filed(*question);
    filed.SetDescription(CustomQuestion::KeptDescription(
        QuestionDatabase::DescriptionFor(GetDescription(), GetMainTextUnformatted())));
    TextQuestionDialogParts::FileInDatabase(this, filed);
    // made is set only after filing, so an OK that returns early leaves TakeQuestion with nothing
    // to give.
    made = std::move(question);
    DialogKeys::End(*this, wxID_OK);
}

void CustomQuestionDialog::OnCancel(wxCommandEvent&)
{
    // Cancel builds and files nothing, so TakeQuestion stays empty.
    DialogKeys::End(*this, wxID_CANCEL);
}
