/*
 * Shows the question database as two lists, the bank read from the database file and the questions
 * picked to go into the document, with a preview of the one selected. Bank entries refer to the
 * file bytes read once into fileBytes, and a row's Question is built only when it is first
 * previewed or picked; the dialog owns every built question in owned until GetQuestionsToAdd hands
 * the picked ones out. bank and bankQuestions are kept parallel, index for index. OK and Cancel
 * both write the bank back, asking to retry while another window holds the file, before the dialog
 * ends.
 */
#include "quiz/DatabaseDialog.h"

#include <algorithm>
#include <string_view>
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/KindFactory.h"
#include "model/Question.h"
#include "quiz/DescriptionKey.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/QuestionListView.h"
#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/ErrorMessage.h"
#include "widgets/QuestionPreview.h"
#include "widgets/UnfinishedSaveOffer.h"
#include "widgets/WindowPlacement.h"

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
// A list grows to show its longest texts whole up to this width; beyond it, it scrolls sideways.
constexpr int kMaxListWidth = 450;

// Every list, box and button row is laid out with this expanding, bordered flag set.
wxSizerFlags Item(int proportion = 0)
{
    return wxSizerFlags(proportion).Expand().Border(wxALL, kDialogBorder);
}

// Matches case-insensitively and returns the first index, or -1; "Fractions" finds "fractions".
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
    lists->Add(BuildBankBox(listsPanel), Item(1));
    lists->Add(BuildUseBox(listsPanel), Item(1));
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
    top->Add(buttonPanel, wxSizerFlags(0).Right().Border(wxALL, kDialogBorder));

    SetSizer(top);
    // Escape and the close box leave the database as it was: they do not run OnCancel.
    DialogKeys::CancelWith(*this, wxID_NONE);
    DialogKeys::OpenAtFirstText(*this);

    // The bank is read before the columns are sized, since the sizing measures the rows' texts;
    // false means no database file, and the list shows the placeholder.
    if (!ReadInDataBase())
        ShowPlaceholder();
    // Both lists show the bank's descriptions and types whole; the dialog grows to show them.
    bankList->SizeColumnsToTexts(FromDIP(kMaxListWidth));
    useList->TakeColumnWidths(*bankList, FromDIP(kMaxListWidth));
    WindowPlacement::FitAndCentre(*this);
}

// The bank's questions, searched by their descriptions.
wxSizer* DatabaseDialog::BuildBankBox(wxWindow* panel)
{
    auto* selectBox = new wxStaticBoxSizer(wxVERTICAL, panel, "Select Question");
    wxWindow* selectParent = selectBox->GetStaticBox();
    auto* searchRow = new wxBoxSizer(wxHORIZONTAL);
    searchRow->Add(new wxStaticText(selectParent, wxID_ANY, "Search Descriptions:"),
                   wxSizerFlags(0).Centre().Border(wxALL, kDialogBorder));
    // Every change to this box's text reaches OnSearch through ID_SEARCH.
    searchBox = new wxTextCtrl(selectParent, ID_SEARCH, "");
    searchRow->Add(searchBox, Item(1));
    selectBox->Add(searchRow, Item());
    // A row's texts are made only when the list shows the row.
    bankList = new QuestionListView(selectParent, ID_BANK_LIST, wxSize(250, 150), wxLC_SINGLE_SEL,
                                    [this](size_t i, long column) {
                                        if (column != 0)
                                            return TypeText(bank[i].type);
                                        const std::string_view description = DescriptionOf(i);
                                        return wxString::FromUTF8(description.data(), description.size());
                                    },
                                    [this](size_t i, long column) {
                                        return column == 0 ? DescriptionOf(i)
                                                           : std::string_view(TypeName(bank[i].type));
                                    });
    selectBox->Add(bankList, Item(1));
    auto* bankButtons = new wxBoxSizer(wxHORIZONTAL);
    bankButtons->Add(new wxButton(selectParent, ID_REMOVE_DATA_LIST, "Remove Selected"), Item());
    bankButtons->Add(new wxButton(selectParent, ID_ADD, "Add -->"), Item());
    selectBox->Add(bankButtons, wxSizerFlags(0).Right().Border(wxALL, kDialogBorder));
    return selectBox;
}

