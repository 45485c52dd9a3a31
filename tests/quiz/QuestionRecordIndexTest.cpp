// The question bank finds its records without building their questions. Whatever the bytes,
// that walk must take exactly the records the kinds' own readers take, end where they end, and
// find the description they read: the full read is the judge of every case here.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kinds/basic/KindRecordTest.h"
#include "model/RecordReader.h"
#include "quiz/CustomQuestion.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/TrueFalseQuestion.h"

using Bytes = std::vector<unsigned char>;

namespace
{
// What the walk found, or what the readers read, in one form to compare.
struct Found
{
    bool whole = false;
    std::vector<int> types;
    std::vector<std::string> descriptions;
    std::vector<size_t> ends;   // where each record ends
};

// Runs the walk under test and puts what it found in the same form as Read. For each entry, the
// end is offset plus length, and the description is taken straight from the bytes. Each entry is
// also rebuilt alone with QuestionAt, so an entry with wrong bounds or a wrong description fails
// here even when the lists agree with Read.
Found Walked(const Bytes& bytes)
{
    Found found;
    std::vector<QuestionDatabase::Entry> entries;
    // Entries found before a refusal stay in the list, so a false result can still come with
    // records.
    found.whole = QuestionDatabase::IndexRecords(bytes.data(), bytes.size(), entries);
    for (const QuestionDatabase::Entry& entry : entries)
    {
        found.types.push_back(entry.type);
        found.descriptions.push_back(std::string(entry.Description(bytes.data())));
        found.ends.push_back(entry.offset + entry.length);
        // The record found reads back alone as the question it is.
        const std::unique_ptr<Question> alone = QuestionDatabase::QuestionAt(bytes, entry);
        EXPECT_TRUE(alone && alone->GetDescription().utf8_string() == found.descriptions.back());
    }
    return found;
}

// The reference reading: read the kind id, make that kind's question and let its own Read take the
// record. The first failure clears whole and stops the loop, and the records read before it are
// kept.
Found Read(const Bytes& bytes)
{
    Found found;
    RecordReader file(bytes);
    found.whole = true;
    while (!file.AtEnd())
    {
        // One record at a time, to learn where each ends.
        RecordReader one(bytes.data() + file.GetPosition(), file.GetRemaining());
        std::int32_t type = 0;
        if (!one.ReadInt32(type))
        {
            found.whole = false;
            break;
        }
        std::unique_ptr<Question> question(QuestionDatabase::MakeQuestion(type));
        // A kind id the factory cannot make counts as a refusal, just as a failed read does.
        if (!question || !question->Read(one))
        {
            found.whole = false;
            break;
        }
        found.types.push_back(type);
        found.descriptions.push_back(question->GetDescription().utf8_string());
        // The record's absolute end is the outer position plus the inner length: a record starting
        // at 120 that takes 57 bytes ends at 177.
        const size_t end = file.GetPosition() + one.GetPosition();
        found.ends.push_back(end);
        // Moves the outer reader past the record so the next pass starts at the following one; the
        // copied bytes are not used.
        Bytes skip(one.GetPosition());
        file.ReadBytes(skip.data(), skip.size());
    }
    return found;
}

// All four parts must match, including the ends, so a walk that finds the same records but stops
// at a different byte still fails; `what` names the case in each failure.
void ExpectSame(const Bytes& bytes, const std::string& what)
{
    const Found walked = Walked(bytes);
    const Found read = Read(bytes);
    EXPECT_EQ(read.whole, walked.whole) << what;
    EXPECT_EQ(read.types, walked.types) << what;
    EXPECT_EQ(read.descriptions, walked.descriptions) << what;
    EXPECT_EQ(read.ends, walked.ends) << what;
}

// Little-endian, low byte first: 1 gives 01 00 00 00 and -1 gives FF FF FF FF. The unsigned cast
// makes the shifts of a negative value well defined.
Bytes Int32(std::int32_t value)
{
    Bytes bytes(4);
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(static_cast<std::uint32_t>(value) >> (8 * i));
    return bytes;
}

// The record with the 32-bit number at the offset replaced.
Bytes WithNumber(Bytes record, size_t offset, std::int32_t value)
{
    // Overwrites four bytes in place, so the record keeps its length; the offset must leave four
    // bytes before the end.
    const Bytes number = Int32(value);
    std::copy(number.begin(), number.end(), record.begin() + static_cast<long>(offset));
    return record;
}

// The record with the text that begins at the offset replaced by the bytes.
Bytes WithText(const Bytes& record, size_t offset, const std::string& text)
{
    // A text runs up to the next 0x01, which is kept and ends the new text. With no 0x01 after the
    // offset, everything from the offset on is replaced.
    const auto end = std::find(record.begin() + static_cast<long>(offset), record.end(), 0x01);
    Bytes changed(record.begin(), record.begin() + static_cast<long>(offset));
    changed.insert(changed.end(), text.begin(), text.end());
    changed.insert(changed.end(), end, record.end());
    return changed;
}

// Five records, one for each kind, saved from questions built here. They include a matching
// question with no pairs and a description with multi-byte UTF-8.
std::vector<std::pair<std::string, Bytes>> Samples()
{
    std::vector<wxString> choices = {"Paris", "Lyon", "Marseille", "Nice", "Lille"};
    MatchingQuestion::Pairs pairs = {{"cat", "kitten"}, {"dog", "puppy"}, {"cow", "calf"}};
    MatchingQuestion::Pairs none;
    CustomQuestion open(TextQuestionFields()
                            .Text("Explain the phases of the moon.")
                            .Description(wxString::FromUTF8("Moon phases \xE2\x80\x94 why")),
                        "The sunlit half, seen from changing angles.");
    TrueFalseQuestion trueFalse(TextQuestionFields().Text("Mars has two moons.").Description("Mars"), false);
    MultipleChoiceQuestion choice(TextQuestionFields().Text("What is the capital of France?").Description("Capitals"),
                                  MultipleChoiceAnswers().Choices(choices).Correct(0));
    MatchingQuestion matching(TextQuestionFields().Text("Match each animal with its young.").Description("Young animals"),
                              pairs);
    MatchingQuestion empty(TextQuestionFields().Text("Nothing to match."), none);
    return {{"open-ended", SaveRecord(open)},
            {"true/false", SaveRecord(trueFalse)},
            {"multiple choice", SaveRecord(choice)},
            {"matching", SaveRecord(matching)},
            {"matching without pairs", SaveRecord(empty)}};
}

// Where the font description of a record begins: after the kind id and the five numbers.
constexpr size_t kFontOffset = 6 * 4;
}

