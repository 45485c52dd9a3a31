#include "model/Document.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "model/CrosswordClueSource.h"
#include "model/Heading.h"
#include "model/HiddenMessageGroup.h"
#include "model/Image.h"
#include "model/KindFactory.h"
#include "model/Label.h"
#include "model/Page.h"
#include "model/PageFont.h"
#include "model/ProgressReporter.h"
#include "model/ProgressShare.h"
#include "model/QuestionCell.h"
#include "model/RandomSource.h"
#include "model/TextFormatCode.h"
#include "model/WordSearchSource.h"

wxIMPLEMENT_DYNAMIC_CLASS(Document, DocumentBase);

namespace
{
constexpr int kPageWidth = Page::kWidth;
constexpr int kPageHeight = Page::kHeight;
constexpr int kLeft = Page::kMargin;
constexpr int kBottomMargin = 25;
// Directions are kept with their question against this limit, one pixel short of the page.
constexpr int kDirectionsFitLimit = 1055;
// The gap below the heading, and the extra gap when an item too wide to share its row follows it.
constexpr int kBelowHeading = 20;
constexpr int kAfterHeadingRow = 10;
// The gap below a row of directions, and below a row of clue labels.
constexpr int kBelowLabel = 20;
constexpr int kBelowClueRow = 3;
// A crossword's clue header is pushed this far down (onto the next page) when the first clue
// rows would not fit below the puzzle.
constexpr int kClueHeaderPush = 500;
constexpr int kClueRowRoom = 35;
// The spacing between the items of a row. The file does not store it, so a copy and an undo
// keep the one a document read from its file has: the page view never shows a layout that a
// save and reopen would change.
constexpr int kCopyHorizontalSpacing = 20;
// Directions span the page; clue labels take half of it, two to a row.
constexpr int kDirectionsWidth = 770;
constexpr int kDirectionsHeight = 30;
constexpr int kClueWidth = 370;
constexpr int kClueHeaderPoints = 14;
constexpr int kCluePoints = 12;
// The equations of a hidden-message puzzle are of this kind.
constexpr int kEquationType = QT_EQUATION;
// A puzzle document's puzzle follows its heading.
constexpr size_t kPuzzleIndex = 1;
// A regenerate's progress counts this many steps for each item, so that an item that reports
// work of its own (a crossword's attempts) moves the bar within its share.
constexpr int kStepsPerItem = 100;

int StepsOfItems(size_t items)
{
    return static_cast<int>(items) * kStepsPerItem;
}

void ShuffleGroup(std::vector<Question*>& group)
{
    for (size_t k = 1; k < group.size(); ++k)
        std::swap(group[k], group[static_cast<size_t>(RandomSource::Next()) % (k + 1)]);
}
}

Document::Document() = default;

Document::Document(wxString const& docName, int docVersion) : DocumentBase(docName, docVersion)
{
}

Document::Document(Document* source)
{
    if (!source)
        return;
    name = source->name;
    verticalSpacing = source->verticalSpacing;
    version = source->version;
    saved = source->saved;
    showingAnswers = source->showingAnswers;
    projID = source->projID;
    horizontalSpacing = kCopyHorizontalSpacing;
    numQuestions = 0;
    TakeItemsOf(source);
}

// A heading of its own (a whole copy of the source's, so its size and font stay those read from
// a file) and the source's other items and pictures, shared and renumbered.
void Document::TakeItemsOf(Document* source)
{
    size_t first = 0;
    if (Heading* heading = source->GetHeading())
    {
        Add(new Heading(*heading));
        first = 1;
    }
    for (size_t i = first; i < source->questions.size(); ++i)
        Add(source->questions[i]);
    for (Image* picture : source->images)
        Add(picture);
}

int Document::CountQuestionsOrWords()
{
    Question* puzzle = Puzzle();
    if (CrosswordClueSource* crossword = CrosswordClueSource::From(puzzle))
        return static_cast<int>(crossword->GetWordsAndClues().size());
    if (WordSearchSource* search = WordSearchSource::From(puzzle))
        return static_cast<int>(search->GetWords().size());
    return numQuestions;
}

