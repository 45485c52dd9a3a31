// The fuzzing seeds are small documents made by the program's own writer. Each kind adds a seed
// to the table below; write the files with SLATEWISE_WRITE_SEEDS=1 and commit them. The test
// checks that every seed is there and still reads.
// Inputs that once made the reader fail badly are kept under tests/fixtures/reader/ and read here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <wx/dir.h>
#include <wx/filename.h>

#include "model/Document.h"
#include "model/Heading.h"
#include "kinds/algebra/Equation.h"
#include "kinds/algebra/Expression.h"
#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/DecimalOperation.h"
#include "model/Image.h"
#include "model/Label.h"
#include "model/Question.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "puzzles/WordBank.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/WordSearch.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

using Bytes = std::vector<unsigned char>;
using SampleDocuments::Owned;

namespace
{
const wxString kSeedDir = wxString(SLATEWISE_SOURCE_DIR) + "/fuzz/corpus/document";
const wxString kFixtureDir = wxString(SLATEWISE_SOURCE_DIR) + "/tests/fixtures/reader";

void EmptyMathWorksheet(Owned& owned)
{
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    owned.document->AddPage();
}

void HeadingWithoutKind(Owned& owned)
{
    owned.document->SetName(wxString::FromUTF8("Caf\xC3\xA9 quiz"));
    Heading* heading = owned.Add(new Heading());
    heading->SetCourse(wxString::FromUTF8("Fran\xC3\xA7" "ais"));
    heading->SetShowNameLine(false);
    heading->SetShowDate(false);
    heading->SetShowVersion(false);
}

// Items read from a file written on Windows keep their font descriptions.
void WindowsFonts(Owned& owned)
{
    owned.document->SetProjID(PROJECT_TEST);
    owned.Add(new Heading());
    RecordWriter record;
    for (int value : {int(QT_QUESTION), 90, 300, 1, 1, 1})
        record.WriteInt32(value);
    record.WriteRawText("0;-16;0;0;0;700;0;0;0;0;3;2;1;34;Arial");
    RecordReader in(record.GetBytes());
    std::int32_t type = 0;
    Question* question = owned.Add(new Question());
    if (!in.ReadInt32(type) || !question->Read(in))
        ADD_FAILURE() << "the Windows record did not read";
}

void TwoPicturesThreeQuestions(Owned& owned)
{
    SampleDocuments::FillSample(owned);
}

void MathKinds(Owned& owned)
{
    RandomSource::Seed(7);
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    owned.Add(new Label("\x02" "bAdd.\x02" "/b", Question::DefaultFont(), wxSize(770, 20)));
    for (int operation = 0; operation < 4; ++operation)
        owned.Add(new Arithmetic(operation, 99, 10, operation == 3, operation == 1));
    owned.Add(new DecimalOperation(0, 9, 1, 10, 1));
    owned.Add(new DecimalOperation(3, 99, 10, 100, 10));
}

// Every equation format, an equation in another letter and a custom equation whose text holds the
// binary-minus byte.
void Equations(Owned& owned)
{
    RandomSource::Seed(15);
    owned.document->SetProjID(PROJECT_MATH);
    owned.Add(new Heading());
    owned.Add(new Label("\x02" "bSolve for the unknown.\x02" "/b", Question::DefaultFont(), wxSize(770, 20)));
    for (int type = 0; type < 6; ++type)
        owned.Add(new Equation(type, 1, 12, type % 2 == 0, type > 2, "x"));
    owned.Add(new Equation(5, 1, 26, false, true, "m"));
    owned.Add(new Equation(Expression::CheckSyntax("3(x - 2) = 12 - x"), Expression::CheckSyntax("x = 9/2")));
}

// A word-search project: heading, puzzle (one word with a clue) and word bank.
void WordSearchProject(Owned& owned)
{
    RandomSource::Seed(4);
    owned.document->SetProjID(PROJECT_WORDSEARCH);
    owned.Add(new Heading());
    const std::map<wxString, wxString> words = {{"oak", ""}, {"elm", "a tree"}, {"fir", ""}, {"yew", ""}};
    WordSearch* puzzle = owned.Add(new WordSearch(words, 10, 10, true, true));
    auto* bank = new WordBank();
    for (const auto& entry : puzzle->GetWords())
        bank->AddWord(entry.first);
    bank->CalculateSize();
    owned.Add(bank);
}

// A crossword project: heading, puzzle (a few words, one left out, hints on) and its clue
// columns.
void CrosswordProject(Owned& owned)
{
    RandomSource::Seed(6);
    owned.document->SetProjID(PROJECT_CROSSWORD);
    owned.Add(new Heading());
    std::map<wxString, wxString> words = {{"oak", "a tree"}, {"elm", ""}, {"ash", "grey wood"}, {"fir", ""}, {"yew", ""}};
    owned.document->AddCrossword(new CrosswordPuzzle(words, 2, 10, true));
    for (int i = 2; i <= owned.document->GetNumCells(); ++i)
        owned.Keep(owned.document->GetQuestion(i));
    owned.document->SetLayout();
}

// A test with a multiple-choice question whose E is disabled but keeps its text, and a matching
// question with a shuffled column.
void ChoiceAndMatchingQuestions(Owned& owned)
{
    RandomSource::Seed(5);
    owned.document->SetProjID(PROJECT_TEST);
    owned.Add(new Heading());
    std::vector<wxString> choices = {"Mars", "Jupiter", "Venus", "Earth", "kept"};
    owned.Add(new MultipleChoiceQuestion("\x02" "bPlanets.\x02" "/b  Which is largest?", choices, 1, true, "Planets"));
    std::map<wxString, wxString> pairs = {{"France", "Paris"}, {"Chile", "Santiago"}, {"Norway", "Oslo"}};
    owned.Add(new MatchingQuestion("\x02" "bMatching.", pairs, "Capitals"));
}

// One entry per seed; each kind adds a document showing its records.
const std::vector<std::pair<const char*, std::function<void(Owned&)>>>& Seeds()
{
    static const std::vector<std::pair<const char*, std::function<void(Owned&)>>> seeds = {
        {"empty-math-worksheet", EmptyMathWorksheet},
        {"heading-without-kind", HeadingWithoutKind},
        {"windows-fonts", WindowsFonts},
        {"two-pictures-three-questions", TwoPicturesThreeQuestions},
        {"math-kinds", MathKinds},
        {"equations", Equations},
        {"word-search", WordSearchProject},
        {"crossword", CrosswordProject},
        {"choice-and-matching", ChoiceAndMatchingQuestions},
    };
    return seeds;
}

std::vector<wxString> FilesIn(const wxString& folder)
{
    std::vector<wxString> paths;
    if (!wxDirExists(folder))
        return paths;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES); more; more = dir.GetNext(&name))
        paths.push_back(folder + "/" + name);
    return paths;
}
}

