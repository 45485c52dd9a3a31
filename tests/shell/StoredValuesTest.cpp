// Records whose fields parse but whose values the program cannot compute with (a division by
// zero, an answer beyond what a generator makes, a project kind it does not know) come from
// files written elsewhere. They open, are drawn without the answer they do not have, are
// regenerated only where their options can generate, and are written back exactly as stored.
// The files here are made byte by byte, not by the program's own writers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "kinds/basic/StatComputation.h"
#include "model/Document.h"
#include "model/FixedMetricsDC.h"
#include "model/Image.h"
#include "model/KindFactory.h"
#include "model/Page.h"
#include "model/Question.h"
#include "model/QuestionCell.h"
#include "model/QuestionType.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "support/PageImage.h"
#include "support/SampleDocuments.h"

using SampleDocuments::Owned;

namespace
{
// Little-endian integers and doubles, texts ended by 0x01: the file format written by hand.
struct Bytes
{
    // The file being built, in the order its parts are written.
    std::vector<unsigned char> data;

    Bytes& Int(std::int64_t value)
    {
        // Narrowed to 32 bits and written low byte first: 1 gives 01 00 00 00, and INT_MIN gives
        // 00 00 00 80.
        const std::uint32_t v = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
        for (int shift = 0; shift < 32; shift += 8)
            data.push_back(static_cast<unsigned char>(v >> shift));
        return *this;
    }
    Bytes& Double(double value)
    {
        std::uint64_t v;
        // The double's bit pattern is copied unchanged, so NaN and huge values reach the file as
        // they are.
        std::memcpy(&v, &value, sizeof v);
        for (int shift = 0; shift < 64; shift += 8)
            data.push_back(static_cast<unsigned char>(v >> shift));
        return *this;
    }
    Bytes& Text(const std::string& text)
    {
        data.insert(data.end(), text.begin(), text.end());
        // Texts carry no length, and the 0x01 byte alone ends each one.
        data.push_back(0x01);
        return *this;
    }
    Bytes& Byte(unsigned char c)
    {
        data.push_back(c);
        return *this;
    }
    Bytes& Ints(std::initializer_list<std::int64_t> values)
    {
        for (std::int64_t v : values)
            Int(v);
        return *this;
    }
    Bytes& Append(const Bytes& more)
    {
        data.insert(data.end(), more.data.begin(), more.data.end());
        return *this;
    }
};

// The record head; the printed number is the one the layout gives the only question of a file.
Bytes Head(int type, int height = 100, int width = 200, bool regenerable = true)
{
    // Headings and labels carry no printed number; every later type is printed as number 1, as the
    // only numbered question the layout sees.
    const int number = type > QT_LABEL ? 1 : 0;
    // Type, height, width, number, a 1 and the regenerable flag come first, then the font text.
    return Bytes().Ints({type, height, width, number, 1, regenerable ? 1 : 0}).Text("Sans 12");
}

Bytes HeadingRecord()
{
    // The heading record every file starts with, which cannot be regenerated.
    return Head(QT_HEADING, 80, 766, false).Text("Week 3").Text("Math 7").Text("").Ints({1, 1, 0, 1});
}

Bytes DocumentFile(int kind, const std::vector<Bytes>& questions, const std::vector<Bytes>& pictures = {},
                   int spacing = 10)
{
    // The counts of numbered questions and of pages are those the layout gives on opening.
    int numbered = 0;
    // The first byte of a record is the low byte of its little-endian type, which equals the type
    // while the type ids stay below 256.
    for (const Bytes& record : questions)
        numbered += record.data[0] > QT_LABEL ? 1 : 0;
    Bytes file;
    // Four fixed integers precede the project kind and the document's name text.
    file.Ints({22, 102, 93, 233, kind}).Text("Kept");
    // The item count includes the heading: one arithmetic record gives 1 numbered question and 2
    // items.
    file.Ints({numbered, static_cast<int>(questions.size()) + 1, static_cast<int>(pictures.size()), 1, 1, spacing});
    // The heading comes first, then the questions, then the pictures, the order the reader takes
    // them in.
    file.Append(HeadingRecord());
    for (const Bytes& record : questions)
        file.Append(record);
    for (const Bytes& record : pictures)
        file.Append(record);
    return file;
}

Bytes MathFile(const Bytes& record)
{
    return DocumentFile(PROJECT_MATH, {record});
}

// An integer question: both operands and the operation index, written without checks, so any value
// can be stored.
Bytes Integer(int first, int second, int operation)
{
    return Head(QT_ARITHMETIC, 85, 135).Ints({first, second, operation});
}

Bytes Decimal(double first, double second, int operation, const std::string& flag)
{
    // Doubles are written raw, so NaN and values above 1e9 reach the file unchanged.
    return Head(QT_DECIMAL, 85, 160).Double(first).Double(second).Int(operation).Text(flag);
}

// exercise, min, max, whole, top, bottom, top 2, bottom 2
Bytes Mixed(std::initializer_list<std::int64_t> fields)
{
    return Head(QT_MIXEDNUMBERS, 100, 175).Ints(fields);
}

// top 1, bottom 1, top 2, bottom 2, top 3, bottom 3, like, operation, maxTop, minTop, maxBottom, minBottom
Bytes Fractions(std::initializer_list<std::int64_t> fields)
{
    return Head(QT_FRACTION, 100, 370).Ints(fields);
}

Bytes Statistics(int count, int min, int max, const std::vector<int>& values)
{
    // Count, minimum and maximum, six fixed option integers, then the stored values, whose number
    // may differ from the count.
    Bytes record = Head(QT_STATISTICS, 160, 370).Ints({count, min, max, 1, 1, 0, 1, 0, 0});
    for (int v : values)
        record.Int(v);
    return record;
}

Bytes EquationRecord(int top, int bottom)
{
    // The top and bottom integers are the ones the rows vary toward an answer that cannot be
    // computed.
    return Head(QT_EQUATION, 110, 370).Ints({1, top, bottom, 1, 12, 0, 0, 0}).Text("x").Text("2x=4").Text("");
}

Bytes Puzzle(const std::vector<int>& formats, const std::vector<std::pair<unsigned char, int>>& key)
{
    // The message text comes first, then one integer per format flag and four integers ending with
    // the key's size.
    Bytes record = Head(QT_EQUATIONPUZZLE, 110, 760).Text("ab ba!");
    for (int flag : formats)
        record.Int(flag);
    record.Ints({0, 1, 26, static_cast<int>(key.size())});
    for (const auto& entry : key)
        record.Byte(entry.first).Int(entry.second);
    return record;
}

Bytes Choice(int answer)
{
    // The answer index comes first; the five choices are written after the question and its topic.
    Bytes record = Head(QT_MULTIPLECHOICE, 200, 750).Int(answer).Int(1).Text("Which?").Text("Planets");
    for (const char* choice : {"Mars", "Venus", "Earth", "Moon", "Sun"})
        record.Text(choice);
    return record;
}

Bytes Picture(int page)
{
    // The picture's page number closes the integer fields that follow the head.
    Bytes record = Head(QT_IMAGE, 4, 4, false).Ints({10, 20, 2, 2, page});
    for (int i = 0; i < 12; ++i)
        record.Byte(static_cast<unsigned char>(40 * i));
    return record;
}

std::vector<std::pair<unsigned char, int>> ThirtyEntries()
{
    std::vector<std::pair<unsigned char, int>> key;
    for (int i = 0; i < 30; ++i)
        key.emplace_back(static_cast<unsigned char>('a' + i % 26), i + 1);
    return key;
}

// What a row of the table expects of its second item (the first after the heading).
enum Regenerates
{
    // The file holds the heading alone.
    NO_ITEM,
    // Regenerate gives back nothing or the same item.
    KEPT,
    // Regenerate gives back a new item.
    REPLACED
};

struct Row
{
    // The case's name, shown by SCOPED_TRACE when it fails.
    const char* why;
    Bytes file;
    // Whether drawing with answers shown puts any non-empty text in red.
    bool answerDrawn;
    Regenerates regenerates;
};

std::vector<Row> Rows()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Every format flag off.
    const std::vector<int> none = {0, 0, 0, 0, 0, 0};
    // Only the first format flag on.
    const std::vector<int> ratio = {1, 0, 0, 0, 0, 0};
    return {
        {"integer division by zero", MathFile(Integer(12, 0, 3)), false, REPLACED},
        {"smallest integer divided by -1", MathFile(Integer(INT_MIN, -1, 3)), false, REPLACED},
        {"integer operation outside 0 to 3", MathFile(Integer(5, 3, 9)), true, REPLACED},
        {"decimal division by zero", MathFile(Decimal(2.5, 0.0, 3, "%.1f")), false, REPLACED},
        {"decimal operand above 1e9", MathFile(Decimal(2.5e9, 1.5, 0, "%.1f")), false, REPLACED},
        {"decimal operand not a number", MathFile(Decimal(nan, 1.5, 2, "%.1f")), false, REPLACED},
        {"decimal flag this program never writes", MathFile(Decimal(2.5, 1.25, 0, "%s%n")), true, REPLACED},
        {"decimal question never generated", MathFile(Decimal(0.0, 0.0, 0, "")), true, REPLACED},
        {"mixed number over zero", MathFile(Mixed({0, 1, 9, 3, 1, 0, 0, 0})), false, REPLACED},
        {"fraction to reduce over zero", MathFile(Mixed({2, 1, 9, 0, 4, 0, 0, 0})), false, REPLACED},
        {"improper fraction smallest integer over -1", MathFile(Mixed({1, 1, 9, 0, INT_MIN, -1, 0, 0})), false, REPLACED},
        {"fractions to compare beyond a million", MathFile(Mixed({4, 1, 9, 0, 2000000, 3000000, 1, 2})), false, REPLACED},
        {"negative whole part", MathFile(Mixed({0, 1, 9, -3, 1, 2, 0, 0})), false, REPLACED},
        {"mixed-number options without a size", MathFile(Mixed({1, 1, 0, 0, 7, 3, 0, 0})), true, KEPT},
        {"mixed-number options beyond a million", MathFile(Mixed({3, 1, 5000000, 0, 1, 2, 1, 3})), true, KEPT},
        {"mixed-number question never generated", MathFile(Mixed({0, 0, 0, 0, 0, 0, 0, 0})), false, KEPT},
        {"fraction over zero", MathFile(Fractions({1, 0, 1, 2, 0, 0, 0, 0, 9, 1, 12, 1})), false, REPLACED},
        {"third fraction over zero", MathFile(Fractions({1, 2, 1, 3, 1, 0, 0, 0, 9, 1, 12, 1})), false, REPLACED},
        {"fraction beyond a million", MathFile(Fractions({2000000, 3, 1, 3, 0, 0, 0, 2, 9, 1, 12, 1})), false, REPLACED},
        {"smallest integers multiplied", MathFile(Fractions({INT_MIN, INT_MIN, INT_MIN, -1, INT_MIN, 1, 0, 2, 9, 1, 12, 1})), false, REPLACED},
        {"like denominators that differ", MathFile(Fractions({1, 2, 1, 3, 0, 0, 1, 0, 9, 1, 12, 1})), true, REPLACED},
        {"fraction sizes below 1", MathFile(Fractions({1, 2, 1, 3, 0, 0, 0, 0, 0, 1, -5, 1})), true, REPLACED},
        {"fraction question never generated", MathFile(Fractions({0, 0, 0, 0, 0, 0, 0, 0, 100, 1, 100, 1})), false, REPLACED},
        {"statistics without values", MathFile(Statistics(0, 0, 0, {})), false, KEPT},
        {"statistics with a negative count", MathFile(Statistics(-3, 1, 35, {})), false, KEPT},
        {"statistics with a range narrower than the count", MathFile(Statistics(5, 1, 3, {1, 2, 2, 3, 9})), true, KEPT},
        {"statistics of the extreme integers", MathFile(Statistics(3, 1, 35, {INT_MIN, INT_MAX, INT_MAX})), true, REPLACED},
        {"equation answer beyond a million", MathFile(EquationRecord(2000001, 1)), true, REPLACED},
        {"equation answer smallest integer over -1", MathFile(EquationRecord(INT_MIN, -1)), true, REPLACED},
        {"equation answer over the smallest integer", MathFile(EquationRecord(7, INT_MIN)), true, REPLACED},
        {"hidden message with every format off", MathFile(Puzzle(none, {{'a', 3}, {'b', 4}})), true, KEPT},
        {"hidden message key outside a to z", MathFile(Puzzle(ratio, {{'a', 3}, {'A', 5}, {'!', 6}, {0xE9, 7}, {'b', 4}})), true, REPLACED},
        {"hidden message with 30 key entries", MathFile(Puzzle(ratio, ThirtyEntries())), true, REPLACED},
        {"hidden message letter missing from the key", MathFile(Puzzle(ratio, {{'a', 3}})), true, REPLACED},
        {"multiple choice answer outside A to E", DocumentFile(PROJECT_TEST, {Choice(7)}), false, KEPT},
        {"project kind 7", DocumentFile(7, {}), false, NO_ITEM},
        {"project kind -2", DocumentFile(-2, {}), false, NO_ITEM},
        {"vertical spacing -1", DocumentFile(PROJECT_MATH, {}, {}, -1), false, NO_ITEM},
        {"vertical spacing beyond a page", DocumentFile(PROJECT_MATH, {}, {}, 5000), false, NO_ITEM},
        {"picture on page 1001", DocumentFile(PROJECT_MATH, {}, {Picture(1001)}), false, NO_ITEM},
        {"picture on page 0", DocumentFile(PROJECT_MATH, {}, {Picture(0)}), false, NO_ITEM},
        {"picture on the largest page", DocumentFile(PROJECT_MATH, {}, {Picture(INT_MAX)}), false, NO_ITEM},
    };
}

