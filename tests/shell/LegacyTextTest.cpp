// Texts written by older versions and word lists typed in Windows editors hold Windows-1252
// bytes: each must read back as the character the writer typed, wherever the program reads text.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/Document.h"
#include "model/Heading.h"
#include "model/Label.h"
#include "model/QuestionType.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "puzzles/WordListFile.h"
#include "quiz/CustomQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"
#include "support/Windows1252Table.h"

namespace
{
// Every byte from 0x80 up, each alone between plain letters, so no two of them could be read
// together as one UTF-8 character.
std::vector<unsigned char> HighBytes()
{
    std::vector<unsigned char> bytes;
    for (unsigned b = 0x80; b <= 0xFF; ++b)
        bytes.push_back(static_cast<unsigned char>(b));
    return bytes;
}

std::string Typed(unsigned char byte)
{
    return std::string("a") + static_cast<char>(byte) + "b";
}

wxString Expected(unsigned char byte)
{
    return wxString("a") + wxUniChar(Windows1252Character(byte)) + "b";
}

// A label record as an older version wrote it: its text's bytes as typed.
void WriteLabel(RecordWriter& out, const std::string& text)
{
    for (int value : {static_cast<int>(QT_LABEL), 30, 770, 0, 1, 0})
        out.WriteInt32(value);
    out.WriteRawText("Sans 12");
    out.WriteRawText(text);
}

// An open-ended question record as an older version wrote it: its description's bytes as typed.
// Made by the writer with a stand-in description of as many bytes, which are then replaced.
std::vector<unsigned char> TypedQuestionRecord(const std::string& description)
{
    const std::string standIn(description.size(), '#');
    CustomQuestion question("Question", "Answer", wxString::FromUTF8(standIn));
    RecordWriter out;
    EXPECT_TRUE(question.Save(out));
    std::vector<unsigned char> bytes = out.GetBytes();
    const auto at = std::search(bytes.begin(), bytes.end(), standIn.begin(), standIn.end());
    EXPECT_NE(bytes.end(), at);
    if (at != bytes.end())
        std::copy(description.begin(), description.end(), at);
    return bytes;
}

std::vector<wxString> LabelTexts(const std::vector<Question*>& items)
{
    std::vector<wxString> texts;
    for (Question* item : items)
        if (auto* label = dynamic_cast<Label*>(item))
            texts.push_back(label->GetText());
    return texts;
}

TEST(LegacyTextTest, EveryWindows1252ByteOfADocumentReadsAsItsCharacter)
{
    const std::vector<unsigned char> bytes = HighBytes();
    RecordWriter out;
    for (int magic : DocumentBase::DocumentFileMagic)
        out.WriteInt32(magic);
    out.WriteInt32(PROJECT_TEST);
    out.WriteRawText("old.swd");
    for (int value : {0, static_cast<int>(bytes.size()) + 1, 0, 1, 1, 10})
        out.WriteInt32(value);
    Heading().Save(out);
    for (unsigned char byte : bytes)
        WriteLabel(out, Typed(byte));

    SampleDocuments::Owned owned;
    ASSERT_TRUE(SampleDocuments::Read(out.GetBytes(), owned));
    std::vector<Question*> items;
    for (int i = 1; i <= owned.document->GetNumCells(); ++i)
        items.push_back(owned.document->GetQuestion(i));
    const std::vector<wxString> texts = LabelTexts(items);
    ASSERT_EQ(bytes.size(), texts.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        EXPECT_EQ(Expected(bytes[i]), texts[i]) << "byte " << std::hex << unsigned{bytes[i]};
}

TEST(LegacyTextTest, EveryWindows1252ByteOfAWordListReadsAsItsCharacter)
{
    const std::vector<unsigned char> bytes = HighBytes();
    std::vector<unsigned char> file;
    for (unsigned char byte : bytes)
    {
        const std::string line = "word\t" + Typed(byte) + "\r\n";
        file.insert(file.end(), line.begin(), line.end());
    }
    TestSupport::TempDir dir;
    const wxString path = dir.File("windows.swwl");
    TestSupport::WriteAll(path, file);

    std::vector<wxString> lines;
    wxString error;
    ASSERT_TRUE(WordListFile::ReadLines(path, lines, error)) << error;
    ASSERT_EQ(bytes.size(), lines.size());
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        EXPECT_EQ("word", WordListFile::ParseForWord(lines[i]));
        EXPECT_EQ(Expected(bytes[i]), WordListFile::ParseForClue(lines[i])) << "byte " << std::hex
                                                                              << unsigned{bytes[i]};
    }
}

TEST(LegacyTextTest, EveryWindows1252ByteOfTheQuestionDatabaseReadsAsItsCharacter)
{
    const std::vector<unsigned char> bytes = HighBytes();
    std::vector<unsigned char> file;
    for (unsigned char byte : bytes)
    {
        const std::vector<unsigned char> record = TypedQuestionRecord(Typed(byte));
        file.insert(file.end(), record.begin(), record.end());
    }
    TestSupport::TempDir dir;
    const QuestionDatabase database(dir.File("question_database.qdb"));
    TestSupport::WriteAll(database.GetPath(), file);

    std::vector<std::unique_ptr<Question>> read;
    ASSERT_EQ(QuestionDatabase::READ_COMPLETE, database.Read(read));
    ASSERT_EQ(bytes.size(), read.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        EXPECT_EQ(Expected(bytes[i]), read[i]->GetDescription()) << "byte " << std::hex << unsigned{bytes[i]};
}

TEST(LegacyTextTest, ALegacyTextIsWrittenBackAsUtf8)
{
    const std::string typed = "\x93" "Caf\xE9 \x80" "5\x94 \x96 x";
    std::vector<std::unique_ptr<Question>> read;
    const std::vector<unsigned char> record = TypedQuestionRecord(typed);
    RecordReader reader(record);
    ASSERT_TRUE(QuestionDatabase::ReadRecords(reader, read));
    ASSERT_EQ(1u, read.size());
    RecordWriter again;
    ASSERT_TRUE(read[0]->Save(again));
    const std::string written(again.GetBytes().begin(), again.GetBytes().end());
    const std::string utf8 = "\xE2\x80\x9C" "Caf\xC3\xA9 \xE2\x82\xAC" "5\xE2\x80\x9D \xE2\x80\x93 x";
    EXPECT_NE(std::string::npos, written.find(utf8));
    EXPECT_EQ(std::string::npos, written.find(typed))
        << "the typed bytes are gone";
}
}
