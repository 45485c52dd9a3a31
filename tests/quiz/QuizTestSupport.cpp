/*
 * Builds record bytes for the quiz tests from questions saved once.
 * ExpectEveryCutShortRecordRefused saves a question and expects the reader to refuse every strict
 * prefix of its record. RecordsDescribed splices each description into one of two saved templates,
 * an open-ended one or a true/false one, in place of their empty descriptions.
 */
#include "quiz/QuizTestSupport.h"

#include "kinds/basic/KindRecordTest.h"
#include "quiz/CustomQuestion.h"
#include "quiz/TrueFalseQuestion.h"

namespace QuizTestSupport
{
void ExpectEveryCutShortRecordRefused(Question& question)
{
    const std::vector<unsigned char> bytes = SaveRecord(question);
    for (size_t length = 0; length < bytes.size(); ++length)
    {
        const std::vector<unsigned char> prefix(bytes.begin(), bytes.begin() + static_cast<long>(length));
        // Lengths stop one short of the full record, so only cut records are tried, from the empty
        // one up.
        EXPECT_EQ(nullptr, ReadRecord(prefix, true)) << "cut to " << length << " of " << bytes.size();
    }
}

std::vector<std::vector<unsigned char>> RecordsDescribed(const std::vector<wxString>& descriptions)
{
    using Bytes = std::vector<unsigned char>;
    // An open-ended question's description ends its record; a true/false question's is followed
    // by its answer.
    CustomQuestion open(TextQuestionFields().Text("Question").Description(""), "an answer");
    TrueFalseQuestion trueFalse(TextQuestionFields().Text("A statement.").Description(""), true);
    const Bytes openRecord = SaveRecord(open);
    const Bytes trueFalseRecord = SaveRecord(trueFalse);
    // The final byte dropped here is the 0x01 ending the empty description; the true/false head
    // drops that byte and the 4-byte answer after it.
    const Bytes openHead(openRecord.begin(), openRecord.end() - 1);
    const Bytes trueFalseHead(trueFalseRecord.begin(), trueFalseRecord.end() - 5);
    const Bytes trueFalseTail(trueFalseRecord.end() - 4, trueFalseRecord.end());
    std::vector<Bytes> records;
    records.reserve(descriptions.size());
    for (size_t i = 0; i < descriptions.size(); ++i)
    {
        const std::string bytes = descriptions[i].utf8_string();
        // Indices 1, 4, 7 and so on take the true/false template, so the description is not always
        // the record's last field.
        const bool isTrueFalse = i % 3 == 1;
        Bytes record = isTrueFalse ? trueFalseHead : openHead;
        record.insert(record.end(), bytes.begin(), bytes.end());
        record.push_back(0x01);
        if (isTrueFalse)
            record.insert(record.end(), trueFalseTail.begin(), trueFalseTail.end());
        records.push_back(std::move(record));
    }
    return records;
}
}
