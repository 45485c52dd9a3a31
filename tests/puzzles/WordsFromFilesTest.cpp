// Words a stored puzzle brings back from its file were never checked by an editor. Both puzzles
// put them through the editors' rule before using them: what breaks it is left out and named with
// the rule it breaks, and what passes is used once, lower-cased.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/RandomSource.h"
#include "puzzles/CrosswordGrid.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordListFile.h"
#include "puzzles/WordSearch.h"
#include "puzzles/WordSearchGrid.h"
#include "support/SampleWordLists.h"

namespace
{
using WordList = std::map<wxString, wxString>;

const char kTooShort[] = "A word must have at least 2 letters.";
const char kNotLetters[] = "A word may hold only the letters a to z.";
const char kBlank[] = "A word may not hold a blank.";
const char kListed[] = "The word is already in the list.";
const char kOver20[] = "A word may have at most 20 letters.";
const char kOver25[] = "A word may have at most 25 letters.";

struct Case
{
    const char* what;
    wxString word;
    // The reason each puzzle gives, or nullptr where it uses the word.
    const char* crossword;
    const char* wordSearch;
};

// Good words share letters with one another, so the crossword can cross them all.
const Case kCases[] = {
    {"a good word", "planet", nullptr, nullptr},
    {"another", "grape", nullptr, nullptr},
    {"one letter", "a", kTooShort, kTooShort},
    {"empty", "", kTooShort, kTooShort},
    {"a digit", "c4t", kNotLetters, kNotLetters},
    {"a blank", "hello world", kBlank, kBlank},
    {"an apostrophe", "don't", kNotLetters, kNotLetters},
    {"an accent", wxString::FromUTF8("caf\xC3\xA9"), kNotLetters, kNotLetters},
    // Byte order puts upper case first: that spelling stays, lower-cased, the others repeat it.
    {"capitals", "APPLE", nullptr, nullptr},
    {"the same word in mixed case", "Apple", kListed, kListed},
    {"the same word in lower case", "apple", kListed, kListed},
    {"21 letters", "pearpearpearpearpearp", kOver20, nullptr},
    {"26 letters", "planetplanetplanetplanetpl", kOver20, kOver25},
    {"31 letters", "planetplanetplanetplanetplanetp", kOver20, kOver25},
};

// Each case against what a puzzle left out (word as given -> reason) and how many times it used
// the word (lower-cased, as used counts it); reason picks the case's column.
void ExpectSortedOut(const WordList& leftOut, const std::function<size_t(const wxString&)>& timesUsed,
                     const char* Case::*reason)
{
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.what);
        const char* expected = c.*reason;
        if (!expected)
        {
            EXPECT_EQ(0u, leftOut.count(c.word));
            EXPECT_EQ(1u, timesUsed(WordListFile::LowerLetters(c.word)));
            continue;
        }
        ASSERT_EQ(1u, leftOut.count(c.word));
        EXPECT_EQ(expected, leftOut.at(c.word));
        // A repeated word is used once, by its first spelling.
        if (wxString(expected) != kListed)
            EXPECT_EQ(0u, timesUsed(WordListFile::LowerLetters(c.word)));
    }
}

WordList AllWords()
{
    WordList words;
    for (const Case& c : kCases)
        words.emplace(c.word, "clue of " + c.word);
    return words;
}
}

