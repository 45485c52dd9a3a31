// Every list the program fills from a file: which entries it shows, in which order, and which of
// the same word or description (letter case ignored) it keeps. Each list keeps its own rule; the
// rule holds for a handful of hand-made entries and for thousands, where a list that looked its
// entries up by walking its rows would take minutes. (The benchmarks open each at 100,000.)
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "puzzles/CrosswordDialog.h"
#include "puzzles/LeftOutWordsDialog.h"
#include "puzzles/WordListFile.h"
#include "puzzles/WordSearchDialog.h"
#include "quiz/DatabaseDialog.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/QuizTestSupport.h"
#include "support/TestSupport.h"

namespace
{
using Entries = std::vector<std::pair<wxString, wxString>>;
using Rows = std::vector<wxString>;

std::vector<unsigned char> Bytes(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

// As a file holds them: word (or description), TAB, clue, one a line.
std::string Lines(const Entries& entries)
{
    std::string text;
    for (auto const& [word, clue] : entries)
        text += word.utf8_string() + "\t" + clue.utf8_string() + "\r\n";
    return text;
}

Rows FirstColumn(wxListView* list)
{
    Rows rows;
    for (long row = 0; row < list->GetItemCount(); ++row)
        rows.push_back(list->GetItemText(row));
    return rows;
}

// The entries a file of the crossword editor's words would hold: different words, and among them
// the same words again in other letter case.
Entries HandMade()
{
    return {{"Cat", "one"}, {"dog", "two"}, {"CAT", "three"}, {"cat", "four"}, {"emu", "five"}, {"Dog", "six"}};
}

// n entries; every tenth repeats, in capitals, the word of an entry before it.
Entries Many(size_t n)
{
    Entries entries;
    for (size_t i = 0; i < n; ++i)
    {
        const size_t k = i % 10 == 9 ? i - 5 : i;
        std::string word = "w";
        for (size_t rest = k; rest > 0 || word.size() == 1; rest /= 26)
            word += static_cast<char>('a' + rest % 26);
        entries.emplace_back(k == i ? wxString(word) : wxString(word).Upper(), wxString::Format("clue %zu", i));
    }
    return entries;
}

// The rules, written out plainly.
Rows FirstOfEachInOrder(const Entries& entries, bool lowerCase)
{
    std::set<wxString> seen;
    Rows rows;
    for (auto const& entry : entries)
        if (seen.insert(entry.first.Lower()).second)
            rows.push_back(lowerCase ? entry.first.Lower() : entry.first);
    return rows;
}

Rows LastOfEachInItsPlace(const Entries& entries)
{
    std::map<wxString, size_t> last;
    for (size_t i = 0; i < entries.size(); ++i)
        last[entries[i].first.Lower()] = i;
    Rows rows;
    for (size_t i = 0; i < entries.size(); ++i)
        if (last[entries[i].first.Lower()] == i)
            rows.push_back(entries[i].first);
    return rows;
}

Entries InByteOrder(const Entries& entries)
{
    std::map<wxString, wxString> map;
    for (auto const& entry : entries)
        map.emplace(entry.first, entry.second);
    return Entries(map.begin(), map.end());
}

struct ListCase
{
    const char* name;
    // Fills the list from the entries as the program fills it from its file, and returns the
    // list's rows, top to bottom.
    std::function<Rows(const Entries&)> fill;
    // The rows the list must show.
    std::function<Rows(const Entries&)> expected;
    // Entries enough that a list looking each one up by walking its rows would take minutes.
    size_t many;
};

const ListCase kLists[] = {
    {"WordListOpenedFromAFile",
     [](const Entries& entries) {
         TestSupport::WriteAll("list.swwl", Bytes(Lines(entries)));
         CrosswordDialog editor(wxTheApp->GetTopWindow());
         wxTEST_DIALOG(editor.ReadInWordList("list.swwl", WORD_LIST_FILE),
                       wxExpectModal<wxMessageDialog>(wxOK).Describe("the repeats, in one message"));
         // The first of a word wins, with its clue.
         const auto first = editor.GetWordList().find(entries[0].first.Lower());
         EXPECT_TRUE(first != editor.GetWordList().end() && first->second == entries[0].second);
         return FirstColumn(editor.GetWordListView());
     },
     [](const Entries& entries) { return FirstOfEachInOrder(entries, true); },
     20000},
    {"WordListPreloadedFromAPuzzle",
     [](const Entries& entries) {
         WordSearchDialog editor(wxTheApp->GetTopWindow());
         std::map<wxString, wxString> words(entries.begin(), entries.end());
         wxTEST_DIALOG(editor.SetWordList(words),
                       wxExpectModal<wxMessageDialog>(wxOK).Describe("the repeats, in one message"));
         return FirstColumn(editor.GetWordListView());
     },
     [](const Entries& entries) { return FirstOfEachInOrder(InByteOrder(entries), false); },
     20000},
    {"WordDatabaseList",
     [](const Entries& entries) {
         TestSupport::WriteAll(WordListFile::kDatabaseName, Bytes(Lines(entries)));
         CrosswordDialog editor(wxTheApp->GetTopWindow());
         // Every line is a row; a word brings the clue of its first line.
         wxString clue;
         EXPECT_TRUE(editor.GetDatabaseView()->FindClue(entries[0].first.Lower(), clue));
         EXPECT_EQ(entries[0].second, clue);
         return FirstColumn(editor.GetDatabaseView());
     },
     [](const Entries& entries) {
         Rows rows;
         for (auto const& entry : entries)
             rows.push_back(entry.first.Lower());
         return rows;
     },
     20000},
    {"QuestionBank",
     [](const Entries& entries) {
         Rows descriptions;
         for (auto const& entry : entries)
             descriptions.push_back(entry.first);
         std::vector<unsigned char> file;
         for (auto const& record : QuizTestSupport::RecordsDescribed(descriptions))
             file.insert(file.end(), record.begin(), record.end());
         TestSupport::WriteAll(QuestionDatabase::kFileName, file);
         DatabaseDialog* bank = new DatabaseDialog(wxTheApp->GetTopWindow());
         const Rows rows = FirstColumn(bank->GetBankList());
         bank->Destroy();
         return rows;
     },
     [](const Entries& entries) { return LastOfEachInItsPlace(entries); },
     20000},
    {"LeftOutWords",
     [](const Entries& entries) {
         std::map<wxString, wxString> words(entries.begin(), entries.end());
         LeftOutWordsDialog warning(wxTheApp->GetTopWindow(), words);
         return FirstColumn(warning.GetList());
     },
     [](const Entries& entries) {
         Rows rows;
         for (auto const& entry : InByteOrder(entries))
             rows.push_back(entry.first);
         return rows;
     },
     // A puzzle leaves out a few of its words: the editors take 60, a stored puzzle what its file
     // holds.
     20000},
};

class ListMembershipTest : public ::testing::TestWithParam<ListCase>
{
protected:
    TestSupport::TempWorkingDir folder;
};

std::string ListName(const ::testing::TestParamInfo<ListCase>& info)
{
    return info.param.name;
}
}

TEST_P(ListMembershipTest, KeepsItsRuleForAFewEntries)
{
    const Entries entries = HandMade();
    EXPECT_EQ(GetParam().expected(entries), GetParam().fill(entries));
}

TEST_P(ListMembershipTest, KeepsItsRuleForManyEntries)
{
    const Entries entries = Many(GetParam().many);
    const Rows expected = GetParam().expected(entries);
    const Rows rows = GetParam().fill(entries);
    ASSERT_EQ(expected.size(), rows.size());
    EXPECT_TRUE(expected == rows);
    EXPECT_EQ(expected.front(), rows.front());
    EXPECT_EQ(expected.back(), rows.back());
}

INSTANTIATE_TEST_SUITE_P(Lists, ListMembershipTest, ::testing::ValuesIn(kLists), ListName);