// The questions chosen to go into the document.
wxSizer* DatabaseDialog::BuildUseBox(wxWindow* panel)
{
    auto* useBox = new wxStaticBoxSizer(wxVERTICAL, panel, "Questions to Add to Document");
    useList = new QuestionListView(useBox->GetStaticBox(), ID_USE_LIST, wxSize(250, 100), 0,
                                   [this](size_t i, long column) {
                                       // Rows follow questionsToAdd in order, so a use-list row
                                       // number is also its index there.
                                       const Question* question = questionsToAdd[i];
                                       return column == 0 ? question->GetDescription()
                                                          : TypeText(question->GetQuestionType());
                                   });
    useBox->Add(useList, Item(1));
    useBox->Add(new wxButton(useBox->GetStaticBox(), ID_REMOVE_USE_LIST, "Remove Selected"),
                wxSizerFlags(0).Right().Border(wxALL, kDialogBorder));
    return useBox;
}

DatabaseDialog::~DatabaseDialog()
{
    // The lists ask this dialog for their rows and the preview draws its questions: both go
    // before the questions do.
    DestroyChildren();
    // The preview window went with the children, so its pointer is cleared.
    preview = nullptr;
}

const char* DatabaseDialog::TypeName(int type)
{
    const KindInfo* kind = KindFactory::Find(type);
    // An unknown type, a kind not filed in the bank, or one without a name all show as "Unknown".
    return kind && kind->filed && kind->name ? kind->name : "Unknown";
}

wxString DatabaseDialog::TypeText(int type)
{
    return TypeName(type);
}

bool DatabaseDialog::ReadInDataBase()
{
    std::vector<QuestionDatabase::Entry> read;
    const QuestionDatabase database;
    // A rewrite of the bank that was stopped part-way is finished, or its complete version kept
    // aside, before the bank is read. Cancelled, as when another window holds the file, the read
    // counts as failed, so the bank opens empty and writes nothing back.
    QuestionDatabase::Report report;
    if (UnfinishedSaveOffer::Offer(database.GetPath(), this))
    {
        report = database.ReadBank(fileBytes, read, snapshot);
        // Another window holds the file: asked, not waited for.
        while (report.busy && ErrorMessage::AskTryAgain(report.message + "\n\n" +
                                                            _("Try again? If you cancel, the bank opens empty and the "
                                                              "question database is left as it is."),
                                                        _("Question Database"), this))
        {
            read.clear();
            report = database.ReadBank(fileBytes, read, snapshot);
        }
    }
    else
    {
        snapshot = QuestionDatabase::Snapshot();
        snapshot.result = QuestionDatabase::READ_FAILED;
    }
    // A busy result was already shown in the retry question, so only other outcomes are reported
    // here.
    if (!report.busy)
        Tell(report);
    // With no file the bank stays empty and the caller shows the placeholder.
    if (snapshot.result == QuestionDatabase::READ_NO_FILE)
        return false;
    // Runs on the read entries together with the bytes their descriptions lie in, before they
    // become the bank.
    QuestionDatabase::KeepLastOfEachDescription(fileBytes.data(), read);
    bank.swap(read);
    // One null slot per entry: GetBankQuestion fills a slot the first time its row is needed.
    bankQuestions.assign(bank.size(), nullptr);
    if (bank.empty())
        ShowPlaceholder();
    bankList->SetQuestionCount(bank.size());
    return true;
}

void DatabaseDialog::Tell(const QuestionDatabase::Report& report)
{
    if (report.HasMessage())
        ErrorMessage::Show(report.message, report.caption, this);
}

