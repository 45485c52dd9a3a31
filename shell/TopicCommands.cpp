/*
 * Runs the topic list's commands on the document the list shows. Each handler checks for a
 * document, shows a dialog, adds what the dialog produced, and ends in ModifyDocument.
 * ModifyDocument records one change through the recorder when there is one and refreshes the
 * information box. Puzzle commands go through PutPuzzle and PuzzleChanged, which also lay the
 * document out, mark it unsaved and give the list the document again before recording. The
 * generated math kinds share RunMathDialog, and cancelling any dialog returns before the document
 * is touched.
 */
#include "shell/TopicCommands.h"

#include <map>

#include <wx/toplevel.h>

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
#include "model/WordSearchSource.h"
#include "puzzles/CrosswordDialog.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/LeftOutWordsDialog.h"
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
#include "shell/PreferencesData.h"
#include "shell/ProgressWindow.h"
#include "shell/TopicList.h"
#include "shell/Viewer.h"
#include "widgets/TextInputBox.h"

TopicCommands::TopicCommands(TopicList& list, ChangeRecorder* recorder) : list(list), recorder(recorder)
{
}

void TopicCommands::ApplyPreferences(const PreferencesData& preferences)
{
    // Nothing happens without both a current puzzle and a document.
    Question* puzzle = list.CurrentPuzzle();
    Document* const document = list.GetDocument();
    if (!puzzle || !document)
        return;
    // The word search test comes first, then the crossword test; a puzzle of neither kind is left
    // as it is.
    if (WordSearchSource* search = WordSearchSource::From(puzzle))
    {
        // A new puzzle rather than the old one changed: the undo history still holds the old one,
        // so the change is one step to undo. The new grid may hide other words: the bank follows.
        Question* fresh = search->MadeAnew(WordSearchOptions()
                                               .Columns(preferences.wordSearchWidth)
                                               .Rows(preferences.wordSearchHeight)
                                               .BackwardsUpDown(preferences.backwardsUpDown)
                                               .BackwardsDiagonal(preferences.backwardsDiagonal));
        // A new bank is made from the fresh puzzle only when the document already has a bank;
        // otherwise null is put in, with no bank.
        PutPuzzle(fresh, document->WordBank() ? WordSearchSource::From(fresh)->MakeWordBank() : nullptr);
        return;
    }
    if (CrosswordClueSource* crossword = CrosswordClueSource::From(puzzle))
    {
        // A copy with its hints rolled again, for the same reason. Its words and their numbers
        // are the old ones, so the clue columns and the bank stay as they are: a puzzle read
        // from a file could not make its clues again.
        document->ReplaceQuestion(puzzle, crossword->WithHintsRolled(preferences.giveHints));
        PuzzleChanged();
    }
}

void TopicCommands::PutPuzzle(Question* puzzle, Question* bank)
{
    // The document puts in the puzzle and the bank, then PuzzleChanged does the follow-up shared
    // with ApplyPreferences.
    list.GetDocument()->PutPuzzle(puzzle, bank);
    PuzzleChanged();
}

void TopicCommands::PuzzleChanged()
{
    Document* const document = list.GetDocument();
    // Laid out and unsaved whoever records the change: the new puzzle has its own size.
    document->SetLayout();
    document->SetIsSaved(false);
    // The list shows the words of the puzzle now in the document.
    list.SetDocument(document);
    ModifyDocument();
}

void TopicCommands::ModifyDocument()
{
    // Without a recorder no change is recorded, but the information box is still refreshed.
    if (recorder)
        recorder->RecordChangeAndShow();
    list.UpdateInfoPanel();
}

void TopicCommands::HandleNewInstructions()
{
    Document* const document = list.GetDocument();
    if (!document)
        return;
    // The dialog's parent is the top-level window that holds the list.
    TextInputBox dialog(wxGetTopLevelParent(&list), "Enter Instructions", "Enter instructions text here.");
    // Label::RefusalOf is given to the dialog as the check on the typed text.
    dialog.SetCheck(&Label::RefusalOf);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxString text = dialog.GetText();
    // The text is trimmed at both ends. Text that is only whitespace returns here, so nothing is
    // added and no change is recorded.
    text.Trim(true).Trim(false);
    if (text.empty())
        return;
    // Instructions are set in a sans font of size 12.
    document->Add(Label::Instructions(text, PageFont::Sans(12)));
    ModifyDocument();
}

