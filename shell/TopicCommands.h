#pragma once

#include <wx/string.h>

class ChangeRecorder;
class Question;
struct PreferencesData;
class CrosswordDialog;
class TopicList;
class WordSearchDialog;

// What the topic list's rows do: each opens the dialog of its kind of item, adds what the
// teacher confirmed to the list's document and records that as one change. The rows' routes
// (TopicTable) call these; the list itself only shows the rows.
class TopicCommands
{
public:
    // recorder takes the undo copy after each change (the main window); NULL for none.
    TopicCommands(TopicList& list, ChangeRecorder* recorder);

    TopicList& GetList() { return list; }

    // The math handlers take the row's operation or exercise code and its directions.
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
    void HandleStatComputation(wxString const& directions);
    void HandleGraphingLines(wxString const& directions);
    void HandleEquation(int type, wxString const& directions);
    // The word-list rows of puzzle projects: the editor opens with the words of the document's
    // puzzle, and a confirmed list replaces the puzzle.
    void HandleCrossword();
    void HandleWordSearch();
    void CreateCrossword(CrosswordDialog* dialog);
    void CreateWordSearch(WordSearchDialog* dialog);
    void HandleEquationPuzzle();
    // The directions join the document before the typed equation.
    void HandleCustomEquation(wxString const& directions);

    // Brings changed preferences to the document's puzzle: a word search is made anew at their
    // size and directions, with its word bank, and a crossword is copied with its hints rolled
    // again. Either is one change to undo.
    void ApplyPreferences(const PreferencesData& preferences);

    // Records the change a row just made: an undo copy, the views, the list's info box.
    void ModifyDocument();

private:
    // Puts a puzzle made anew in the document with its word bank (NULL for none), shows its
    // words and records the change.
    void PutPuzzle(Question* puzzle, Question* bank);
    // After a new puzzle took the old one's place: lays the document out, marks it unsaved,
    // shows the new puzzle's words and records the change.
    void PuzzleChanged();

    TopicList& list;
    ChangeRecorder* recorder;
};
