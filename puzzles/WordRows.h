#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <wx/string.h>

// Rows of a word and a second text (a clue, a reason), kept compactly: their UTF-8 bytes in one
// buffer and three numbers a row. A list may hold a hundred thousand rows (a long word list, a
// database that only ever grows); an allocation a text, or a tree node a word, made reading such
// a list cost many times its file's size in fresh memory, which is slow to touch the first time.
//
// The rows also know which words they hold, letter case ignored as the toolkit's lower-casing
// ignores it: a hashed table of the rows, built in one pass when first asked, kept up as rows are
// added and built again when asked after a row was taken out.
class WordRows
{
public:
    // Room for this many rows and bytes of text, so that a list read whole is not moved as it
    // grows.
    void Reserve(size_t rowCount, size_t byteCount);
    void Add(const wxString& word, const wxString& second);
    // Adds the row unless a row holds the word, letter case ignored; false then, and nothing is
    // added.
    bool AddIfNew(const wxString& word, const wxString& second);
    void Erase(size_t row);
    void Clear();
    void Swap(WordRows& other);

    size_t Size() const { return rows.size(); }
    // The bytes every row's texts take.
    size_t Bytes() const { return bytes.size(); }
    bool Empty() const { return rows.empty(); }
    wxString Word(size_t row) const;
    wxString Second(size_t row) const;
    std::string_view WordBytes(size_t row) const;
    std::string_view SecondBytes(size_t row) const;
    // Whether a row holds the word, letter case ignored.
    bool Contains(const wxString& word);

private:
    struct Row
    {
        std::uint32_t word;     // offset of the word's bytes in the buffer
        std::uint32_t second;   // offset of the second text's, which follow the word's
        std::uint32_t end;      // offset just past the second text's bytes
    };

    // Appends the row's bytes and the row; the index is not told.
    void Append(const wxString& word, const wxString& second);
    // Builds the table of every row's word when it is not up to date.
    void Index();
    // Builds the table of the first rowCount rows, with room for every row and one more.
    void Build(size_t rowCount);
    // The table's slot of a word (folded, see FoldInto), holding the row of that word or 0.
    std::uint32_t& SlotOf(std::string_view folded);
    // Adds the last row to the up-to-date table of the rows before it; false when a row of the
    // same word is there.
    bool IndexLast();

    std::string bytes;
    std::vector<Row> rows;
    // Each slot holds a row's index + 1, or 0; at most half the slots are taken.
    std::vector<std::uint32_t> slots;
    bool indexed = false;
    // The folded words of a look-up, their room reused.
    std::string folded;
    std::string otherFolded;
};
