#include "shell/TopicList.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/settings.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationDialog.h"
#include "kinds/algebra/EquationEditDialog.h"
#include "kinds/algebra/EquationPuzzle.h"
#include "kinds/algebra/EquationPuzzleDialog.h"
#include "kinds/algebra/Expression.h"
#include "kinds/algebra/GraphingLines.h"
#include "kinds/algebra/GraphingLinesDialog.h"
#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/ArithmeticDialog.h"
#include "kinds/basic/DecimalDialog.h"
#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/FactorizationDialog.h"
#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/FractionOperationDialog.h"
#include "kinds/basic/MixedNumbers.h"
#include "kinds/basic/MixedNumbersDialog.h"
#include "kinds/basic/StatComputation.h"
#include "kinds/basic/StatComputationDialog.h"
#include "model/CrosswordClueSource.h"
#include "model/Document.h"
#include "model/Label.h"
#include "model/PageFont.h"
#include "model/Question.h"
#include "model/QuestionType.h"
#include "model/RandomSource.h"
#include "model/TextInputBox.h"
#include "model/WordSearchSource.h"
#include "puzzles/CrosswordDialog.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/CrosswordWarning.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordSearch.h"
#include "puzzles/WordSearchDialog.h"
#include "quiz/CustomQuestion.h"
#include "quiz/CustomQuestionDialog.h"
#include "quiz/DatabaseDialog.h"
#include "quiz/MatchingDialog.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceDialog.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TrueFalseDialog.h"
#include "quiz/TrueFalseQuestion.h"
#include "shell/ChangeRecorder.h"
#include "shell/DocumentInfoPanel.h"
#include "shell/TopicTable.h"
#include "shell/Viewer.h"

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

wxBEGIN_EVENT_TABLE(TopicList, wxListView)
    EVT_LIST_ITEM_ACTIVATED(TopicList::ID_LIST, TopicList::OnDClick)
wxEND_EVENT_TABLE()

TopicList::TopicList(wxWindow* parent, DocumentInfoPanel* info, Viewer* pageView, ChangeRecorder* owner)
    : wxListView(parent, ID_LIST, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL,
                 wxDefaultValidator, "listCtrl"),
      infoPanel(info), viewer(pageView), frame(owner)
{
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
    if (!fitColumns || columns == 0)
        return;
    const int width = GetClientSize().x;
    if (width <= 0)
        return;
    int others = 0;
    for (int c = 0; c + 1 < columns; ++c)
        others += GetColumnWidth(c);
    SetColumnWidth(columns - 1,
                   std::max({kLeastColumnWidth, width - others, NeededColumnWidth(columns - 1)}));
}

int TopicList::NeededColumnWidth(int column) const
{
    wxListItem heading;
    heading.SetMask(wxLIST_MASK_TEXT);
    GetColumn(column, heading);
    int needed = GetTextExtent(heading.GetText()).x + kHeadingMargins;
    for (long row = 0; row < GetItemCount(); ++row)
    {
        wxFont font = GetItemFont(row);
        if (!font.IsOk())
            font = GetFont();
        int rowWidth = 0;
        GetTextExtent(GetItemText(row, column), &rowWidth, nullptr, nullptr, nullptr, &font);
        needed = std::max(needed, rowWidth + kRowMargins);
    }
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
    return needed + GetWindowBorderSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
}

void TopicList::OnSize(wxSizeEvent& event)
{
    // After the toolkit has laid the list out at its new size.
    CallAfter(&TopicList::FitColumns);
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
    InsertItem(row, "    " + text);
    ++row;
}

void TopicList::ClearRows()
{
    ClearAll();
    SetSingleStyle(wxLC_HRULES, false);
    SetSingleStyle(wxLC_VRULES, false);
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
    if (!document)
        return nullptr;
    // Whatever stands second in the document is taken for the puzzle only when it is one of the
    // list's kind: a damaged or mislabelled document must not have another item read as a puzzle.
    Question* second = document->GetQuestion(2);
    if (listKind == PROJECT_CROSSWORD && CrosswordClueSource::From(second))
        return second;
    if (listKind == PROJECT_WORDSEARCH && WordSearchSource::From(second))
        return second;
    return nullptr;
}