// Every prefix of every sample is tried, from empty to whole, so each field is cut at every byte.
// The prefixes of all five records laid back to back also test that the walk finds the complete
// records before a cut.
TEST(QuestionRecordIndexTest, EveryRecordCutAnywhereIsTakenOrRefusedAsTheReaderDoes)
{
    Bytes all;
    for (const auto& [name, record] : Samples())
    {
        all.insert(all.end(), record.begin(), record.end());
        for (size_t length = 0; length <= record.size(); ++length)
            ExpectSame(Bytes(record.begin(), record.begin() + static_cast<long>(length)),
                       name + " cut to " + std::to_string(length));
    }
    // Back to back, and cut anywhere: the records before the cut are found.
    for (size_t length = 0; length <= all.size(); ++length)
        ExpectSame(Bytes(all.begin(), all.begin() + static_cast<long>(length)), "all cut to " + std::to_string(length));
}

// Each case damages one field of a saved record. Limits come in pairs, at the limit and one past
// it, so both sides of each bound must agree with Read.
TEST(QuestionRecordIndexTest, DamagedFieldsAndOddDescriptionsAreJudgedAsTheReaderJudges)
{
    const std::vector<std::pair<std::string, Bytes>> samples = Samples();
    const Bytes& open = samples[0].second;
    const Bytes& matching = samples[3].second;
    // The description of an open-ended question is its record's last text.
    const size_t openDescription =
        static_cast<size_t>(std::find(open.rbegin() + 1, open.rend(), 0x01) - open.rbegin());
    const size_t descriptionAt = open.size() - openDescription;
    // The matching question's pair count follows its head.
    const size_t fontEnd =
        static_cast<size_t>(std::find(matching.begin() + kFontOffset, matching.end(), 0x01) - matching.begin()) + 1;

    std::vector<std::pair<std::string, Bytes>> cases = {
        {"height below 0", WithNumber(open, 4, -1)},
        {"width beyond any page", WithNumber(open, 8, 1000001)},
        {"the largest sizes", WithNumber(WithNumber(open, 4, 1000000), 8, 1000000)},
        {"font description at its limit", WithText(open, kFontOffset, std::string(4096, 'f'))},
        {"font description beyond its limit", WithText(open, kFontOffset, std::string(4097, 'f'))},
        {"description in Windows-1252", WithText(open, descriptionAt, "caf\xE9 cr\xE8me \x93quoted\x94")},
        {"description with a NUL", WithText(open, descriptionAt, std::string("first\0second", 12))},
        {"description not UTF-8 above U+10FFFF", WithText(open, descriptionAt, "\xF4\x90\x80\x80")},
        {"description of control bytes", WithText(open, descriptionAt, "\x02" "b\x1F\x7F")},
        {"empty description", WithText(open, descriptionAt, "")},
        {"description at the text limit", WithText(open, descriptionAt, std::string(RecordReader::kDefaultTextLimit, 'd'))},
        {"description beyond the text limit",
         WithText(open, descriptionAt, std::string(RecordReader::kDefaultTextLimit + 1, 'd'))},
        {"kind id 0", WithNumber(open, 0, 0)},
        {"kind id of a heading", WithNumber(open, 0, 2)},
        {"kind id 21", WithNumber(open, 0, 21)},
        {"pair count below 0", WithNumber(matching, fontEnd, -3)},
        {"pair count beyond the bytes", WithNumber(matching, fontEnd, 0x7FFFFFFF)},
        {"pair count 0", WithNumber(matching, fontEnd, 0)},
        {"pair count one less", WithNumber(matching, fontEnd, 2)},
    };
    // Each case is tried alone, doubled, and after a whole open-ended record. This checks where
    // the walk stands after a damaged record and whether it still finds a good record before
    // refusing.
    for (const auto& [name, record] : cases)
    {
        ExpectSame(record, name);
        Bytes twice = record;
        twice.insert(twice.end(), record.begin(), record.end());
        ExpectSame(twice, name + ", twice");
        Bytes afterAGoodOne = open;
        afterAGoodOne.insert(afterAGoodOne.end(), record.begin(), record.end());
        ExpectSame(afterAGoodOne, name + ", after a whole record");
    }
}