std::string_view DatabaseDialog::DescriptionOf(size_t i) const
{
    return bank[i].Description(fileBytes.data());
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

Question* DatabaseDialog::GetBankQuestion(size_t i)
{
    // A reference to the slot, so the question built below is stored in bankQuestions itself.
    Question*& question = bankQuestions[i];
    if (!question)
    {
        std::unique_ptr<Question> built = QuestionDatabase::QuestionAt(fileBytes, bank[i]);
        // The bytes were read whole once and read the same again; should that ever fail, the row
        // stands for an empty question of its kind rather than none.
        if (!built)
            built.reset(QuestionDatabase::MakeQuestion(bank[i].type));
        question = built.get();
        // owned keeps the question alive; bankQuestions and questionsToAdd only point at it.
        owned.push_back(std::move(built));
    }
    return question;
}

void DatabaseDialog::RemoveFromBank(size_t index)
{
    // Its question stays alive: it may be among the questions to add.
    bank.erase(bank.begin() + static_cast<long>(index));
    bankQuestions.erase(bankQuestions.begin() + static_cast<long>(index));
}

void DatabaseDialog::AddToDatabaseList(Question* question, QuestionType type)
{
    // The dialog owns the question from here, whether or not it replaces an earlier entry.
    owned.emplace_back(question);
    QuestionDatabase::Entry entry;
    entry.type = type;
    entry.converted = std::make_unique<std::string>(question->GetDescription().utf8_string());
    const long index = QuestionDatabase::FindDescription(fileBytes.data(), bank, *entry.converted);
    if (index >= 0)
    {
        // The later record wins and takes the later place.
        Question* earlier = bankQuestions[static_cast<size_t>(index)];
        bankList->Select(bankList->RowOf(index), false);
        RemoveFromBank(static_cast<size_t>(index));
        // The replaced question is freed only when the use list no longer points at it; Forget
        // also clears the preview if it shows that question.
        if (earlier && std::find(questionsToAdd.begin(), questionsToAdd.end(), earlier) == questionsToAdd.end())
            Forget(earlier);
    }
    // The new entry goes last with its question already built, so GetBankQuestion never parses it
    // from the file.
    bank.push_back(std::move(entry));
    bankQuestions.push_back(question);
    bankList->SetQuestionCount(bank.size());
}

long DatabaseDialog::SelectedBankRow() const
{
    const long row = bankList->GetFirstSelected();
    // List rows may stand in another order than the bank, so the row is turned into a bank index
    // with IndexOf; RowOf does the reverse.
    return row < 0 ? -1 : bankList->IndexOf(row);
}

long DatabaseDialog::SelectedUseRow() const
{
    long last = -1;
    for (long row = useList->GetFirstSelected(); row >= 0; row = useList->GetNextSelected(row))
        last = row;
    // The use list allows several selected rows; the last one counts, and a row past
    // questionsToAdd gives -1.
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
    // A question whose description is already in the use list, in any letter case, is not added
    // twice.
    if (FindDescription(questionsToAdd, question->GetDescription()) >= 0)
        return;
    questionsToAdd.push_back(question);
    useList->SetQuestionCount(questionsToAdd.size());
}

std::unique_ptr<Question> DatabaseDialog::Release(Question* question)
{
    auto held = std::find_if(owned.begin(), owned.end(),
                             [question](const std::unique_ptr<Question>& q) { return q.get() == question; });
    // A question not in owned, such as one already released, gives nothing back.
    if (held == owned.end())
        return nullptr;
    std::unique_ptr<Question> released = std::move(*held);
    owned.erase(held);
    return released;
}

void DatabaseDialog::Forget(Question* question)
{
    // The preview is cleared first so it never draws a question about to be freed.
    if (preview->GetPlaced(0) == question)
        ClearPreview();
    Release(question).reset();
}

std::vector<Question*> DatabaseDialog::GetQuestionsToAdd()
{
    // Each picked question leaves owned without being deleted, so the caller owns the returned
    // pointers and the dialog's destruction does not free them.
    for (Question* question : questionsToAdd)
        Release(question).release();
    return questionsToAdd;
}

void DatabaseDialog::OnQuestionSelected(wxListEvent&)
{
    // The use list is deselected so only one list holds a selection and the preview follows the
    // list just clicked.
    for (long row = useList->GetFirstSelected(); row >= 0; row = useList->GetNextSelected(row))
        useList->Select(row, false);
    const long index = SelectedBankRow();
    if (index < 0)
        return;
    Preview(GetBankQuestion(static_cast<size_t>(index)));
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
    // The typed text is folded the same way as the descriptions are compared, and the first bank
    // entry in bank order that starts with it is selected and scrolled into view.
    const std::string prefix = DescriptionKey::Folded(typed.utf8_string());
    for (size_t i = 0; i < bank.size(); ++i)
    {
        if (!DescriptionKey::StartsWith(DescriptionOf(i), prefix))
            continue;
        const long row = bankList->RowOf(static_cast<long>(i));
        bankList->Select(row);
        bankList->EnsureVisible(row);
        // Selecting in code need not send the selection event on every platform.
        Preview(GetBankQuestion(i));
        return;
    }
}

void DatabaseDialog::OnAdd(wxCommandEvent&)
{
    const long index = SelectedBankRow();
    if (index >= 0)
        AddToUseList(GetBankQuestion(static_cast<size_t>(index)));
}

void DatabaseDialog::OnAddFromList(wxListEvent&)
{
    // A double-click on a bank row adds it just as the Add button does.
    const long index = SelectedBankRow();
    if (index >= 0)
        AddToUseList(GetBankQuestion(static_cast<size_t>(index)));
}

void DatabaseDialog::RemoveSelectedFromBank()
{
    const long index = SelectedBankRow();
    if (index < 0)
        return;
    // The row is deselected before its entry goes, then the list is told its new length.
    bankList->Select(bankList->RowOf(index), false);
    RemoveFromBank(static_cast<size_t>(index));
    bankList->SetQuestionCount(bank.size());
    ClearPreview();
}

void DatabaseDialog::RemoveSelectedFromUseList()
{
    const long index = SelectedUseRow();
    if (index < 0)
        return;
    // The use list keeps questionsToAdd's order, so the index is also the row; the question stays
    // in owned and in the bank.
    useList->Select(index, false);
    questionsToAdd.erase(questionsToAdd.begin() + index);
    useList->SetQuestionCount(questionsToAdd.size());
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
    // The same menu serves both lists; OnRemove acts on whichever list still holds a selection.
    menu.Append(ID_REMOVE_MENU, "Remove");
    PopupMenu(&menu);
}

void DatabaseDialog::OnRemove(wxCommandEvent&)
{
    // Selecting in one list clears the other, so at most one of these two calls normally finds a
    // selected row.
    RemoveSelectedFromBank();
    RemoveSelectedFromUseList();
}

void DatabaseDialog::EndWith(int result)
{
    const QuestionDatabase database;
    // The write is given the snapshot taken when the bank was read.
    QuestionDatabase::Report report = database.WriteBank(fileBytes, bank, bankQuestions, &snapshot);
    // Another window holds the file: asked, not waited for. Cancelled, the bank stays open with
    // every change, to be written by the next OK or Cancel.
    while (report.busy)
    {
        // Declining returns without ending, so the dialog stays open with the bank as edited.
        if (!ErrorMessage::AskTryAgain(report.message + "\n\n" +
                                           _("Try again? If you cancel, the bank stays open and the question "
                                             "database is left as it is for now."),
                                       _("Question Database"), this))
            return;
        report = database.WriteBank(fileBytes, bank, bankQuestions, &snapshot);
    }
    // The final outcome is reported, then the dialog ends with the button's result.
    Tell(report);
    DialogKeys::End(*this, result);
}

void DatabaseDialog::OnOk(wxCommandEvent&)
{
    // OK and Cancel both write the bank; they differ only in the result the dialog ends with.
    EndWith(wxID_OK);
}

void DatabaseDialog::OnCancel(wxCommandEvent&)
{
    EndWith(wxID_CANCEL);
}
