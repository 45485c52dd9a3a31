/*
 * Builds the rows of the topic panel's list and keeps its columns wide enough to read. For test
 * and math projects the rows come from TopicTable, styled by row kind. For crossword and
 * word-search projects the list shows either the puzzle's words or the kind's single word-list
 * row, and shownPuzzle records which one is up so SetDocument can tell when to rebuild. Activating
 * any row looks it up again in TopicTable by its shown text and runs that row's route on the
 * list's TopicCommands.
 */
#include "shell/TopicList.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/settings.h>

#include "model/CrosswordClueSource.h"
#include "model/Document.h"
#include "model/PageFont.h"
#include "model/Question.h"
#include "model/QuestionType.h"
#include "model/RandomSource.h"
#include "model/WordSearchSource.h"
#include "shell/DocumentInfoPanel.h"
#include "shell/TopicCommands.h"
#include "shell/TopicTable.h"

wxIMPLEMENT_DYNAMIC_CLASS(TopicList, wxListView);

namespace
{
// A fitted column never gets narrower than this, so its title stays findable.
constexpr int kLeastColumnWidth = 60;
// The list keeps this much of a column's width around a row's text, and around a heading's; a
// longer text is cut short with "...".
constexpr int kRowMargins = 8;
constexpr int kHeadingMargins = 10;
// Room to spare beyond the margins, so a text never ends right at its column's edge.
constexpr int kSpareRoom = 4;
}

// Activation, whether by double-click or by Enter, is the only list event handled here; the routes
// do the rest.
wxBEGIN_EVENT_TABLE(TopicList, wxListView)
    EVT_LIST_ITEM_ACTIVATED(TopicList::ID_LIST, TopicList::OnDClick)
wxEND_EVENT_TABLE()

TopicList::TopicList() = default;

TopicList::~TopicList() = default;

TopicList::TopicList(wxWindow* parent, DocumentInfoPanel* info, Viewer* pageView, ChangeRecorder* owner)
    : wxListView(parent, ID_LIST, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL,
                 wxDefaultValidator, "listCtrl"),
      infoPanel(info), viewer(pageView), commands(std::make_unique<TopicCommands>(*this, owner))
{
    // Size events are bound at run time, next to the static event table, so that each resize
    // refits the last column.
    Bind(wxEVT_SIZE, &TopicList::OnSize, this);
}

void TopicList::SetFitColumns(bool fit)
{
    fitColumns = fit;
    FitColumns();
}

void TopicList::FitColumns()
{
    const int columns = GetColumnCount();
    // With fitting off, or before any column exists, the widths set by the Set... methods stay as
    // they are.
    if (!fitColumns || columns == 0)
        return;
    const int width = GetClientSize().x;
    // Before the list is first laid out its client width can be zero, and fitting to that would
    // only apply the floor.
    if (width <= 0)
        return;
    int others = 0;
    for (int c = 0; c + 1 < columns; ++c)
        others += GetColumnWidth(c);
    // The last column takes the largest of the floor, the width left over and the width its texts
    // need. For example, with a client width of 400, other columns of 150 and a need of 220, it
    // gets max(60, 250, 220) = 250; at a client width of 300 it gets 220 instead, and the list
    // scrolls sideways rather than cutting text.
    SetColumnWidth(columns - 1,
                   std::max({kLeastColumnWidth, width - others, NeededColumnWidth(columns - 1)}));
}

int TopicList::NeededColumnWidth(int column) const
{
    wxListItem heading;
    heading.SetMask(wxLIST_MASK_TEXT);
    // The text mask must be set, or GetColumn does not fill in the heading's text.
    GetColumn(column, heading);
    int needed = GetTextExtent(heading.GetText()).x + kHeadingMargins;
    for (long row = 0; row < GetItemCount(); ++row)
    {
        wxFont font = GetItemFont(row);
        // Only topic and group rows get their own font; item and word rows fall back to the list's
        // font, so bold rows are measured in bold.
        if (!font.IsOk())
            font = GetFont();
        int rowWidth = 0;
        GetTextExtent(GetItemText(row, column), &rowWidth, nullptr, nullptr, nullptr, &font);
        needed = std::max(needed, rowWidth + kRowMargins);
    }
    // Example: a 100 px heading needs 110, and a 180 px widest row needs 188, so the column needs
    // 188 + 4 = 192.
    return needed + kSpareRoom;
}

