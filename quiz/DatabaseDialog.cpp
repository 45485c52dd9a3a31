#include "quiz/DatabaseDialog.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/DialogKeys.h"
#include "model/ErrorMessage.h"
#include "model/Question.h"
#include "model/QuestionPreview.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/QuestionListView.h"

wxIMPLEMENT_DYNAMIC_CLASS(DatabaseDialog, wxDialog);

wxBEGIN_EVENT_TABLE(DatabaseDialog, wxDialog)
    EVT_BUTTON(DatabaseDialog::ID_OK, DatabaseDialog::OnOk)
    EVT_BUTTON(DatabaseDialog::ID_CANCEL, DatabaseDialog::OnCancel)
    EVT_BUTTON(DatabaseDialog::ID_REMOVE_USE_LIST, DatabaseDialog::OnRemoveUseList)
    EVT_BUTTON(DatabaseDialog::ID_ADD, DatabaseDialog::OnAdd)
    EVT_BUTTON(DatabaseDialog::ID_REMOVE_DATA_LIST, DatabaseDialog::OnRemoveDataList)
    EVT_LIST_ITEM_SELECTED(DatabaseDialog::ID_BANK_LIST, DatabaseDialog::OnQuestionSelected)
    EVT_LIST_ITEM_ACTIVATED(DatabaseDialog::ID_BANK_LIST, DatabaseDialog::OnAddFromList)
    EVT_LIST_ITEM_RIGHT_CLICK(DatabaseDialog::ID_BANK_LIST, DatabaseDialog::OnRightClick)
    EVT_LIST_ITEM_SELECTED(DatabaseDialog::ID_USE_LIST, DatabaseDialog::OnQuestionToAddSelected)
    EVT_LIST_ITEM_RIGHT_CLICK(DatabaseDialog::ID_USE_LIST, DatabaseDialog::OnRightClick)
    EVT_TEXT(DatabaseDialog::ID_SEARCH, DatabaseDialog::OnSearch)
    EVT_MENU(DatabaseDialog::ID_REMOVE_MENU, DatabaseDialog::OnRemove)
wxEND_EVENT_TABLE()

const char* const DatabaseDialog::kPlaceholder = "question database empty";

namespace
{
wxSizerFlags Item(int proportion = 0)
{
    return wxSizerFlags(proportion).Expand().Border(wxALL, 5);
}

// Descriptions are the bank's keys: whole texts compared with letter case ignored.
wxString KeyOf(const Question* question)
{
    return question->GetDescription().Lower();
}

long FindDescription(const std::vector<Question*>& questions, const wxString& description)
{
    for (size_t i = 0; i < questions.size(); ++i)
        if (questions[i]->GetDescription().CmpNoCase(description) == 0)
            return static_cast<long>(i);
    return -1;
}
}

DatabaseDialog::DatabaseDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Question Database", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    auto* top = new wxBoxSizer(wxVERTICAL);

    auto* listsPanel = new wxPanel(this);
    auto* lists = new wxBoxSizer(wxHORIZONTAL);

    auto* selectBox = new wxStaticBoxSizer(wxVERTICAL, listsPanel, "Select Question");
    wxWindow* selectParent = selectBox->GetStaticBox();
    auto* searchRow = new wxBoxSizer(wxHORIZONTAL);
    searchRow->Add(new wxStaticText(selectParent, wxID_ANY, "Search Descriptions:"),
                   wxSizerFlags(0).Centre().Border(wxALL, 5));
    searchBox = new wxTextCtrl(selectParent, ID_SEARCH, "");
    searchRow->Add(searchBox, Item(1));
    selectBox->Add(searchRow, Item());
    bankList = new QuestionListView(selectParent, ID_BANK_LIST, wxSize(250, 150), wxLC_SINGLE_SEL, bank);
    selectBox->Add(bankList, Item(1));
    auto* bankButtons = new wxBoxSizer(wxHORIZONTAL);
    bankButtons->Add(new wxButton(selectParent, ID_REMOVE_DATA_LIST, "Remove Selected"), Item());
    bankButtons->Add(new wxButton(selectParent, ID_ADD, "Add -->"), Item());
    selectBox->Add(bankButtons, wxSizerFlags(0).Right().Border(wxALL, 5));
    lists->Add(selectBox, Item(1));

    auto* useBox = new wxStaticBoxSizer(wxVERTICAL, listsPanel, "Questions to Add to Document");
    useList = new QuestionListView(useBox->GetStaticBox(), ID_USE_LIST, wxSize(250, 100), 0, questionsToAdd);
    useBox->Add(useList, Item(1));
    useBox->Add(new wxButton(useBox->GetStaticBox(), ID_REMOVE_USE_LIST, "Remove Selected"),
                wxSizerFlags(0).Right().Border(wxALL, 5));
    lists->Add(useBox, Item(1));
    listsPanel->SetSizer(lists);
    top->Add(listsPanel, Item());

    auto* previewPanel = new wxPanel(this);
    auto* previewBox = new wxStaticBoxSizer(wxVERTICAL, previewPanel, "Question Preview");
    preview = new QuestionPreview(previewBox->GetStaticBox(), wxSize(500, 250));
    previewBox->Add(preview, Item());
    previewPanel->SetSizer(previewBox);
    top->Add(previewPanel, Item());

    auto* buttonPanel = new wxPanel(this);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(buttonPanel, ID_OK, "OK"), Item());
    buttons->Add(new wxButton(buttonPanel, ID_CANCEL, "Cancel"), Item());
    buttonPanel->SetSizer(buttons);
    top->Add(buttonPanel, wxSizerFlags(0).Right().Border(wxALL, 5));

    SetSizerAndFit(top);
    Centre(wxBOTH);
    // Escape and the close box leave the database as it was: they do not run OnCancel.
    DialogKeys::CancelWith(*this, wxID_NONE);

    if (!ReadInDataBase())
        ShowPlaceholder();
}