TEST(SeedCorpusTest, EverySeedIsThereAndReads)
{
    const bool rewrite = std::getenv("SLATEWISE_WRITE_SEEDS") != nullptr;
    for (const auto& seed : Seeds())
    {
        const wxString path = kSeedDir + "/" + seed.first + ".swd";
        if (rewrite)
        {
            Owned owned;
            seed.second(owned);
            TestSupport::WriteAll(path, SampleDocuments::FileBytes(*owned.document));
        }
        const Bytes bytes = TestSupport::ReadAll(path);
        Owned back;
        EXPECT_TRUE(SampleDocuments::Read(bytes, back)) << seed.first << ": write the seeds (see above)";
    }
}

// Whatever a kept input does, reading it ends normally; what it accepts saves and reads back.
TEST(SeedCorpusTest, KeptReaderInputsReadSafely)
{
    for (const wxString& path : FilesIn(kFixtureDir))
    {
        Owned owned;
        if (!SampleDocuments::Read(TestSupport::ReadAll(path), owned))
            continue;
        const Bytes first = SampleDocuments::FileBytes(*owned.document);
        Owned back;
        ASSERT_TRUE(SampleDocuments::Read(first, back)) << path;
        EXPECT_EQ(first, SampleDocuments::FileBytes(*back.document)) << path;
    }
}