// "same", or where two files part, for a message that shows it.
std::string Compared(const std::vector<unsigned char>& expected, const std::vector<unsigned char>& actual)
{
    // Advances to the first byte where the two differ or either ends.
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    if (at == expected.size() && at == actual.size())
        return "same";
    // A file that ends first reads as "end": expected {1,2,3} against {1,2} gives "byte 2: 3
    // written as end".
    auto byteAt = [at](const std::vector<unsigned char>& bytes) {
        return at < bytes.size() ? std::to_string(bytes[at]) : std::string("end");
    };
    return "byte " + std::to_string(at) + ": " + byteAt(expected) + " written as " + byteAt(actual);
}

bool IsRed(const wxColour& colour)
{
    // Only pure red counts as the answer colour.
    return colour.Red() == 255 && colour.Green() == 0 && colour.Blue() == 0;
}

// Draws every page with answers shown as the page view and the printer do; true when some text
// was drawn in the answer colour.
bool DrawsAnAnswer(Document& document)
{
    // Answers are shown and the layout redone before drawing, as for the page view and the
    // printer.
    document.ShowAnswers(true);
    document.SetLayout();
    bool red = false;
    for (int page = 1; page <= document.GetNumPages(); ++page)
    {
        // A drawing context with fixed character metrics that records each text with its colour.
        FixedMetricsDC dc(9, 16);
        document.PrintPage(dc, page);
        for (const FixedMetricsDC::DrawnText& text : dc.GetDrawnTexts())
            red = red || (IsRed(text.colour) && !text.text.empty());
        // The real drawing context too, for the sanitizers: every text is measured there.
        PageImage(document, page);
    }
    return red;
}

