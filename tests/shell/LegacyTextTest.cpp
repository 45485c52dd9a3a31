// Texts written by older versions and word lists typed in Windows editors hold Windows-1252
// bytes: each must read back as the character the writer typed, wherever the program reads text.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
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
    // The counter is unsigned rather than unsigned char, because an unsigned char would wrap from
    // 0xFF back to 0 and the loop would never end. The loop gives 128 bytes, 0x80 through 0xFF.
    for (unsigned b = 0x80; b <= 0xFF; ++b)
        bytes.push_back(static_cast<unsigned char>(b));
    return bytes;
}

// Puts the byte between 'a' and 'b'. For example, 0xE9 gives the three bytes 61 E9 62. A lone lead
// byte then meets an ASCII letter, so it can never complete a valid multi-byte UTF-8 sequence.
std::string Typed(unsigned char byte)
{
    return std::string("a") + static_cast<char>(byte) + "b";
}

// The text a reader must return for Typed(byte): the same two letters around the character that
// the Windows1252Table support maps the byte to.
wxString Expected(unsigned char byte)
{
    return wxString("a") + wxUniChar(Windows1252Character(byte)) + "b";
}

// Bytes the toolkit's own UTF-8 decoder takes but the standard does not: each is read as its
// Windows-1252 characters, so the text the user had is kept and written back. The toolkit used
// to take the first ones, assert, and write the text empty on the next save.
struct NotUtf8
{
    // Shown in SCOPED_TRACE and in failure messages, so a failing entry can be told apart.
    const char* name;
    std::string bytes;
};
// Each literal is split after its last escape because a hex escape takes every hex digit that
// follows it. Written as one piece, "\x8Dets" would read as \x8De, which does not fit in a char,
// and "\x80b" would swallow the 'b'.
const NotUtf8 kNotUtf8[] = {
    {"F4 92 9E 8D, above U+10FFFF", "Plan\xF4\x92\x9E\x8D" "ets"},
    {"F4 90 80 80, U+110000", "a\xF4\x90\x80\x80" "b"},
    {"a surrogate half", "a\xED\xA0\x80" "b"},
    {"a low surrogate half", "a\xED\xBF\xBF" "b"},
    {"an overlong slash", "a\xC0\xAF" "b"},
    {"an overlong three-byte form", "a\xE0\x80\xAF" "b"},
    {"an overlong four-byte form", "a\xF0\x80\x80\xAF" "b"},
    {"a lone continuation byte", "a\x80" "b"},
    {"a sequence cut short", "a\xE2\x82" "b"},
    {"a five-byte form", "a\xF8\x88\x80\x80\x80" "b"},
    {"an F5 lead byte", "a\xF5\x80\x80\x80" "b"},
    {"FE and FF", "a\xFE\xFF" "b"},
};

// The characters the bytes stand for, one for each byte.
wxString AsWindows1252(const std::string& bytes)
{
    // Every byte goes through Windows1252Character, ASCII ones included, so the result has exactly
    // one character per input byte.
    wxString text;
    for (char c : bytes)
        text += wxUniChar(Windows1252Character(static_cast<unsigned char>(c)));
    return text;
}

// A label record as an older version wrote it: its text's bytes as typed.
void WriteLabel(RecordWriter& out, const std::string& text)
{
    // A type tag and five integers, then a font description and the text, each written with
    // WriteRawText. Label::Read is later handed the reader after the tag has been taken, as the
    // font test below shows.
    for (int value : {static_cast<int>(QT_LABEL), 30, 770, 0, 1, 0})
        out.WriteInt32(value);
    out.WriteRawText("Sans 12");
    out.WriteRawText(text);
}

// An open-ended question record as an older version wrote it: its description's bytes as typed.
// Made by the writer with a stand-in description of as many bytes, which are then replaced.
std::vector<unsigned char> TypedQuestionRecord(const std::string& description)
{
    // The description is first built from '#' characters of the same length, so every length field
    // the writer puts in the record already fits the bytes copied over it. For example,
    // Typed(0xE9) is three bytes, so the record is made with "###" and those three bytes are
    // overwritten in place.
    const std::string standIn(description.size(), '#');
    CustomQuestion question(TextQuestionFields().Text("Question").Description(wxString::FromUTF8(standIn)), "Answer");
    RecordWriter out;
    EXPECT_TRUE(question.Save(out));
    std::vector<unsigned char> bytes = out.GetBytes();
    // std::search finds the first run of '#'. "Question" and "Answer" hold none, so that run is
    // the description. If no run is found, the EXPECT fails and the bytes come back unchanged.
    const auto at = std::search(bytes.begin(), bytes.end(), standIn.begin(), standIn.end());
    EXPECT_NE(bytes.end(), at);
    if (at != bytes.end())
        std::copy(description.begin(), description.end(), at);
    return bytes;
}