Question* Document::Puzzle() const
{
    Question* second = questions.size() > kPuzzleIndex ? questions[kPuzzleIndex] : nullptr;
    // Nothing is taken for the puzzle on the strength of its place alone: a damaged or
    // mislabelled document must not have another item read as one.
    if (projID == PROJECT_CROSSWORD && CrosswordClueSource::From(second))
        return second;
    if (projID == PROJECT_WORDSEARCH && WordSearchSource::From(second))
        return second;
    return nullptr;
}

Question* Document::BankAfter(size_t index) const
{
    for (size_t i = index + 1; i < questions.size(); ++i)
        if (questions[i]->GetQuestionType() == QT_WORDBANK)
            return questions[i];
    return nullptr;
}

Question* Document::WordBank() const
{
    return Puzzle() ? BankAfter(kPuzzleIndex) : nullptr;
}

bool Document::PuzzleInPlace() const
{
    if (questions.size() <= kPuzzleIndex)
        return true;
    // A build without a kind (a test's) cannot tell whether an item is of it.
    auto holds = [this](size_t index, int type) {
        return !KindFactory::IsKnown(type) || TypeAt(index) == type;
    };
    const int kind = GetProjID();
    if (kind == PROJECT_CROSSWORD)
        return holds(kPuzzleIndex, QT_CROSSWORD);
    if (kind == PROJECT_WORDSEARCH && KindFactory::IsKnown(QT_WORDSEARCH))
        return TypeAt(kPuzzleIndex) == QT_WORDSEARCH && holds(kPuzzleIndex + 1, QT_WORDBANK);
    return true;
}

void Document::PutPuzzle(Question* fresh, Question* bank)
{
    const bool crossword = projID == PROJECT_CROSSWORD && CrosswordClueSource::From(fresh);
    const bool search = projID == PROJECT_WORDSEARCH && WordSearchSource::From(fresh);
    if (!crossword && !search)
    {
        Question::DeleteIfUnheld(fresh);
        Question::DeleteIfUnheld(bank);
        return;
    }
    if (crossword)
    {
        // Every item but the heading belongs to the old puzzle. The bank may be the old one: it
        // must outlive its removal with the old clues, and comes back at the end.
        if (bank)
            bank->Hold();
        RemoveAllQuestions();
        AddCrossword(fresh);
        if (bank)
        {
            Add(bank);
            Question::LetGo(bank);
        }
        return;
    }
    // Both found first: putting one in place must not move the other.
    Question* old = Puzzle();
    Question* oldBank = WordBank();
    if (old)
        ReplaceQuestion(old, fresh);
    else
        Add(fresh);
    if (oldBank && bank)
        ReplaceQuestion(oldBank, bank);
    else if (oldBank)
        RemoveQuestion(oldBank);
    else if (bank)
        Add(bank);
}

Heading* Document::GetHeading() const
{
    if (questions.empty() || questions.front()->GetQuestionType() != QT_HEADING)
        return nullptr;
    return static_cast<Heading*>(questions.front());
}

void Document::AddHeading(HeadingFields const& fields)
{
    Add(new Heading(fields));
}

wxString Document::GetLastLabelText() const
{
    for (auto it = questions.rbegin(); it != questions.rend(); ++it)
        if ((*it)->GetQuestionType() == QT_LABEL)
            if (const Label* label = dynamic_cast<const Label*>(*it))
                return label->GetText();
    return wxString();
}

void Document::AddDirections(wxString const& text)
{
    const wxString coded = TextFormatCode::Bold(text);
    if (coded == GetLastLabelText())
        return;
    Add(new Label(coded, PageFont::Sans(12, wxFONTWEIGHT_BOLD),
                  wxSize(kDirectionsWidth, kDirectionsHeight)));
}

void Document::AddClueLabel(wxString const& text, int points)
{
    Label* label = new Label(text, PageFont::Sans(points),
                             wxSize(kClueWidth, kDirectionsHeight));
    label->SetIsSelectable(false);
    Add(label);
}

