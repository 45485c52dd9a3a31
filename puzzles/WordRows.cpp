#include "puzzles/WordRows.h"

#include <algorithm>
#include <functional>

namespace
{
bool IsAscii(std::string_view utf8)
{
    return std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void AppendUtf8(std::string& out, const wxString& text)
{
    // Most words and clues are plain ASCII, which is its own UTF-8: no conversion to make.
    const wchar_t* wide = text.wc_str();
    const size_t length = text.length();
    if (std::all_of(wide, wide + length, [](wchar_t c) { return c >= 0 && c < 0x80; }))
    {
        out.append(wide, wide + length);
        return;
    }
    const wxScopedCharBuffer utf8 = text.utf8_str();
    out.append(utf8.data(), utf8.length());
}

// The word as the rows compare it, letter case ignored: a plain ASCII word (nearly every one)
// lower-cased byte by byte, any other through the toolkit, as a word typed or listed before was
// compared.
void FoldInto(std::string_view utf8, std::string& out)
{
    out.clear();
    if (IsAscii(utf8))
    {
        for (char c : utf8)
            out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        return;
    }
    const wxString lower = wxString::FromUTF8(utf8.data(), utf8.size()).Lower();
    const wxScopedCharBuffer bytes = lower.utf8_str();
    out.assign(bytes.data(), bytes.length());
}

constexpr size_t kLeastSlots = 16;
}

void WordRows::Reserve(size_t rowCount, size_t byteCount)
{
    rows.reserve(rowCount);
    bytes.reserve(byteCount);
}

void WordRows::Append(const wxString& word, const wxString& second)
{
    Row row;
    row.word = static_cast<std::uint32_t>(bytes.size());
    AppendUtf8(bytes, word);
    row.second = static_cast<std::uint32_t>(bytes.size());
    AppendUtf8(bytes, second);
    row.end = static_cast<std::uint32_t>(bytes.size());
    rows.push_back(row);
}

void WordRows::Add(const wxString& word, const wxString& second)
{
    Append(word, second);
    if (indexed)
        IndexLast();
}

bool WordRows::AddIfNew(const wxString& word, const wxString& second)
{
    Index();
    Append(word, second);
    if (IndexLast())
        return true;
    bytes.resize(rows.back().word);
    rows.pop_back();
    return false;
}

void WordRows::Erase(size_t row)
{
    // The row's bytes stay in the buffer until the rows are emptied; the rows after it move up,
    // so the table is made again when next asked.
    rows.erase(rows.begin() + static_cast<long>(row));
    indexed = false;
}

void WordRows::Clear()
{
    bytes.clear();
    rows.clear();
    slots.clear();
    indexed = false;
}

void WordRows::Swap(WordRows& other)
{
    bytes.swap(other.bytes);
    rows.swap(other.rows);
    slots.swap(other.slots);
    std::swap(indexed, other.indexed);
}

std::string_view WordRows::WordBytes(size_t row) const
{
    const Row& r = rows[row];
    return std::string_view(bytes.data() + r.word, r.second - r.word);
}

std::string_view WordRows::SecondBytes(size_t row) const
{
    const Row& r = rows[row];
    return std::string_view(bytes.data() + r.second, r.end - r.second);
}

wxString WordRows::Word(size_t row) const
{
    const std::string_view text = WordBytes(row);
    return wxString::FromUTF8(text.data(), text.size());
}

wxString WordRows::Second(size_t row) const
{
    const std::string_view text = SecondBytes(row);
    return wxString::FromUTF8(text.data(), text.size());
}

std::uint32_t& WordRows::SlotOf(std::string_view key)
{
    const size_t mask = slots.size() - 1;
    size_t slot = std::hash<std::string_view>()(key) & mask;
    while (slots[slot] != 0)
    {
        FoldInto(WordBytes(slots[slot] - 1), otherFolded);
        if (otherFolded == key)
            break;
        slot = (slot + 1) & mask;
    }
    return slots[slot];
}

bool WordRows::IndexLast()
{
    // Never more than half full: grown before, twice as large, with the rows before the last.
    if (2 * rows.size() > slots.size())
        Build(rows.size() - 1);
    FoldInto(WordBytes(rows.size() - 1), folded);
    std::uint32_t& slot = SlotOf(folded);
    if (slot != 0)
        return false;
    slot = static_cast<std::uint32_t>(rows.size());
    return true;
}

void WordRows::Build(size_t rowCount)
{
    size_t size = kLeastSlots;
    while (size < 2 * (rows.size() + 1))
        size *= 2;
    slots.assign(size, 0);
    indexed = true;
    for (size_t i = 0; i < rowCount; ++i)
    {
        FoldInto(WordBytes(i), folded);
        std::uint32_t& slot = SlotOf(folded);
        // Of rows of the same word (added with Add) the first is the one found.
        if (slot == 0)
            slot = static_cast<std::uint32_t>(i + 1);
    }
}

void WordRows::Index()
{
    if (!indexed)
        Build(rows.size());
}

bool WordRows::Contains(const wxString& word)
{
    Index();
    std::string utf8;
    AppendUtf8(utf8, word);
    FoldInto(utf8, folded);
    return SlotOf(folded) != 0;
}