TEST(WordsFromFilesTest, TheCrosswordLeavesOutWhatTheEditorWouldRefuseWithTheReason)
{
    WordList words = AllWords();
    RandomSource::Seed(7);
    CrosswordPuzzle puzzle(words, CrosswordOptions().MinAttempts(10).MaxAttempts(60));
    std::multiset<wxString> placed;
    for (const auto& [key, word] : puzzle.GetGrid()->GetPlacements())
        placed.insert(word);
    ExpectSortedOut(puzzle.GetImpossibleWords(), [&](const wxString& word) { return placed.count(word); },
                    &Case::crossword);
    // The clue of a word the grid holds lower-cased is found by the word as the list spells it.
    bool sawApple = false;
    for (const auto& [key, word] : puzzle.GetNumberClueAssociation())
    {
        EXPECT_EQ(1u, puzzle.GetWordsAndClues().count(word)) << word;
        sawApple = sawApple || word == "APPLE";
    }
    EXPECT_TRUE(sawApple);
    // Nothing but lower-case letters stands on the board.
    const CrosswordGrid& grid = *puzzle.GetGrid();
    for (int x = 0; x < grid.GetWidth(); ++x)
        for (int y = 0; y < grid.GetHeight(); ++y)
        {
            const char letter = grid.GetCell(x, y)->GetLetter();
            EXPECT_TRUE(letter == 0 || (letter >= 'a' && letter <= 'z')) << x << "," << y;
        }
}

TEST(WordsFromFilesTest, TheWordSearchHidesWhatTheEditorWouldTakeOnceAndNamesTheRest)
{
    RandomSource::Seed(8);
    WordSearch puzzle(AllWords(),
                      WordSearchOptions().Columns(30).Rows(20).BackwardsUpDown(true).BackwardsDiagonal(true));
    std::multiset<wxString> hidden;
    for (const auto& placed : puzzle.GetGrid()->GetPlacements())
        hidden.insert(placed.second);
    ExpectSortedOut(puzzle.GetLeftOutWords(), [&](const wxString& word) { return hidden.count(word.Upper()); },
                    &Case::wordSearch);
    EXPECT_EQ(4u, hidden.size()) << "planet, grape, apple once, and the 21-letter word";
    // Every cell holds a letter A to Z: no blank, digit or accent came in with a word.
    WordSearchGrid& grid = *puzzle.GetGrid();
    for (int x = 0; x < grid.GetWidth(); ++x)
        for (int y = 0; y < grid.GetHeight(); ++y)
        {
            const char letter = grid.GetCell(x, y)->GetLetter();
            EXPECT_TRUE(letter >= 'A' && letter <= 'Z') << x << "," << y;
        }
    std::unique_ptr<Question> bank(puzzle.MakeWordBank());
    EXPECT_EQ((std::vector<wxString>{"APPLE", "GRAPE", "PEARPEARPEARPEARPEARP", "PLANET"}),
              dynamic_cast<WordBank&>(*bank).GetWordList());
}

namespace
{
// Every word given is either used or named among the left-out words exactly as given, and only
// given words are named: of the spellings of one word, the first is used and every other named,
// or all are named.
void ExpectEveryWordUsedOrNamed(const WordList& given, const WordList& leftOut,
                                const std::function<bool(const wxString&)>& used)
{
    for (const auto& entry : leftOut)
        EXPECT_EQ(1u, given.count(entry.first)) << "named \"" << entry.first << "\", which was not given";
    std::map<wxString, std::vector<wxString>> spellings;
    for (const auto& entry : given)
        spellings[WordListFile::LowerLetters(entry.first)].push_back(entry.first);
    for (const auto& [word, asGiven] : spellings)
    {
        SCOPED_TRACE(word);
        const auto unnamed = std::count_if(asGiven.begin(), asGiven.end(),
                                           [&](const wxString& spelling) { return leftOut.count(spelling) == 0; });
        if (used(word))
        {
            EXPECT_EQ(1, unnamed);
            EXPECT_EQ(0u, leftOut.count(asGiven.front())) << "the first spelling is the one used";
        }
        else
        {
            EXPECT_EQ(0, unnamed) << "a word neither used nor named";
        }
    }
}
}

