/*
 * Builds the dialog that creates a matching question from a description, instructions and a list
 * of clue and answer pairs. The pairs live in a map keyed by clue, mirrored by the list rows, and
 * pairsAsSet keeps what SetList gave so OnOk can tell whether anything changed. The Add button is
 * enabled only while both entries hold text. AddToList checks the count, duplicates and page
 * height before a pair enters the map and the list. OnOk builds the question, files a copy with a
 * database description, and holds the question for TakeQuestion.
 */
#include "quiz/MatchingDialog.h"

#include <vector>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/Page.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/TextQuestionDialogParts.h"
#include "quiz/TypedQuestionText.h"
#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/ErrorMessage.h"
#include "widgets/StoredText.h"
#include "widgets/TextBox.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_DYNAMIC_CLASS(MatchingDialog, wxDialog);

// Both entries share ID_ENTRY, so OnNewText runs when either one changes, and Enter reaches
// OnEnterTextCtrl only from the answer box.
wxBEGIN_EVENT_TABLE(MatchingDialog, wxDialog)
    EVT_BUTTON(MatchingDialog::ID_OK, MatchingDialog::OnOk)
    EVT_BUTTON(MatchingDialog::ID_CANCEL, MatchingDialog::OnCancel)
    EVT_BUTTON(MatchingDialog::ID_ADD, MatchingDialog::OnAddToList)
    EVT_BUTTON(MatchingDialog::ID_REMOVE, MatchingDialog::OnRemoveList)
    EVT_TEXT(MatchingDialog::ID_ENTRY, MatchingDialog::OnNewText)
    EVT_TEXT_ENTER(MatchingDialog::ID_ENTRY, MatchingDialog::OnEnterTextCtrl)
wxEND_EVENT_TABLE()

namespace
{
using TextQuestionDialogParts::Item;
using TextQuestionDialogParts::Panel;

// The text is taken by value, so trimming never alters the control's own string. A text of spaces
// alone trims to empty.
wxString TrimmedRight(wxString text)
{
    return text.Trim(true);
}

// Outer spaces are dropped before a pair is checked or stored, so "  Paris " and "Paris" are one
// clue.
wxString TrimmedBoth(wxString text)
{
    return text.Trim(true).Trim(false);
}

// A one-line entry of the "Set Answer" box under its label.
wxTextCtrl* AddEntry(wxWindow* parent, wxSizer* column, const char* label, long extraStyle)
{
    column->Add(new wxStaticText(parent, wxID_ANY, label), Item());
    auto* entry = new wxTextCtrl(parent, MatchingDialog::ID_ENTRY, "", wxDefaultPosition, wxSize(250, -1),
                                 wxTE_RICH2 | extraStyle);
    entry->SetDefaultStyle(wxTextAttr(*wxBLACK, *wxWHITE, TypedQuestionText::ChoiceFont(false)));
    // Each entry is capped at kMaxEntryLength characters, for clues and answers alike.
    entry->SetMaxLength(MatchingDialog::kMaxEntryLength);
    column->Add(entry, Item());
    return entry;
}
}

MatchingDialog::MatchingDialog() = default;

MatchingDialog::~MatchingDialog() = default;

