/*
 * Captures a document's state as its saved bytes plus named integer values the file leaves out,
 * always in the same order, so two captures can be compared value by value. Unchosen drops the
 * chosen marks by the last word of their names. Chosen and ChoiceKept compare selections by item
 * address.
 */
#include "support/DocumentState.h"

#include "model/Document.h"
#include "model/Image.h"
#include "model/Page.h"
#include "model/Question.h"
#include "model/QuestionCell.h"
#include "support/SampleDocuments.h"

namespace
{
// Each item's chosen mark has this word last in its name, which is how Unchosen finds and drops
// it.
const char kChosen[] = "chosen";

void AddItem(DocumentState& state, const std::string& name, const Question& item)
{
    // Values are named by their item, so SameState's message says which one differs, such as "item
    // 2 x 140".
    auto add = [&](const char* what, int value) { state.unfiled.emplace_back(name + " " + what, value); };
    add("x", item.GetX());
    add("y", item.GetY());
    add("page", item.GetPageOn());
    add("number", item.GetQuestionNumber());
    add("cell", item.GetCellNumber());
    add(kChosen, item.GetIsSelected());
    add("answer shown", item.GetShowAnswer());
}
}

DocumentState DocumentState::Of(Document& document)
{
    DocumentState state;
    state.file = SampleDocuments::FileBytes(document);
    auto add = [&state](const std::string& what, int value) { state.unfiled.emplace_back(what, value); };
    // Flags are recorded as 0 or 1.
    add("saved", document.IsSaved());
    add("answers shown", document.IsShowingAnswers());
    add("row spacing", document.GetHorizontalSpacing());
    add("pages", document.GetNumPages());
    // Items, pictures, pages and cells are numbered from 1.
    for (int i = 1; i <= document.GetNumCells(); ++i)
        AddItem(state, "item " + std::to_string(i), *document.GetQuestion(i));
    for (int i = 1; i <= document.GetNumImages(); ++i)
        AddItem(state, "picture " + std::to_string(i), *document.GetImage(i));
    for (int p = 1; p <= document.GetNumPages(); ++p)
    {
        const Page& page = *document.GetPage(p);
        const std::string name = "page " + std::to_string(p);
        add(name + " cells", page.GetNumCells());
        add(name + " down-across header", page.GetDrawDownAcross());
        for (int c = 1; c <= page.GetNumCells(); ++c)
        {
            const QuestionCell& cell = *page.GetCell(c);
            const std::string at = name + " cell " + std::to_string(c);
            // A cell records the item it shows by that item's cell number, a value that can be
            // compared between captures where an address could not.
            add(at + " item", cell.GetQuestion()->GetCellNumber());
            add(at + " kind", cell.GetQuestion()->GetQuestionType());
            add(at + " x", cell.GetX());
            add(at + " y", cell.GetY());
        }
    }
    return state;
}

DocumentState DocumentState::Unchosen() const
{
    DocumentState state;
    state.file = file;
    // The mark is " chosen" with its space, so only a whole last word matches; a name shorter than
    // the mark is kept.
    const std::string mark = std::string(" ") + kChosen;
    for (const auto& value : unfiled)
        if (value.first.size() < mark.size() ||
            value.first.compare(value.first.size() - mark.size(), mark.size(), mark) != 0)
            state.unfiled.push_back(value);
    return state;
}

std::set<const Question*> DocumentState::Chosen(Document& document)
{
    // Items and pictures share one set, since both are held as Questions.
    std::set<const Question*> chosen;
    for (int i = 1; i <= document.GetNumCells(); ++i)
        if (document.GetQuestion(i)->GetIsSelected())
            chosen.insert(document.GetQuestion(i));
    for (int i = 1; i <= document.GetNumImages(); ++i)
        if (document.GetImage(i)->GetIsSelected())
            chosen.insert(document.GetImage(i));
    return chosen;
}

::testing::AssertionResult ChoiceKept(const std::set<const Question*>& before, Document& document)
{
    // Items the document no longer holds, such as those an undo removed, drop out of what is
    // expected.
    std::set<const Question*> held;
    for (int i = 1; i <= document.GetNumCells(); ++i)
        held.insert(document.GetQuestion(i));
    for (int i = 1; i <= document.GetNumImages(); ++i)
        held.insert(document.GetImage(i));
    std::set<const Question*> expected;
    for (const Question* item : before)
        if (held.count(item))
            expected.insert(item);
    const std::set<const Question*> chosen = DocumentState::Chosen(document);
    // Set equality: an item chosen now that was not chosen before, or an earlier choice lost,
    // fails.
    if (chosen == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << chosen.size() << " items chosen, " << expected.size()
                                         << " expected (those chosen before that stayed)";
}

::testing::AssertionResult SameState(const DocumentState& expected, const DocumentState& actual)
{
    if (expected.file != actual.file)
    {
        // Stops at the first differing byte, or at the shorter file's length: files of 10 and 12
        // bytes equal over the first 10 report byte 10.
        size_t at = 0;
        while (at < expected.file.size() && at < actual.file.size() && expected.file[at] == actual.file[at])
            ++at;
        return ::testing::AssertionFailure() << "the document files differ from byte " << at << " (of "
                                             << expected.file.size() << " and " << actual.file.size() << ")";
    }
    // Pairs are compared in order first, so an extra or missing value is reported as the first
    // pair that differs, before the counts are.
    for (size_t i = 0; i < expected.unfiled.size() && i < actual.unfiled.size(); ++i)
        if (expected.unfiled[i] != actual.unfiled[i])
            return ::testing::AssertionFailure() << "expected " << expected.unfiled[i].first << " "
                                                 << expected.unfiled[i].second << ", got "
                                                 << actual.unfiled[i].first << " " << actual.unfiled[i].second;
    // Reached only when one list is the other with values added at the end.
    if (expected.unfiled.size() != actual.unfiled.size())
        return ::testing::AssertionFailure() << "expected " << expected.unfiled.size() << " values besides the file, got "
                                             << actual.unfiled.size();
    return ::testing::AssertionSuccess();
}