void TopicList::ShowWordList()
{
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

void TopicList::SetDocument(Document* newDocument)
{
    document = newDocument;
    if (!document || (listKind != PROJECT_CROSSWORD && listKind != PROJECT_WORDSEARCH))
        return;
    // Compare with the puzzle shown rather than counting rows: after an undo or redo between
    // two puzzles the list must show the words of the one now in the document.
    Question* puzzle = CurrentPuzzle();
    const bool showsWordListRow = shownPuzzle == nullptr && GetItemCount() == 1;
    if (puzzle != shownPuzzle || (!puzzle && !showsWordListRow))
        ShowWordList();
}

void TopicList::SetPreferences(PreferencesData data)
{
    preferences = data;
    Question* puzzle = CurrentPuzzle();
    if (!puzzle)
        return;
    if (CrosswordClueSource* crossword = CrosswordClueSource::From(puzzle))
        crossword->SetGiveHints(preferences.giveHints);
    if (WordSearchSource* search = WordSearchSource::From(puzzle))
    {
        search->SetOptions(preferences.backwardsUpDown, preferences.backwardsDiagonal);
        search->SetSize(preferences.wordSearchWidth, preferences.wordSearchHeight);
        // The new grid may hide other words: the bank follows it.
        if (Question* bank = document->GetQuestion(3); bank && bank->GetQuestionType() == QT_WORDBANK)
            document->ReplaceQuestion(bank, search->MakeWordBank());
    }
    document->SetLayout();
    // The puzzle was made anew: that is a change to save, though not one to undo.
    document->SetIsSaved(false);
}

void TopicList::UpdateInfoPanel()
{
    if (!document || !infoPanel)
        return;
    infoPanel->SetNumQuestions(document->GetNumQuestions());
    infoPanel->SetNumPages(document->GetNumPages());
    infoPanel->SetVersionNumber(document->GetVersion());
    infoPanel->Refresh();
}

void TopicList::ModifyDocument()
{
    if (frame)
        frame->UpdateViewAndCreateBackup();
    UpdateInfoPanel();
}

void TopicList::HandleNewInstructions()
{
    if (!document)
        return;
    TextInputBox dialog(wxGetTopLevelParent(this), "Enter Instructions", "Enter instructions text here.");
    dialog.SetCheck(&Label::RefusalOf);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxString text = dialog.GetText();
    text.Trim(true).Trim(false);
    if (text.empty())
        return;
    document->Add(Label::Instructions(text, PageFont::Sans(12)));
    ModifyDocument();
}

void TopicList::HandleNewCustomQuestion()
{
    if (!document)
        return;
    CustomQuestionDialog dialog(wxGetTopLevelParent(this));
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The description as typed: only the database's copy falls back to the question text.
    document->Add(new CustomQuestion(dialog.GetMainText(), dialog.GetAnswer(), dialog.GetDescription()));
    ModifyDocument();
}

void TopicList::HandleNewTFQuestion(wxString const& mainText)
{
    if (!document)
        return;
    TrueFalseDialog dialog(wxGetTopLevelParent(this));
    dialog.SetMainText(mainText);
    if (dialog.ShowModal() != wxID_OK)
        return;
    document->Add(new TrueFalseQuestion(dialog.GetMainText(), dialog.GetDescription(), dialog.GetAnswer()));
    ModifyDocument();
}

void TopicList::HandleNewMultipleChoiceQuestion()
{
    if (!document)
        return;
    MultipleChoiceDialog dialog(wxGetTopLevelParent(this));
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The dialog's GetIsE tells whether E is disabled, as the question's constructor takes it.
    document->Add(new MultipleChoiceQuestion(dialog.GetMainText(), *dialog.GetChoices(), dialog.GetAnswer(),
                                             dialog.GetIsE(), dialog.GetDescription()));
    ModifyDocument();
}

void TopicList::HandleNewMatchingQuestion(wxString const& mainText)
{
    if (!document)
        return;
    MatchingDialog dialog(wxGetTopLevelParent(this));
    dialog.SetMainText(mainText);
    if (dialog.ShowModal() != wxID_OK)
        return;
    document->Add(new MatchingQuestion(dialog.GetMainText(), *dialog.GetList(), dialog.GetDescription()));
    ModifyDocument();
}

void TopicList::HandleDatabaseQuestion()
{
    if (!document)
        return;
    DatabaseDialog dialog(wxGetTopLevelParent(this));
    if (dialog.ShowModal() != wxID_OK)
        return;
    for (Question* question : dialog.GetQuestionsToAdd())
        document->Add(question);
    ModifyDocument();
}

namespace
{
// The options dialogs of the generated math kinds are run alike: preset, first samples, and on
// OK the directions and the chosen number of new questions, recorded as one change.
template <typename Dialog, typename Preset, typename Make>
void RunMathDialog(TopicList& list, Preset preset, Make make)
{
    Document* document = list.GetDocument();
    if (!document)
        return;
    Dialog dialog(&list);
    preset(dialog);
    dialog.GenerateSample();
    if (dialog.ShowModal() != wxID_OK)
        return;
    const int count = dialog.GetNumQuestions();
    document->AddDirections(dialog.GetDirections());
    for (int i = 0; i < count; ++i)
        document->Add(make(dialog));
    list.ModifyDocument();
}

// Checks the operation button of the code (0 addition to 3 division).
template <typename Dialog>
void PresetOperation(Dialog& dialog, int operation)
{
    switch (operation)
    {
    case 0: dialog.SetIsAddition(true); break;
    case 1: dialog.SetIsSubtraction(true); break;
    case 2: dialog.SetIsMultiplication(true); break;
    case 3: dialog.SetIsDivision(true); break;
    default: break;
    }
}
}

void TopicList::HandleIntegerChoice(int operation, wxString const& directions)
{
    RunMathDialog<ArithmeticDialog>(
        *this,
        [&](ArithmeticDialog& dialog) {
            PresetOperation(dialog, operation);
            dialog.SetDirections(directions);
        },
        [](ArithmeticDialog& dialog) {
            return new Arithmetic(dialog.GetOperation(), dialog.GetMaxNum(), dialog.GetMinNum(), dialog.IsRemainder(),
                                  dialog.IsNegative());
        });
}

void TopicList::HandleDecimalChoice(int operation, wxString const& directions)
{
    RunMathDialog<DecimalDialog>(
        *this,
        [&](DecimalDialog& dialog) {
            PresetOperation(dialog, operation);
            dialog.SetDirections(directions);
        },
        [](DecimalDialog& dialog) {
            return new DecimalOperation(dialog.GetOperation(), dialog.GetMaxNum(), dialog.GetMinNum(),
                                        dialog.GetMaxNumMantissa(), dialog.GetMinNumMantissa());
        });
}

void TopicList::HandleFractionOperationChoice(int operation, wxString const& directions)
{
    RunMathDialog<FractionOperationDialog>(
        *this,
        [&](FractionOperationDialog& dialog) {
            PresetOperation(dialog, operation);
            dialog.SetDirections(directions);
        },
        [](FractionOperationDialog& dialog) {
            return new FractionOperation(dialog.GetOperation(), dialog.GetMaxNumTop(), dialog.GetMinNumTop(),
                                         dialog.GetMaxNumBottom(), dialog.GetMinNumBottom(), dialog.IsThree(),
                                         dialog.IsLikeDenominators());
        });
}

void TopicList::HandleFactoringIntegers(int exercise, wxString const& directions)
{
    RunMathDialog<FactorizationDialog>(
        *this,
        [&](FactorizationDialog& dialog) {
            if (exercise == 0)
                dialog.SetIsFactorTree(true);
            else if (exercise == 1)
                dialog.SetIsGCF(true);
            else if (exercise == 2)
                dialog.SetIsLCM(true);
            dialog.SetDirections(directions);
        },
        [](FactorizationDialog& dialog) {
            return new FactoringIntegers(dialog.GetExercise(), dialog.GetMaxNum(), dialog.GetMinNum(),
                                         dialog.GetIsThreeNum());
        });
}

void TopicList::HandleFractionsBasic(int exercise, wxString const& directions)
{
    RunMathDialog<MixedNumbersDialog>(
        *this,
        [&](MixedNumbersDialog& dialog) {
            dialog.SetDirections(directions);
            dialog.SetExercise(exercise);
        },
        [](MixedNumbersDialog& dialog) {
            return new MixedNumbers(dialog.GetExercise(), dialog.GetMinNum(), dialog.GetMaxNum());
        });
}

void TopicList::HandleStatComputation()
{
    RunMathDialog<StatComputationDialog>(
        *this,
        [](StatComputationDialog& dialog) {
            dialog.SetDirections("For each set of data, compute the indicated statistics.");
        },
        [](StatComputationDialog& dialog) {
            return new StatComputation(dialog.GetNumDataPoints(), dialog.GetMinNum(), dialog.GetMaxNum(),
                                       dialog.IsMean(), dialog.IsMedian(), dialog.IsMode(), dialog.IsRange(),
                                       dialog.IsNegative(), dialog.IsInOrder());
        });
}

void TopicList::HandleGraphingLines()
{
    RunMathDialog<GraphingLinesDialog>(
        *this, [](GraphingLinesDialog& dialog) { dialog.SetDirections("Graph each equation."); },
        [](GraphingLinesDialog& dialog) {
            return new GraphingLines(dialog.GetFormA(), dialog.GetMinNum(), dialog.GetMaxNum(),
                                     dialog.IsFractions());
        });
}

void TopicList::HandleEquation(int type, wxString const& directions)
{
    RunMathDialog<EquationDialog>(
        *this,
        [&](EquationDialog& dialog) {
            dialog.SetType(type);
            dialog.SetDirections(directions);
        },
        [](EquationDialog& dialog) {
            return new Equation(dialog.GetType(), dialog.GetMinNum(), dialog.GetMaxNum(), dialog.IsFractionAnswer(),
                                dialog.IsNegative(), "x");
        });
}

void TopicList::HandleCrossword()
{
    if (!document)
        return;
    CrosswordDialog dialog(wxGetTopLevelParent(this));
    if (CrosswordClueSource* crossword = CrosswordClueSource::From(CurrentPuzzle()))
        dialog.SetWordList(crossword->GetWordsAndClues());
    if (dialog.ShowModal() == wxID_OK)
        CreateCrossword(&dialog);
}

void TopicList::HandleWordSearch()
{
    if (!document)
        return;
    WordSearchDialog dialog(wxGetTopLevelParent(this));
    if (WordSearchSource* search = WordSearchSource::From(CurrentPuzzle()))
        dialog.SetWordList(search->GetWords());
    if (dialog.ShowModal() == wxID_OK)
        CreateWordSearch(&dialog);
}

void TopicList::CreateCrossword(CrosswordDialog* dialog)
{
    auto* puzzle = new CrosswordPuzzle(dialog->GetWordList(), preferences.crosswordQuality,
                                       preferences.crosswordQuality + 1000, preferences.giveHints);
    if (!puzzle->GetImpossibleWords().empty())
    {
        CrosswordWarning warning(wxGetTopLevelParent(this), puzzle->GetImpossibleWords());
        warning.ShowModal();
    }
    // The old puzzle goes with its clue labels and word bank.
    document->RemoveAllQuestions();
    document->AddCrossword(puzzle);
    std::map<wxString, wxString> words = puzzle->GetWordsAndClues();
    if (dialog->GetIncludeWordBank())
        document->Add(WordBank::Of(words));
    SetCrosswordList(words);
    shownPuzzle = puzzle;
    if (viewer)
        viewer->Scroll(0, 0);
    ModifyDocument();
}

void TopicList::CreateWordSearch(WordSearchDialog* dialog)
{
    auto* search = new WordSearch(dialog->GetWordList(), preferences.wordSearchWidth, preferences.wordSearchHeight,
                                  preferences.backwardsUpDown, preferences.backwardsDiagonal);
    if (!search->GetLeftOutWords().empty())
    {
        std::map<wxString, wxString> leftOut = search->GetLeftOutWords();
        CrosswordWarning warning(wxGetTopLevelParent(this), leftOut, CrosswordWarning::kWordSearchExplanation);
        warning.ShowModal();
    }
    // Both found first: removing the puzzle moves its word bank into its place.
    Question* oldPuzzle = document->GetQuestion(2);
    Question* oldBank = document->GetQuestion(3);
    document->RemoveQuestion(oldBank);
    document->RemoveQuestion(oldPuzzle);
    document->Add(search);
    // The bank lists the words the grid hides, not those it had to leave out.
    document->Add(search->MakeWordBank());
    SetWordSearchList(search->GetWords());
    shownPuzzle = search;
    if (viewer)
        viewer->Scroll(0, 0);
    ModifyDocument();
}

void TopicList::HandleEquationPuzzle()
{
    if (!document)
        return;
    EquationPuzzleDialog dialog(this);
    dialog.SetMessage("Grade eight is my favorite class!");
    dialog.GenerateSample();
    if (dialog.ShowModal() != wxID_OK)
        return;
    auto* puzzle = new EquationPuzzle(dialog.GetMessage(), dialog.GetMinNum(), dialog.GetMaxNum(), dialog.IsRatio(),
                                      dialog.IsSingle1(), dialog.IsSingle2(), dialog.IsDouble1(), dialog.IsDouble2(),
                                      dialog.IsMulti1(), dialog.IsNegative());
    document->AddDirections(dialog.GetDirections());
    document->Add(puzzle);
    for (int i = 0; i < puzzle->GetNumEquations(); ++i)
        document->Add(puzzle->GetEquation(i));
    ModifyDocument();
}

void TopicList::HandleCustomEquation()
{
    if (!document)
        return;
    // The preview numbers the equation as it will stand: after every question already there.
    EquationEditDialog dialog(this, document->GetNumQuestions() + 1);
    dialog.DrawEquation();
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString equation = Expression::CheckSyntax(dialog.GetEquationSyntax());
    if (equation.empty())
        return;
    document->AddDirections("Solve for the unknown.");
    document->Add(new Equation(equation, Expression::CheckSyntax(dialog.GetSolution())));
    ModifyDocument();
}

void TopicList::OnDClick(wxListEvent& event)
{
    // Every activation starts generated content from a fresh seed, also on rows that do nothing.
    RandomSource::SeedFromClock();
    const long index = event.GetIndex();
    if (index < 0 || index >= GetItemCount())
        return;
    const TopicRow* row = TopicTable::Find(listKind, GetItemText(index));
    if (row && row->route)
        row->route(*this, *row);
}