DatabaseDialog::~DatabaseDialog()
{
    // The preview goes with the dialog's windows, after the questions it shows.
    if (preview)
        preview->RemovePreviewQuestions();
}

wxString DatabaseDialog::TypeText(int type)
{
    switch (type)
    {
    case QT_CUSTOM:
        return "Open-Ended";
    case QT_TRUEFALSE:
        return "True/False";
    case QT_MULTIPLECHOICE:
        return "Multple Choice";
    case QT_MATCHING:
        return "Matching";
    default:
        return "Unknown";
    }
}

bool DatabaseDialog::ReadInDataBase()
{
    const QuestionDatabase database;
    std::vector<std::unique_ptr<Question>> read;
    wxString reason;
    const QuestionDatabase::ReadResult result = database.Read(read, &reason, &snapshot);
    if (result == QuestionDatabase::READ_NO_FILE)
        return false;
    if (result == QuestionDatabase::READ_FAILED)
    {
        mayRewrite = false;
        ErrorMessage::Show(wxString::Format(_("Unable to read %s\n%s"), database.GetPath(), reason), _("Error"),
                           this);
    }
    else if (result == QuestionDatabase::READ_DAMAGED_TAIL)
    {
        // Once, before anything is written: the rewrite drops what could not be read.
        ErrorMessage::Show(wxString::Format(_("Only the first %zu questions of %s could be read: the rest of the "
                                              "file is damaged or holds records of another kind.\n"
                                              "When the bank is closed with OK or Cancel, the file as it is now is "
                                              "first copied to %s, then written anew with the questions listed."),
                                            snapshot.readQuestions, database.GetPath(), database.BackupPath()),
                           _("Question Database"), this);
    }
    // The last record of a description wins and takes the place of that last record; the
    // earlier ones are never listed.
    std::vector<wxString> keys;
    keys.reserve(read.size());
    std::unordered_map<wxString, size_t> last;
    for (size_t i = 0; i < read.size(); ++i)
    {
        keys.push_back(KeyOf(read[i].get()));
        last[keys.back()] = i;
    }
    bank.reserve(last.size());
    bankKeys.reserve(last.size());
    for (size_t i = 0; i < read.size(); ++i)
        if (last[keys[i]] == i)
            AppendToBank(read[i].release(), keys[i]);
    if (bank.empty())
        ShowPlaceholder();
    bankList->Recount();
    return true;
}

void DatabaseDialog::ShowPlaceholder()
{
    if (!bankList->HasPlaceholder())
        bankList->SetPlaceholder(kPlaceholder);
}

wxListView* DatabaseDialog::GetBankList() const
{
    return bankList;
}

wxListView* DatabaseDialog::GetUseList() const
{
    return useList;
}

void DatabaseDialog::AppendToBank(Question* question, const wxString& key)
{
    owned.emplace(question, std::unique_ptr<Question>(question));
    bank.push_back(question);
    bankKeys.push_back(key);
    byKey[key] = question;
}

void DatabaseDialog::RemoveFromBank(size_t index)
{
    // The question stays alive: it may be among the questions to add.
    const auto found = byKey.find(bankKeys[index]);
    if (found != byKey.end() && found->second == bank[index])
        byKey.erase(found);
    bank.erase(bank.begin() + static_cast<long>(index));
    bankKeys.erase(bankKeys.begin() + static_cast<long>(index));
}

void DatabaseDialog::AddToDatabaseList(Question* question, QuestionType)
{
    const wxString key = KeyOf(question);
    const auto same = byKey.find(key);
    if (same != byKey.end())
    {
        // The later record wins and takes the later place.
        Question* earlier = same->second;
        const auto at = std::find(bank.begin(), bank.end(), earlier);
        if (at != bank.end())
        {
            const long row = bankList->RowOf(at - bank.begin());
            bankList->Select(row, false);
            RemoveFromBank(static_cast<size_t>(at - bank.begin()));
        }
        if (std::find(questionsToAdd.begin(), questionsToAdd.end(), earlier) == questionsToAdd.end())
            Forget(earlier);
    }
    AppendToBank(question, key);
    bankList->Recount();
}

