// A hidden-message puzzle in a document: saved and read back with its equations after it, and
// regenerated as one group.
#include <map>

#include <gtest/gtest.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationPuzzle.h"
#include "model/Document.h"
#include "model/Heading.h"
#include "model/Label.h"
#include "model/QuestionType.h"
#include "model/RandomSource.h"
#include "tests/support/PageImage.h"
#include "tests/support/SampleDocuments.h"
#include "tests/support/TestSupport.h"

namespace
{
// Heading, directions, the puzzle, its equations and a question after the group.
EquationPuzzle* Fill(SampleDocuments::Owned& owned, const wxString& message)
{
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    owned.document->AddDirections("Solve each equation.");
    auto* puzzle = owned.Add(new EquationPuzzle(EquationPuzzleOptions().Message(message).Min(1).Max(26).IncludeAll()));
    for (int i = 0; i < puzzle->GetNumEquations(); ++i)
        owned.Add(puzzle->GetEquation(i));
    owned.Add(new Equation(EquationOptions().Type(3).Min(1).Max(12)));
    return puzzle;
}

// An equation as the page shows it: its text and its answer.
wxString EquationText(Question& question)
{
    auto& equation = dynamic_cast<Equation&>(question);
    return equation.GetEquation() + " | " + equation.AnswerText();
}

// The letters of the equations that follow the puzzle at index, with their answers.
std::map<char, int> KeyAfter(Document& document, int index, int count)
{
    std::map<char, int> key;
    for (int i = index + 1; i <= index + count; ++i)
    {
        auto* equation = dynamic_cast<Equation*>(document.GetQuestion(i));
        EXPECT_NE(nullptr, equation);
        if (equation)
            key[static_cast<char>(equation->GetUnknownSym()[0].GetValue())] = equation->GetAnswerTop();
    }
    return key;
}
}

TEST(EquationPuzzleDocumentTest, ReadsBackWithItsEquationsAndRegeneratesThemAsOneGroup)
{
    RandomSource::Seed(17);
    SampleDocuments::Owned owned;
    EquationPuzzle* original = Fill(owned, "Grade eight is my favorite class!");
    const auto bytes = SampleDocuments::FileBytes(*owned.document);

    SampleDocuments::Owned back;
    ASSERT_TRUE(SampleDocuments::Read(bytes, back));
    Document& document = *back.document;
    ASSERT_EQ(owned.document->GetNumItems(), document.GetNumItems());
    auto* puzzle = dynamic_cast<EquationPuzzle*>(document.GetQuestion(3));
    ASSERT_NE(nullptr, puzzle);
    EXPECT_EQ(original->GetKey(), puzzle->GetKey());
    EXPECT_EQ(16, puzzle->GetNumEquations());
    EXPECT_EQ(nullptr, puzzle->GetEquation(0));
    EXPECT_EQ(puzzle->GetKey(), KeyAfter(document, 3, 16));
    EXPECT_EQ(bytes, SampleDocuments::FileBytes(document));

    Question* after = document.GetQuestion(20);
    RandomSource::Seed(99);
    document.Regenerate();
    auto* fresh = dynamic_cast<EquationPuzzle*>(document.GetQuestion(3));
    ASSERT_NE(nullptr, fresh);
    EXPECT_NE(puzzle, fresh);
    EXPECT_NE(puzzle->GetKey(), fresh->GetKey());
    ASSERT_EQ(20, document.GetNumItems());
    EXPECT_EQ(fresh->GetKey(), KeyAfter(document, 3, 16));
    // The question after the group is regenerated on its own, as an equation of its own kind.
    EXPECT_NE(after, document.GetQuestion(20));
    EXPECT_EQ("x", dynamic_cast<Equation&>(*document.GetQuestion(20)).GetUnknownSym());

    document.ShowAnswers(true);
    document.SetLayout();
    PageImage(document, 1).SaveFile(TestSupport::LookDir() + "/hidden-message-page1.png", wxBITMAP_TYPE_PNG);
}

// Regenerating chosen items (the page view's selection) is the document's one Regenerate: an
// equation of a hidden-message puzzle chosen alone brings the puzzle and all its equations anew,
// still spelling its message, and leaves the items not chosen as they were.
TEST(EquationPuzzleDocumentTest, AChosenEquationOfTheGroupRegeneratesTheWholeGroup)
{
    RandomSource::Seed(23);
    SampleDocuments::Owned owned;
    EquationPuzzle* puzzle = Fill(owned, "math");
    Document& document = *owned.document;
    ASSERT_EQ(4, puzzle->GetNumEquations());
    ASSERT_EQ(puzzle, document.GetQuestion(3));
    Question* oneEquation = document.GetQuestion(5);
    Question* after = document.GetQuestion(8);
    // What was there, by content: a freed item's memory may hold its replacement.
    const std::map<char, int> keyBefore = puzzle->GetKey();
    const wxString afterBefore = EquationText(*after);

    RandomSource::Seed(99);
    EXPECT_TRUE(document.Regenerate(std::vector<Question*>{oneEquation}));
    auto* fresh = dynamic_cast<EquationPuzzle*>(document.GetQuestion(3));
    ASSERT_NE(nullptr, fresh);
    EXPECT_NE(puzzle, fresh);
    EXPECT_NE(keyBefore, fresh->GetKey());
    ASSERT_EQ(8, document.GetNumItems());
    EXPECT_EQ(fresh->GetKey(), KeyAfter(document, 3, 4));
    for (int i = 4; i <= 7; ++i)
        EXPECT_EQ(fresh->GetEquation(i - 4), document.GetQuestion(i));
    EXPECT_EQ(after, document.GetQuestion(8));
    EXPECT_EQ(afterBefore, EquationText(*document.GetQuestion(8)));

    // Nothing chosen, nothing replaced.
    const std::map<char, int> keyKept = fresh->GetKey();
    EXPECT_FALSE(document.Regenerate(std::vector<Question*>{}));
    EXPECT_EQ(fresh, document.GetQuestion(3));
    EXPECT_EQ(keyKept, dynamic_cast<EquationPuzzle&>(*document.GetQuestion(3)).GetKey());
}