MatchingDialog::MatchingDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "New Matching Question", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    descriptionBox = TextQuestionDialogParts::AddIdentification(this, top);

    wxPanel* instructionsPanel = Panel(this);
    auto* instructions = new wxStaticBoxSizer(wxVERTICAL, instructionsPanel, "Question/Instructions");
    instructions->Add(new wxStaticText(instructions->GetStaticBox(), wxID_ANY,
                                       "Enter a question or instructions text here."),
                      Item());
    instructionsBox = new TextBox(instructions->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxSize(500, 80));
    instructionsBox->SetMaxLength(kMaxInstructionsLength);
    instructions->Add(instructionsBox, Item(1));
    instructionsPanel->SetSizer(instructions);
    top->Add(instructionsPanel, Item());

    wxPanel* answerPanel = Panel(this);
    auto* setAnswer = new wxStaticBoxSizer(wxVERTICAL, answerPanel, "Set Answer");
    wxWindow* setAnswerBox = setAnswer->GetStaticBox();
    auto* entries = new wxBoxSizer(wxHORIZONTAL);
    auto* clueColumn = new wxBoxSizer(wxVERTICAL);
    clueBox = AddEntry(setAnswerBox, clueColumn, "Enter a question or clue.", 0);
    entries->Add(clueColumn, Item());
    auto* answerColumn = new wxBoxSizer(wxVERTICAL);
    // Only the answer reports Enter: typing a clue and pressing it moves nowhere.
    answerBox = AddEntry(setAnswerBox, answerColumn, "Enter matching answer.", wxTE_PROCESS_ENTER);
    entries->Add(answerColumn, Item());
    setAnswer->Add(entries, Item());
    addButton = new wxButton(setAnswerBox, ID_ADD, "Add to List");
    // It starts disabled because both entries start empty; OnNewText enables it.
    addButton->Disable();
    setAnswer->Add(addButton, wxSizerFlags(0).Right().Border(wxALL, kDialogBorder));

    auto* listBox = new wxStaticBoxSizer(wxVERTICAL, setAnswerBox, "List of Matches");
    matchList = new wxListCtrl(listBox->GetStaticBox(), ID_LIST, wxDefaultPosition, wxSize(500, 100),
                               wxLC_REPORT | wxLC_HRULES);
    matchList->InsertColumn(0, "Questions/Clues", wxLIST_FORMAT_LEFT, 245);
    matchList->InsertColumn(1, "Matching Answers", wxLIST_FORMAT_LEFT, 250);
    listBox->Add(matchList, Item(1));
    setAnswer->Add(listBox, Item(1));
    setAnswer->Add(new wxButton(setAnswerBox, ID_REMOVE, "Remove Selected"), wxSizerFlags(0).Right().Border(wxALL, kDialogBorder));
    answerPanel->SetSizer(setAnswer);
    top->Add(answerPanel, Item());

    TextQuestionDialogParts::AddButtons(this, top, ID_OK, ID_CANCEL);

    SetSizer(top);
    WindowPlacement::FitAndCentre(*this);
}

wxString MatchingDialog::GetMainText()
{
    return instructionsBox->GetText();
}

wxString MatchingDialog::GetMainTextUnformatted() const
{
    return instructionsBox->GetTextUnformatted();
}

void MatchingDialog::SetMainText(wxString const& coded)
{
    instructionsBox->SetText(coded);
}

void MatchingDialog::SetStoredMainText(wxString const& coded)
{
    instructionsBox->SetStoredText(coded);
}

wxString MatchingDialog::GetDescription() const
{
    return StoredText::Get(*descriptionBox);
}

void MatchingDialog::SetDescription(wxString const& text)
{
    TextQuestionDialogParts::PutText(descriptionBox, text);
}

// Appends at the end and returns the new row's index, so the caller can scroll to it.
long MatchingDialog::AppendRow(wxString const& clue, wxString const& answer)
{
    const long row = matchList->InsertItem(matchList->GetItemCount(), clue);
    matchList->SetItem(row, 1, answer);
    return row;
}

// Rows follow the map's order, sorted by clue. The snapshot in pairsAsSet is taken after all rows
// are in, so OnOk counts only later edits as changes.
void MatchingDialog::SetList(std::map<wxString, wxString>& given)
{
    for (const auto& pair : given)
    {
        pairs.insert(pair);
        AppendRow(pair.first, pair.second);
    }
    pairsAsSet = pairs;
}

// A full list is refused before any duplicate check. A clue is matched against clues and an answer
// against answers, exactly and with case; for pairs {"Paris":"France"}, adding ("Rome","France")
// names 'France'.
bool MatchingDialog::IsLegit(wxString const& clue, wxString const& answer)
{
    if (pairs.size() >= kMaxPairs)
    {
        ErrorMessage::Show("Matching questions are limited to 20 items.", "Message");
        return false;
    }
    for (const auto& pair : pairs)
    {
        // Within one pair the clue is checked first, so when both clash only the clue is named.
        const wxString* taken = pair.first == clue ? &pair.first : pair.second == answer ? &pair.second : nullptr;
        if (taken)
        {
            ErrorMessage::Show("Item '" + *taken + "' already in list", "Invalid Entry");
            return false;
        }
    }
    return true;
}

