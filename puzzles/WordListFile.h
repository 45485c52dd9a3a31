#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <vector>
#include <wx/string.h>

class WordRows;

// Word list files and the word database file share one line format: the word, a TAB and the
// clue, one entry a line, CR LF written, CR LF, LF or CR read, empty lines skipped. The word
// database "database.swwl" lives in the user's data folder (UserDataFolder) and only ever grows:
// every created puzzle appends an empty line and the words that are new to it.
namespace WordListFile
{
extern const char kDatabaseName[];
// The word database's file in the user's data folder; when that folder may not be used (another
// user's), refused says why and nothing may be read or written at the path.
wxString DatabasePath(wxString& refused);
// The file dialogs' file-type text and the name Save offers.
extern const char kWildcard[];
extern const char kDefaultName[];
// Below the user's folder, where the file dialogs start.
extern const char kFolder[];

// No word list is larger: a list this size would hold thousands of words with long clues, where
// a puzzle takes 60. Saving refuses a larger list, and opening refuses a larger file by its size,
// before reading it. The word database has no such limit: it grows with every puzzle made.
constexpr size_t kMaxFileBytes = 8 * 1024 * 1024;
// No clue the editors make comes near this; a longer line is damage, not a clue.
constexpr size_t kMaxLineLength = 1000;

// Why a line of a file gives no entry.
enum WordProblem
{
    WORD_OK,
    WORD_EMPTY,         // nothing before the TAB
    WORD_NOT_LETTERS,   // a character other than "a" to "z" (after lower-casing)
    WORD_HAS_BLANK,
    WORD_TOO_SHORT,     // fewer than 2 letters
    WORD_TOO_LONG,      // more letters than the editor allows
    LINE_TOO_LONG,
    LINE_NOT_TEXT,      // holds a NUL byte
    WORD_LISTED,        // the same word stands on an earlier line
    CLUE_NOT_STORABLE   // the clue holds the byte 0x01, which ends a text in a worksheet file
};

// Reads the lines of the file as text (UTF-8, or Windows-1252 where a line is not UTF-8), every
// byte kept, so that CheckLine can refuse what no entry may hold; a byte-order mark at the start
// is dropped. False with the reason when the file is missing,
// unreadable or larger than kMaxFileBytes; lines is then untouched.
bool ReadLines(const wxString& path, std::vector<wxString>& lines, wxString& error);
// A line of a file that is not empty, as the editors judge it.
struct Line
{
    size_t number = 0;   // counted from 1, empty lines included
    // CheckLine's verdict, for words of at most the editor's length.
    WordProblem problem = WORD_OK;
    // The word (lower-cased) and the clue; the word is empty where the line was refused before
    // its word was looked at.
    wxString word;
    wxString clue;
    // The line's bytes, without its end; valid only while the line is handed over.
    const char* bytes = nullptr;
    size_t length = 0;
    // The whole line as text, every byte kept.
    wxString Text() const;
};
// Reads the file line by line, as ReadLines reads, and hands every line that is not empty, with
// CheckLine's verdict for words of at most maxLength letters, to take. A file larger than
// maxBytes (0: no limit) is refused by its size before a byte is read. Memory holds one line at
// a time, whatever the size of the file. False with the reason when the file cannot be read;
// the lines before a failure in the middle have been handed over.
bool ReadEntries(const wxString& path, int maxLength, size_t maxBytes, const std::function<void(const Line&)>& take,
                 wxString& error);
// The word and the clue of each line of the word database that CheckLine accepts, in file
// order, handed to take; the database has no size limit. False with the reason when the file
// cannot be read; the entries before the failure have been handed over.
bool ReadDatabase(const wxString& path, int maxLength, const std::function<void(const wxString&, const wxString&)>& take,
                  wxString& error);
// Whether anything (a file, a folder) stands at path.
bool Exists(const wxString& path);

// The text with "A" to "Z" lower-cased and every other character left as it is.
wxString LowerLetters(const wxString& text);
// The text before the first TAB (the whole line without one), "A" to "Z" lower-cased.
wxString ParseForWord(const wxString& line);
// The text after the first TAB, unchanged; empty without a TAB.
wxString ParseForClue(const wxString& line);
// Whether a word from a file may enter an editor whose words have at most maxLength letters.
WordProblem CheckWord(const wxString& word, int maxLength);
// CheckWord on the line's word, after the checks on the line as a whole; word, when given,
// receives the line's word (ParseForWord) once the line as a whole passed.
WordProblem CheckLine(const wxString& line, int maxLength, wxString* word = nullptr);
// The reason shown to the user, completing "line 3 ("word"): ".
wxString Describe(WordProblem problem, int maxLength);
// The same reason as a sentence of its own, shown beside a word a puzzle left out.
wxString Reason(WordProblem problem, int maxLength);

// The words of a list that came from a file (a stored puzzle, whose words no editor checked),
// sorted out by the rule every word from a file meets: "A" to "Z" lower-cased, then letters
// only, 2 to maxLength of them, and no word twice, letter case ignored (the first in the list's
// order stays).
struct CheckedWords
{
    // The words a puzzle may use, lower-cased, each with the word as the list gave it; in the
    // list's order.
    std::vector<std::pair<wxString, wxString>> usable;
    // The word as the list gave it -> why it cannot be used.
    std::map<wxString, wxString> refused;
};
CheckedWords CheckWords(const std::map<wxString, wxString>& words, int maxLength);

// Replaces the file whole by one line per entry, in the map's order.
bool Save(const wxString& path, const std::map<wxString, wxString>& words, wxString& error);
// The same for the rows of a list, written as a map of them would be (in the words' order, the
// first row of a word kept), without making one: a list opened from a long file saves straight
// from its rows.
bool Save(const wxString& path, const WordRows& rows, wxString& error);

// Appends an empty line and the entries whose word is none of knownWords (letter case ignored)
// to the database at path, creating it when missing. The bytes already there are kept as they
// stand, line ends included; a database that cannot be read is not written at all. Done under the
// file's lock (FileLock), as the question bank's appends are; *busy tells when another program held
// it the whole wait long, so the caller may ask the user to try again.
bool AppendToDatabase(const wxString& path, const std::map<wxString, wxString>& words,
                      const std::vector<wxString>& knownWords, wxString& error, bool* busy = nullptr);
}
