#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <wx/dialog.h>

#include "model/QuestionType.h"
#include "quiz/QuestionDatabase.h"

class Question;
class QuestionListView;
class QuestionPreview;
class wxButton;
class wxListEvent;
class wxListView;
class wxSizer;
class wxTextCtrl;

// The question bank: lists the questions of the question database one per description, searches
// and previews them, collects the ones to add to the document, and removes questions from the
// database for good. "OK" and "Cancel" write the database anew with the questions kept; Escape
// and the close box leave it as it was. When the read stopped early (a damaged record, or one of
// another kind), the user is told once, and the file is copied byte for byte beside itself
// before it is written anew.
class DatabaseDialog : public wxDialog
{
public:
    enum DatabaseDialogId
    {
        ID_OK = 1222,
        ID_CANCEL = 1223,
        ID_REMOVE_USE_LIST = 1224,
        ID_ADD = 1225,
        ID_REMOVE_DATA_LIST = 1226,
        ID_BANK_LIST = 1228,
        ID_USE_LIST = 1229,
        ID_SEARCH = 1230,
        ID_REMOVE_MENU = 1231
    };

    DatabaseDialog() = default;
    // Builds the dialog and reads the question database of the user's data folder.
    explicit DatabaseDialog(wxWindow* parent);
    ~DatabaseDialog() override;

    // The questions collected to add, in the order of their list. They go to the caller, who puts
    // them into the document: the dialog does not delete them.
    std::vector<Question*> GetQuestionsToAdd();

    // Reads the database into the bank; false when there is no file. An empty bank shows the
    // placeholder row. Of the records of one description (letter case ignored) the last is
    // listed, in its own place.
    bool ReadInDataBase();
    // Takes a question into the bank (the dialog owns it), in place of one of the same
    // description (letter case ignored).
    void AddToDatabaseList(Question* question, QuestionType type);
    // Adds a bank question to the questions to add, unless one of its description is there.
    void AddToUseList(Question* question);

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnRemoveUseList(wxCommandEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnRemoveDataList(wxCommandEvent& event);
    void OnQuestionSelected(wxListEvent& event);
    void OnAddFromList(wxListEvent& event);
    void OnRightClick(wxListEvent& event);
    void OnQuestionToAddSelected(wxListEvent& event);
    void OnSearch(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);

    // The type column's text for a kind id.
    static wxString TypeText(int type);
    static const char* TypeName(int type);
    // The text of the row shown while the bank is empty.
    static const char* const kPlaceholder;

    wxListView* GetBankList() const;
    wxListView* GetUseList() const;
    QuestionPreview* GetPreview() const { return preview; }
    wxTextCtrl* GetSearchBox() const { return searchBox; }
    size_t GetBankSize() const { return bank.size(); }
    // Bank question i, built from its record the first time it is asked for.
    Question* GetBankQuestion(size_t i);

private:
    wxSizer* BuildBankBox(wxWindow* panel);
    wxSizer* BuildUseBox(wxWindow* panel);

    // The description of bank question i, in UTF-8.
    std::string_view DescriptionOf(size_t i) const;
    // Shows what the database has to tell, if anything.
    void Tell(const QuestionDatabase::Report& report);
    // The bank index of the selected bank row; -1 for none or the placeholder row.
    long SelectedBankRow() const;
    // The last selected row of the use list in list order; -1 for none.
    long SelectedUseRow() const;
    void Preview(Question* question);
    void ClearPreview();
    void ShowPlaceholder();
    void RemoveFromBank(size_t index);
    void RemoveSelectedFromBank();
    void RemoveSelectedFromUseList();
    void EndWith(int result);
    // Takes a question out of the dialog's keeping (NULL when it is not kept).
    std::unique_ptr<Question> Release(Question* question);
    // Deletes a kept question no list shows any more.
    void Forget(Question* question);

    QuestionListView* bankList = nullptr;
    QuestionListView* useList = nullptr;
    QuestionPreview* preview = nullptr;
    wxTextCtrl* searchBox = nullptr;
    // The bank's questions: where each record and its description lie in the bytes read, or, for
    // a question taken in by AddToDatabaseList, its description alone. A question is built when
    // first needed, and kept beside its entry.
    std::vector<QuestionDatabase::Entry> bank;
    std::vector<Question*> bankQuestions;
    // The bytes read, which the bank's records lie in.
    std::vector<unsigned char> fileBytes;
    std::vector<Question*> questionsToAdd;
    // Every question built or taken in, until it is handed out.
    std::vector<std::unique_ptr<Question>> owned;
    // What the read saw, so the rewrite keeps what other windows appended meanwhile, and leaves
    // alone a file that could not be loaded.
    QuestionDatabase::Snapshot snapshot;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(DatabaseDialog);
    wxDECLARE_EVENT_TABLE();
};