// Keeps only items that are Labels, in document order, so the Heading every test document starts
// with is dropped.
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
    // Hand-built document file: the magic words, the project value, a file name, six integers, one
    // Heading, then one label per high byte. The second integer is the item count: the Heading
    // plus the 128 labels.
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
    // Items are numbered from 1 to GetNumItems, inclusive.
    for (int i = 1; i <= owned.document->GetNumItems(); ++i)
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
        // One tab-separated line per byte, ended with CR LF as a Windows editor saves it.
        // ParseForWord must give the part before the tab and ParseForClue the typed text.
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
    // The database file here is just the records laid end to end. Read must reach READ_COMPLETE
    // and return one question per byte, in order.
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
    // Mixes high bytes with ASCII. None of the high bytes is followed by continuation bytes, so
    // the string cannot pass as UTF-8.
    const std::string typed = "\x93" "Caf\xE9 \x80" "5\x94 \x96 x";
    std::vector<std::unique_ptr<Question>> read;
    const std::vector<unsigned char> record = TypedQuestionRecord(typed);
    RecordReader reader(record);
    ASSERT_TRUE(QuestionDatabase::ReadRecords(reader, read));
    ASSERT_EQ(1u, read.size());
    RecordWriter again;
    ASSERT_TRUE(read[0]->Save(again));
    // GetBytes is called twice, so both iterators must refer to the same buffer; this assumes it
    // returns the same bytes each time.
    const std::string written(again.GetBytes().begin(), again.GetBytes().end());
    const std::string utf8 = "\xE2\x80\x9C" "Caf\xC3\xA9 \xE2\x82\xAC" "5\xE2\x80\x9D \xE2\x80\x93 x";
    // Saving must write each character in its UTF-8 form. The second check makes sure the original
    // single bytes were not also written through unchanged.
    EXPECT_NE(std::string::npos, written.find(utf8));
    EXPECT_EQ(std::string::npos, written.find(typed))
        << "the typed bytes are gone";
}

