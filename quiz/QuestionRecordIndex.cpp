#include "quiz/QuestionRecordIndex.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/Question.h"
#include "model/QuestionType.h"
#include "model/RecordReader.h"
#include "model/TextConversion.h"

namespace
{
// The fields of one record, walked as the kinds' readers read them, noting only where the
// description lies. One buffer serves every text of the walk.
class RecordWalk
{
public:
    explicit RecordWalk(RecordReader& file) : file(file) {}

    // The next record, whose kind id has been read.
    bool Walk(int type, QuestionDatabase::Entry& entry);

    bool Int(std::int32_t& value) { return file.ReadInt32(value); }
    bool Int()
    {
        std::int32_t unused;
        return Int(unused);
    }
    // Passed over where it lies: only where it ends matters.
    bool Text(size_t limit = RecordReader::kDefaultTextLimit) { return file.ReadTextBytes(bytes, limit); }
    bool Texts(std::int32_t count)
    {
        for (std::int32_t i = 0; i < count; ++i)
            if (!Text())
                return false;
        return true;
    }
    // The description, as the reader's text would hold it, in UTF-8.
    bool Description(QuestionDatabase::Entry& entry)
    {
        const size_t start = file.GetPosition();
        if (!Text())
            return false;
        // The usual description is UTF-8 already and reads as itself, where it lies; anything
        // else (an older file's Windows-1252, a NUL) goes through the reader's own conversion.
        if (std::memchr(bytes.data(), '\0', bytes.size()) != nullptr ||
            !TextConversion::IsStrictUtf8(bytes.data(), bytes.size()))
            entry.converted =
                std::make_unique<std::string>(TextConversion::FromFileBytes(bytes.data(), bytes.size()).utf8_string());
        entry.descriptionOffset = static_cast<std::uint32_t>(start);
        entry.descriptionLength = static_cast<std::uint32_t>(bytes.size());
        return true;
    }

    // The record head after the kind id, with the limits Question::ReadBase sets.
    bool Head()
    {
        std::int32_t height = 0;
        std::int32_t width = 0;
        if (!Int(height) || !Int(width) || !Int() || !Int() || !Int())
            return false;
        return Question::IsSaneSize(height) && Question::IsSaneSize(width) && Text(Question::kFontDescriptionLimit);
    }

private:
    RecordReader& file;
    // The text last passed over, in the bytes read.
    std::string_view bytes;
};

// The fields after the head, kind by kind, as CustomQuestion, TrueFalseQuestion,
// MultipleChoiceQuestion and MatchingQuestion read them; a kind not walked here is read by its
// own reader.
bool RecordWalk::Walk(int type, QuestionDatabase::Entry& entry)
{
    switch (type)
    {
    case QT_CUSTOM:   // question, answer, description
        return Head() && Text() && Text() && Description(entry);
    case QT_TRUEFALSE:   // main text, description, answer
        return Head() && Text() && Description(entry) && Int();
    case QT_MULTIPLECHOICE:   // answer, E enabled, main text, description, five choices
        return Head() && Int() && Int() && Text() && Description(entry) && Texts(5);
    case QT_MATCHING:
    {
        // Pair count, spacing, main text, description, the pairs, the letters, the column.
        std::int32_t count = 0;
        return Head() && Int(count) && Int() && Text() && Description(entry) && Texts(count) && Texts(count) &&
               Texts(count) && Texts(count) && Texts(count);
    }
    }
    const std::unique_ptr<Question> question(QuestionDatabase::MakeQuestion(type));
    if (!question || !question->Read(file))
        return false;
    entry.converted = std::make_unique<std::string>(question->GetDescription().utf8_string());
    return true;
}
}

namespace QuestionRecordIndex
{
bool IndexRecords(const unsigned char* data, size_t size, std::vector<QuestionDatabase::Entry>& entries)
{
    static_assert(QuestionDatabase::kMaxFileBytes <= UINT32_MAX, "an entry's offsets are 32 bits");
    if (size > QuestionDatabase::kMaxFileBytes)
        return false;
    RecordReader file(data, size);
    RecordWalk walk(file);
    // Once the first records show how long they are, room for about as many as the file holds is
    // taken at once: a list grown step by step over a large bank moves its entries to new memory
    // again and again.
    constexpr size_t kSampleRecords = 256;
    const size_t before = entries.size();
    while (!file.AtEnd())
    {
        if (entries.size() == before + kSampleRecords)
        {
            const size_t average = std::max<size_t>(1, file.GetPosition() / kSampleRecords);
            entries.reserve(before + size / average + kSampleRecords);
        }
        QuestionDatabase::Entry entry;
        entry.offset = static_cast<std::uint32_t>(file.GetPosition());
        std::int32_t type = 0;
        if (!file.ReadInt32(type) || !QuestionDatabase::IsFiledKind(type))
            return false;
        entry.type = type;
        if (!walk.Walk(type, entry))
            return false;
        entry.length = static_cast<std::uint32_t>(file.GetPosition() - entry.offset);
        entries.push_back(std::move(entry));
    }
    return true;
}
}