void MatchingDialog::AddToList()
{
    const wxString clue = TrimmedBoth(clueBox->GetValue());
    const wxString answer = TrimmedBoth(answerBox->GetValue());
    if (!IsLegit(clue, answer))
        return;
    // The pair stays in its boxes, to be shortened or kept for another question.
    std::map<wxString, wxString> longer = pairs;
    // IsLegit has refused a clue already present, so this adds a key to the copy; the real map
    // stays untouched if the height test fails.
    longer[clue] = answer;
    if (MatchingQuestion::TallestHeight(GetMainText(), longer) > Page::kItemMaxHeight)
    {
        ErrorMessage::Show("This pair would make the matching question taller than a page. Shorten the texts, or "
                           "put this pair in another matching question.",
                           "Question Too Long", this);
        return;
    }
    const long row = AppendRow(clue, answer);
    pairs[clue] = answer;
    // ChangeValue raises no text event, so OnNewText does not run and the button is disabled by
    // hand.
    clueBox->ChangeValue("");
    answerBox->ChangeValue("");
    addButton->Disable();
    clueBox->SetFocus();
    // Scrolling by a fixed distance left the new row half under the list's lower edge.
    matchList->EnsureVisible(row);
}

void MatchingDialog::OnAddToList(wxCommandEvent&)
{
    AddToList();
}

void MatchingDialog::OnEnterTextCtrl(wxCommandEvent&)
{
    // The button's state guards Enter, so a blank or half-filled pair is never added from the
    // keyboard.
    if (addButton->IsEnabled())
        AddToList();
}

void MatchingDialog::OnNewText(wxCommandEvent&)
{
    addButton->Enable(!TrimmedRight(clueBox->GetValue()).empty() && !TrimmedRight(answerBox->GetValue()).empty());
}

void MatchingDialog::OnRemoveList(wxCommandEvent&)
{
    // Selected rows are gathered first, because deleting while walking GetNextItem would shift the
    // rows still to be found.
    std::vector<long> selected;
    for (long row = matchList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = matchList->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        selected.push_back(row);
    // From the bottom up, so the rows still to go keep their indexes.
    for (auto row = selected.rbegin(); row != selected.rend(); ++row)
    {
        // Column 0 holds the clue exactly as the map's key, so this erases the row's pair.
        pairs.erase(matchList->GetItemText(*row, 0));
        matchList->DeleteItem(*row);
    }
}

void MatchingDialog::OnOk(wxCommandEvent&)
{
    // Runs before any text is read, so the change test, the question and the filed copy all see
    // the same instructions.
    instructionsBox->StyleFix();
    // A question confirmed as it was given stays as it was, even one made elsewhere too long.
    const bool changed = pairs != pairsAsSet || TextQuestionDialogParts::AnyChanged(*instructionsBox, {descriptionBox});
    // The column is shuffled as the question is built: the question asked whether it fits is the
    // one the document takes, and the database files a copy of it, in the same order.
    auto question = std::make_unique<MatchingQuestion>(
        TextQuestionFields().Text(GetMainText()).Description(GetDescription()), pairs);
    // Returning here leaves the dialog open with nothing filed and made still empty.
    if (changed &&
        (!TextQuestionDialogParts::FitsPage(this, *question, "the instructions or the pairs, or remove a pair") ||
         !TextQuestionDialogParts::KeepEdit(this, *instructionsBox, "instructions", {{descriptionBox, "description"}})))
        return;
    // The database gets a copy whose description comes from the typed description and the plain
    // instructions; the question the document takes keeps the typed description.
    MatchingQuestion filed(*question);
    filed.SetDescription(QuestionDatabase::DescriptionFor(GetDescription(), GetMainTextUnformatted()));
    TextQuestionDialogParts::FileInDatabase(this, filed);
    // made is set only after filing; TakeQuestion moves it out, so a second call, or any call
    // after Cancel, yields null.
    made = std::move(question);
    DialogKeys::End(*this, wxID_OK);
}

std::unique_ptr<MatchingQuestion> MatchingDialog::TakeQuestion()
{
    return std::move(made);
}

void MatchingDialog::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}