void TopicCommands::HandleNewCustomQuestion()
{
    Document* const document = list.GetDocument();
    if (!document)
        return;
    CustomQuestionDialog dialog(wxGetTopLevelParent(&list));
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The question is released from the dialog's owning pointer and handed to the document.
    document->Add(dialog.TakeQuestion().release());
    ModifyDocument();
}

void TopicCommands::HandleNewTFQuestion(wxString const& mainText)
{
    Document* const document = list.GetDocument();
    if (!document)
        return;
    TrueFalseDialog dialog(wxGetTopLevelParent(&list));
    // mainText is put into the dialog before it opens.
    dialog.SetMainText(mainText);
    if (dialog.ShowModal() != wxID_OK)
        return;
    document->Add(dialog.TakeQuestion().release());
    ModifyDocument();
}

void TopicCommands::HandleNewMultipleChoiceQuestion()
{
    Document* const document = list.GetDocument();
    if (!document)
        return;
    MultipleChoiceDialog dialog(wxGetTopLevelParent(&list));
    if (dialog.ShowModal() != wxID_OK)
        return;
    document->Add(dialog.TakeQuestion().release());
    ModifyDocument();
}

void TopicCommands::HandleNewMatchingQuestion(wxString const& mainText)
{
    Document* const document = list.GetDocument();
    if (!document)
        return;
    MatchingDialog dialog(wxGetTopLevelParent(&list));
    dialog.SetMainText(mainText);
    if (dialog.ShowModal() != wxID_OK)
        return;
    document->Add(dialog.TakeQuestion().release());
    ModifyDocument();
}

void TopicCommands::HandleDatabaseQuestion()
{
    Document* const document = list.GetDocument();
    if (!document)
        return;
    DatabaseDialog dialog(wxGetTopLevelParent(&list));
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Every question the dialog picked is added, and the whole batch ends in a single recorded
    // change.
    for (Question* question : dialog.GetQuestionsToAdd())
        document->Add(question);
    ModifyDocument();
}