// Regenerate's answer for an item; the new item (and with it the equations of a new hidden-message
// puzzle) is deleted again.
Regenerates RegenerateOnce(Question* item)
{
    Question* fresh = item->Regenerate();
    // A null result or the same item both count as kept.
    if (!fresh || fresh == item)
        return KEPT;
    // The new item is owned here so it is deleted on leaving.
    std::unique_ptr<Question> made(fresh);
    return REPLACED;
}
}

TEST(StoredValuesTest, RecordsWithoutAnAnswerOpenDrawAndSaveBackByteForByte)
{
    for (const Row& row : Rows())
    {
        SCOPED_TRACE(row.why);
        Owned owned;
        // Every row must open, however odd its values.
        ASSERT_TRUE(SampleDocuments::Read(row.file.data, owned));
        Document& document = *owned.document;
        document.SetLayout();
        // Saving straight after reading must give back the file byte for byte.
        EXPECT_EQ("same", Compared(row.file.data, SampleDocuments::FileBytes(document))) << "as read";
        EXPECT_EQ(row.answerDrawn, DrawsAnAnswer(document));
        // Drawing must not change anything that is saved.
        EXPECT_EQ("same", Compared(row.file.data, SampleDocuments::FileBytes(document))) << "after drawing";
        // Two items means the heading and the record; one means the file had the heading alone.
        ASSERT_EQ(row.regenerates == NO_ITEM ? 1 : 2, document.GetNumItems());
        if (row.regenerates != NO_ITEM)
            EXPECT_EQ(row.regenerates, RegenerateOnce(document.GetQuestion(2)));
    }
}

