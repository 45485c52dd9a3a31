#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Question;

// One table of generated question kinds, walked by the shared checks: the record survives a
// save and read unchanged, every truncated record is refused, and Regenerate keeps the options.
// A kind's test file adds its cases with a static GeneratedKindTable::Add object.
namespace GeneratedKindTable
{
struct Case
{
    // A test name part: letters, digits and underscores.
    std::string name;
    // A freshly generated question (the random helper is seeded before each call).
    std::function<std::unique_ptr<Question>()> make;
    // The options a regenerated question must share with its original, as text.
    std::function<std::string(Question&)> options;
};

std::vector<Case>& Cases();

struct Add
{
    explicit Add(Case entry) { Cases().push_back(std::move(entry)); }
};

// The question's whole record, type id included.
std::vector<unsigned char> Record(Question& question);
// The question the kind factory reads back from a record, or NULL when it refuses it.
std::unique_ptr<Question> ReadBack(const std::vector<unsigned char>& record);
}
