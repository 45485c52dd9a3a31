#pragma once

// Checks every generated question kind must pass, driven by a table of cases. A kind adds its
// rows in its own test file:
//
//   const KindRecordCase kFractionCases[] = {
//       {"Addition", [] { return new FractionOperation(0, ...); }, &FractionOptions,
//        &FractionOptionsAfterRead},
//   };
//   INSTANTIATE_TEST_SUITE_P(Fractions, KindRecordTest, ::testing::ValuesIn(kFractionCases),
//                            KindRecordTest::CaseName);
//
// and the suite then checks, for each row: the record read back through the kind factory is
// written again byte for byte; every cut-short prefix of the record is refused; Regenerate
// returns a new question of the same kind with the same options and leaves the original as it
// was; a question read back from a file has the options the record keeps and the default
// constructor's for the rest, and regenerates with them.

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class Question;

struct KindRecordCase
{
    // Test name suffix: letters, digits and underscores only.
    const char* name;
    // A freshly generated question (the random helper is seeded before each call).
    std::function<Question*()> make;
    // The options Regenerate must keep, written out so two questions can be compared.
    std::function<std::string(Question&)> options;
    // The options a question read back from the given question's record has: what the record
    // stores (the operation, say) and the default constructor's values for the rest.
    std::function<std::string(Question&)> optionsAfterRead;
};

inline void PrintTo(const KindRecordCase& row, std::ostream* out)
{
    *out << row.name;
}

class KindRecordTest : public ::testing::TestWithParam<KindRecordCase>
{
public:
    static std::string CaseName(const ::testing::TestParamInfo<KindRecordCase>& info)
    {
        return info.param.name;
    }
};

// The whole record of a question, its kind id first.
std::vector<unsigned char> SaveRecord(Question& question);
// The question the kind factory reads from a whole record, or NULL when it is refused. Unless
// allowTrailing is set, bytes left over after the record count as a refusal too.
std::unique_ptr<Question> ReadRecord(const std::vector<unsigned char>& bytes, bool allowTrailing = false);