TEST(StoredValuesTest, TheSameRecordsCutShortAreRefused)
{
    for (const Row& row : Rows())
    {
        const std::vector<unsigned char>& full = row.file.data;
        // Files cut in their header or heading are the reader's own tests; these are cut inside
        // the records that follow.
        const size_t headingEnd = DocumentFile(PROJECT_MATH, {}).data.size();
        for (size_t length = headingEnd; length < full.size(); ++length)
        {
            Owned owned;
            // Each shorter length, one byte at a time, must be refused.
            EXPECT_FALSE(SampleDocuments::Read({full.begin(), full.begin() + static_cast<long>(length)}, owned))
                << row.why << ", cut at " << length;
        }
    }
}

TEST(StoredValuesTest, ACountBeyondWhatMemoryShouldHoldIsStillRefused)
{
    // Exactly the limit must open, and one value more must be refused.
    for (int count : {StatComputation::kMaxStoredDataPoints, StatComputation::kMaxStoredDataPoints + 1})
    {
        const std::vector<int> values(static_cast<size_t>(count), 4);
        Owned owned;
        EXPECT_EQ(count <= StatComputation::kMaxStoredDataPoints,
                  SampleDocuments::Read(MathFile(Statistics(count, 1, 35, values)).data, owned))
            << count;
    }
}

