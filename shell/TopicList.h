#pragma once

#include <map>
#include <memory>
#include <wx/listctrl.h>

#include "model/HeldItem.h"
#include "shell/PreferencesData.h"

class ChangeRecorder;
class Document;
class DocumentInfoPanel;
class Question;
class TopicCommands;
class Viewer;

// The list of the topic panel: what can be added to the open document. Its rows come from
// TopicTable for the document's project kind; crossword and word-search projects show the
// words of their puzzle instead once they have one. Activating a row runs the row's route on
// the list's TopicCommands, which create the items.
class TopicList : public wxListView
{
public:
    enum
    {
        ID_LIST = 7122
    };

    TopicList();
    TopicList(wxWindow* parent, DocumentInfoPanel* infoPanel, Viewer* viewer, ChangeRecorder* frame);
    ~TopicList() override;

    // Shows the rows of a project kind; -1 or an unknown kind empties the list, columns included.
    void Set(int kind);
    // Keeps the word list of a puzzle project in step with the puzzle the document now holds;
    // true when it shows other rows now.
    bool SetDocument(Document* document);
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

    // Refreshes the info box's counts after a change; the document type stays.
    void UpdateInfoPanel();
    // What the rows do: the items they create and add to the document.
    TopicCommands& GetCommands() { return *commands; }
    // The document's puzzle when the document is of the list's kind, else NULL.
    Question* CurrentPuzzle() const;
    // The puzzle whose words the list now shows.
    void SetShownPuzzle(Question* puzzle) { shownPuzzle = puzzle; }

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
    int listKind = -1;
    bool fitColumns = false;
    // The puzzle whose words the list shows; NULL while it shows the word-list row. Held, so a
    // puzzle every document let go of is never taken for a new one at the same address.
    HeldItem shownPuzzle;
    std::unique_ptr<TopicCommands> commands;

    wxDECLARE_DYNAMIC_CLASS(TopicList);
    wxDECLARE_EVENT_TABLE();
};
