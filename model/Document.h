#pragma once

#include <functional>
#include <vector>

#include "model/DocumentBase.h"
#include "model/HeadingFields.h"
#include "model/Page.h"

class Heading;
class ProgressReporter;
class WordSearchSource;

// The worksheet: the document container with its page layout, its window title and the
// operations on whole worksheets (heading, directions, crossword clues, regenerate, shuffle,
// undo copies).
//
// Copies share every item but the heading, and a layout writes positions, pages and numbers
// into the items: lay a document out again before drawing, printing or saving it whenever
// another document holding its items was laid out in between.
class Document : public DocumentBase
{
public:
    Document();
    Document(wxString const& name, int version);
    // A copy for the undo history or a printed version: the same items and pictures, a heading
    // of its own, no pages until it is laid out.
    explicit Document(Document* source);

    int CountQuestionsOrWords() override;
    // Flows the items onto pages and rebuilds the pages' cells. Cells and pages dropped by the
    // previous layout are deleted.
    void SetLayout() override;
    // The flow alone: writes every item's position, page and number and returns the number of
    // pages the items need.
    int PlaceAndNumberItems() override;

    Heading* GetHeading() const;
    // The text of the last instructions label, "" when there is none.
    wxString GetLastLabelText() const;

    void AddHeading(HeadingFields const& fields);
    // Appends the directions as a bold label, unless the last label already says the same.
    void AddDirections(wxString const& text);
    // Appends a crossword puzzle and its Down and Across clue columns, two labels to a row.
    // Anything but a crossword is refused.
    void AddCrossword(Question* puzzle);

    // A crossword or word-search document holds its heading, then its puzzle, then the puzzle's
    // word bank (a word search's always, a crossword's when the teacher asked for one): right
    // after a word search, after a crossword's clue columns.
    // The puzzle: NULL before one was made, and in a document of another kind.
    Question* Puzzle() const;
    // The puzzle's word bank: the first one after it; NULL when there is none.
    Question* WordBank() const;
    // Whether the items stand as above, as far as the kinds the program makes tell (checked when
    // a file is read). A puzzle document saved before its puzzle was made holds its heading alone.
    bool PuzzleInPlace() const;
    // Makes the puzzle anew: fresh (of the document's puzzle kind) takes the place of the puzzle,
    // a crossword with its clue columns, or follows the heading when there was none; bank takes
    // the place of the word bank, or comes last when there was none. A NULL bank leaves the
    // document without one. Anything but a puzzle of the document's kind is refused.
    void PutPuzzle(Question* fresh, Question* bank);

    // New content for every regenerable item, the heading and labels kept. progress, when given,
    // hears how far it has come: a crossword document's, the attempts of its puzzle made anew
    // (RegeneratesByItsPuzzle); any other's, the items gone through, a crossword among them taking
    // its item's share. A repaint a report lets happen meanwhile still finds every item the pages
    // show.
    void Regenerate(ProgressReporter* progress = nullptr);
    // The same for the chosen items only. Each keeps the room it was given, but a word search,
    // whose grid is its size; a word search's bank lists the words of its new grid; a
    // hidden-message puzzle is regenerated with all its equations when it or any of them is
    // chosen, so that they still spell its message. True when an item was replaced.
    bool Regenerate(const std::vector<Question*>& chosen, ProgressReporter* progress = nullptr);
    // A new order within each run of questions between labels; in puzzle documents, Regenerate.
    void Shuffle(ProgressReporter* progress = nullptr);
    // Whether a regenerate is the generation of the document's puzzle alone (a crossword's), so
    // that its progress is that puzzle's.
    bool RegeneratesByItsPuzzle() const { return projID == PROJECT_CROSSWORD; }
    // How many items are larger than a page and drawn smaller to fit theirs.
    int CountShrunkItems() const;

    // Gives this (live) document the state of an undo copy, then lays it out.
    void Restore(Document* source);
    // What an undo step keeps of a document: its name, version, spacing and saved state, the
    // heading it shows and its other items and pictures, in order.
    struct Snapshot
    {
        wxString name;
        int version = 1;
        int verticalSpacing = 10;
        bool saved = false;
        // Copied, as a copy of the document would hold its own; NULL for none.
        const Heading* heading = nullptr;
        std::vector<Question*> items;
        std::vector<Question*> pictures;
    };
    // The same from what the undo history keeps, without a copy of the document in between.
    void Restore(const Snapshot& source);

    // The layout's page geometry, in page pixels.
    static constexpr int kFirstY = 25;
    static constexpr int kCrosswordFirstY = Page::kLowestFirstY;
    static constexpr int kRowEndRoom = Page::kRowEndRoom;
    static constexpr int kContentWidth = 766;
    // The height an item right below the heading may have and still end on the first page. A
    // word search grows only within it, so that the whole grid prints with its heading.
    static int RoomBelowHeading();

private:
    void TakeItemsOf(Document* source);
    // The name, spacing, version and saved state of a copy; then its items take the place of
    // this document's.
    void TakeSettings(const wxString& sourceName, int sourceVersion, int spacing, bool sourceSaved);
    int RowHeight() const;
    int TypeAt(size_t i) const;
    int HeightAt(size_t i) const;
    // Opens a new row for the item at i, which the current row has no room for; true when the new
    // row starts a page.
    bool StartRow(size_t i, int spacing);
    // A crossword's clue header goes onto the next page, above its clues, when the first clue rows
    // would not fit below the puzzle: how far that pushes the first clue row, 0 when they fit.
    int ClueHeaderPush(size_t i, int spacing) const;
    // How far below the current row the row opened by the item at i starts.
    int GapBeforeRow(size_t i, int spacing) const;
    // Directions stay with the question they introduce: true when the directions opening a row
    // and the item after them do not both fit on this page, so the directions start a new one.
    bool DirectionsNeedNewPage(size_t i, int spacing) const;
    // Regenerates what the test chooses; see Regenerate.
    bool RegenerateWhere(const std::function<bool(Question*)>& chosen, ProgressReporter* progress);
    // The index of the last equation of the hidden-message group whose puzzle stands at index.
    size_t GroupEnd(size_t index) const;
    // Regenerates the hidden-message group at index as one; true when it was replaced.
    bool RegenerateHiddenMessageGroup(size_t index, size_t last);
    // Regenerates the item at index alone; true when it was replaced.
    bool RegenerateItem(size_t index, ProgressReporter* progress);
    bool RegenerateCrossword(ProgressReporter* puzzleProgress);
    // The first word bank after index; NULL when there is none.
    Question* BankAfter(size_t index) const;
    // Puts a bank of the word search's hidden words in place of the first bank after it.
    void ReplaceWordBank(size_t puzzleIndex, WordSearchSource& search);
    void AddClueLabel(wxString const& text, int points);

    std::vector<Question*> row;
    int cursorX = kFirstY;
    int cursorY = kFirstY;

    wxDECLARE_DYNAMIC_CLASS(Document);
};
