#pragma once

#include <map>
#include <utility>
#include <vector>
#include <wx/dialog.h>

#include "puzzles/WordRowsView.h"

class wxButton;
class wxCheckBox;
class wxListEvent;
class wxSizer;
class wxTextCtrl;

// The ids of the word-list editors' controls; both editors use the same values.
enum WordListEditorId
{
    ID_CREATE_PUZZLE = 4391,
    ID_CANCEL_LIST = 4392,
    ID_ADD_CUSTOM = 4393,
    ID_ADD_DATABASE = 4394,
    ID_WORD_LIST = 4395,
    ID_DATABASE_LIST = 4396,
    ID_CUSTOM_TEXT = 4397,
    ID_OPEN_LIST = 4398,
    ID_SAVE_LIST = 4399,
    ID_REMOVE_SELECTED = 4400,
    ID_REMOVE_MENU = 4401
};

// The kind of file ReadInWordList reads.
enum WordListType
{
    WORD_LIST_FILE = 1,   // entries go to the Word List
    WORD_DATABASE = 2     // entries go to the Word Database list
};

// What the crossword and word-search editors share: the Word List being built (word to clue, in
// byte order of the words), the Word Database list read from "database.swwl", the typed custom
// word, the word list files, and "Create Puzzle", which appends the new words to the database.
// The two editors differ only in the settings they hand to this class.
class WordListEditor : public wxDialog
{
public:
    using WordMap = std::map<wxString, wxString>;

    struct Settings
    {
        const char* title;
        const char* customWordLabel;
        int maxWordLength;
        // Crossword: clue column, clue field, "Include Word Bank" box; database lines need a clue.
        bool withClues;
        int minWords;
        const char* emptyListMessage;
        // Refusal of a list below minWords but not empty; unused when minWords is 1.
        const char* tooFewMessage;
        // A word with other characters than letters: refused with the error icon, or with the
        // information icon as the other refusals of a typed word.
        bool lettersRefusedAsError;
    };

    static constexpr int kMaxWords = 60;
    static constexpr int kMaxClueLength = 100;

    // Adds every entry in the map's order; the words already listed are refused, all named in
    // one message.
    void SetWordList(WordMap& words);
    // Word to clue, in byte order of the words: 1 or 2 to 60 entries after Create Puzzle.
    WordMap& GetWordList();

    void AddToWordList(const wxString& word, const wxString& clue);
    void AddToDatabase(const wxString& word, const wxString& clue);
    // Type 1: the file's entries replace the Word List, and lines that could not be taken are
    // named to the user; words added since the list was last opened or saved are replaced only
    // when the user agrees. Type 2: the Word Database list shows the database's entries.
    void ReadInWordList(const wxString& path, WordListType type);

    WordRowsView* GetWordListView() const { return wordListView; }
    WordRowsView* GetDatabaseView() const { return databaseView; }
    wxTextCtrl* GetCustomWordField() const { return customWord; }
    // NULL in the word-search editor.
    wxTextCtrl* GetCustomClueField() const { return customClue; }
    wxButton* GetAddCustomButton() const { return addCustom; }

protected:
    WordListEditor(wxWindow* parent, const Settings& settings);

    wxCheckBox* includeWordBank = nullptr;

private:
    void BuildWindow();
    wxSizer* BuildCustomWord(wxWindow* panel);
    wxSizer* BuildDatabase(wxWindow* panel);
    wxSizer* BuildWordList(wxWindow* panel);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnAddCustom(wxCommandEvent& event);
    void OnAddDatabase(wxCommandEvent& event);
    void OnRightClick(wxListEvent& event);
    void OnSelectFromDatabase(wxListEvent& event);
    void OnNewText(wxCommandEvent& event);
    void OnOpenList(wxCommandEvent& event);
    void OnSaveList(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);

    using Entries = std::vector<std::pair<wxString, wxString>>;

    bool IsListed(const wxString& word);
    // Appends the row and the entry of a word that is not listed.
    void AppendToWordList(const wxString& key, const wxString& clue);
    // Adds the entries in one pass, the list redrawn and its columns sized once; returns the
    // words that were already listed, as given.
    std::vector<wxString> AddAllToWordList(const Entries& entries);
    // Tells in one message which words were already listed.
    void ShowRedundant(const std::vector<wxString>& words);
    // Each column of the Word List as wide as its widest text, never narrower than designed.
    void SizeWordListColumns();
    // Widens the columns where the last row's texts would not show whole.
    void WidenWordListColumns();
    // Replaces the Word List by a file's entries and names the lines left out; false with the
    // reason, the list as it was, when the file could not be read.
    bool ReadFileIntoWordList(const wxString& path, wxString& error);
    // Whether the Word List may be replaced by the file's words: yes when every word in it is in
    // a saved file (or came with the puzzle being edited), else as the user answers.
    bool MayReplaceWordList(const wxString& path);
    // False with the reason when the database could not be read to its end.
    bool ReadDatabase(const wxString& path, wxString& error);
    void SizeDatabaseColumns();
    // The Word Database list's rows that hold a word of the Word List, letter case ignored.
    std::vector<wxString> KnownWords();

    Settings settings;
    WordRowsView* wordListView = nullptr;
    WordRowsView* databaseView = nullptr;
    wxButton* createPuzzle = nullptr;
    wxButton* cancel = nullptr;
    wxButton* saveList = nullptr;
    wxButton* openList = nullptr;
    wxButton* addCustom = nullptr;
    wxButton* addDatabase = nullptr;
    wxButton* removeSelected = nullptr;
    wxTextCtrl* customWord = nullptr;
    wxTextCtrl* customClue = nullptr;
    // The Word List's rows are its entries; the map is made from them when asked for, so that a
    // list opened from a long file costs no map entry a word. Membership is the rows' own
    // look-up, letter case ignored, never a walk through them.
    WordMap wordList;
    bool wordListMade = false;
    // The words the user added (typed or taken from the Word Database list) since the Word List
    // was last opened from or saved to a file, in the order added: only these can be lost when a
    // file replaces the list.
    std::vector<wxString> unsavedWords;
    // The Word Database list's first row says there is no database.
    bool databaseMissing = false;

    wxDECLARE_CLASS(WordListEditor);
    wxDECLARE_EVENT_TABLE();
};