void Document::AddCrossword(Question* puzzle)
{
    CrosswordClueSource* crossword = CrosswordClueSource::From(puzzle);
    if (!crossword)
    {
        Question::DeleteIfUnheld(puzzle);
        return;
    }
    Add(puzzle);
    // Each column by ascending number; a number met again keeps its first clue.
    std::map<int, wxString> down;
    std::map<int, wxString> across;
    const std::map<wxString, wxString>& clues = crossword->GetWordsAndClues();
    for (const auto& [placement, word] : crossword->GetNumberClueAssociation())
    {
        const auto clue = clues.find(word);
        (placement.isDown ? down : across)
            .emplace(placement.number, clue != clues.end() ? clue->second : wxString());
    }
    const wxString indent(' ', 15);
    AddClueLabel(indent + TextFormatCode::Bold("Down"), kClueHeaderPoints);
    AddClueLabel(indent + TextFormatCode::Bold("Across"), kClueHeaderPoints);
    auto clueText = [](const std::pair<const int, wxString>& entry) {
        return wxString::Format("%d", entry.first) + ")  " + entry.second;
    };
    auto nextDown = down.begin();
    auto nextAcross = across.begin();
    while (nextDown != down.end() || nextAcross != across.end())
    {
        AddClueLabel(nextDown != down.end() ? clueText(*nextDown++) : wxString(), kCluePoints);
        AddClueLabel(nextAcross != across.end() ? clueText(*nextAcross++) : wxString(), kCluePoints);
    }
}

int Document::RoomBelowHeading()
{
    return kPageHeight - kBottomMargin - (kFirstY + Heading::kHeight + kBelowHeading);
}

int Document::CountShrunkItems() const
{
    return static_cast<int>(
        std::count_if(questions.begin(), questions.end(), [](const Question* item) { return !item->FitsPage(); }));
}

int Document::TypeAt(size_t i) const
{
    return i < questions.size() ? questions[i]->GetQuestionType() : 0;
}

int Document::HeightAt(size_t i) const
{
    return i < questions.size() ? questions[i]->GetPlacedHeight() : 0;
}

int Document::RowHeight() const
{
    int tallest = 0;
    for (const Question* item : row)
        tallest = std::max(tallest, item->GetPlacedHeight());
    return tallest;
}

int Document::PlaceAndNumberItems()
{
    // A stored spacing beyond what a page holds is used clamped (and kept as stored).
    const int spacing = GetVerticalSpacing();
    numQuestions = 0;
    cursorX = kFirstY;
    cursorY = kFirstY;
    row.clear();
    int page = 0;
    for (size_t i = 0; i < questions.size(); ++i)
    {
        Question* item = questions[i];
        // An item larger than a page is placed, and drawn, at the size that fits one.
        const int w = item->GetPlacedWidth();
        const int h = item->GetPlacedHeight();
        const int t = item->GetQuestionType();

        if (t == QT_HEADING)
        {
            ++page;
            item->SetPosition(kLeft, kFirstY);
            item->SetPageOn(page);
            cursorX = kLeft;
            cursorY = kFirstY + h + kBelowHeading;
            continue;
        }

        // A word search is centred; one that opens a new row loses the shift again.
        if (t == QT_WORDSEARCH && w <= kContentWidth - 1)
            cursorX += (kContentWidth - w) / 2;

        if (cursorX + w + kRowEndRoom > kPageWidth)
        {
            if (StartRow(i, spacing))
                ++page;
        }

        // An item breaking to a new page in the middle of a row keeps its x, and the row goes on.
        if (cursorY + h + kBottomMargin > kPageHeight)
        {
            ++page;
            cursorY = projID == PROJECT_CROSSWORD ? kCrosswordFirstY : kFirstY;
        }

        // Only a document without its heading can get here before any page was started.
        page = std::max(page, 1);
        item->SetPosition(cursorX, cursorY);
        item->SetPageOn(page);
        if (KindFactory::Is(t, &KindInfo::numbered))
            ++numQuestions;
        item->SetQuestionNumber(numQuestions);
        row.push_back(item);
        cursorX += w + horizontalSpacing;
    }
    return page;
}

