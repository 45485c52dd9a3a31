#include "quiz/TextQuestionDialogParts.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/Question.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/TypedQuestionText.h"
#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/ErrorMessage.h"
#include "widgets/StoredText.h"
#include "widgets/TextBox.h"

namespace
{
// How many letters of a description show at once.
constexpr int kDescriptionLetters = 32;
}

namespace TextQuestionDialogParts
{
wxPanel* Panel(wxWindow* parent)
{
    return new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
}

wxSizerFlags Item(int proportion)
{
    return wxSizerFlags(proportion).Expand().Border(wxALL, kDialogBorder);
}

wxTextCtrl* AddIdentification(wxDialog* dialog, wxSizer* top)
{
    wxPanel* panel = Panel(dialog);
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, panel, "Question Identification");
    box->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY,
                              "Enter a short description or name for this question (optional): "),
             wxSizerFlags(0).Centre().Border(wxALL, kDialogBorder));
    auto* field = new wxTextCtrl(box->GetStaticBox(), wxID_ANY, "");
    // Set while the field is empty: the toolkit empties a field that already holds more.
    field->SetMaxLength(TypedQuestionText::kMaxTextLength);
    // The long label leaves the field only what the question box's width spares (a hundred
    // pixels, a few letters); a short description must show whole.
    // The width only: the field's height is what GTK needs for it.
    field->SetMinSize(
        wxSize(field->GetSizeFromTextSize(field->GetTextExtent(wxString('n', kDescriptionLetters)).x).x, -1));
    box->Add(field, Item(1));
    panel->SetSizer(box);
    top->Add(panel, Item());
    return field;
}

void PutText(wxTextCtrl* field, const wxString& text)
{
    StoredText::Put(*field, text, TypedQuestionText::kMaxTextLength);
}

bool AnyChanged(const TextBox& question, std::initializer_list<const wxTextCtrl*> fields)
{
    if (question.IsChanged())
        return true;
    for (const wxTextCtrl* field : fields)
        if (StoredText::IsChanged(*field))
            return true;
    return false;
}

bool KeepEdit(wxDialog* dialog, const TextBox& question, const char* questionName,
              std::initializer_list<NamedField> fields)
{
    wxArrayString losing;
    if (question.LosesUnshown())
        losing.push_back(questionName);
    for (const NamedField& named : fields)
        if (StoredText::LosesUnshown(*named.field))
            losing.push_back(named.name);
    return StoredText::KeepEditWithout(dialog, losing);
}

TextBox* AddQuestion(wxDialog* dialog, wxSizer* top)
{
    wxPanel* panel = Panel(dialog);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, "Question");
    box->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, "Enter question text here."), Item());
    auto* text = new TextBox(box->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxSize(500, 80));
    text->SetMaxLength(TypedQuestionText::kMaxTextLength);
    box->Add(text, Item(1));
    panel->SetSizer(box);
    top->Add(panel, Item(1));
    return text;
}

void LimitLength(wxTextCtrl* field, int maxLength)
{
    field->Bind(wxEVT_TEXT, [field, maxLength](wxCommandEvent& event) {
        event.Skip();
        const long length = field->GetLastPosition();
        // A stored text longer than the limit stays whole; typing cannot make it longer.
        const long limit = std::max(static_cast<long>(maxLength), StoredText::ShownLength(*field));
        if (length <= limit)
            return;
        // Removing text while GTK is still inserting breaks its iterators: the excess just
        // inserted before the insertion point is dropped right after, unless the text changed.
        const long end = field->GetInsertionPoint();
        const long cut = std::max(0L, end - (length - limit));
        field->CallAfter([field, cut, end, length]() {
            if (field->GetLastPosition() == length)
                field->Remove(cut, end);
        });
    });
}

bool FitsPage(wxDialog* dialog, const Question& question, const wxString& whatToShorten)
{
    if (question.FitsPage())
        return true;
    ErrorMessage::Show("This question would not fit on one page. Shorten " + whatToShorten + ".", "Question Too Long",
                       dialog);
    return false;
}

void FileInDatabase(wxDialog* dialog, Question& question)
{
    const QuestionDatabase database;
    QuestionDatabase::Report report = database.File(question);
    // Another window holds the file: asked, not waited for.
    while (report.busy)
    {
        if (!ErrorMessage::AskTryAgain(report.message + "\n\n" +
                                           _("Try again? If you cancel, the question still goes into the document, "
                                             "but not into the question database."),
                                       _("Question Database"), dialog))
            return;
        report = database.File(question);
    }
    if (report.HasMessage())
        ErrorMessage::Show(report.message, report.caption, dialog);
}

void AddButtons(wxDialog* dialog, wxSizer* top, int okId, int cancelId)
{
    wxPanel* panel = Panel(dialog);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxButton(panel, okId, "OK"), Item());
    row->Add(new wxButton(panel, cancelId, "Cancel"), Item());
    panel->SetSizer(row);
    top->Add(panel, wxSizerFlags(0).Right().Border(wxALL, kDialogBorder));
    DialogKeys::CancelWith(*dialog, wxID_NONE);
    DialogKeys::OpenAtFirstText(*dialog);
}
}