long DatabaseDialog::SelectedBankRow() const
{
    const long row = bankList->GetFirstSelected();
    return row < 0 ? -1 : bankList->IndexOf(row);
}

long DatabaseDialog::SelectedUseRow() const
{
    long last = -1;
    for (long row = useList->GetFirstSelected(); row >= 0; row = useList->GetNextSelected(row))
        last = row;
    return last < static_cast<long>(questionsToAdd.size()) ? last : -1;
}

void DatabaseDialog::ClearPreview()
{
    preview->RemovePreviewQuestions();
    preview->Refresh();
}

void DatabaseDialog::Preview(Question* question)
{
    preview->RemovePreviewQuestions();
    preview->AddPreviewQuestion(question, true);
    preview->Refresh();
}

void DatabaseDialog::AddToUseList(Question* question)
{
    if (FindDescription(questionsToAdd, question->GetDescription()) >= 0)
        return;
    questionsToAdd.push_back(question);
    useList->Recount();
}

std::unique_ptr<Question> DatabaseDialog::Release(Question* question)
{
    auto held = owned.find(question);
    if (held == owned.end())
        return nullptr;
    std::unique_ptr<Question> released = std::move(held->second);
    owned.erase(held);
    return released;
}

void DatabaseDialog::Forget(Question* question)
{
    if (preview->GetPlaced(0) == question)
        ClearPreview();
    Release(question).reset();
}

std::vector<Question*> DatabaseDialog::GetQuestionsToAdd()
{
    for (Question* question : questionsToAdd)
        Release(question).release();
    return questionsToAdd;
}

void DatabaseDialog::OnQuestionSelected(wxListEvent&)
{
    for (long row = useList->GetFirstSelected(); row >= 0; row = useList->GetNextSelected(row))
        useList->Select(row, false);
    const long index = SelectedBankRow();
    if (index < 0)
        return;
    Preview(bank[static_cast<size_t>(index)]);
}

void DatabaseDialog::OnQuestionToAddSelected(wxListEvent&)
{
    for (long row = bankList->GetFirstSelected(); row >= 0; row = bankList->GetNextSelected(row))
        bankList->Select(row, false);
    const long index = SelectedUseRow();
    if (index < 0)
        return;
    Preview(questionsToAdd[static_cast<size_t>(index)]);
}

void DatabaseDialog::OnSearch(wxCommandEvent&)
{
    const wxString typed = searchBox->GetValue();
    // An emptied box leaves the selection where it is.
    if (typed.empty())
        return;
    const wxString prefix = typed.Lower();
    for (size_t i = 0; i < bank.size(); ++i)
    {
        if (!bankKeys[i].StartsWith(prefix))
            continue;
        const long row = bankList->RowOf(static_cast<long>(i));
        bankList->Select(row);
        bankList->EnsureVisible(row);
        // Selecting in code need not send the selection event on every platform.
        Preview(bank[i]);
        return;
    }
}

void DatabaseDialog::OnAdd(wxCommandEvent&)
{
    const long index = SelectedBankRow();
    if (index >= 0)
        AddToUseList(bank[static_cast<size_t>(index)]);
}

void DatabaseDialog::OnAddFromList(wxListEvent&)
{
    const long index = SelectedBankRow();
    if (index >= 0)
        AddToUseList(bank[static_cast<size_t>(index)]);
}

void DatabaseDialog::RemoveSelectedFromBank()
{
    const long index = SelectedBankRow();
    if (index < 0)
        return;
    bankList->Select(bankList->RowOf(index), false);
    RemoveFromBank(static_cast<size_t>(index));
    bankList->Recount();
    ClearPreview();
}

void DatabaseDialog::RemoveSelectedFromUseList()
{
    const long index = SelectedUseRow();
    if (index < 0)
        return;
    useList->Select(index, false);
    questionsToAdd.erase(questionsToAdd.begin() + index);
    useList->Recount();
    ClearPreview();
}

void DatabaseDialog::OnRemoveDataList(wxCommandEvent&)
{
    RemoveSelectedFromBank();
}

void DatabaseDialog::OnRemoveUseList(wxCommandEvent&)
{
    RemoveSelectedFromUseList();
}

void DatabaseDialog::OnRightClick(wxListEvent&)
{
    wxMenu menu;
    menu.Append(ID_REMOVE_MENU, "Remove");
    PopupMenu(&menu);
}

void DatabaseDialog::OnRemove(wxCommandEvent&)
{
    RemoveSelectedFromBank();
    RemoveSelectedFromUseList();
}

void DatabaseDialog::EndWith(int result)
{
    if (mayRewrite)
        QuestionDatabase().RewriteOrReport(bank, this, &snapshot);
    DialogKeys::End(*this, result);
}

void DatabaseDialog::OnOk(wxCommandEvent&)
{
    EndWith(wxID_OK);
}

void DatabaseDialog::OnCancel(wxCommandEvent&)
{
    EndWith(wxID_CANCEL);
}
