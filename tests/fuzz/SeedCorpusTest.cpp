// The fuzzing seeds are small documents made by the program's own writer. Each kind adds a seed
// to the table in support/KindSamples.cpp; write the files with SLATEWISE_WRITE_SEEDS=1 and
// commit them. The test checks that every seed is there and still reads.
// Inputs that once made the reader fail badly are kept under tests/fixtures/reader/ and read here.
// What the fuzzing finds slow or failing is kept with the seeds once mended, and every kept input
// is taken through what the fuzz target does with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <wx/dir.h>
#include <wx/filename.h>

#include "fuzz/DocumentTrial.h"
#include "model/Document.h"
#include "model/Image.h"
#include "model/PageText.h"
#include "model/Question.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "puzzles/WordListFile.h"
#include "quiz/CustomQuestion.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/TrueFalseQuestion.h"
#include "support/KindSamples.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

using Bytes = std::vector<unsigned char>;
using SampleDocuments::Owned;

namespace
{
const wxString kSeedDir = wxString(SLATEWISE_SOURCE_DIR) + "/fuzz/corpus/document";
const wxString kDatabaseSeedDir = wxString(SLATEWISE_SOURCE_DIR) + "/fuzz/corpus/database";
const wxString kWordListSeedDir = wxString(SLATEWISE_SOURCE_DIR) + "/fuzz/corpus/wordlist";
const wxString kFixtureDir = wxString(SLATEWISE_SOURCE_DIR) + "/tests/fixtures/reader";
// Inputs the fuzzing found slow: documents whose open-ended question holds a run of thousands of
// characters with no blank, which took seconds to lay out and draw.
const char* const kFoundSlow[] = {"slow-wrap-slow-unit.swd", "slow-wrap-timeout.swd"};
// Characters laid out, to be measured or drawn, for each byte of a kept input, and for any input
// (a page's fixed texts): each text is wrapped, measured and drawn a few times (laid out, saved
// and read back, drawn with its answers, exported), and each line is searched for its end with a
// few candidates about as long as the line.
constexpr size_t kLaidOutPerByte = 40;
constexpr size_t kLaidOutForAnyInput = 10000;

// The question bank's database: records of the typed question kinds back to back.
void AllTypedKinds(std::vector<std::unique_ptr<Question>>& questions)
{
    RandomSource::Seed(3);
    questions.emplace_back(new CustomQuestion(TextQuestionFields().Text("Name a prime.").Description("Primes"), "7"));
    questions.emplace_back(new TrueFalseQuestion(TextQuestionFields().Text("Zero is even.").Description("Zero"), true));
    std::vector<wxString> choices = {"3", "4", "5", "6", ""};
    questions.emplace_back(new MultipleChoiceQuestion(TextQuestionFields().Text("2 + 2 = ?").Description("Sums"),
                                                      MultipleChoiceAnswers().Choices(choices).Correct(1)));
    std::map<wxString, wxString> pairs = {{"H", "hydrogen"}, {"O", "oxygen"}};
    questions.emplace_back(new MatchingQuestion(TextQuestionFields().Text("\x02" "bMatch the symbols.\x02" "/b").Description("Elements"),
                                                pairs));
}

// Two records of the same description (the later one is listed) after one from another system.
void RepeatedDescriptions(std::vector<std::unique_ptr<Question>>& questions)
{
    questions.emplace_back(
        new CustomQuestion(TextQuestionFields().Text(wxString::FromUTF8("Caf\xC3\xA9?")).Description("Same"), "yes"));
    questions.emplace_back(new TrueFalseQuestion(TextQuestionFields().Text("Later.").Description("same"), false));
}

const std::vector<std::pair<const char*, std::function<void(std::vector<std::unique_ptr<Question>>&)>>>&
DatabaseSeeds()
{
    static const std::vector<std::pair<const char*, std::function<void(std::vector<std::unique_ptr<Question>>&)>>>
        seeds = {
            {"all-typed-kinds", AllTypedKinds},
            {"repeated-descriptions", RepeatedDescriptions},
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
    for (const KindSamples::Sample& seed : KindSamples::Documents())
    {
        const wxString path = kSeedDir + "/" + seed.name + ".swd";
        if (rewrite)
        {
            Owned owned;
            seed.fill(owned);
            TestSupport::WriteAll(path, SampleDocuments::FileBytes(*owned.document));
        }
        const Bytes bytes = TestSupport::ReadAll(path);
        Owned back;
        EXPECT_TRUE(SampleDocuments::Read(bytes, back)) << seed.name << ": write the seeds (see above)";
    }
}

// Every kind of record stands in some seed, so the fuzzer starts from each.
TEST(SeedCorpusTest, SeedsHoldARecordOfEveryKind)
{
    std::set<int> kinds;
    for (const KindSamples::Sample& seed : KindSamples::Documents())
    {
        Owned back;
        if (!SampleDocuments::Read(TestSupport::ReadAll(kSeedDir + "/" + seed.name + ".swd"), back))
            continue;
        for (int i = 1; i <= back.document->GetNumItems(); ++i)
            kinds.insert(back.document->GetQuestion(i)->GetQuestionType());
        for (int i = 1; i <= back.document->GetNumImages(); ++i)
            kinds.insert(back.document->GetImage(i)->GetQuestionType());
    }
    std::set<int> missing;
    for (int kind = QT_QUESTION; kind <= QT_MATCHING; ++kind)
        if (!kinds.count(kind))
            missing.insert(kind);
    EXPECT_EQ(std::set<int>(), missing);
}

TEST(SeedCorpusTest, DatabaseSeedsAreThereAndReadWhole)
{
    const bool rewrite = std::getenv("SLATEWISE_WRITE_SEEDS") != nullptr;
    for (const auto& seed : DatabaseSeeds())
    {
        const wxString path = kDatabaseSeedDir + "/" + seed.first + ".qdb";
        std::vector<std::unique_ptr<Question>> made;
        seed.second(made);
        if (rewrite)
        {
            RecordWriter file;
            for (const auto& question : made)
                ASSERT_TRUE(question->Save(file));
            TestSupport::WriteAll(path, file.GetBytes());
        }
        const Bytes bytes = TestSupport::ReadAll(path);
        RecordReader file(bytes);
        std::vector<std::unique_ptr<Question>> read;
        EXPECT_TRUE(QuestionDatabase::ReadRecords(file, read)) << seed.first << ": write the seeds (see above)";
        EXPECT_EQ(made.size(), read.size()) << seed.first;
    }
}

// The word list seeds are typed by hand: each gives words, whatever its line ends or code page.
TEST(SeedCorpusTest, WordListSeedsGiveWords)
{
    const std::vector<wxString> seeds = FilesIn(kWordListSeedDir);
    EXPECT_GE(seeds.size(), 3u);
    for (const wxString& path : seeds)
    {
        std::vector<wxString> lines;
        wxString error;
        ASSERT_TRUE(WordListFile::ReadLines(path, lines, error)) << path << ": " << error;
        int words = 0;
        for (const wxString& line : lines)
            words += !line.empty() && WordListFile::CheckLine(line, 15) == WordListFile::WORD_OK;
        EXPECT_GE(words, 2) << path;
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

// Every kept input of the document reader, seeds and findings, goes through what its fuzz target
// does with it without a fault, and lays out about as many characters as it holds: the work is
// counted, not timed, so a cost that grows with the square of a text shows on any machine.
TEST(SeedCorpusTest, EveryKeptDocumentInputRunsAsItsFuzzTargetRunsIt)
{
    std::vector<wxString> inputs = FilesIn(kSeedDir);
    for (const wxString& path : FilesIn(kFixtureDir))
        inputs.push_back(path);
    for (const char* name : kFoundSlow)
        EXPECT_TRUE(wxFileExists(kSeedDir + "/" + name)) << name << " is not kept with the seeds";
    for (const wxString& path : inputs)
    {
        const Bytes bytes = TestSupport::ReadAll(path);
        const size_t before = PageText::CharactersLaidOut();
        const DocumentTrial::Outcome outcome = DocumentTrial::Run(bytes.data(), bytes.size());
        const size_t laidOut = PageText::CharactersLaidOut() - before;
        EXPECT_TRUE(outcome == DocumentTrial::Outcome::Passed || outcome == DocumentTrial::Outcome::Refused)
            << path << ": outcome " << static_cast<int>(outcome);
        if (path.StartsWith(kSeedDir))
            EXPECT_EQ(DocumentTrial::Outcome::Passed, outcome) << path << ": a seed the reader refuses starts nothing";
        EXPECT_LE(laidOut, kLaidOutPerByte * bytes.size() + kLaidOutForAnyInput)
            << path << ": " << laidOut << " characters laid out for " << bytes.size() << " bytes";
    }
}
