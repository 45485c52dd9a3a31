#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "model/Label.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/SafeFileWriter.h"
#include "quiz/QuestionDatabase.h"
#include "support/TestSupport.h"

using TestSupport::ReadAll;
using TestSupport::WriteAll;

namespace
{
using Bytes = std::vector<unsigned char>;

// Instructions labels stand in for typed questions here: the file takes records of any kind the
// kind factory knows, and a label's text tells the records apart.
std::unique_ptr<Label> Item(const char* text)
{
    return std::make_unique<Label>(text, Question::DefaultFont(), wxSize(770, 30));
}

Bytes Record(Question& question)
{
    RecordWriter writer;
    EXPECT_TRUE(question.Save(writer));
    return writer.GetBytes();
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Int32(std::int32_t value)
{
    RecordWriter writer;
    writer.WriteInt32(value);
    return writer.GetBytes();
}

std::vector<wxString> Texts(const std::vector<std::unique_ptr<Question>>& questions)
{
    std::vector<wxString> texts;
    for (const auto& q : questions)
    {
        auto* label = dynamic_cast<Label*>(q.get());
        texts.push_back(label ? label->GetText() : wxString("?"));
    }
    return texts;
}

class QuestionDatabaseTest : public ::testing::Test
{
protected:
    void TearDown() override { SafeFileWriter::SetFaultsForTesting({}); }

    TestSupport::TempWorkingDir folder;
    QuestionDatabase database;
};
}

TEST_F(QuestionDatabaseTest, LivesInTheWorkingDirectoryUnderItsBareName)
{
    EXPECT_EQ("question_database.qdb", database.GetPath());
    auto first = Item("first");
    ASSERT_TRUE(database.Append(*first));
    EXPECT_TRUE(wxFileName::FileExists(folder.File("question_database.qdb")));
}

TEST_F(QuestionDatabaseTest, AppendsFollowTheBytesAlreadyThereAndReadBackInOrder)
{
    auto first = Item("first");
    auto second = Item("second");
    std::vector<std::unique_ptr<Question>> read;
    EXPECT_EQ(QuestionDatabase::READ_NO_FILE, database.Read(read));
    EXPECT_TRUE(read.empty());

    ASSERT_TRUE(database.Append(*first));
    EXPECT_EQ(Record(*first), ReadAll(database.GetPath())) << "a missing file is created";
    ASSERT_TRUE(database.Append(*second));
    EXPECT_EQ(Join({Record(*first), Record(*second)}), ReadAll(database.GetPath()));

    EXPECT_EQ(QuestionDatabase::READ_COMPLETE, database.Read(read));
    EXPECT_EQ((std::vector<wxString>{"first", "second"}), Texts(read));
}

TEST_F(QuestionDatabaseTest, AppendKeepsEveryByteOfAForeignOrDamagedFile)
{
    const Bytes odd = {0x13, 0x00, 0x00, 0x00, 'x', 0x01, 0xFF};
    WriteAll(database.GetPath(), odd);
    auto item = Item("after");
    ASSERT_TRUE(database.Append(*item));
    EXPECT_EQ(Join({odd, Record(*item)}), ReadAll(database.GetPath()));
}

TEST_F(QuestionDatabaseTest, ReadingStopsQuietlyAtTheFirstRecordThatIsNotWhole)
{
    auto a = Item("alpha");
    auto b = Item("beta");
    const Bytes whole = Join({Record(*a), Record(*b)});
    const Bytes third = Record(*Item("gamma"));
    struct Case
    {
        const char* name;
        Bytes bytes;
        QuestionDatabase::ReadResult result;
        size_t read;
    };
    const Case cases[] = {
        {"zero bytes", {}, QuestionDatabase::READ_COMPLETE, 0},
        {"whole records", whole, QuestionDatabase::READ_COMPLETE, 2},
        {"two bytes of a kind id", Join({whole, {0x08, 0x00}}), QuestionDatabase::READ_DAMAGED_TAIL, 2},
        {"kind id 0", Join({whole, Int32(0), third}), QuestionDatabase::READ_DAMAGED_TAIL, 2},
        {"kind id 21", Join({whole, Int32(21), third}), QuestionDatabase::READ_DAMAGED_TAIL, 2},
        {"negative kind id", Join({Int32(-8), whole}), QuestionDatabase::READ_DAMAGED_TAIL, 0},
        {"head cut inside a number", Join({whole, Bytes(third.begin(), third.begin() + 10)}),
         QuestionDatabase::READ_DAMAGED_TAIL, 2},
        {"text without its terminator", Join({whole, Bytes(third.begin(), third.end() - 1)}),
         QuestionDatabase::READ_DAMAGED_TAIL, 2},
        {"first record cut short", Bytes(whole.begin(), whole.begin() + 30), QuestionDatabase::READ_DAMAGED_TAIL, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteAll(database.GetPath(), c.bytes);
        std::vector<std::unique_ptr<Question>> read;
        EXPECT_EQ(c.result, database.Read(read));
        ASSERT_EQ(c.read, read.size());
        const std::vector<wxString> expected = {"alpha", "beta"};
        EXPECT_EQ(std::vector<wxString>(expected.begin(), expected.begin() + static_cast<long>(c.read)), Texts(read));
    }
}

TEST_F(QuestionDatabaseTest, EveryPrefixOfTheFileReadsTheWholeRecordsWithinIt)
{
    auto a = Item("alpha");
    auto b = Item("beta with a longer text");
    const Bytes first = Record(*a);
    const Bytes all = Join({first, Record(*b)});
    for (size_t length = 0; length <= all.size(); ++length)
    {
        // Exactly sized copies, so a read past the end is caught by the address sanitizer.
        std::unique_ptr<unsigned char[]> exact(new unsigned char[length ? length : 1]);
        std::copy(all.begin(), all.begin() + static_cast<long>(length), exact.get());
        RecordReader reader(exact.get(), length);
        std::vector<std::unique_ptr<Question>> read;
        const bool whole = QuestionDatabase::ReadRecords(reader, read);
        const size_t expected = length == all.size() ? 2 : (length >= first.size() ? 1 : 0);
        EXPECT_EQ(expected, read.size()) << length;
        EXPECT_EQ(length == 0 || length == first.size() || length == all.size(), whole) << length;
    }
}

TEST_F(QuestionDatabaseTest, AFailedAppendReportsAndLeavesTheFileAsItWas)
{
    auto kept = Item("kept");
    ASSERT_TRUE(database.Append(*kept));
    const Bytes before = ReadAll(database.GetPath());

    auto next = Item("next");
    SafeFileWriter::Faults faults;
    faults.failAfterBytes = 3;
    SafeFileWriter::SetFaultsForTesting(faults);
    wxString reason;
    EXPECT_FALSE(database.Append(*next, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(before, ReadAll(database.GetPath()));

    faults = {};
    faults.failRename = true;
    SafeFileWriter::SetFaultsForTesting(faults);
    {
        wxTEST_DIALOG(EXPECT_FALSE(database.AppendOrReport(*next, nullptr)),
                      wxExpectModal<wxMessageDialog>(wxOK).Describe("the failed append is reported"));
    }
    EXPECT_EQ(before, ReadAll(database.GetPath()));
    wxArrayString files;
    wxDir::GetAllFiles(folder.Path(), &files, "", wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(1u, files.size()) << "no temporary file is left behind";
}

TEST_F(QuestionDatabaseTest, AFileThatCannotBeLoadedIsNeitherReadNorReplaced)
{
    // A folder of that name stands for a file that is there but cannot be read.
    ASSERT_TRUE(wxMkdir(database.GetPath()));
    std::vector<std::unique_ptr<Question>> read;
    wxString reason;
    EXPECT_EQ(QuestionDatabase::READ_FAILED, database.Read(read, &reason));
    EXPECT_FALSE(reason.empty());
    auto item = Item("new");
    EXPECT_FALSE(database.Append(*item));
    EXPECT_TRUE(wxFileName::DirExists(database.GetPath()));
}

TEST_F(QuestionDatabaseTest, RewriteReplacesTheFileOrLeavesItWhole)
{
    auto a = Item("alpha");
    auto b = Item("beta");
    auto c = Item("gamma");
    ASSERT_TRUE(database.Append(*a));
    ASSERT_TRUE(database.Append(*b));
    const Bytes before = ReadAll(database.GetPath());

    SafeFileWriter::Faults faults;
    faults.failRename = true;
    SafeFileWriter::SetFaultsForTesting(faults);
    {
        wxTEST_DIALOG(EXPECT_FALSE(database.RewriteOrReport({c.get()}, nullptr)),
                      wxExpectModal<wxMessageDialog>(wxOK).Describe("the failed rewrite is reported"));
    }
    EXPECT_EQ(before, ReadAll(database.GetPath()));

    SafeFileWriter::SetFaultsForTesting({});
    ASSERT_TRUE(database.Rewrite({c.get(), a.get()}));
    EXPECT_EQ(Join({Record(*c), Record(*a)}), ReadAll(database.GetPath()));
    ASSERT_TRUE(database.Rewrite({}));
    EXPECT_TRUE(wxFileName::FileExists(database.GetPath()));
    EXPECT_TRUE(ReadAll(database.GetPath()).empty());
}

TEST(QuestionDatabaseDescription, TheTypedDescriptionOrElseTheMainTextAsTyped)
{
    struct Case
    {
        const char* typed;
        const char* mainText;
        const char* filed;
    };
    const Case cases[] = {
        {"Fractions", "What is 1/2?", "Fractions"},
        {"", "What is\n1/2?  ", "What is\n1/2?  "},
        {"   ", "What is 1/2?", "   "},
        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wxString(c.filed), QuestionDatabase::DescriptionFor(c.typed, c.mainText)) << c.typed;
}
