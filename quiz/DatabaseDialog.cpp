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

wxListView* MakeList(wxWindow* parent, int id, const wxSize& size, long style)
{
    auto* list = new wxListView(parent, id, wxDefaultPosition, size, wxLC_REPORT | wxLC_HRULES | style);
    list->InsertColumn(0, "Question Description");
    list->SetColumnWidth(0, 150);
    list->InsertColumn(1, "Question Type");
    list->SetColumnWidth(1, 95);
    return list;
}

void AppendRow(wxListView* list, Question* question, int type)
{
    const long row = list->InsertItem(list->GetItemCount(), question->GetDescription());
    list->SetItem(row, 1, DatabaseDialog::TypeText(type));
}

// Descriptions are the bank's keys: whole texts compared with letter case ignored.
bool SameDescription(const wxString& a, const wxString& b)
{
    return a.CmpNoCase(b) == 0;
}

long FindDescription(const std::vector<Question*>& questions, const wxString& description)
{
    for (size_t i = 0; i < questions.size(); ++i)
        if (SameDescription(questions[i]->GetDescription(), description))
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
    bankList = MakeList(selectParent, ID_BANK_LIST, wxSize(250, 150), wxLC_SINGLE_SEL);
    selectBox->Add(bankList, Item(1));
    auto* bankButtons = new wxBoxSizer(wxHORIZONTAL);
    bankButtons->Add(new wxButton(selectParent, ID_REMOVE_DATA_LIST, "Remove Selected"), Item());
    bankButtons->Add(new wxButton(selectParent, ID_ADD, "Add -->"), Item());
    selectBox->Add(bankButtons, wxSizerFlags(0).Right().Border(wxALL, 5));
    lists->Add(selectBox, Item(1));

    auto* useBox = new wxStaticBoxSizer(wxVERTICAL, listsPanel, "Questions to Add to Document");
    useList = MakeList(useBox->GetStaticBox(), ID_USE_LIST, wxSize(250, 100), 0);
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
    // A damaged or cut-short tail is left out quietly; the records before it are listed.
    const QuestionDatabase::ReadResult result = database.Read(read, &reason);
    if (result == QuestionDatabase::READ_NO_FILE)
        return false;
    if (result == QuestionDatabase::READ_FAILED)
    {
        mayRewrite = false;
        ErrorMessage::Show(wxString::Format(_("Unable to read %s\n%s"), database.GetPath(), reason), _("Error"),
                           this);
    }
    for (auto& question : read)
    {
        Question* q = question.release();
        AddToDatabaseList(q, static_cast<QuestionType>(q->GetQuestionType()));
    }
    if (read.empty())
        ShowPlaceholder();
    return true;
}

void DatabaseDialog::ShowPlaceholder()
{
    if (showsPlaceholder)
        return;
    bankList->InsertItem(bankList->GetItemCount(), kPlaceholder);
    showsPlaceholder = true;
}

void DatabaseDialog::AddToDatabaseList(Question* question, QuestionType type)
{
    owned.emplace_back(question);
    const long same = FindDescription(bank, question->GetDescription());
    if (same >= 0)
    {
        // The later record wins and takes the later place; the earlier one was never listed
        // anywhere else, so it goes at once.
        Question* earlier = bank[static_cast<size_t>(same)];
        bankList->DeleteItem(BankRow(same));
        bank.erase(bank.begin() + same);
        if (std::find(questionsToAdd.begin(), questionsToAdd.end(), earlier) == questionsToAdd.end())
            Forget(earlier);
    }
    bank.push_back(question);
    // Rows follow the bank one to one, after the placeholder row if the bank was empty.
    const long row = bankList->InsertItem(bankList->GetItemCount(), question->GetDescription());
    bankList->SetItem(row, 1, TypeText(type));
}

long DatabaseDialog::BankRow(long index) const
{
    return showsPlaceholder ? index + 1 : index;
}

long DatabaseDialog::SelectedBankRow() const
{
    const long row = bankList->GetFirstSelected();
    if (row < 0)
        return -1;
    const long index = showsPlaceholder ? row - 1 : row;
    return index >= 0 && index < static_cast<long>(bank.size()) ? index : -1;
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
    AppendRow(useList, question, question->GetQuestionType());
}

std::unique_ptr<Question> DatabaseDialog::Release(Question* question)
{
    auto held = std::find_if(owned.begin(), owned.end(),
                             [question](const std::unique_ptr<Question>& q) { return q.get() == question; });
    if (held == owned.end())
        return nullptr;
    std::unique_ptr<Question> released = std::move(*held);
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
        if (!bank[i]->GetDescription().Lower().StartsWith(prefix))
            continue;
        const long row = BankRow(static_cast<long>(i));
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
    // The question stays alive: it may be among the questions to add.
    bankList->DeleteItem(BankRow(index));
    bank.erase(bank.begin() + index);
    ClearPreview();
}

void DatabaseDialog::RemoveSelectedFromUseList()
{
    const long index = SelectedUseRow();
    if (index < 0)
        return;
    useList->DeleteItem(index);
    questionsToAdd.erase(questionsToAdd.begin() + index);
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
        QuestionDatabase().RewriteOrReport(bank, this);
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
