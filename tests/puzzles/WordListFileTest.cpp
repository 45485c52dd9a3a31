#include "puzzles/WordListFile.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>
#include <wx/filefn.h>

#include "model/FileLock.h"
#include "model/SafeFileWriter.h"
#include "puzzles/WordRows.h"
#include "support/HeldLock.h"
#include "support/ScopedWriteFaults.h"
#include "support/TestSupport.h"
#include "tests/puzzles/WordListEditorDriver.h"

using namespace WordListFile;

namespace
{
std::string Text(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::vector<wxString> LinesOf(const std::string& content)
{
    TestSupport::TempDir dir;
    const wxString path = dir.File("list.swwl");
    TestSupport::WriteAll(path, Bytes(content));
    std::vector<wxString> lines;
    wxString error;
    EXPECT_TRUE(ReadLines(path, lines, error)) << error;
    return lines;
}

struct LinesCase
{
    const char* name;
    std::string bytes;
    std::vector<wxString> lines;
};

const std::vector<LinesCase> kLineCases = {
    {"CR LF", "cat\ta pet\r\ndog\t\r\n", {"cat\ta pet", "dog\t"}},
    {"LF and CR", "cat\na\rb\r\n", {"cat", "a", "b"}},
    {"last line without an end", "cat\r\ndog", {"cat", "dog"}},
    {"empty lines kept for the reader to skip", "\r\n\r\ncat\r\n", {"", "", "cat"}},
    {"CR CR is two line ends", "cat\r\rdog", {"cat", "", "dog"}},
    {"empty file", "", {}},
    {"byte-order mark dropped", "\xEF\xBB\xBF" "cat\tpet\r\n", {"cat\tpet"}},
    {"mark only at the start", "cat\r\n\xEF\xBB\xBF" "dog\r\n", {"cat", wxString::FromUTF8("\xEF\xBB\xBF" "dog")}},
    {"UTF-8 clue", "cafe\tcaf\xC3\xA9\r\n", {wxString::FromUTF8("cafe\tcaf\xC3\xA9")}},
    {"ISO-8859-1 clue of an older file", "cafe\tcaf\xE9\r\n", {wxString("cafe\tcaf") + wxUniChar(0xE9)}},
    {"clue with a further TAB", "cat\ta\tb", {"cat\ta\tb"}},
    // Kept, so the reader can refuse a clue no worksheet can store instead of changing it unseen.
    {"a terminator byte", "saturn\tringe\x01" "d\r\n", {wxString("saturn\tringe\x01" "d")}},
    // A line holding a NUL is kept whole, so the reader can refuse it as no text; cut at the NUL
    // it would load as another entry without a word said.
    {"a NUL byte", std::string("mars\tred\0one\r\n", 14), {wxString("mars\tred\0one", 12)}},
};
}

TEST(WordListFileTest, LinesEndAtCrLfLfOrCrAndKeepTheirText)
{
    for (LinesCase const& c : kLineCases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.lines, LinesOf(c.bytes));
    }
}

TEST(WordListFileTest, WordAndClueSplitAtTheFirstTab)
{
    struct Case
    {
        wxString line, word, clue;
    };
    const Case cases[] = {
        {"Cat\ta pet", "cat", "a pet"},
        {"DOG", "dog", ""},
        {"cat\t", "cat", ""},
        {"cat\t a\tb ", "cat", " a\tb "},
        {"Ice Cream\tcold", "ice cream", "cold"},
        {"\tclue", "", "clue"},
        {wxString("\xC9t\xC9", wxConvISO8859_1), wxString("\xC9t\xC9", wxConvISO8859_1), ""},
    };
    for (Case const& c : cases)
    {
        EXPECT_EQ(c.word, ParseForWord(c.line)) << c.line;
        EXPECT_EQ(c.clue, ParseForClue(c.line)) << c.line;
    }
}

