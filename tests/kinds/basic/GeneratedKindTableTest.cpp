/*
 * Runs three checks on every registered generated kind. A record read back by the kind factory
 * must save to the same bytes. Every proper prefix of a record must be refused. Regenerate must
 * give a separate question of the same type with the same options, leaving the original's options
 * unchanged. The random source is seeded before each make call, so the runs repeat.
 */
#include <gtest/gtest.h>

#include "kinds/basic/GeneratedKindTable.h"
#include "model/Question.h"
#include "model/RandomSource.h"

namespace
{
using GeneratedKindTable::Case;

class GeneratedKindTest : public ::testing::TestWithParam<Case>
{
};

// The round-trip and regenerate checks repeat once for each of these seeds.
const int kSeeds[] = {1, 7, 1234, 99991};

TEST_P(GeneratedKindTest, RecordSurvivesSaveAndRead)
{
    for (int seed : kSeeds)
    {
        RandomSource::Seed(seed);
        std::unique_ptr<Question> original = GetParam().make();
        const std::vector<unsigned char> record = GeneratedKindTable::Record(*original);
        std::unique_ptr<Question> read = GeneratedKindTable::ReadBack(record);
        ASSERT_TRUE(read) << "seed " << seed;
        EXPECT_EQ(original->GetQuestionType(), read->GetQuestionType());
        EXPECT_EQ(record, GeneratedKindTable::Record(*read)) << "seed " << seed;
    }
}

TEST_P(GeneratedKindTest, EveryTruncatedRecordIsRefused)
{
    RandomSource::Seed(5);
    std::unique_ptr<Question> original = GetParam().make();
    const std::vector<unsigned char> record = GeneratedKindTable::Record(*original);
    // Lengths run from 0 up to one byte short of the full record, so even an empty record must be
    // refused.
    for (size_t length = 0; length < record.size(); ++length)
    {
        const std::vector<unsigned char> prefix(record.begin(), record.begin() + length);
        EXPECT_FALSE(GeneratedKindTable::ReadBack(prefix)) << length << " of " << record.size();
    }
}

TEST_P(GeneratedKindTest, RegenerateKeepsTheOptions)
{
    for (int seed : kSeeds)
    {
        RandomSource::Seed(seed);
        std::unique_ptr<Question> original = GetParam().make();
        const std::string options = GetParam().options(*original);
        std::unique_ptr<Question> fresh(original->Regenerate(false));
        ASSERT_TRUE(fresh);
        ASSERT_NE(original.get(), fresh.get());
        EXPECT_EQ(original->GetQuestionType(), fresh->GetQuestionType());
        EXPECT_EQ(options, GetParam().options(*fresh)) << "seed " << seed;
        // The original is left as it was.
        EXPECT_EQ(options, GetParam().options(*original));
    }
}

// Each case's name becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(Kinds, GeneratedKindTest, ::testing::ValuesIn(GeneratedKindTable::Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });
}
