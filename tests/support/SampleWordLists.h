#pragma once

// Word lists as teachers make them, shared by the puzzle tests and benchmarks.
#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <wx/string.h>

namespace SampleWordLists
{
// Sixty words of a science unit, 3 to 14 letters: the longest list the editors accept.
inline std::map<wxString, wxString> ScienceUnit()
{
    static const char* const kWords[] = {
        "atom",        "cell",         "gravity",    "energy",     "photosynthesis", "molecule",
        "nucleus",     "electron",     "proton",     "neutron",    "friction",       "magnet",
        "orbit",       "planet",       "galaxy",     "comet",      "asteroid",       "eclipse",
        "volcano",     "earthquake",   "erosion",    "fossil",     "mineral",        "crystal",
        "oxygen",      "hydrogen",     "carbon",     "nitrogen",   "climate",        "weather",
        "evaporation", "condensation", "habitat",    "ecosystem",  "predator",       "prey",
        "species",     "mammal",       "reptile",    "amphibian",  "insect",         "skeleton",
        "muscle",      "heart",        "lung",       "brain",      "bacteria",       "virus",
        "experiment",  "hypothesis",   "variable",   "microscope", "telescope",      "battery",
        "circuit",     "current",      "voltage",    "lever",      "pulley",         "wedge"};
    std::map<wxString, wxString> words;
    for (const char* word : kWords)
        words.emplace(word, "clue");
    return words;
}

// The words, each with the clue "clue".
inline std::map<wxString, wxString> Of(std::initializer_list<const char*> given)
{
    std::map<wxString, wxString> words;
    for (const char* word : given)
        words.emplace(word, "clue");
    return words;
}

// Sixty made-up words of shortest to shortest + 5 letters (at most 25, what the word-search
// editor takes), different for each salt.
inline std::map<wxString, wxString> LongWords(size_t shortest, size_t salt = 5)
{
    std::map<wxString, wxString> words;
    for (size_t i = 0; i < 60; ++i)
    {
        std::string word(shortest + i % 6, 'a');
        for (size_t k = 0, n = i * 7919 + salt; k < word.size(); ++k, n = n * 31 + 17)
            word[k] = static_cast<char>('a' + n % 26);
        words[word] = "";
    }
    return words;
}
}