TEST(WordListFileTest, LinesAreCheckedForEachEditorsWordLength)
{
    struct Case
    {
        wxString line;
        WordProblem crossword;   // at most 20 letters
        WordProblem wordSearch;  // at most 25 letters
    };
    const wxString nul = wxString("cat\tx") + wxUniChar(0) + "y";
    const Case cases[] = {
        {"cat\ta pet", WORD_OK, WORD_OK},
        {"CAT\tupper case is lowered", WORD_OK, WORD_OK},
        {"ab", WORD_OK, WORD_OK},
        {"a\tone letter", WORD_TOO_SHORT, WORD_TOO_SHORT},
        {"two words\tx", WORD_HAS_BLANK, WORD_HAS_BLANK},
        {"cat \tblank before the tab", WORD_HAS_BLANK, WORD_HAS_BLANK},
        {"c4t", WORD_NOT_LETTERS, WORD_NOT_LETTERS},
        {"ice-cream", WORD_NOT_LETTERS, WORD_NOT_LETTERS},
        {wxString::FromUTF8("caf\xC3\xA9"), WORD_NOT_LETTERS, WORD_NOT_LETTERS},
        // The Kelvin sign lower-cases to "k" in the toolkit; it is no letter of a word.
        {wxString::FromUTF8("o\xE2\x84\xAA"), WORD_NOT_LETTERS, WORD_NOT_LETTERS},
        {"\tno word", WORD_EMPTY, WORD_EMPTY},
        {wxString('a', 20), WORD_OK, WORD_OK},
        {wxString('a', 21), WORD_TOO_LONG, WORD_OK},
        {wxString('a', 25), WORD_TOO_LONG, WORD_OK},
        {wxString('a', 26), WORD_TOO_LONG, WORD_TOO_LONG},
        {"cat\t" + wxString('x', kMaxLineLength), LINE_TOO_LONG, LINE_TOO_LONG},
        {nul, LINE_NOT_TEXT, LINE_NOT_TEXT},
        {"saturn\tringe\x01" "d", CLUE_NOT_STORABLE, CLUE_NOT_STORABLE},
        {"sat\x01" "urn\tringed", WORD_NOT_LETTERS, WORD_NOT_LETTERS},
        {"saturn\tringed\x02" "b", WORD_OK, WORD_OK},
    };
    for (Case const& c : cases)
    {
        EXPECT_EQ(c.crossword, CheckLine(c.line, 20)) << c.line.Left(40);
        EXPECT_EQ(c.wordSearch, CheckLine(c.line, 25)) << c.line.Left(40);
        EXPECT_FALSE(c.crossword != WORD_OK && Describe(c.crossword, 20).empty());
    }
}

TEST(WordListFileTest, SaveWritesOneCrLfLinePerEntryInByteOrderAndReadsBack)
{
    TestSupport::TempDir dir;
    const wxString path = dir.File("list.swwl");
    std::map<wxString, wxString> words = {
        {"zebra", "striped"},
        {"apple", ""},
        {"cafe", wxString::FromUTF8("caf\xC3\xA9 au lait")},
        {"note", "two\r\nlines"},
    };
    wxString error;
    ASSERT_TRUE(Save(path, words, error)) << error;
    EXPECT_EQ("apple\t\r\ncafe\tcaf\xC3\xA9 au lait\r\nnote\ttwo lines\r\nzebra\tstriped\r\n",
              Text(TestSupport::ReadAll(path)));

    std::vector<wxString> lines;
    ASSERT_TRUE(ReadLines(path, lines, error));
    std::map<wxString, wxString> back;
    for (wxString const& line : lines)
        back.emplace(ParseForWord(line), ParseForClue(line));
    words["note"] = "two lines";
    EXPECT_EQ(words, back);
}

TEST(WordListFileTest, FailedReadsGiveTheReasonAndNoLines)
{
    TestSupport::TempDir dir;
    const wxString big = dir.File("big.swwl");
    TestSupport::WriteAll(big, std::vector<unsigned char>(kMaxFileBytes + 1, 'a'));
    wxMkdir(dir.File("folder.swwl"));
    // A named pipe would keep the editor waiting for a writer that never comes.
    ASSERT_EQ(0, ::mkfifo(dir.File("pipe.swwl").fn_str(), 0644));
    for (wxString const& path : {dir.File("missing.swwl"), big, dir.File("folder.swwl"), dir.File("pipe.swwl")})
    {
        std::vector<wxString> lines = {"kept"};
        wxString error;
        EXPECT_FALSE(ReadLines(path, lines, error)) << path;
        EXPECT_FALSE(error.empty()) << path;
        EXPECT_EQ(std::vector<wxString>{"kept"}, lines);
    }
}

