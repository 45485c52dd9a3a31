#pragma once

#include <map>
#include <string>
#include <vector>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "puzzles/WordListEditor.h"
#include "support/TestSupport.h"

// Works a word-list editor through its controls, as the user does.

// Types into the custom fields; the clue goes nowhere in the word-search editor.
inline void Type(WordListEditor& editor, const wxString& word, const wxString& clue)
{
    editor.GetCustomWordField()->SetValue(word);
    if (editor.GetCustomClueField())
        editor.GetCustomClueField()->SetValue(clue);
}

inline void Click(WordListEditor& editor, int id)
{
    TestSupport::ClickButton(&editor, id);
}

// Double-click or Enter on a row of the Word Database list.
inline void ActivateDatabaseRow(WordListEditor& editor, long row)
{
    wxListView* list = editor.GetDatabaseView();
    list->Select(row);
    wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
    event.SetEventObject(list);
    event.m_itemIndex = row;
    list->ProcessWindowEvent(event);
}

// The texts of the first column, top to bottom.
inline std::vector<wxString> Words(wxListView* list)
{
    std::vector<wxString> words;
    for (long row = 0; row < list->GetItemCount(); ++row)
        words.push_back(list->GetItemText(row));
    return words;
}

// n different words of three letters, each with a clue.
inline std::map<wxString, wxString> ManyWords(int n)
{
    std::map<wxString, wxString> words;
    for (int i = 0; i < n; ++i)
    {
        wxString word = "w";
        word += wxUniChar('a' + i / 26);
        word += wxUniChar('a' + i % 26);
        words[word] = "clue " + word;
    }
    return words;
}

inline std::vector<unsigned char> Bytes(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}
