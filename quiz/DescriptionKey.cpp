/*
 * Folds, hashes, compares and prefix-tests description keys with letter case ignored. Each
 * function first checks whether its texts are all ASCII. If so, it works byte by byte, lowering
 * only A to Z. Otherwise it falls back to the toolkit's lower-casing through Folded. The ASCII
 * hash feeds the same bytes as hashing the Folded form, so Hash agrees with Equal on either path.
 */
#include "quiz/DescriptionKey.h"

#include <algorithm>
#include <wx/string.h>

namespace
{
bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Only A to Z change; every other byte, including every byte of 0x80 and above, passes through as
// is.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// FNV-1a, fed one byte at a time.
constexpr size_t kHashStart = 14695981039346656037ull;
constexpr size_t kHashPrime = 1099511628211ull;

size_t HashOf(std::string_view folded)
{
    size_t hash = kHashStart;
    for (char c : folded)
        hash = (hash ^ static_cast<unsigned char>(c)) * kHashPrime;
    return hash;
}
}

namespace DescriptionKey
{
std::string Folded(std::string_view utf8)
{
    // Any byte at 0x80 or above sends the whole text through the toolkit, which lowers letters
    // beyond ASCII as well.
    if (!IsAscii(utf8))
        return wxString::FromUTF8(utf8.data(), utf8.size()).Lower().utf8_string();
    std::string folded(utf8);
    for (char& c : folded)
        c = Lower(c);
    return folded;
}

bool StartsWith(std::string_view utf8, std::string_view foldedPrefix)
{
    if (!IsAscii(utf8))
        return Folded(utf8).compare(0, foldedPrefix.size(), foldedPrefix) == 0;
    return utf8.size() >= foldedPrefix.size() &&
           std::equal(foldedPrefix.begin(), foldedPrefix.end(), utf8.begin(),
                      [](char folded, char c) { return folded == Lower(c); });
}

size_t Hash::operator()(std::string_view utf8) const
{
    if (!IsAscii(utf8))
        return HashOf(Folded(utf8));
    // Computes the same value as HashOf(Folded(utf8)) without building the folded copy.
    size_t hash = kHashStart;
    for (char c : utf8)
        hash = (hash ^ static_cast<unsigned char>(Lower(c))) * kHashPrime;
    return hash;
}

bool Equal::operator()(std::string_view a, std::string_view b) const
{
    // One non-ASCII side is enough to compare both Folded forms, since the byte path would not
    // lower its letters.
    if (!IsAscii(a) || !IsAscii(b))
        return Folded(a) == Folded(b);
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}
}
