#include "puzzles/WordListEditor.h"

#include <algorithm>
#include <set>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/TextConversion.h"
#include "platform/FileDisplayName.h"
#include "platform/FilePrompt.h"
#include "puzzles/RefusedLines.h"
#include "puzzles/WordRowsView.h"
#include "puzzles/WordListFile.h"
#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/ErrorMessage.h"
#include "widgets/InformationMessage.h"
#include "widgets/UnfinishedSaveOffer.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_CLASS(WordListEditor, wxDialog);

wxBEGIN_EVENT_TABLE(WordListEditor, wxDialog)
    EVT_BUTTON(ID_CREATE_PUZZLE, WordListEditor::OnOk)
    EVT_BUTTON(ID_CANCEL_LIST, WordListEditor::OnCancel)
    EVT_BUTTON(ID_ADD_CUSTOM, WordListEditor::OnAddCustom)
    EVT_BUTTON(ID_ADD_DATABASE, WordListEditor::OnAddDatabase)
    EVT_LIST_ITEM_RIGHT_CLICK(ID_WORD_LIST, WordListEditor::OnRightClick)
    EVT_LIST_ITEM_ACTIVATED(ID_DATABASE_LIST, WordListEditor::OnSelectFromDatabase)
    EVT_TEXT(ID_CUSTOM_TEXT, WordListEditor::OnNewText)
    EVT_BUTTON(ID_OPEN_LIST, WordListEditor::OnOpenList)
    EVT_BUTTON(ID_SAVE_LIST, WordListEditor::OnSaveList)
    EVT_BUTTON(ID_REMOVE_SELECTED, WordListEditor::OnRemove)
    EVT_MENU(ID_REMOVE_MENU, WordListEditor::OnRemove)
wxEND_EVENT_TABLE()

namespace
{
const wxSize kDialogSize(600, 600);
const wxSize kSmallList(100, 100);
const wxSize kSmallField(100, -1);
constexpr int kControlBorder = 3;
constexpr int kMinClueColumn = 250;
// Named in a message about words already listed; the rest are counted.
constexpr size_t kMaxNamedWords = 20;
const char kEmptyDatabaseRow[] = "database file empty";
// A line that gives a word holds two letters and a line end at least.
constexpr size_t kLeastLineBytes = 3;
const char kInvalidEntry[] = "Error: Invalid Entry";

struct ColumnWidths
{
    int word;
    int clue;
};
const ColumnWidths kWordListColumns{130, 200};
const ColumnWidths kDatabaseColumns{115, 200};
const ColumnWidths kWordListColumnAlone{260, 0};
const ColumnWidths kDatabaseColumnAlone{250, 0};

WordRowsView* MakeList(wxWindow* parent, int id, bool withClues, ColumnWidths widths)
{
    // A small starting size: the list takes what its column leaves, not what its columns want.
    auto* list = new WordRowsView(parent, id, parent->FromDIP(kSmallList), withClues ? _("Clue") : wxString(),
                                  widths.word, widths.clue);
    // Otherwise the columns' widths become the list's least width.
    list->SetMinSize(parent->FromDIP(kSmallList));
    return list;
}

// Controls sit closer together inside their boxes than the boxes do.
wxSizerFlags ControlFlags()
{
    return wxSizerFlags().Border(wxALL, kControlBorder);
}

wxString WithoutBlanks(wxString text)
{
    text.Replace(" ", "");
    return text;
}

wxString TrimmedRight(wxString text)
{
    return text.Trim(true);
}

wxString TrimmedBoth(wxString text)
{
    return text.Trim(true).Trim(false);
}

// "a, b and c", or the first of many words and how many more.
wxString NameWords(const std::vector<wxString>& words)
{
    const size_t named = std::min(words.size(), kMaxNamedWords);
    wxString text;
    for (size_t i = 0; i < named; ++i)
    {
        if (i > 0)
            text += i + 1 == words.size() ? _(" and ") : wxString(", ");
        text += words[i];
    }
    if (words.size() > named)
        text += wxString::Format(_(" and %zu more words"), words.size() - named);
    return text;
}

wxString AbsolutePath(const wxString& path)
{
    wxFileName name(path);
    name.MakeAbsolute();
    return FileDisplayName::Of(name.GetFullPath());
}
}