TEST(WordsFromFilesTest, LeftOutWordsAreNamedAsGivenAndEveryRepeatIsNamed)
{
    const char* noLetters = CrosswordPuzzle::kNoLettersReason;
    const char* notPlaced = CrosswordPuzzle::kNotPlacedReason;
    struct Case
    {
        const char* what;
        WordList words;
        // What the crossword leaves out, as given, with the reason.
        WordList crossword;
        // What the word search leaves out (its page holds all these words).
        WordList wordSearch;
    };
    const Case cases[] = {
        {"a capitalised word with no partner", SampleWordLists::Of({"Qqq", "cat", "act"}), {{"Qqq", noLetters}}, {}},
        {"two capitalised words sharing no letter", SampleWordLists::Of({"CAT", "Dog"}),
         {{"CAT", noLetters}, {"Dog", noLetters}},
         {}},
        // Byte order keeps "AA" (as aa); its lower-case repeat is named for the repeat, and "AA"
        // itself, which no attempt can cross (a crossing on the list's only letter is worth
        // nothing), for not being placed.
        {"one letter in two cases", SampleWordLists::Of({"AA", "aa", "aaa", "aaaa"}),
         {{"AA", notPlaced}, {"aa", kListed}, {"aaa", notPlaced}},
         {{"aa", kListed}}},
        {"three spellings of a word with no partner", SampleWordLists::Of({"Zzz", "ZZZ", "zzz", "cat", "tac"}),
         {{"ZZZ", noLetters}, {"Zzz", kListed}, {"zzz", kListed}},
         {{"Zzz", kListed}, {"zzz", kListed}}},
        {"repeats of a word that is placed", SampleWordLists::Of({"Planet", "PLANET", "planet", "grape"}),
         {{"Planet", kListed}, {"planet", kListed}},
         {{"Planet", kListed}, {"planet", kListed}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        WordList words = c.words;
        RandomSource::Seed(11);
        CrosswordPuzzle crossword(words, CrosswordOptions().MinAttempts(10).MaxAttempts(60));
        std::multiset<wxString> placed;
        for (const auto& [key, word] : crossword.GetGrid()->GetPlacements())
            placed.insert(word);
        EXPECT_EQ(c.crossword, crossword.GetImpossibleWords());
        ExpectEveryWordUsedOrNamed(c.words, crossword.GetImpossibleWords(),
                                   [&](const wxString& word) { return placed.count(word) > 0; });

        RandomSource::Seed(12);
        WordSearch search(c.words,
                          WordSearchOptions().Columns(30).Rows(20).BackwardsUpDown(true).BackwardsDiagonal(true));
        std::multiset<wxString> hidden;
        for (const auto& entry : search.GetGrid()->GetPlacements())
            hidden.insert(entry.second);
        EXPECT_EQ(c.wordSearch, search.GetLeftOutWords());
        ExpectEveryWordUsedOrNamed(c.words, search.GetLeftOutWords(),
                                   [&](const wxString& word) { return hidden.count(word.Upper()) > 0; });
    }
}

// A word search whose page cannot hold every word names those it leaves out as given.
TEST(WordsFromFilesTest, TheWordSearchNamesTheWordsItCannotHideAsGiven)
{
    // Eighty different 25-letter words, capitalised: far more letters than a page holds.
    WordList words;
    for (int i = 0; i < 80; ++i)
    {
        std::string word = "Qrstuvwxyzabcdefghijklmno";
        word[1] = static_cast<char>('a' + i % 26);
        word[2] = static_cast<char>('a' + i / 26);
        words.emplace(word, "");
    }
    RandomSource::Seed(13);
    WordSearch search(words, WordSearchOptions().Columns(30).Rows(20).BackwardsUpDown(true).BackwardsDiagonal(true));
    std::multiset<wxString> hidden;
    for (const auto& entry : search.GetGrid()->GetPlacements())
        hidden.insert(entry.second);
    ASSERT_FALSE(search.GetLeftOutWords().empty());
    for (const auto& [word, reason] : search.GetLeftOutWords())
        EXPECT_EQ(WordSearch::kNotHiddenReason, reason) << word;
    ExpectEveryWordUsedOrNamed(words, search.GetLeftOutWords(),
                               [&](const wxString& word) { return hidden.count(word.Upper()) > 0; });
}