TEST(LegacyTextTest, TextsThatAreNotStrictUtf8AreKeptThroughADocument)
{
    RecordWriter out;
    for (int magic : DocumentBase::DocumentFileMagic)
        out.WriteInt32(magic);
    out.WriteInt32(PROJECT_TEST);
    out.WriteRawText("old.swd");
    // One label per table entry, plus the Heading.
    const int items = static_cast<int>(std::size(kNotUtf8)) + 1;
    for (int value : {0, items, 0, 1, 1, 10})
        out.WriteInt32(value);
    Heading().Save(out);
    for (const NotUtf8& c : kNotUtf8)
        WriteLabel(out, c.bytes);

    SampleDocuments::Owned read;
    ASSERT_TRUE(SampleDocuments::Read(out.GetBytes(), read));
    std::vector<Question*> readItems;
    for (int i = 1; i <= read.document->GetNumItems(); ++i)
        readItems.push_back(read.document->GetQuestion(i));
    std::vector<wxString> expected;
    for (const NotUtf8& c : kNotUtf8)
        expected.push_back(AsWindows1252(c.bytes));
    // The first read must already give one Windows-1252 character per byte, even for sequences
    // that a lax UTF-8 decoder would accept.
    EXPECT_EQ(expected, LabelTexts(readItems));

    TestSupport::TempDir dir;
    const wxString path = dir.File("again.swd");
    wxString error;
    // Saves to a real file and reads it back, so both the writer and ReadFile are tested; each
    // text must come back unchanged after the round trip.
    ASSERT_TRUE(read.document->Save(path, &error)) << error;
    SampleDocuments::Owned again;
    ASSERT_TRUE(SampleDocuments::ReadFile(path, again));
    std::vector<Question*> againItems;
    for (int i = 1; i <= again.document->GetNumItems(); ++i)
        againItems.push_back(again.document->GetQuestion(i));
    const std::vector<wxString> written = LabelTexts(againItems);
    ASSERT_EQ(expected.size(), written.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(expected[i], written[i]) << kNotUtf8[i].name;
}

// A font description is kept as read; one that is no UTF-8 gives the default font, not a face
// name the toolkit cannot hand on.
TEST(LegacyTextTest, AFontDescriptionThatIsNotStrictUtf8IsKeptAsRead)
{
    for (const NotUtf8& c : kNotUtf8)
    {
        SCOPED_TRACE(c.name);
        // The odd bytes sit inside the font description rather than the label text.
        const std::string description = "Sans " + c.bytes + " 12";
        RecordWriter out;
        for (int value : {static_cast<int>(QT_LABEL), 30, 770, 0, 1, 0})
            out.WriteInt32(value);
        out.WriteRawText(description);
        out.WriteRawText("Read me.");
        RecordReader reader(out.GetBytes());
        std::int32_t type = 0;
        // The type tag is taken off before Label::Read, because Read starts after it.
        ASSERT_TRUE(reader.ReadInt32(type));
        Label label;
        ASSERT_TRUE(label.Read(reader));
        // The label must still have a usable font.
        EXPECT_TRUE(label.GetFont().IsOk());
        RecordWriter again;
        ASSERT_TRUE(label.Save(again));
        // Saving must give back the exact bytes read, so the font description is written as it was
        // read and not rebuilt from the font.
        EXPECT_EQ(out.GetBytes(), again.GetBytes());
    }
}

TEST(LegacyTextTest, TextsThatAreNotStrictUtf8AreKeptThroughAWordList)
{
    std::string file;
    std::map<wxString, wxString> expected;
    // Words run "aa", "ab", "ac" and so on, one per table entry, so each clue has its own key. The
    // twelve entries end at "al".
    wxString word = "aa";
    for (const NotUtf8& c : kNotUtf8)
    {
        file += word.ToStdString() + "\t" + c.bytes + "\r\n";
        expected[word] = AsWindows1252(c.bytes);
        // Raises only the second letter by one character code, so "aa" becomes "ab".
        word = word.Left(1) + wxUniChar(word[1].GetValue() + 1);
    }
    TestSupport::TempDir dir;
    const wxString path = dir.File("list.swwl");
    TestSupport::WriteAll(path, std::vector<unsigned char>(file.begin(), file.end()));
    // Collects words and clues into a map, so the check does not depend on line order; lines with
    // equal words would overwrite each other.
    auto read = [](const wxString& from) {
        std::vector<wxString> lines;
        wxString error;
        EXPECT_TRUE(WordListFile::ReadLines(from, lines, error)) << error;
        std::map<wxString, wxString> words;
        for (const wxString& line : lines)
            words[WordListFile::ParseForWord(line)] = WordListFile::ParseForClue(line);
        return words;
    };
    EXPECT_EQ(expected, read(path));
    wxString error;
    // Saving from the map and reading back must give the same Windows-1252 characters, now stored
    // as UTF-8.
    ASSERT_TRUE(WordListFile::Save(dir.File("saved.swwl"), expected, error)) << error;
    EXPECT_EQ(expected, read(dir.File("saved.swwl")));

    // The word database is read by its own, faster path.
    std::map<wxString, wxString> database;
    // Builds its own map through the callback, one call per word and clue, so it can be compared
    // with what ReadLines gives.
    ASSERT_TRUE(WordListFile::ReadDatabase(
        path, 20, [&](const wxString& w, const wxString& clue) { database[w] = clue; }, error))
        << error;
    EXPECT_EQ(expected, database);
}

TEST(LegacyTextTest, TextsThatAreNotStrictUtf8AreKeptThroughTheQuestionDatabase)
{
    std::vector<unsigned char> file;
    std::vector<wxString> expected;
    for (const NotUtf8& c : kNotUtf8)
    {
        const std::vector<unsigned char> record = TypedQuestionRecord(c.bytes);
        file.insert(file.end(), record.begin(), record.end());
        expected.push_back(AsWindows1252(c.bytes));
    }
    TestSupport::TempDir dir;
    const QuestionDatabase database(dir.File("question_database.qdb"));
    TestSupport::WriteAll(database.GetPath(), file);
    // Reads the database afresh on each call and returns the descriptions in file order.
    auto descriptions = [&database]() {
        std::vector<std::unique_ptr<Question>> read;
        EXPECT_EQ(QuestionDatabase::READ_COMPLETE, database.Read(read));
        std::vector<wxString> texts;
        for (const auto& question : read)
            texts.push_back(question->GetDescription());
        return texts;
    };
    EXPECT_EQ(expected, descriptions());
    // The unique_ptrs in read own the questions, so the raw pointers in kept stay valid through
    // Rewrite.
    std::vector<std::unique_ptr<Question>> read;
    ASSERT_EQ(QuestionDatabase::READ_COMPLETE, database.Read(read));
    std::vector<Question*> kept;
    for (const auto& question : read)
        kept.push_back(question.get());
    wxString error;
    // After the rewrite, each description must still read back as the same characters.
    ASSERT_TRUE(database.Rewrite(kept, &error)) << error;
    EXPECT_EQ(expected, descriptions());
}
}
