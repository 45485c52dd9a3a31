// A NUL inside a stored text is a character like any other: only the terminator 0x01 ends a text
// in a file, so everything after a NUL is written, read back and written again unchanged.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "kinds/algebra/Equation.h"
#include "model/Document.h"
#include "model/Heading.h"
#include "model/Label.h"
#include "model/PageFont.h"
#include "quiz/CustomQuestion.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TrueFalseQuestion.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

using SampleDocuments::Owned;

namespace
{
// first, a NUL, then rest.
wxString Nul(const char* first, const char* rest)
{
    // Building from three wxString pieces keeps the NUL as one character of the result, which a
    // single C string would end at. For example, Nul("ab", "cd") is five characters long, and
    // Nul("", "Math 7") starts with the NUL itself. An empty first or rest part therefore puts the
    // NUL at an end of the text, which the cases use as edge cases.
    return wxString(first) + wxString(wxUniChar(0)) + wxString(rest);
}

// The test calls texts twice: on the document just filled and on the one read back from the file.
// It compares the two lists index by index, so texts must return the same texts in the same order
// for both.
struct Case
{
    const char* name;
    // Puts an item holding texts with NULs into the document.
    std::function<void(Owned&)> fill;
    // The texts of that item, in a document read back.
    std::function<std::vector<wxString>(Document&)> texts;
};

// Throwing instead of returning null makes a case fail when the item at that index came back as
// another kind or not at all, because gtest reports an exception thrown in a test as a failure.
template <typename T>
T& Item(Document& document, int index)
{
    T* item = dynamic_cast<T*>(document.GetQuestion(index));
    if (!item)
        throw std::runtime_error("the item is not of its kind");
    return *item;
}

// The heading case reads its item at index 1. Every other case adds a plain Heading first and
// reads its own item after it, at index 2.
const Case kCases[] = {
    {"heading",
     [](Owned& owned) {
         Heading* heading = owned.Add(new Heading());
         heading->SetTitle(Nul("Fractions", "week 3"));
         // The course puts the NUL first and the date puts it last, so a NUL at either end of a
         // text is covered along with one in the middle.
         heading->SetCourse(Nul("", "Math 7"));
         heading->SetDate(Nul("Monday", ""));
     },
     [](Document& d) {
         Heading& h = Item<Heading>(d, 1);
         return std::vector<wxString>{h.GetTitle(), h.GetCourse(), h.GetDate()};
     }},
    {"instructions",
     [](Owned& owned) {
         owned.Add(new Heading());
         owned.Add(new Label(Nul("ab", "cd"), PageFont::Sans(12), wxSize(700, 40)));
     },
     [](Document& d) { return std::vector<wxString>{Item<Label>(d, 2).GetText()}; }},
    {"open-ended",
     [](Owned& owned) {
         owned.Add(new Heading());
         owned.Add(
             new CustomQuestion(TextQuestionFields().Text(Nul("What is", "a cell?")).Description(Nul("Cells", "1")),
                                Nul("The unit", "of life")));
     },
     [](Document& d) {
         CustomQuestion& q = Item<CustomQuestion>(d, 2);
         return std::vector<wxString>{q.GetQuestion(), q.GetAnswer(), q.GetDescription()};
     }},
    {"true/false",
     [](Owned& owned) {
         owned.Add(new Heading());
         owned.Add(new TrueFalseQuestion(
             TextQuestionFields().Text(Nul("The sun", "is a star.")).Description(Nul("Sun", "2")), true));
     },
     [](Document& d) {
         TrueFalseQuestion& q = Item<TrueFalseQuestion>(d, 2);
         return std::vector<wxString>{q.GetMainText(), q.GetDescription()};
     }},
    {"multiple choice",
     [](Owned& owned) {
         owned.Add(new Heading());
         // Three of the five choices hold a NUL: in the middle, at the start and at the end. The
         // reader returns all kChoices answer texts, so choices without a NUL are checked too.
         std::vector<wxString> choices = {Nul("Mercury", "1"), "Venus", Nul("", "Earth"), "Mars", Nul("Jupiter", "")};
         owned.Add(new MultipleChoiceQuestion(TextQuestionFields().Text(Nul("Closest", "planet?")).Description(Nul("Planets", "3")),
                                              MultipleChoiceAnswers().Choices(choices).Correct(0)));
     },
     [](Document& d) {
         MultipleChoiceQuestion& q = Item<MultipleChoiceQuestion>(d, 2);
         std::vector<wxString> texts = {q.GetMainText(), q.GetDescription()};
         for (int i = 0; i < MultipleChoiceQuestion::kChoices; ++i)
             texts.push_back(q.GetAnswerText(i));
         return texts;
     }},
    // Two clues that differ only after a NUL stay two clues.
    {"matching",
     [](Owned& owned) {
         owned.Add(new Heading());
         // Both clues read "x" up to their NUL. Cut there, they would become equal, and the item
         // read back would no longer hold the same two pairs.
         MatchingQuestion::Pairs pairs = {{Nul("x", "a"), Nul("1", "one")}, {Nul("x", "b"), "2"}};
         owned.Add(new MatchingQuestion(TextQuestionFields().Text(Nul("Match", "these")).Description(Nul("Match", "4")),
                                        pairs));
     },
     [](Document& d) {
         MatchingQuestion& q = Item<MatchingQuestion>(d, 2);
         std::vector<wxString> texts = {q.GetMainText(), q.GetDescription()};
         for (const auto& pair : q.GetPairs())
         {
             texts.push_back(pair.first);
             texts.push_back(pair.second);
         }
         return texts;
     }},
    {"custom equation",
     [](Owned& owned) {
         owned.Add(new Heading());
         owned.Add(new Equation(Nul("x", "=2"), Nul("x=", "2")));
     },
     [](Document& d) {
         Equation& q = Item<Equation>(d, 2);
         return std::vector<wxString>{q.GetEquation(), q.GetSolution()};
     }},
};
}

TEST(TextsWithNul, EveryStoredTextKeepsWhatFollowsANulThroughAFile)
{
    TestSupport::TempDir dir;
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Owned made;
        c.fill(made);
        // typed is taken from the item as built, not from the literals. The comparison is
        // therefore between what the item held before saving and what it holds after reading.
        const std::vector<wxString> typed = c.texts(*made.document);
        // Every case saves to the same file name in the one temporary folder.
        const wxString path = dir.File("nul.swd");
        wxString error;
        ASSERT_TRUE(made.document->Save(path, &error)) << error;

        Owned read;
        ASSERT_TRUE(SampleDocuments::ReadFile(path, read));
        const std::vector<wxString> back = c.texts(*read.document);
        // This is an assertion rather than an expectation so that the loop below never indexes
        // past the shorter list.
        ASSERT_EQ(typed.size(), back.size());
        for (size_t i = 0; i < typed.size(); ++i)
        {
            // Lengths are compared first so that a text cut at its NUL is reported as having lost
            // its tail, not only as unequal.
            EXPECT_EQ(typed[i].length(), back[i].length()) << "text " << i << " lost what follows its NUL";
            EXPECT_EQ(typed[i], back[i]) << "text " << i;
        }
        // Written again, the file is the same byte for byte.
        EXPECT_EQ(TestSupport::ReadAll(path), SampleDocuments::FileBytes(*read.document));
    }
}
