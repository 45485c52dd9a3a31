#pragma once

#include <map>
#include <wx/listctrl.h>

#include "model/HeldItem.h"
#include "shell/PreferencesData.h"

class ChangeRecorder;
class CrosswordDialog;
class Document;
class DocumentInfoPanel;
class Question;
class Viewer;
class WordSearchDialog;

// The list of the topic panel: what can be added to the open document. Its rows come from
// TopicTable for the document's project kind; crossword and word-search projects show the
// words of their puzzle instead once they have one. Activating a row runs the row's route.
class TopicList : public wxListView
{
public:
    enum
    {
        ID_LIST = 7122
    };

    TopicList() = default;
    TopicList(wxWindow* parent, DocumentInfoPanel* infoPanel, Viewer* viewer, ChangeRecorder* frame);

    // Shows the rows of a project kind; -1 or an unknown kind empties the list, columns included.
    void Set(int kind);
    // Keeps the word list of a puzzle project in step with the puzzle the document now holds.
    void SetDocument(Document* document);
    // Stores the generator options and applies them at once to the open puzzle.
    void SetPreferences(PreferencesData data);
    // Stores the generator options without touching the document: a list built anew for the
    // vertical view takes over the options the user confirmed before.
    void StorePreferences(PreferencesData data) { preferences = data; }
    PreferencesData GetPreferences() const { return preferences; }

    void SetTextList();
    void SetMathList();
    void SetCrosswordList(std::map<wxString, wxString>& words);
    void SetWordSearchList(std::map<wxString, wxString>& words);

    void InsertTopic(int& row, wxString const& text);
    void InsertGeneral(int& row, wxString const& text);
    void InsertSpecific(int& row, wxString const& text);

    // The handlers the rows' routes run. The math handlers take the row's operation or exercise
    // code and its directions.
    void HandleNewInstructions();
    void HandleNewCustomQuestion();
    // The statement box starts with the row's preset text.
    void HandleNewTFQuestion(wxString const& mainText);
    void HandleNewMultipleChoiceQuestion();
    // The instructions box starts with the row's preset text.
    void HandleNewMatchingQuestion(wxString const& mainText);
    // The question bank; its confirmed questions join the document, and even an empty
    // confirmation is recorded as a change.
    void HandleDatabaseQuestion();
    void HandleIntegerChoice(int operation, wxString const& directions);
    void HandleDecimalChoice(int operation, wxString const& directions);
    void HandleFractionOperationChoice(int operation, wxString const& directions);
    void HandleFactoringIntegers(int exercise, wxString const& directions);
    void HandleFractionsBasic(int exercise, wxString const& directions);
    void HandleStatComputation();
    void HandleGraphingLines();
    void HandleEquation(int type, wxString const& directions);
    // The word-list rows of puzzle projects: the editor opens with the words of the document's
    // puzzle, and a confirmed list replaces the puzzle.
    void HandleCrossword();
    void HandleWordSearch();
    void CreateCrossword(CrosswordDialog* dialog);
    void CreateWordSearch(WordSearchDialog* dialog);
    void HandleEquationPuzzle();
    void HandleCustomEquation();

    // Refreshes the info box's counts after a change; the document type stays.
    void UpdateInfoPanel();
    // Records the change the list just made: an undo copy, the views, the info box.
    void ModifyDocument();

    // In the vertical view the list is narrower than its columns: the last column then takes
    // the width that is left, so every row can be read without scrolling sideways.
    void SetFitColumns(bool fit);
    // The width the list needs to show every heading and row whole, its frame and a scroll bar
    // included.
    int NeededWidth() const;

    int GetListKind() const { return listKind; }
    Document* GetDocument() const { return document; }
    Viewer* GetViewer() const { return viewer; }

    // The font of topic rows and of group rows.
    static wxFont TopicFont();
    static wxFont GroupFont();

private:
    void OnDClick(wxListEvent& event);
    // Shows the word-list row, or the words of the document's puzzle.
    void ShowWordList();
    // Question 2 of the document when it is the puzzle of the list's kind, else NULL.
    Question* CurrentPuzzle() const;
    void ClearRows();
    void FitColumns();
    // The width a column needs for its heading and its widest row.
    int NeededColumnWidth(int column) const;
    // Widens columns narrower than their texts; the listed widths are the least they get.
    void WidenColumnsToTexts();
    void OnSize(wxSizeEvent& event);

    Document* document = nullptr;
    DocumentInfoPanel* infoPanel = nullptr;
    PreferencesData preferences{false, 100, 30, 20, true, true};
    Viewer* viewer = nullptr;
    ChangeRecorder* frame = nullptr;
    int listKind = -1;
    bool fitColumns = false;
    // The puzzle whose words the list shows; NULL while it shows the word-list row. Held, so a
    // puzzle every document let go of is never taken for a new one at the same address.
    HeldItem shownPuzzle;

    wxDECLARE_DYNAMIC_CLASS(TopicList);
    wxDECLARE_EVENT_TABLE();
};