namespace
{
// The options dialogs of the generated math kinds are run alike: preset, first samples, and on
// OK the directions and the chosen number of new questions, recorded as one change.
template <typename Dialog, typename Preset, typename Make>
void RunMathDialog(TopicCommands& commands, Preset preset, Make make)
{
    // Reached through GetList, since this template is not a member and works on the commands
    // object it is given.
    Document* document = commands.GetList().GetDocument();
    if (!document)
        return;
    // Unlike most other handlers here, these dialogs take the list itself as parent, not its
    // top-level window.
    Dialog dialog(&commands.GetList());
    preset(dialog);
    // The sample is drawn after the preset, so it reflects the preset options.
    dialog.GenerateSample();
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The count is read once after OK. With a count of 5, one directions entry and five questions
    // are added, each built fresh by make from the dialog's options.
    const int count = dialog.GetNumQuestions();
    document->AddDirections(dialog.GetDirections());
    for (int i = 0; i < count; ++i)
        document->Add(make(dialog));
    // The directions and all the questions are recorded together as one change.
    commands.ModifyDocument();
}

// Checks the operation button of the code (0 addition to 3 division).
template <typename Dialog>
void PresetOperation(Dialog& dialog, int operation)
{
    // Any code outside 0 to 3 leaves every operation button as the dialog set it.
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

void TopicCommands::HandleIntegerChoice(int operation, wxString const& directions)
{
    RunMathDialog<ArithmeticDialog>(
        *this,
        [&](ArithmeticDialog& dialog) {
            PresetOperation(dialog, operation);
            dialog.SetDirections(directions);
        },
        [](ArithmeticDialog& dialog) {
            return new Arithmetic(dialog.GetOptions());
        });
}

void TopicCommands::HandleDecimalChoice(int operation, wxString const& directions)
{
    RunMathDialog<DecimalDialog>(
        *this,
        [&](DecimalDialog& dialog) {
            PresetOperation(dialog, operation);
            dialog.SetDirections(directions);
        },
        [](DecimalDialog& dialog) {
            return new DecimalOperation(dialog.GetOptions());
        });
}

void TopicCommands::HandleFractionOperationChoice(int operation, wxString const& directions)
{
    RunMathDialog<FractionOperationDialog>(
        *this,
        [&](FractionOperationDialog& dialog) {
            PresetOperation(dialog, operation);
            dialog.SetDirections(directions);
        },
        [](FractionOperationDialog& dialog) {
            return new FractionOperation(dialog.GetOptions());
        });
}

void TopicCommands::HandleFactoringIntegers(int exercise, wxString const& directions)
{
    RunMathDialog<FactorizationDialog>(
        *this,
        [&](FactorizationDialog& dialog) {
            // Exercise 0 checks the factor tree, 1 the GCF and 2 the LCM; any other value leaves
            // the dialog's own choice.
            if (exercise == 0)
                dialog.SetIsFactorTree(true);
            else if (exercise == 1)
                dialog.SetIsGCF(true);
            else if (exercise == 2)
                dialog.SetIsLCM(true);
            dialog.SetDirections(directions);
        },
        [](FactorizationDialog& dialog) {
            return new FactoringIntegers(dialog.GetOptions());
        });
}

void TopicCommands::HandleFractionsBasic(int exercise, wxString const& directions)
{
    RunMathDialog<MixedNumbersDialog>(
        *this,
        [&](MixedNumbersDialog& dialog) {
            dialog.SetDirections(directions);
            // The directions are set before the exercise.
            dialog.SetExercise(exercise);
        },
        [](MixedNumbersDialog& dialog) {
            return new MixedNumbers(dialog.GetOptions());
        });
}

void TopicCommands::HandleStatComputation(wxString const& directions)
{
    RunMathDialog<StatComputationDialog>(
        *this, [&](StatComputationDialog& dialog) { dialog.SetDirections(directions); },
        [](StatComputationDialog& dialog) {
            return new StatComputation(dialog.GetOptions());
        });
}

void TopicCommands::HandleGraphingLines(wxString const& directions)
{
    RunMathDialog<GraphingLinesDialog>(
        *this, [&](GraphingLinesDialog& dialog) { dialog.SetDirections(directions); },
        [](GraphingLinesDialog& dialog) {
            return new GraphingLines(dialog.GetOptions());
        });
}

void TopicCommands::HandleEquation(int type, wxString const& directions)
{
    RunMathDialog<EquationDialog>(
        *this,
        [&](EquationDialog& dialog)
        {
            dialog.SetType(type);
            dialog.SetDirections(directions);
        },
        [](EquationDialog& dialog) { return new Equation(dialog.GetOptions()); });
}

void TopicCommands::HandleCrossword()
{
    Document* const document = list.GetDocument();
    if (!document)
        return;
    CrosswordDialog dialog(wxGetTopLevelParent(&list));
    // When the current puzzle is a crossword, its words and clues are put into the dialog.
    if (CrosswordClueSource* crossword = CrosswordClueSource::From(list.CurrentPuzzle()))
        dialog.SetWordList(crossword->GetWordsAndClues());
    // Only OK builds the puzzle; cancelling adds nothing.
    if (dialog.ShowModal() == wxID_OK)
        CreateCrossword(&dialog);
}

void TopicCommands::HandleWordSearch()
{
    Document* const document = list.GetDocument();
    if (!document)
        return;
    WordSearchDialog dialog(wxGetTopLevelParent(&list));
    if (WordSearchSource* search = WordSearchSource::From(list.CurrentPuzzle()))
        dialog.SetWordList(search->GetWords());
    if (dialog.ShowModal() == wxID_OK)
        CreateWordSearch(&dialog);
}

void TopicCommands::CreateCrossword(CrosswordDialog* dialog)
{
    // The quality, hint and grid options come from the preferences the list holds.
    const PreferencesData preferences = list.GetPreferences();
    CrosswordPuzzle* puzzle = nullptr;
    {
        // The progress window is passed to the puzzle while it is built and is destroyed at the
        // end of this block, before any warning dialog.
        ProgressWindow progress = ProgressWindow::ForCrossword();
        puzzle = new CrosswordPuzzle(
            dialog->GetWordList(),
            CrosswordOptions().Quality(preferences.crosswordQuality).GiveHints(preferences.giveHints), &progress);
    }
    // Words the crossword could not place are shown to the user before the puzzle is put in.
    if (!puzzle->GetImpossibleWords().empty())
    {
        LeftOutWordsDialog warning(wxGetTopLevelParent(&list), puzzle->GetImpossibleWords());
        warning.ShowModal();
    }
    // The page view, when there is one, is scrolled back to its start.
    if (Viewer* viewer = list.GetViewer())
        viewer->Scroll(0, 0);
    // A bank is built from the puzzle's words and clues only when the dialog asked for one.
    PutPuzzle(puzzle, dialog->GetIncludeWordBank() ? WordBank::Of(puzzle->GetWordsAndClues()) : nullptr);
}

void TopicCommands::CreateWordSearch(WordSearchDialog* dialog)
{
    const PreferencesData preferences = list.GetPreferences();
    auto* search = new WordSearch(dialog->GetWordList(), WordSearchOptions()
                                                             .Columns(preferences.wordSearchWidth)
                                                             .Rows(preferences.wordSearchHeight)
                                                             .BackwardsUpDown(preferences.backwardsUpDown)
                                                             .BackwardsDiagonal(preferences.backwardsDiagonal));
    // The left-out words are shown with the explanation that belongs to word searches.
    if (!search->GetLeftOutWords().empty())
    {
        std::map<wxString, wxString> leftOut = search->GetLeftOutWords();
        LeftOutWordsDialog warning(wxGetTopLevelParent(&list), leftOut, LeftOutWordsDialog::kWordSearchExplanation);
        warning.ShowModal();
    }
    if (Viewer* viewer = list.GetViewer())
        viewer->Scroll(0, 0);
    // The bank lists the words the grid hides, not those it had to leave out.
    PutPuzzle(search, search->MakeWordBank());
}

void TopicCommands::HandleEquationPuzzle()
{
    Document* const document = list.GetDocument();
    if (!document)
        return;
    EquationPuzzleDialog dialog(&list);
    // The dialog starts with a fixed sample message, and a sample is drawn before it is shown.
    dialog.SetMessage("Grade eight is my favorite class!");
    dialog.GenerateSample();
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The puzzle is built from the dialog's options only after OK.
    auto* puzzle = new EquationPuzzle(dialog.GetOptions());
    document->AddDirections(dialog.GetDirections());
    document->Add(puzzle);
    // The puzzle is added first, then each of its equations in order, each as its own question.
    for (int i = 0; i < puzzle->GetNumEquations(); ++i)
        document->Add(puzzle->GetEquation(i));
    ModifyDocument();
}

void TopicCommands::HandleCustomEquation(wxString const& directions)
{
    Document* const document = list.GetDocument();
    if (!document)
        return;
    // The preview numbers the equation as it will stand: after every question already there.
    EquationEditDialog dialog(&list, document->CountQuestionsOrWords() + 1);
    dialog.DrawEquation();
    if (dialog.ShowModal() != wxID_OK)
        return;
    // When CheckSyntax leaves the equation empty, the handler returns and adds neither the
    // directions nor the equation.
    const wxString equation = Expression::CheckSyntax(dialog.GetEquationSyntax());
    if (equation.empty())
        return;
    // The directions are added only once the equation has passed the check.
    document->AddDirections(directions);
    document->Add(new Equation(equation, Expression::CheckSyntax(dialog.GetSolution())));
    ModifyDocument();
}