WordListEditor::WordListEditor(wxWindow* parent, const Settings& chosen)
    : wxDialog(parent, wxID_ANY, chosen.title, wxDefaultPosition, kDialogSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      settings(chosen)
{
    BuildWindow();
    DialogKeys::CancelWith(*this, ID_CANCEL_LIST);
    DialogKeys::OpenAtFirstText(*this);
    wxString refused;
    const wxString database = WordListFile::DatabasePath(refused);
    if (refused.empty())
        ReadInWordList(database, WORD_DATABASE);
    else
        ErrorMessage::Show(wxString::Format(_("Unable to read the word database %s\n%s"), database, refused),
                           _("Error"), this);
    // Larger only where the desktop's font needs more room than the design's 600 by 600.
    WindowPlacement::FitAndCentre(*this, FromDIP(kDialogSize));
}

void WordListEditor::BuildWindow()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* mainPanel = new wxPanel(this);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(BuildCustomWord(mainPanel), wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));
    left->Add(BuildDatabase(mainPanel), wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    columns->Add(left, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    columns->Add(BuildWordList(mainPanel), wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    mainPanel->SetSizer(columns);
    top->Add(mainPanel, wxSizerFlags(1).Expand());

    auto* buttonPanel = new wxPanel(this);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    createPuzzle = new wxButton(buttonPanel, ID_CREATE_PUZZLE, _("Create Puzzle"));
    cancel = new wxButton(buttonPanel, ID_CANCEL_LIST, _("Cancel"));
    buttons->Add(createPuzzle, wxSizerFlags().Border(wxALL, kDialogBorder));
    buttons->Add(cancel, wxSizerFlags().Border(wxALL, kDialogBorder));
    buttonPanel->SetSizer(buttons);
    top->Add(buttonPanel, wxSizerFlags(0).Right());

    SetSizer(top);
}

// A word (and its clue) typed in, with the button that adds it.
wxSizer* WordListEditor::BuildCustomWord(wxWindow* panel)
{
    const wxSizerFlags control = ControlFlags();
    auto* customBox = new wxStaticBoxSizer(wxVERTICAL, panel, _("Add Custom Word"));
    wxWindow* custom = customBox->GetStaticBox();
    customBox->Add(new wxStaticText(custom, wxID_ANY, settings.customWordLabel), wxSizerFlags(control).Expand());
    customWord = new wxTextCtrl(custom, ID_CUSTOM_TEXT, wxString(), wxDefaultPosition, FromDIP(kSmallField));
    customWord->SetMaxLength(settings.maxWordLength);
    customBox->Add(customWord, wxSizerFlags(control).Expand());
    if (settings.withClues)
    {
        customBox->Add(new wxStaticText(custom, wxID_ANY, _("Custom clue:")), wxSizerFlags(control).Expand());
        customClue = new wxTextCtrl(custom, ID_CUSTOM_TEXT, wxString(), wxDefaultPosition, FromDIP(kSmallField));
        customClue->SetMaxLength(kMaxClueLength);
        customBox->Add(customClue, wxSizerFlags(control).Expand());
    }
    addCustom = new wxButton(custom, ID_ADD_CUSTOM, _("Add -->"));
    addCustom->Disable();
    customBox->Add(addCustom, wxSizerFlags(control).Right());
    return customBox;
}

wxSizer* WordListEditor::BuildDatabase(wxWindow* panel)
{
    const wxSizerFlags control = ControlFlags();
    const bool withClues = settings.withClues;
    auto* databaseBox = new wxStaticBoxSizer(wxVERTICAL, panel, _("Word Database"));
    wxWindow* database = databaseBox->GetStaticBox();
    databaseView = MakeList(database, ID_DATABASE_LIST, withClues, withClues ? kDatabaseColumns : kDatabaseColumnAlone);
    databaseBox->Add(databaseView, wxSizerFlags(control).Proportion(1).Expand());
    addDatabase = new wxButton(database, ID_ADD_DATABASE, _("Add -->"));
    databaseBox->Add(addDatabase, wxSizerFlags(control).Right());
    return databaseBox;
}

// The list the puzzle is made of, with its file buttons above and its own controls below.
wxSizer* WordListEditor::BuildWordList(wxWindow* panel)
{
    const wxSizerFlags control = ControlFlags();
    const bool withClues = settings.withClues;
    auto* listBox = new wxStaticBoxSizer(wxVERTICAL, panel, _("Word List"));
    wxWindow* listParent = listBox->GetStaticBox();
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    openList = new wxButton(listParent, ID_OPEN_LIST, _("Open Word List"));
    saveList = new wxButton(listParent, ID_SAVE_LIST, _("Save Word List"));
    fileRow->Add(openList, wxSizerFlags(control).Proportion(1).Expand());
    fileRow->Add(saveList, wxSizerFlags(control).Proportion(1).Expand());
    listBox->Add(fileRow, wxSizerFlags(control).Expand());
    wordListView = MakeList(listParent, ID_WORD_LIST, withClues,
                            withClues ? kWordListColumns : kWordListColumnAlone);
    listBox->Add(wordListView, wxSizerFlags(control).Proportion(1).Expand());
    auto* bottomRow = new wxBoxSizer(wxHORIZONTAL);
    removeSelected = new wxButton(listParent, ID_REMOVE_SELECTED, _("Remove Selected"));
    const wxSizerFlags bottom = wxSizerFlags().Expand().Border(wxALL, kDialogBorder);
    if (withClues)
    {
        includeWordBank = new wxCheckBox(listParent, wxID_ANY, _("Include Word Bank"));
        // The box takes the spare width: shares of 3 to 2 would make the sizer demand 5/2 of the
        // button's width, more than half the dialog with the desktop's font.
        bottomRow->Add(includeWordBank, wxSizerFlags(bottom).Proportion(1));
    }
    bottomRow->Add(removeSelected, bottom);
    listBox->Add(bottomRow, control);
    return listBox;
}

void WordListEditor::SetWordList(WordMap& words)
{
    const std::vector<wxString> redundant = AddAllToWordList(Entries(words.begin(), words.end()));
    if (!redundant.empty())
        ShowRedundant(redundant);
}

WordListEditor::WordMap& WordListEditor::GetWordList()
{
    // A caller may have emptied the rows (and the map) itself: the map follows the rows.
    if (!wordListMade || wordList.size() != wordListView->GetRowCount())
    {
        wordList.clear();
        for (size_t row = 0; row < wordListView->GetRowCount(); ++row)
            wordList.emplace(wordListView->GetWord(row), wordListView->GetClue(row));
        wordListMade = true;
    }
    return wordList;
}

bool WordListEditor::IsListed(const wxString& word)
{
    return wordListView->HasWord(WithoutBlanks(word));
}

void WordListEditor::AppendToWordList(const wxString& key, const wxString& clue)
{
    wordListView->AddRow(key, clue);
    wordListMade = false;
}

void WordListEditor::ShowRedundant(const std::vector<wxString>& words)
{
    ErrorMessage::Show(_("Cannot add ") + NameWords(words) + _(": currently in word list."), _("Redundant Word"),
                       this);
}

void WordListEditor::AddToWordList(const wxString& word, const wxString& clue)
{
    if (IsListed(word))
    {
        ShowRedundant({word});
        return;
    }
    const wxString key = WithoutBlanks(word);
    AppendToWordList(key, clue);
    unsavedWords.push_back(key);
    WidenWordListColumns();
}

std::vector<wxString> WordListEditor::AddAllToWordList(const Entries& entries)
{
    std::vector<wxString> redundant;
    // One redraw for the whole list, not one a row.
    wordListView->Freeze();
    for (auto const& entry : entries)
    {
        if (IsListed(entry.first))
            redundant.push_back(entry.first);
        else
            AppendToWordList(WithoutBlanks(entry.first), entry.second);
    }
    SizeWordListColumns();
    wordListView->Thaw();
    return redundant;
}

void WordListEditor::SizeWordListColumns()
{
    // Each text whole, however long: a clue cut short with "..." cannot be read anywhere else,
    // and the list scrolls sideways to it.
    const ColumnWidths designed = settings.withClues ? kWordListColumns : kWordListColumnAlone;
    wordListView->SetColumnWidth(0, std::max(designed.word, wordListView->NeededWidth(0)));
    if (!settings.withClues)
        return;
    // The design's narrower clue column stands only until the first word is in.
    const int least = wordListView->GetRowCount() == 0 ? designed.clue : kMinClueColumn;
    wordListView->SetColumnWidth(1, std::max(least, wordListView->NeededWidth(1)));
}

void WordListEditor::WidenWordListColumns()
{
    wordListView->WidenColumnsFor(wordListView->GetRowCount() - 1);
    if (settings.withClues && wordListView->GetColumnWidth(1) < kMinClueColumn)
        wordListView->SetColumnWidth(1, kMinClueColumn);
}

void WordListEditor::AddToDatabase(const wxString& word, const wxString& clue)
{
    databaseView->AddRow(WithoutBlanks(word), clue);
    // The other rows fit already: measuring them all again for each row would make reading a
    // long database slow.
    databaseView->WidenColumnsFor(databaseView->GetRowCount() - 1);
}

void WordListEditor::SizeDatabaseColumns()
{
    if (settings.withClues)
        databaseView->SizeColumnsToText();
    else
        // A word of 25 wide letters needs more than the designed width.
        databaseView->WidenColumnsToText();
}

std::vector<wxString> WordListEditor::KnownWords()
{
    // Only the rows that matter for the append: those holding a word of the list.
    std::set<wxString> listed;
    for (auto const& entry : GetWordList())
        listed.insert(entry.first.Lower());
    return databaseView->RowsAmong(listed);
}

void WordListEditor::ReadInWordList(const wxString& path, WordListType type)
{
    if (type != WORD_LIST_FILE && type != WORD_DATABASE)
        return;
    wxString error;
    if (type == WORD_DATABASE)
    {
        // A missing database is no fault: the first created puzzle starts it. Anything else at
        // its name (a folder, a file that cannot be read) is reported.
        if (!WordListFile::Exists(path))
        {
            databaseView->AddRow(kEmptyDatabaseRow, wxString());
            databaseMissing = true;
            // The row saying so shows whole, however narrow the column was made.
            databaseView->WidenColumnsToText();
            return;
        }
        // A save of the database stopped part-way is finished, or its complete version kept aside,
        // before it is read; cancelled, the database is not read, and no word is added to it.
        if (!UnfinishedSaveOffer::Offer(path, this))
            return;
        if (!ReadDatabase(path, error))
            ErrorMessage::Show(
                wxString::Format(_("Unable to read the word database %s\n%s"), AbsolutePath(path), error),
                _("Error"), this);
        return;
    }
    if (!UnfinishedSaveOffer::Offer(path, this))
        return;
    if (!ReadFileIntoWordList(path, error))
        ErrorMessage::Show(wxString::Format(_("Unable to open %s\n%s"), AbsolutePath(path), error), _("Error"),
                           this);
}

bool WordListEditor::ReadDatabase(const wxString& path, wxString& error)
{
    // The database holds the lines of both editors: word-search words have no clue, and the
    // crossword editor passes over them without a word. It is read a line at a time: it only
    // ever grows, and only its words are kept.
    databaseView->RemoveAllRows();
    databaseMissing = false;
    const bool ok = WordListFile::ReadDatabase(
        path, settings.maxWordLength,
        [this](const wxString& word, const wxString& clue) {
            if (!settings.withClues || !clue.empty())
                databaseView->AddRow(word, clue);
        },
        error);
    SizeDatabaseColumns();
    return ok;
}

bool WordListEditor::ReadFileIntoWordList(const wxString& path, wxString& error)
{
    // The words of a file's accepted lines hold the letters "a" to "z" only: the same word is
    // the same text. The rows are read apart, looked up in their own table as they come, and
    // replace the Word List only once the file was read whole.
    WordRows read;
    // Room made once for a list as long as the file can hold: grown as it came, the rows would
    // touch twice the memory, which is slow the first time in a program.
    const wxULongLong size = wxFileName::GetSize(path);
    if (size != wxInvalidSize && size.GetValue() <= WordListFile::kMaxFileBytes)
        read.Reserve(static_cast<size_t>(size.GetValue()) / kLeastLineBytes, static_cast<size_t>(size.GetValue()));
    RefusedLines refused;
    auto take = [&](const WordListFile::Line& line) {
        WordListFile::WordProblem problem = line.problem;
        if (problem == WordListFile::WORD_OK)
        {
            if (read.AddIfNew(line.word, line.clue))
                return;
            problem = WordListFile::WORD_LISTED;
        }
        refused.Add(line, problem);
    };
    if (!WordListFile::ReadEntries(path, settings.maxWordLength, WordListFile::kMaxFileBytes, take, error))
        return false;

    if (read.Empty())
    {
        // The list the user had stays: a file without a single word is no word list.
        ErrorMessage::Show(wxString::Format(_("No words could be read from %s\n"), AbsolutePath(path)) +
                               refused.Text(settings.maxWordLength),
                           _("Word List"), this);
        return true;
    }
    if (!MayReplaceWordList(path))
        return true;
    // Drawn once: the list is new, so no word needs looking up.
    wordListView->Freeze();
    wordListView->ReplaceRows(read);
    wordListMade = false;
    unsavedWords.clear();
    SizeWordListColumns();
    wordListView->Thaw();

    const size_t count = wordListView->GetRowCount();
    wxString message;
    if (refused.Count() > 0)
        message = wxString::Format(_("Some lines of %s were not added to the word list:\n"), AbsolutePath(path)) +
                  refused.Text(settings.maxWordLength);
    if (count > static_cast<size_t>(kMaxWords))
        message += wxString::Format(_("The list now holds %d words; a puzzle can take at most %d."),
                                    static_cast<int>(count), kMaxWords);
    if (!message.empty())
        ErrorMessage::Show(message, _("Word List"), this);
    return true;
}

bool WordListEditor::MayReplaceWordList(const wxString& path)
{
    // Words the user added and removed again, or that left with rows a caller emptied, are lost
    // to no one.
    std::vector<wxString> unsaved;
    for (const wxString& word : unsavedWords)
        if (IsListed(word))
            unsaved.push_back(word);
    if (unsaved.empty())
        return true;
    wxMessageDialog question(this,
                             wxString::Format(_("The Word List holds words that are in no saved word list: %s.\n\n"
                                                "Replace the Word List with the words of %s?"),
                                              NameWords(unsaved), AbsolutePath(path)),
                             _("Open Word List"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    // Enter keeps the words: replacing them must be chosen.
    question.SetYesNoLabels(_("Replace"), _("Keep the List"));
    return question.ShowModal() == wxID_YES;
}

void WordListEditor::OnNewText(wxCommandEvent&)
{
    // The fields send their first events while the window is still being built.
    if (!addCustom)
        return;
    const bool word = !TrimmedRight(customWord->GetValue()).empty();
    const bool clue = !customClue || !TrimmedRight(customClue->GetValue()).empty();
    addCustom->Enable(word && clue);
}

void WordListEditor::OnAddCustom(wxCommandEvent&)
{
    wxString word = TrimmedBoth(customWord->GetValue());
    const wxString clue = customClue ? TrimmedBoth(customClue->GetValue()) : wxString();
    if (word.length() < 2)
    {
        InformationMessage::Show(_("Words must be atleast 2 characters"), kInvalidEntry, this);
        return;
    }
    word = WordListFile::LowerLetters(word);
    for (wxUniChar c : word)
        if (c != ' ' && !(c >= 'a' && c <= 'z'))
        {
            // The letters a to z only, as the puzzles draw them: "café" is alphabetical to a
            // person, so the rule names the letters it means.
            const wxString refusal = _("Words must only contain alphabetical characters: the letters a to z, "
                                       "without accents.");
            if (settings.lettersRefusedAsError)
                ErrorMessage::Show(refusal, kInvalidEntry, this);
            else
                InformationMessage::Show(refusal, kInvalidEntry, this);
            return;
        }
    // A worksheet file ends a text at this byte (pasted from elsewhere): the clue could never be
    // stored as it stands.
    if (clue.find(wxUniChar(TextConversion::kTerminator)) != wxString::npos)
    {
        ErrorMessage::Show(WordListFile::Reason(WordListFile::CLUE_NOT_STORABLE, settings.maxWordLength),
                           kInvalidEntry, this);
        return;
    }
    // The field's limit holds only for typing; a word set by other means must keep to it too.
    if (WithoutBlanks(word).length() > static_cast<size_t>(settings.maxWordLength))
    {
        InformationMessage::Show(wxString::Format(_("Words can have at most %d letters."), settings.maxWordLength),
                                 kInvalidEntry, this);
        return;
    }
    AddToWordList(word, clue);
    customWord->Clear();
    if (customClue)
        customClue->Clear();
    customWord->SetFocus();
}

void WordListEditor::OnAddDatabase(wxCommandEvent&)
{
    const long row = databaseView->GetFirstSelected();
    // The row saying the database is empty is no word.
    if (row == -1 || (databaseMissing && row == 0))
        return;
    // A word on several lines brings the clue of its first line. Looked up only here: a database
    // of a hundred thousand lines would otherwise be indexed at every opening of the editor.
    const wxString word = databaseView->GetWord(static_cast<size_t>(row));
    wxString clue;
    if (databaseView->FindClue(word, clue))
        AddToWordList(word, clue);
}

void WordListEditor::OnSelectFromDatabase(wxListEvent&)
{
    wxCommandEvent unused;
    OnAddDatabase(unused);
}

void WordListEditor::OnRemove(wxCommandEvent&)
{
    const long row = wordListView->GetFirstSelected();
    if (row == -1)
        return;
    const wxString word = wordListView->GetWord(static_cast<size_t>(row));
    wordListView->DeleteItem(row);
    wordListMade = false;
    unsavedWords.erase(std::remove(unsavedWords.begin(), unsavedWords.end(), word), unsavedWords.end());
}

void WordListEditor::OnRightClick(wxListEvent&)
{
    wxMenu menu;
    menu.Append(ID_REMOVE_MENU, _("Remove"));
    PopupMenu(&menu);
}

void WordListEditor::OnOk(wxCommandEvent&)
{
    const size_t count = wordListView->GetRowCount();
    if (count > static_cast<size_t>(kMaxWords))
    {
        InformationMessage::Show(_("Due to space requirements, word lists cannot exceed 60 words."),
                                 _("Error: Word List Too Long"), this);
        return;
    }
    if (count == 0)
    {
        InformationMessage::Show(settings.emptyListMessage, _("Error: Empty Word List"), this);
        return;
    }
    if (count < static_cast<size_t>(settings.minWords))
    {
        InformationMessage::Show(settings.tooFewMessage, _("Error: Invalid Word List"), this);
        return;
    }
    wxString error;
    const wxString database = WordListFile::DatabasePath(error);
    bool busy = false;
    bool added = error.empty() && WordListFile::AppendToDatabase(database, GetWordList(), KnownWords(), error, &busy);
    // Another window holds the file: asked, not waited for.
    while (!added && busy &&
           ErrorMessage::AskTryAgain(wxString::Format(_("Unable to add the new words to the word database %s\n%s"),
                                                      AbsolutePath(database), error) +
                                         "\n\n" +
                                         _("Try again? If you cancel, the puzzle is still made, but its new words "
                                           "are not added to the word database."),
                                     _("Word Database"), this))
    {
        error.clear();
        added = WordListFile::AppendToDatabase(database, GetWordList(), KnownWords(), error, &busy);
    }
    if (!added && busy)
    {
        DialogKeys::End(*this, wxID_OK);
        return;
    }
    if (!added)
    {
        // The puzzle is still made: the database only remembers words for later editors.
        ErrorMessage::Show(wxString::Format(_("Unable to add the new words to the word database %s\n%s"),
                                            AbsolutePath(database), error),
                           _("Error"), this);
    }
    DialogKeys::End(*this, wxID_OK);
}

void WordListEditor::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}

void WordListEditor::OnOpenList(wxCommandEvent&)
{
    const wxString path =
        FilePrompt::Open(this, _("Open"), FilePrompt::UserFolder(WordListFile::kFolder), WordListFile::kWildcard);
    if (!path.empty())
        ReadInWordList(path, WORD_LIST_FILE);
}

void WordListEditor::OnSaveList(wxCommandEvent&)
{
    if (wordListView->GetItemCount() == 0)
    {
        ErrorMessage::Show(_("Cannot save empty word list."), _("Error: Empty List"), this);
        return;
    }
    const wxString path = FilePrompt::Save(this, _("Save Word List"), FilePrompt::UserFolder(WordListFile::kFolder),
                                           WordListFile::kDefaultName, WordListFile::kWildcard);
    if (path.empty())
        return;
    wxString error;
    // Straight from the rows: a map of a list opened from a long file would cost more than the
    // opening did.
    if (!WordListFile::Save(path, wordListView->GetRows(), error))
    {
        ErrorMessage::Show(wxString::Format(_("Unable to save %s\n%s"), FileDisplayName::Of(path), error), _("Error"),
                           this);
        return;
    }
    unsavedWords.clear();
}
