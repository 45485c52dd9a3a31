#include "kinds/basic/KindRecordTest.h"

#include <algorithm>

#include "model/KindFactory.h"
#include "model/Question.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"

std::vector<unsigned char> SaveRecord(Question& question)
{
    RecordWriter writer;
    EXPECT_TRUE(question.Save(writer));
    return writer.GetBytes();
}

std::unique_ptr<Question> ReadRecord(const std::vector<unsigned char>& bytes, bool allowTrailing)
{
    RecordReader reader(bytes);
    std::int32_t type = 0;
    if (!reader.ReadInt32(type))
        return nullptr;
    std::unique_ptr<Question> item(KindFactory::Read(reader, type));
    if (item && !allowTrailing && !reader.AtEnd())
        return nullptr;
    return item;
}

namespace
{
std::unique_ptr<Question> Generated(const KindRecordCase& row, std::uint32_t seed)
{
    RandomSource::Seed(seed);
    return std::unique_ptr<Question>(row.make());
}

// Regenerate hands back a new object; the document keeps the old one in its undo copies.
std::unique_ptr<Question> Regenerated(Question& question)
{
    Question* fresh = question.Regenerate();
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, &question);
    return std::unique_ptr<Question>(fresh == &question ? nullptr : fresh);
}
}

TEST_P(KindRecordTest, RecordReadsBackByteForByte)
{
    const KindRecordCase& row = GetParam();
    for (std::uint32_t seed : {1u, 2u, 77u, 4242u})
    {
        SCOPED_TRACE(seed);
        std::unique_ptr<Question> original = Generated(row, seed);
        const std::vector<unsigned char> bytes = SaveRecord(*original);
        std::unique_ptr<Question> copy = ReadRecord(bytes);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(original->GetQuestionType(), copy->GetQuestionType());
        EXPECT_EQ(bytes, SaveRecord(*copy));
    }
}

namespace
{
// The lengths a record is cut to: all of them for a short record. A long one ends in a run of
// entries of one shape (a crossword's grid cells): all lengths through its head, where every
// field differs, and through its last bytes, and between them a prime step, which cuts the run's
// entries at every offset inside an entry in turn.
std::vector<size_t> CutLengths(size_t size)
{
    const size_t head = 1024, tail = 64, step = 61;
    const size_t tailStart = size > tail ? size - tail : 0;
    std::vector<size_t> lengths;
    for (size_t length = 0; length < size;)
    {
        lengths.push_back(length);
        length += (length < head || length >= tailStart) ? 1 : std::min(step, tailStart - length);
    }
    return lengths;
}
}

TEST(KindRecordCutLengths, ShortRecordsAreCutEverywhereLongOnesAtEveryOffsetOfAnEntry)
{
    std::vector<size_t> all(300);
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    EXPECT_EQ(all, CutLengths(300));

    const size_t size = 15000;
    const std::vector<size_t> lengths = CutLengths(size);
    EXPECT_LT(lengths.size(), size / 8);
    for (size_t length = 0; length < 1024; ++length)
        EXPECT_TRUE(std::binary_search(lengths.begin(), lengths.end(), length)) << length;
    for (size_t length = size - 64; length < size; ++length)
        EXPECT_TRUE(std::binary_search(lengths.begin(), lengths.end(), length)) << length;
    EXPECT_EQ(size - 1, lengths.back());
    // Entries of any size up to 60 bytes are cut at each offset, many times over.
    for (size_t entry = 2; entry <= 60; ++entry)
    {
        std::vector<int> cuts(entry);
        for (size_t length : lengths)
            if (length >= 1024 && length + 64 < size)
                ++cuts[length % entry];
        for (size_t offset = 0; offset < entry; ++offset)
            EXPECT_GE(cuts[offset], 2) << "entries of " << entry << " bytes, offset " << offset;
    }
}

TEST_P(KindRecordTest, EveryCutShortRecordIsRefused)
{
    const KindRecordCase& row = GetParam();
    std::unique_ptr<Question> original = Generated(row, 9);
    const std::vector<unsigned char> bytes = SaveRecord(*original);
    for (size_t length : CutLengths(bytes.size()))
    {
        const std::vector<unsigned char> prefix(bytes.begin(), bytes.begin() + static_cast<long>(length));
        EXPECT_EQ(ReadRecord(prefix, true), nullptr) << "a record cut to " << length << " of "
                                                     << bytes.size() << " bytes was read";
    }
}

TEST_P(KindRecordTest, RegenerateKeepsTheOptions)
{
    const KindRecordCase& row = GetParam();
    std::unique_ptr<Question> original = Generated(row, 31);
    const std::vector<unsigned char> before = SaveRecord(*original);
    std::unique_ptr<Question> fresh = Regenerated(*original);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(original->GetQuestionType(), fresh->GetQuestionType());
    EXPECT_EQ(row.options(*original), row.options(*fresh));
    EXPECT_EQ(before, SaveRecord(*original)) << "Regenerate changed the original question";
    // A second generation from the regenerated one still keeps them.
    std::unique_ptr<Question> again = Regenerated(*fresh);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(row.options(*original), row.options(*again));
}

TEST_P(KindRecordTest, QuestionReadFromAFileRegeneratesWithTheStoredAndDefaultOptions)
{
    const KindRecordCase& row = GetParam();
    for (std::uint32_t seed : {5u, 6u})
    {
        SCOPED_TRACE(seed);
        std::unique_ptr<Question> original = Generated(row, seed);
        std::unique_ptr<Question> copy = ReadRecord(SaveRecord(*original));
        ASSERT_NE(copy, nullptr);
        const std::string expected = row.optionsAfterRead(*original);
        EXPECT_EQ(expected, row.options(*copy));
        std::unique_ptr<Question> fresh = Regenerated(*copy);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(expected, row.options(*fresh));
    }
}