bool Document::StartRow(size_t i, int spacing)
{
    bool newPage = false;
    if (i == 0)
        cursorY += RowHeight() + spacing;
    else
    {
        cursorY += ClueHeaderPush(i, spacing);
        cursorY += GapBeforeRow(i, spacing);
        newPage = DirectionsNeedNewPage(i, spacing);
        if (newPage)
            cursorY = kFirstY;
    }
    row.clear();
    cursorX = kLeft;
    return newPage;
}

int Document::ClueHeaderPush(size_t i, int spacing) const
{
    const size_t count = questions.size();
    if (TypeAt(i) != QT_LABEL || TypeAt(i - 1) != QT_CROSSWORD || i + 2 >= count)
        return 0;
    const int below = RowHeight() + cursorY + spacing + HeightAt(i);
    const bool cluesSplit = below + HeightAt(i + 2) + kClueRowRoom > kPageHeight ||
                            (i + 3 < count && below + HeightAt(i + 3) + kClueRowRoom > kPageHeight);
    return cluesSplit ? kClueHeaderPush : 0;
}

int Document::GapBeforeRow(size_t i, int spacing) const
{
    const int before = TypeAt(i - 1);
    if (TypeAt(i) == QT_LABEL && before == QT_LABEL)
    {
        int d = HeightAt(i - 1);
        if (projID == PROJECT_CROSSWORD && i >= 2)
            d = std::max(HeightAt(i - 2), d);
        return d + kBelowClueRow;
    }
    // A row of two clue labels is as tall as the taller one: an item after the row goes below both.
    if (before == QT_LABEL)
        return std::max(HeightAt(i - 1), RowHeight()) + kBelowLabel;
    if (before == QT_HEADING)
        return kAfterHeadingRow;
    return RowHeight() + spacing;
}

bool Document::DirectionsNeedNewPage(size_t i, int spacing) const
{
    return TypeAt(i) == QT_LABEL && TypeAt(i - 1) != QT_HEADING && GetProjID() <= PROJECT_MATH &&
           i + 1 < questions.size() &&
           HeightAt(i) + cursorY + 2 * spacing + HeightAt(i + 1) + kBottomMargin > kDirectionsFitLimit;
}

void Document::SetLayout()
{
    const int needed = PlaceAndNumberItems();
    // Pictures keep the page they were put on: a page that holds only a picture stays, so the
    // picture is never lost and a saved file never names a page it does not have.
    int target = needed;
    for (const Image* picture : images)
        if (picture->GetPageOn() <= kMaxPicturePage)
            target = std::max(target, picture->GetPageOn());
    while (static_cast<int>(pages.size()) > target)
        RemoveLastPage();
    while (static_cast<int>(pages.size()) < target)
        AddPage();

    for (Page* page : pages)
    {
        page->RemoveAllCells();
        page->SetDrawDownAcross(false);
    }
    auto addCell = [this](Question* item, int number) {
        if (Page* page = GetPage(number))
            page->AddCell(item);
    };
    // A stored page no document could have (only in a file written elsewhere) puts the picture
    // on the nearest page there is; the picture keeps the page it names.
    const int lastPage = static_cast<int>(pages.size());
    for (Image* picture : images)
        addCell(picture, std::min(std::max(picture->GetPageOn(), 1), lastPage));
    // The answers shown or hidden as the document shows them (another document sharing the items
    // may have set them otherwise), in the same pass over the items.
    for (Question* item : questions)
    {
        item->SetShowAnswer(showingAnswers);
        addCell(item, item->GetPageOn());
    }

    if (projID != PROJECT_CROSSWORD || pages.size() < 2)
        return;
    auto holdsLabel = [](const Page* page) {
        for (int c = 1; c <= page->GetNumCells(); ++c)
            if (page->GetCell(c)->GetQuestion()->GetQuestionType() == QT_LABEL)
                return true;
        return false;
    };
    if (!holdsLabel(pages.front()))
        return;
    for (size_t p = 1; p < pages.size(); ++p)
        pages[p]->SetDrawDownAcross(holdsLabel(pages[p]));
}