TEST(StoredValuesTest, KindAndSpacingAreUsedWithinBoundsAndKeptAsStored)
{
    const struct
    {
        // The kind and spacing written, and those the document must use: unknown kinds become
        // PROJECT_NONE, and spacing is held between 0 and kMaxVerticalSpacing.
        int kind, spacing, usedKind, usedSpacing;
    } cases[] = {
        {7, 10, PROJECT_NONE, 10},    {-2, 10, PROJECT_NONE, 10}, {INT_MIN, 10, PROJECT_NONE, 10},
        {PROJECT_TEST, -1, PROJECT_TEST, 0}, {PROJECT_MATH, 5000, PROJECT_MATH, Document::kMaxVerticalSpacing},
        {PROJECT_WORDSEARCH, INT_MAX, PROJECT_WORDSEARCH, Document::kMaxVerticalSpacing},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.kind << " " << c.spacing);
        const Bytes file = DocumentFile(c.kind, {}, {}, c.spacing);
        Owned owned;
        ASSERT_TRUE(SampleDocuments::Read(file.data, owned));
        EXPECT_EQ(c.usedKind, owned.document->GetProjID());
        EXPECT_EQ(c.usedSpacing, owned.document->GetVerticalSpacing());
        owned.document->SetLayout();
        EXPECT_EQ(1, owned.document->GetNumPages());
        // An undo copy keeps what was stored, too.
        Document copy(owned.document.get());
        copy.SetLayout();
        EXPECT_EQ("same", Compared(file.data, SampleDocuments::FileBytes(copy)));
        copy.ForgetItems();
    }
}

TEST(StoredValuesTest, APictureOnAPageNoDocumentHasIsPlacedOnTheNearestPage)
{
    const struct
    {
        int page, pages, placedOn;
    } cases[] = {
        {1, 1, 1}, {7, 7, 7}, {DocumentBase::kMaxPicturePage + 1, 1, 1}, {INT_MAX, 1, 1}, {0, 1, 1}, {-5, 1, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.page);
        Owned owned;
        ASSERT_TRUE(SampleDocuments::Read(DocumentFile(PROJECT_MATH, {}, {Picture(c.page)}).data, owned));
        Document& document = *owned.document;
        document.SetLayout();
        ASSERT_EQ(c.pages, document.GetNumPages());
        int found = 0;
        for (int p = 1; p <= document.GetNumPages(); ++p)
            for (int i = 1; i <= document.GetPage(p)->GetNumCells(); ++i)
                if (document.GetPage(p)->GetCell(i)->GetQuestion() == document.GetImage(1))
                    found = p;
        EXPECT_EQ(c.placedOn, found);
        // The page read from the file is kept even where the picture is placed on another.
        EXPECT_EQ(c.page, document.GetImage(1)->GetPageOn()) << "the stored page is kept";
    }
}

// Every kind's empty item, as the kind factory builds it before reading, either saves a record
// its own reader takes back unchanged, or refuses to be saved, so a save never writes a file that
// cannot be opened.
TEST(StoredValuesTest, AnItemNeverFilledSavesARecordItsReaderAccepts)
{
    // Every question type from QT_FIRST to QT_LAST, each built empty by the factory.
    for (int type = QT_FIRST; type <= QT_LAST; ++type)
    {
        SCOPED_TRACE(type);
        std::unique_ptr<Question> empty(KindFactory::Create(type));
        ASSERT_NE(nullptr, empty);
        RecordWriter written;
        // A kind that refuses to save its empty item is skipped, since no file is written for it.
        if (!empty->Save(written))
            continue;
        RecordReader reader(written.GetBytes());
        std::int32_t id = 0;
        // Each record begins with its type as a 32-bit integer, which the factory needs to choose
        // the kind.
        ASSERT_TRUE(reader.ReadInt32(id));
        EXPECT_EQ(type, id);
        std::unique_ptr<Question> back(KindFactory::Read(reader, id));
        ASSERT_NE(nullptr, back);
        // The reader must take the whole record and leave no bytes over.
        EXPECT_TRUE(reader.AtEnd());
        RecordWriter again;
        ASSERT_TRUE(back->Save(again));
        // Saving the item read back must write exactly the bytes first written.
        EXPECT_EQ(written.GetBytes(), again.GetBytes());
    }
}
