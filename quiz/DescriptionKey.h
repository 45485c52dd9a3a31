#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Descriptions are the question bank's keys: whole texts compared with letter case ignored, as
// the toolkit's own lower-casing ignores it. A bank holds a hundred thousand of them, nearly all
// plain ASCII, which are compared, hashed and searched here byte by byte, without a lower-case
// copy of each; any other text goes through the toolkit.
namespace DescriptionKey
{
// The UTF-8 text in lower case.
std::string Folded(std::string_view utf8);
// Whether the text, in lower case, begins with foldedPrefix (a Folded text).
bool StartsWith(std::string_view utf8, std::string_view foldedPrefix);

// Hashes and compares texts as their Folded forms.
struct Hash
{
    size_t operator()(std::string_view utf8) const;
};
struct Equal
{
    bool operator()(std::string_view a, std::string_view b) const;
};
}