bool Document::RegenerateCrossword(ProgressReporter* puzzleProgress)
{
    Question* puzzle = Puzzle();
    if (!puzzle)
        return false;
    CrosswordClueSource* crossword = CrosswordClueSource::From(puzzle);
    Question* fresh = crossword ? crossword->RegenerateReporting(puzzleProgress) : puzzle->Regenerate();
    // Without a new puzzle the old one and its clues stay as they are.
    if (!CrosswordClueSource::From(fresh))
    {
        if (fresh != puzzle)
            Question::DeleteIfUnheld(fresh);
        return false;
    }
    // A crossword's bank lists every word of its list, whatever the grid: it stays.
    PutPuzzle(fresh, WordBank());
    return true;
}

size_t Document::GroupEnd(size_t index) const
{
    // The equations that follow the puzzle: only equations belong to it, so directions or other
    // questions after a group that lost an equation are never overwritten.
    size_t last = index;
    const int count = HiddenMessageGroup::From(questions[index])->GetNumEquations();
    while (last + 1 < questions.size() && static_cast<int>(last - index) < count &&
           questions[last + 1]->GetQuestionType() == kEquationType)
        ++last;
    return last;
}

bool Document::RegenerateHiddenMessageGroup(size_t index, size_t last)
{
    Question* puzzle = questions[index];
    Question* fresh = puzzle->CanRegenerate() ? puzzle->Regenerate() : nullptr;
    HiddenMessageGroup* group = HiddenMessageGroup::From(fresh);
    // A puzzle that stays keeps its equations too: new equations would not spell its message.
    if (!group)
    {
        if (fresh != puzzle)
            Question::DeleteIfUnheld(fresh);
        return false;
    }
    ReplaceQuestion(puzzle, fresh);
    const int freshCount = group->GetNumEquations();
    for (int j = 0; j < freshCount && index + 1 + j <= last; ++j)
        ReplaceQuestion(questions[index + 1 + j], group->GetEquation(j));
    return true;
}

void Document::Regenerate(ProgressReporter* progress)
{
    RegenerateWhere([](Question*) { return true; }, progress);
}

bool Document::Regenerate(const std::vector<Question*>& chosen, ProgressReporter* progress)
{
    // Looked up, not searched: every item of a large sheet may be chosen.
    const std::unordered_set<const Question*> picked(chosen.begin(), chosen.end());
    return RegenerateWhere([&picked](Question* item) { return picked.count(item) > 0; }, progress);
}

bool Document::RegenerateWhere(const std::function<bool(Question*)>& chosen, ProgressReporter* progress)
{
    if (RegeneratesByItsPuzzle())
    {
        Question* puzzle = Puzzle();
        return puzzle && chosen(puzzle) && RegenerateCrossword(progress);
    }
    // The pages show the items as they were until the next layout, and a progress report may let
    // them repaint: what this replaces lives on until it is done.
    std::vector<Question*> shown;
    if (progress)
    {
        shown = questions;
        for (Question* item : shown)
            item->Hold();
        progress->Report(0, StepsOfItems(questions.size()));
    }
    bool replaced = false;
    for (size_t i = 0; i < questions.size(); ++i)
    {
        if (progress)
            progress->Report(StepsOfItems(i), StepsOfItems(questions.size()));
        Question* item = questions[i];
        if (HiddenMessageGroup::From(item))
        {
            const size_t last = GroupEnd(i);
            if (std::any_of(questions.begin() + static_cast<long>(i), questions.begin() + static_cast<long>(last) + 1,
                            std::cref(chosen)))
                replaced = RegenerateHiddenMessageGroup(i, last) || replaced;
            i = last;
            continue;
        }
        if (chosen(item) && item->CanRegenerate())
            replaced = RegenerateItem(i, progress) || replaced;
    }
    if (progress)
        progress->Report(StepsOfItems(questions.size()), StepsOfItems(questions.size()));
    for (Question* item : shown)
        Question::LetGo(item);
    return replaced;
}