void TopicList::WidenColumnsToTexts()
{
    for (int c = 0; c < GetColumnCount(); ++c)
        SetColumnWidth(c, std::max(GetColumnWidth(c), NeededColumnWidth(c)));
}

int TopicList::NeededWidth() const
{
    int needed = 0;
    for (int c = 0; c < GetColumnCount(); ++c)
        needed += NeededColumnWidth(c);
    // The sum uses the widths the texts need, not the current widths, so an already-widened column
    // does not inflate the result.
    return needed + GetWindowBorderSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
}

void TopicList::OnSize(wxSizeEvent& event)
{
    // After the toolkit has laid the list out at its new size.
    CallAfter(&TopicList::FitColumns);
    // Skip lets the list's default size handling run as well.
    event.Skip();
}

wxFont TopicList::TopicFont()
{
    return PageFont::Make(9, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
}

wxFont TopicList::GroupFont()
{
    return PageFont::Make(9, wxFONTFAMILY_DEFAULT);
}

void TopicList::InsertTopic(int& row, wxString const& text)
{
    // The caller's row counter moves on, so the next insert lands below this one.
    InsertItem(row, text);
    SetItemFont(row, TopicFont());
    ++row;
}

void TopicList::InsertGeneral(int& row, wxString const& text)
{
    InsertItem(row, text);
    SetItemFont(row, GroupFont());
    ++row;
}

void TopicList::InsertSpecific(int& row, wxString const& text)
{
    // These four blanks must match ShownText, and TopicTable::Find trims them back off before
    // matching a label.
    InsertItem(row, "    " + text);
    ++row;
}

void TopicList::ClearRows()
{
    // ClearAll removes the columns as well as the rows, so each builder has to insert its own
    // columns.
    ClearAll();
    SetSingleStyle(wxLC_HRULES, false);
    SetSingleStyle(wxLC_VRULES, false);
    // Once cleared, the list shows no puzzle, so a later SetDocument will not take a rebuilt list
    // for one that is still current.
    shownPuzzle = nullptr;
}

namespace
{
void InsertRows(TopicList& list, int kind)
{
    int row = 0;
    for (TopicRow const& topic : TopicTable::Rows(kind))
    {
        switch (topic.style)
        {
        case TOPIC_ROW_TOPIC:
            list.InsertTopic(row, topic.label);
            break;
        case TOPIC_ROW_GROUP:
            list.InsertGeneral(row, topic.label);
            break;
        case TOPIC_ROW_ITEM:
            list.InsertSpecific(row, topic.label);
            break;
        }
    }
}
}

void TopicList::SetTextList()
{
    InsertColumn(0, _("Add a Question"));
    // The Set... builders do not clear the list first; Set clears it before calling them.
    SetColumnWidth(0, 410);
    SetSingleStyle(wxLC_VRULES, true);
    InsertRows(*this, PROJECT_TEST);
}

void TopicList::SetMathList()
{
    InsertColumn(0, _("Add a Math Question"));
    SetColumnWidth(0, 410);
    InsertRows(*this, PROJECT_MATH);
}

void TopicList::SetCrosswordList(std::map<wxString, wxString>& words)
{
    ClearRows();
    InsertColumn(0, _("Word (double click to edit)"));
    SetColumnWidth(0, 150);
    InsertColumn(1, _("Clue"));
    SetColumnWidth(1, 500);
    SetSingleStyle(wxLC_VRULES, true);
    SetSingleStyle(wxLC_HRULES, true);
    // std::map yields its entries in key order, so the words appear sorted.
    for (auto const& entry : words)
    {
        const long row = InsertItem(GetItemCount(), entry.first);
        SetItem(row, 1, entry.second);
        SetItemData(row, row);
    }
    WidenColumnsToTexts();
    FitColumns();
}

void TopicList::SetWordSearchList(std::map<wxString, wxString>& words)
{
    ClearRows();
    InsertColumn(0, _("Words (double click to edit)"));
    SetColumnWidth(0, 500);
    SetSingleStyle(wxLC_VRULES, true);
    for (auto const& entry : words)
        InsertItem(GetItemCount(), entry.first);
    WidenColumnsToTexts();
    FitColumns();
}

void TopicList::Set(int kind)
{
    ClearRows();
    // listKind is set before any rows are built, because ShowWordList and CurrentPuzzle read it.
    listKind = kind;
    switch (kind)
    {
    case PROJECT_TEST:
        SetTextList();
        break;
    case PROJECT_MATH:
        SetMathList();
        break;
    case PROJECT_CROSSWORD:
    case PROJECT_WORDSEARCH:
        // With no document, a puzzle kind is left with no columns at all, and the widening and
        // fitting below have nothing to do.
        if (document)
            ShowWordList();
        break;
    default:
        break;
    }
    WidenColumnsToTexts();
    FitColumns();
}

Question* TopicList::CurrentPuzzle() const
{
    // The words shown are those of a puzzle of the list's own kind.
    if (!document || listKind != document->GetProjID())
        return nullptr;
    return document->Puzzle();
}

void TopicList::ShowWordList()
{
    // When the puzzle is neither a crossword nor a word search, the rows stay as they were, yet
    // that puzzle is still recorded as shown.
    if (Question* puzzle = CurrentPuzzle())
    {
        if (CrosswordClueSource* crossword = CrosswordClueSource::From(puzzle))
            SetCrosswordList(crossword->GetWordsAndClues());
        else if (WordSearchSource* search = WordSearchSource::From(puzzle))
            SetWordSearchList(search->GetWords());
        shownPuzzle = puzzle;
        return;
    }
    ClearRows();
    InsertColumn(0, "Word List (double click to edit)");
    SetColumnWidth(0, 300);
    int row = 0;
    for (TopicRow const& topic : TopicTable::Rows(listKind))
        InsertTopic(row, topic.label);
    WidenColumnsToTexts();
    FitColumns();
}

bool TopicList::SetDocument(Document* newDocument)
{
    document = newDocument;
    // For non-puzzle kinds the document is stored but the rows never change, so the call returns
    // false.
    if (!document || (listKind != PROJECT_CROSSWORD && listKind != PROJECT_WORDSEARCH))
        return false;
    // Compare with the puzzle shown rather than counting rows: after an undo or redo between
    // two puzzles the list must show the words of the one now in the document.
    Question* puzzle = CurrentPuzzle();
    // No puzzle recorded and exactly one row means the word-list row is up. With no document at
    // Set time the list is empty, so a later document makes it rebuild.
    const bool showsWordListRow = shownPuzzle == nullptr && GetItemCount() == 1;
    if (puzzle == shownPuzzle && (puzzle || showsWordListRow))
        return false;
    ShowWordList();
    return true;
}

void TopicList::SetPreferences(PreferencesData data)
{
    preferences = data;
    // The default constructor leaves commands empty, so the options are only stored in that case.
    if (commands)
        commands->ApplyPreferences(preferences);
}

void TopicList::UpdateInfoPanel()
{
    if (!document || !infoPanel)
        return;
    infoPanel->SetNumQuestions(document->CountQuestionsOrWords());
    infoPanel->SetNumPages(document->GetNumPages());
    infoPanel->SetVersionNumber(document->GetVersion());
    infoPanel->Refresh();
}

void TopicList::OnDClick(wxListEvent& event)
{
    // Every activation starts generated content from a fresh seed, also on rows that do nothing.
    RandomSource::SeedFromClock();
    const long index = event.GetIndex();
    // An index outside the rows is ignored, but only after the reseed above has already happened.
    if (index < 0 || index >= GetItemCount())
        return;
    const TopicRow* row = TopicTable::Find(listKind, GetItemText(index));
    // Heading rows carry no route, so activating them does nothing.
    if (row && row->route && commands)
        row->route(*commands, *row);
}