TEST(WordListFileTest, FailedSavesLeaveTheOldFile)
{
    TestSupport::TempDir dir;
    const wxString path = dir.File("list.swwl");
    TestSupport::WriteAll(path, Bytes("old\tlist\r\n"));
    wxString error;
    {
        ScopedWriteFaults full(ScopedWriteFaults::FailAfter(4));
        EXPECT_FALSE(Save(path, {{"cat", "a pet"}, {"dog", "barks"}}, error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ("old\tlist\r\n", Text(TestSupport::ReadAll(path)));

    EXPECT_FALSE(Save(dir.File("no/such/folder/list.swwl"), {{"cat", ""}}, error));
}

TEST(WordListFileTest, AppendAddsAnEmptyLineAndTheNewWordsKeepingWhatIsThere)
{
    struct Case
    {
        const char* name;
        bool exists;
        std::string before;
        std::vector<wxString> known;
        std::string after;
    };
    const std::map<wxString, wxString> words = {{"dog", "barks"}, {"cat", "a pet"}};
    const Case cases[] = {
        {"no database yet", false, "", {"database file empty"}, "\r\ncat\ta pet\r\ndog\tbarks\r\n"},
        {"empty database", true, "", {}, "\r\ncat\ta pet\r\ndog\tbarks\r\n"},
        {"known words, case ignored", true, "\r\nCat\tx\r\n", {"CAT"}, "\r\nCat\tx\r\n\r\ndog\tbarks\r\n"},
        {"every word known", true, "\r\ncat\tx\r\ndog\t\r\n", {"cat", "dog"}, "\r\ncat\tx\r\ndog\t\r\n\r\n"},
        {"last line without an end", true, "bird\tflies", {"bird"},
         "bird\tflies\r\ncat\ta pet\r\ndog\tbarks\r\n"},
        {"line ends kept as they were", true, "bird\tflies\nfish\tswims\r", {"bird", "fish"},
         "bird\tflies\nfish\tswims\r\r\ncat\ta pet\r\ndog\tbarks\r\n"},
        {"a known word is the whole row, not a prefix", true, "", {"cats", "do"},
         "\r\ncat\ta pet\r\ndog\tbarks\r\n"},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir dir;
        const wxString path = dir.File("database.swwl");
        if (c.exists)
            TestSupport::WriteAll(path, Bytes(c.before));
        wxString error;
        EXPECT_TRUE(AppendToDatabase(path, words, c.known, error)) << error;
        EXPECT_EQ(c.after, Text(TestSupport::ReadAll(path)));
    }
}

TEST(WordListFileTest, ADatabaseThatCannotBeReadIsNotReplaced)
{
    TestSupport::TempDir dir;
    const wxString path = dir.File("database.swwl");
    // A folder in the database's place cannot be read: it is left as it is.
    ASSERT_TRUE(wxMkdir(path));
    wxString error;
    EXPECT_FALSE(AppendToDatabase(path, {{"cat", "a pet"}}, {}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(wxDirExists(path));
    ASSERT_TRUE(wxRmdir(path));

    TestSupport::WriteAll(path, Bytes("cat\tpet\r\n"));
    {
        ScopedWriteFaults failRename(ScopedWriteFaults::FailRename());
        EXPECT_FALSE(AppendToDatabase(path, {{"dog", "barks"}}, {}, error));
    }
    EXPECT_EQ("cat\tpet\r\n", Text(TestSupport::ReadAll(path)));
}

TEST(WordListFileTest, TheDatabaseHasNoSizeLimitAndIsReadALineAtATime)
{
    // Larger than any word list, and one line longer than any entry: the line is refused, the
    // lines around it are read, and the append keeps every byte.
    TestSupport::TempDir dir;
    const wxString path = dir.File("database.swwl");
    std::string content = "\r\ncat\tpet\r\n";
    content += std::string(kMaxFileBytes + 1, 'x') + "\tlong\r\n";
    content += "Dog\tbarks\ncafe\tcaf\xE9\rb\xC3\xA9\te\n" + std::string(30, 'q') + "\tq\r\nowl\thoo\x01ts\r\n";
    TestSupport::WriteAll(path, Bytes(content));

    std::vector<std::pair<wxString, wxString>> entries;
    wxString error;
    ASSERT_TRUE(ReadDatabase(path, 25, [&](const wxString& word, const wxString& clue) { entries.emplace_back(word, clue); },
                             error))
        << error;
    // The owl's clue holds a text terminator: the line is passed over, as any line a word list
    // would refuse.
    const std::vector<std::pair<wxString, wxString>> expected = {
        {"cat", "pet"}, {"dog", "barks"}, {"cafe", wxString("caf") + wxUniChar(0xE9)}};
    EXPECT_EQ(expected, entries);

    EXPECT_TRUE(AppendToDatabase(path, {{"cat", "x"}, {"emu", "runs"}}, {"cat"}, error)) << error;
    EXPECT_EQ(content + "\r\nemu\truns\r\n", Text(TestSupport::ReadAll(path)));
}

TEST(WordListFileTest, DatabaseLinesAreTakenByTheWordListRules)
{
    // The lines a word list file would refuse, and the ones it takes, by either path through the
    // reader (plain letters, or anything else).
    TestSupport::TempDir dir;
    const wxString path = dir.File("database.swwl");
    const std::vector<std::string> lines = {
        "cat\ta pet", "DOG", "Ice Cream\tcold", "ice-cream\tx", "a\tone", "\tno word",
        "caf\xC3\xA9\tx", "abcdefghijklmnopqrstu\t21", "ab\t" + std::string(kMaxLineLength, 'c'),
        "ab\t" + std::string(kMaxLineLength - 3, 'c'), "ok\tcaf\xE9", "ok\ttab\tinside", "x\xFF\tbyte",
        "ok\tend\x01" "ed", "ok\tcaf\xE9\x01", "ok\tcontrol\x02" "b"};
    std::string content;
    for (const std::string& line : lines)
        content += line + "\r\n";
    TestSupport::WriteAll(path, Bytes(content));
    for (int maxLength : {20, 25})
    {
        std::vector<std::pair<wxString, wxString>> read;
        wxString error;
        ASSERT_TRUE(ReadDatabase(path, maxLength, [&](const wxString& w, const wxString& c) { read.emplace_back(w, c); },
                                 error));
        std::vector<std::pair<wxString, wxString>> expected;
        for (const wxString& line : LinesOf(content))
        {
            wxString word;
            if (CheckLine(line, maxLength, &word) == WORD_OK)
                expected.emplace_back(word, ParseForClue(line));
        }
        EXPECT_EQ(expected, read) << maxLength;
        EXPECT_EQ(maxLength == 20 ? 6u : 7u, read.size());
    }
}

TEST(WordListFileTest, AWordListLargerThanAnyTheProgramWritesIsRefusedByItsSize)
{
    TestSupport::TempDir dir;
    // Four gigabytes that take no room: reading them would take minutes.
    const wxString huge = dir.File("huge.swwl");
    {
        std::FILE* file = std::fopen(huge.fn_str(), "wb");
        ASSERT_NE(nullptr, file);
        ASSERT_EQ(0, ftruncate(fileno(file), 4LL * 1024 * 1024 * 1024));
        std::fclose(file);
    }
    std::vector<wxString> lines = {"kept"};
    wxString error;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ReadLines(huge, lines, error));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(std::vector<wxString>{"kept"}, lines);
    EXPECT_EQ("The file holds 4096.0 MB, more than any word list (at most 8.0 MB): it is not read.", error);

    // Saving refuses such a list, so every list the program writes opens again.
    std::map<wxString, wxString> many;
    for (int i = 0; i < 9000; ++i)
        many[wxString::Format("w%05d", i)] = wxString('c', kMaxLineLength - 10);
    const wxString path = dir.File("many.swwl");
    EXPECT_FALSE(Save(path, many, error));
    EXPECT_TRUE(error.StartsWith("The word list would take ")) << error;
    EXPECT_FALSE(wxFileExists(path));
    many.erase(many.begin(), std::next(many.begin(), 1000));
    EXPECT_TRUE(Save(path, many, error)) << error;
    EXPECT_TRUE(ReadLines(path, lines, error)) << error;
    EXPECT_EQ(8000u, lines.size());
}

// Save Word List writes the editor's rows straight (a list opened from a long file has no map of
// its words): the file must be the one the map of those rows writes, byte for byte. The rows
// hold what a list may: the same word twice, in other letter cases and other scripts, words
// alike in their first bytes, clues with line breaks of every kind, terminators and NULs, and a
// list too large to open again, which neither writes.
TEST(WordListFileTest, SavingTheRowsWritesWhatTheirMapWrites)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> rows;
    };
    const std::string big(kMaxLineLength - 10, 'c');
    std::vector<std::pair<std::string, std::string>> tooMany;
    for (int i = 0; i < 9000; ++i)
        tooMany.emplace_back(wxString::Format("w%05d", 8999 - i).utf8_string(), big);
    const Case cases[] = {
        {"one row", {{"cat", "a pet"}}},
        {"in byte order already", {{"ant", ""}, {"bee", "buzz"}, {"cat", ""}}},
        {"a word twice keeps its first clue", {{"owl", "first"}, {"emu", ""}, {"owl", "second"}, {"owl", "third"}}},
        {"letter cases apart", {{"cat", "lower"}, {"Cat", "upper"}, {"CAT", "capitals"}, {"cAt", ""}}},
        {"other scripts after z", {{"z\xC3\xA8" "bre", "\xC3\xA9t\xC3\xA9"}, {"zz", ""}, {"\xC3\x84rger", "anger"},
                                   {"\xE2\x82\xAC" "uro", ""}, {"\xF0\x9F\x98\x80", "smile"}, {"a", ""}}},
        {"alike in the first eight bytes", {{"abcdefghij", "1"}, {"abcdefghia", "2"}, {"abcdefgh", "3"},
                                            {"abcdefghi", "4"}, {"abcdefg", "5"}, {"abcdefghij", "6"}}},
        {"one word the start of another", {{"abc", ""}, {"ab", ""}, {"abcd", ""}, {"a", ""}}},
        {"line breaks and terminators in clues", {{"crlf", "two\r\nlines"}, {"cr", "old\rmac"}, {"lf", "unix\nline"},
                                                  {"mixed", "a\r\x01\nb\r\n\r\nc\n\r"}, {"term", "\x01ends\x01"},
                                                  {"both", "\r\r\n\n"}}},
        {"NULs in words and clues", {{std::string("n\0l", 3), std::string("c\0", 2)}, {"n", ""}, {std::string("\0", 1), "x"}}},
        {"a list too large to open again", tooMany},
    };
    TestSupport::TempDir dir;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        WordRows rows;
        for (const auto& [word, clue] : c.rows)
            rows.Add(wxString::FromUTF8(word.data(), word.size()), wxString::FromUTF8(clue.data(), clue.size()));
        // The map the editor made of its rows before it saved them.
        std::map<wxString, wxString> map;
        for (size_t row = 0; row < rows.Size(); ++row)
            map.emplace(rows.Word(row), rows.Second(row));
        const wxString fromMap = dir.File("map.swwl");
        const wxString fromRows = dir.File("rows.swwl");
        wxString mapError, rowsError;
        const bool mapSaved = Save(fromMap, map, mapError);
        EXPECT_EQ(mapSaved, Save(fromRows, rows, rowsError));
        EXPECT_EQ(mapError, rowsError);
        EXPECT_EQ(mapSaved, wxFileExists(fromRows));
        if (mapSaved)
            EXPECT_EQ(Text(TestSupport::ReadAll(fromMap)), Text(TestSupport::ReadAll(fromRows)));
        wxRemoveFile(fromMap);
        wxRemoveFile(fromRows);
    }
}

// The word database is added to under the lock every writer of a shared file takes, the question
// bank's: another program that holds it (another window adding its words, a backup tool) is
// waited for a few seconds, then named, and the words wait. An append used to go through while
// another held the lock, and could replace the file under that program's feet.
TEST(WordListFileTest, TheDatabaseIsAddedToOnlyUnderItsLock)
{
    TestSupport::TempDir dir;
    const wxString path = dir.File("database.swwl");
    const std::string before = "\r\nzebra\tstriped\r\n";
    TestSupport::WriteAll(path, Bytes(before));
    FileLock::SetWaitForTesting(300);
    HeldLock held(path, LOCK_EX);
    wxString error;
    bool busy = false;
    EXPECT_FALSE(AppendToDatabase(path, {{"otter", "swims"}}, {}, error, &busy));
    EXPECT_TRUE(busy) << "the caller may ask to try again";
    EXPECT_EQ(wxString::Format("Another program is using the file: slatewise_tests (process %d) of user root holds "
                               "its lock.",
                               static_cast<int>(held.Pid())),
              error);
    EXPECT_EQ(before, Text(TestSupport::ReadAll(path)));
    held.Release();
    FileLock::SetWaitForTesting(-1);
    EXPECT_TRUE(AppendToDatabase(path, {{"otter", "swims"}}, {}, error)) << error;
    EXPECT_EQ(before + "\r\notter\tswims\r\n", Text(TestSupport::ReadAll(path)));
}