// The item at i made anew, in its place; false when it stays as it was.
bool Document::RegenerateItem(size_t i, ProgressReporter* progress)
{
    Question* item = questions[i];
    // A crossword out of its place (only in a file written elsewhere) reports its attempts within
    // its item's share of the regenerate.
    CrosswordClueSource* crossword = CrosswordClueSource::From(item);
    Question* fresh = item;
    if (crossword && progress)
    {
        ProgressShare share(*progress, StepsOfItems(i), StepsOfItems(i + 1), StepsOfItems(questions.size()));
        fresh = crossword->RegenerateReporting(&share);
    }
    else
        fresh = crossword ? crossword->RegenerateReporting(nullptr) : item->Regenerate();
    // NULL means "unchanged": the old item stays in place.
    if (!fresh || fresh == item)
        return false;
    WordSearchSource* search = WordSearchSource::From(fresh);
    // The new grid may hide other words than the old one did: the bank lists those it hides.
    if (search && item == Puzzle())
    {
        PutPuzzle(fresh, WordBank() ? search->MakeWordBank() : nullptr);
        return true;
    }
    // A word search keeps the size of its new grid: its record derives the grid from it.
    if (fresh->GetQuestionType() != QT_WORDSEARCH)
        fresh->SetHeight(item->GetHeight());
    ReplaceQuestion(item, fresh);
    // A word search out of its place (only in a file written elsewhere) keeps its bank too.
    if (search)
        ReplaceWordBank(i, *search);
    return true;
}

void Document::ReplaceWordBank(size_t puzzleIndex, WordSearchSource& search)
{
    if (Question* bank = BankAfter(puzzleIndex))
        ReplaceQuestion(bank, search.MakeWordBank());
}

void Document::Shuffle(ProgressReporter* progress)
{
    if (projID == PROJECT_CROSSWORD || projID == PROJECT_WORDSEARCH)
    {
        Regenerate(progress);
        return;
    }
    if (questions.empty())
        return;
    std::vector<Question*> order{questions.front()};
    std::vector<Question*> group;
    auto flush = [&order, &group]() {
        ShuffleGroup(group);
        order.insert(order.end(), group.begin(), group.end());
        group.clear();
    };
    bool pending = false;
    int equations = 0;
    int seen = 0;
    for (size_t i = 1; i < questions.size(); ++i)
    {
        Question* item = questions[i];
        if (pending)
        {
            if (seen < equations)
                ++seen;
            else
            {
                pending = false;
                flush();
            }
        }
        HiddenMessageGroup* puzzle = HiddenMessageGroup::From(item);
        if (item->GetQuestionType() == QT_LABEL || item->GetQuestionType() == QT_EQUATIONPUZZLE)
        {
            flush();
            order.push_back(item);
            if (puzzle)
            {
                equations = puzzle->GetNumEquations();
                seen = 0;
                pending = true;
            }
        }
        else
            group.push_back(item);
    }
    flush();
    questions = order;
    // Keep every index current at once, so the live document can replace or remove an item
    // before any copy of it renumbers them.
    for (size_t i = 0; i < questions.size(); ++i)
        questions[i]->SetCellNumber(static_cast<int>(i));
}

void Document::TakeSettings(const wxString& sourceName, int sourceVersion, int spacing, bool sourceSaved)
{
    name = sourceName;
    verticalSpacing = spacing;
    version = sourceVersion;
    horizontalSpacing = kCopyHorizontalSpacing;
    SetIsSaved(sourceSaved);
    // The source holds every item it shares with this document, so letting go here frees only
    // what this document alone held (its heading, items changed since the copy was taken). The
    // pages stay: the layout that follows fills them again and drops any it no longer needs.
    ForgetItems();
}

void Document::Restore(Document* source)
{
    if (!source || source == this)
        return;
    TakeSettings(source->name, source->version, source->verticalSpacing, source->saved);
    TakeItemsOf(source);
    SetLayout();
}

void Document::Restore(const Snapshot& source)
{
    TakeSettings(source.name, source.version, source.verticalSpacing, source.saved);
    questions.reserve(source.items.size() + 1);
    if (source.heading)
        Add(new Heading(*source.heading));
    for (const std::vector<Question*>* list : {&source.items, &source.pictures})
        for (Question* item : *list)
            Add(item);
    SetLayout();
}
