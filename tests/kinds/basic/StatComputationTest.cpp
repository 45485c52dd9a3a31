#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kinds/basic/KindRecordTest.h"
#include "kinds/basic/StatComputation.h"
#include "kinds/basic/TypedPromptAnswer.h"
#include "model/FixedMetricsDC.h"
#include "model/NumberParser.h"
#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/RecordWriter.h"
#include "model/TextMeasure.h"
#include "support/RecordingDC.h"
#include "support/DrawingCheck.h"
#include "support/TestSupport.h"

namespace
{
std::string Options(Question& question)
{
    auto& q = static_cast<StatComputation&>(question);
    return wxString::Format("%d %d %d %d%d%d%d%d%d", q.GetNumDataPoints(), q.GetMinNum(), q.GetMaxNum(),
                            q.IsMean(), q.IsMedian(), q.IsMode(), q.IsRange(), q.IsNegative(), q.IsInOrder())
        .ToStdString();
}

// Everything is stored: a question read back keeps all its options.
const KindRecordCase kStatisticsCases[] = {
    {"Small",
     [] {
         return new StatComputation(StatComputationOptions().Count(5).Min(1).Max(35).Mean(true).Mode(true).Range(true));
     },
     &Options, &Options},
    {"LargeNegativeInOrder",
     [] {
         return new StatComputation(StatComputationOptions().Count(30).Min(50).Max(1000).Mean(true).Median(true)
                                        .Range(true).Negative(true).InOrder(true));
     },
     &Options, &Options},
};
INSTANTIATE_TEST_SUITE_P(Statistics, KindRecordTest, ::testing::ValuesIn(kStatisticsCases),
                         KindRecordTest::CaseName);

// The answer texts a question draws, by label.
std::map<std::string, std::string> Answers(StatComputation& q)
{
    FixedMetricsDC dc(10, 16);
    q.SetShowAnswer(true);
    q.Draw(dc, 1.0, 0, 0);
    std::map<std::string, std::string> answers;
    const auto& texts = dc.GetDrawnTexts();
    for (size_t i = 0; i + 1 < texts.size(); ++i)
        if (texts[i].text.EndsWith(" = "))
            answers[texts[i].text.ToStdString()] = texts[i + 1].text.ToStdString();
    return answers;
}

StatComputation WithValues(const std::vector<int>& values)
{
    StatComputation q(StatComputationOptions().Min(1).Max(35).Mean(true).Median(true).Mode(true).Range(true), values);
    return q;
}

TEST(StatComputationTest, WorkedExamples)
{
    const struct
    {
        std::vector<int> values;
        const char *mean, *median, *mode, *range;
    } cases[] = {
        {{3, 3, 5, 7}, "4.5", "4.0", "3.0", "4.0"},
        {{7, 5, 3, 3}, "4.5", "4.0", "3.0", "4.0"},
        {{2, 4, 6}, "4.0", "4.0", "None", "4.0"},
        {{5, 5, 9, 9}, "7.0", "7.0", "5.0", "4.0"},
        {{0, 4, 4}, "2.7", "4.0", "4.0", "4.0"},
        // The most repeated value is 0: that is a mode, not "no mode".
        {{0, 0, 4}, "1.3", "0.0", "0.0", "4.0"},
        {{7}, "7.0", "7.0", "None", "0.0"},
        // The middle of an even count is exact.
        {{3, 4}, "3.5", "3.5", "None", "1.0"},
        {{-3, 2, -3, 9, 9, 9}, "3.8", "5.5", "9.0", "12.0"},
        // Sums and differences beyond 32 bits.
        {{2147483647, 2147483647, 1}, "1431655765.0", "2147483647.0", "2147483647.0", "2147483646.0"},
        {{2147483647, 2147483646}, "2147483646.5", "2147483646.5", "None", "1.0"},
        {{-2147483647, 2147483647}, "0.0", "0.0", "None", "4294967294.0"},
    };
    for (const auto& c : cases)
    {
        StatComputation q = WithValues(c.values);
        const auto answers = Answers(q);
        EXPECT_EQ(c.mean, answers.at("MEAN = ")) << ::testing::PrintToString(c.values);
        EXPECT_EQ(c.median, answers.at("MEDIAN = ")) << ::testing::PrintToString(c.values);
        EXPECT_EQ(c.mode, answers.at("MODE = ")) << ::testing::PrintToString(c.values);
        EXPECT_EQ(c.range, answers.at("RANGE = ")) << ::testing::PrintToString(c.values);
    }
}

TEST(StatComputationTest, DrawsInTheFixedOrder)
{
    // Values are r % 34 + 2. A first candidate 2; a repeat of it; a new value: 2 is taken, 5 is
    // new and negated (a draw divisible by 4); a repeat of -5; then the shuffle's two draws.
    TestSupport::ScriptedRandom script({0, 5, 1, 0, 3, 4, 10, 0, 0});
    StatComputation q(
        StatComputationOptions().Count(3).Min(1).Max(35).Mean(true).Median(true).Mode(true).Range(true).Negative(true));
    EXPECT_EQ((std::vector<int>{2, -5, -5}), q.GetNumbers());
    EXPECT_EQ(9u, script.Used());
}

// Over generated questions: the values come from the range (or its negation), there are as many
// as asked, in order when asked, and the statistics match a computation made here.
TEST(StatComputationTest, GeneratedQuestionsMatchAnIndependentComputation)
{
    // The values and statistics do not depend on how texts measure; fixed metrics spare the fonts.
    TextMeasure::FixedMetrics fixed(10, 16);
    const struct
    {
        int count, min, max;
        bool negative, inOrder;
    } options[] = {{5, 1, 35, false, false}, {30, 1, 35, true, false}, {12, 10, 100, false, true},
                   {30, 50, 1000, true, true}, {2, 10, 100, true, false}};
    for (const auto& o : options)
        for (int seed = 1; seed <= 200; ++seed)
        {
            RandomSource::Seed(seed);
            StatComputation q(StatComputationOptions().Count(o.count).Min(o.min).Max(o.max).Mean(true).Median(true)
                                  .Mode(true).Range(true).Negative(o.negative).InOrder(o.inOrder));
            std::vector<int> values = q.GetNumbers();
            ASSERT_EQ(static_cast<size_t>(o.count), values.size());
            for (int v : values)
            {
                ASSERT_TRUE(o.negative || v > 0) << v;
                ASSERT_GT(std::abs(v), o.min);
                ASSERT_LE(std::abs(v), o.max);
            }
            if (o.inOrder)
                ASSERT_TRUE(std::is_sorted(values.begin(), values.end()));

            std::sort(values.begin(), values.end());
            double sum = 0;
            for (int v : values)
                sum += v;
            const size_t n = values.size();
            const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
            std::map<int, int> counts;
            for (int v : values)
                ++counts[v];
            int mode = 0, best = 1;
            for (const auto& entry : counts)
                if (entry.second > best)
                {
                    best = entry.second;
                    mode = entry.first;
                }
            ASSERT_DOUBLE_EQ(sum / n, q.ComputeMean());
            ASSERT_DOUBLE_EQ(median, q.ComputeMedian());
            ASSERT_EQ(best > 1, q.HasMode());
            ASSERT_DOUBLE_EQ(mode, q.ComputeMode());
            ASSERT_DOUBLE_EQ(values.back() - values.front(), q.ComputeRange());
        }
}

struct Text
{
    std::string text;
    int x, y;
};

TEST(StatComputationTest, LayoutAndHeight)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    // Five values on one line and all four statistics: 20 + 50 + 40 + 40 + 40 + 20, plus 10.
    StatComputation all(StatComputationOptions().Min(1).Max(35).Mean(true).Median(true).Mode(true).Range(true),
                        {12, 5, 30, 7, 7});
    EXPECT_EQ(220, all.GetHeight());
    EXPECT_EQ(220, all.CalculateHeight());

    // Only the mode: its line 50 below the values, the content ending 40 below it.
    StatComputation mode(StatComputationOptions().Min(1).Max(35).Mode(true), {12, 5, 30});
    EXPECT_EQ(20 + 50 + 40 + 10, mode.GetHeight());

    FixedMetricsDC dc(10, 16);
    mode.SetQuestionNumber(2);
    mode.Draw(dc, 1.0, 100, 300);
    std::vector<std::string> drawn;
    for (const auto& t : dc.GetDrawnTexts())
        drawn.push_back(wxString::Format("%s@%d,%d", t.text, t.x, t.y).ToStdString());
    EXPECT_EQ((std::vector<std::string>{"2) @100,320", "12@135,320", ", 5@160,320", ", 30@195,320",
                                        "MODE = @135,370"}),
              drawn);
}

TEST(StatComputationTest, LongListsWrapWithinTheQuestion)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    std::vector<int> values;
    for (int i = 0; i < 30; ++i)
        values.push_back(100 + i);
    StatComputation q(StatComputationOptions().Min(50).Max(1000).Mean(true).Median(true).Mode(true).Range(true),
                      values);
    FixedMetricsDC dc(10, 16);
    q.Draw(dc, 1.0, 0, 0);
    // "100" ends at 35 + 30 + 5 = 70; each ", 1xx" adds 55: the sixth text ends at 345. The
    // seventh would end at 395, past the question's 370 pixels, so it starts the next line (a
    // text that fits and passes 350 ends its line): six values stand on a line.
    std::vector<int> lineOf;
    std::vector<int> rightOf;
    for (const auto& t : dc.GetDrawnTexts())
        if (t.text.Contains("1") && !t.text.Contains(")") && !t.text.Contains("="))
        {
            lineOf.push_back(t.y);
            rightOf.push_back(t.x + 10 * static_cast<int>(t.text.length()));
        }
    ASSERT_EQ(30u, lineOf.size());
    for (size_t i = 0; i < lineOf.size(); ++i)
    {
        EXPECT_EQ(20 + 30 * static_cast<int>(i / 6), lineOf[i]) << i;
        EXPECT_LE(rightOf[i], 370) << i;
    }
    EXPECT_EQ(20 + 4 * 30 + 50 + 140 + 10, q.GetHeight());
}

// The longest lists the dialog makes, of its widest values, drawn with the real fonts: every
// value stays within the question's 370 pixels and the question is as tall as its lines.
TEST(StatComputationTest, ListsWrapWithinTheQuestionsWidth)
{
    RandomSource::Seed(7);
    RecordingDC dc;
    for (int i = 0; i < 40; ++i)
    {
        StatComputation q(StatComputationOptions().Count(30).Min(50).Max(1000).Mean(true).Median(true).Mode(true)
                              .Range(true).Negative(true).InOrder(i % 2 == 0));
        q.SetShowAnswer(true);
        dc.ClearMarks();
        dc.SetFont(PageFont::Sans(12));
        q.Draw(dc, 1.0, 25, 40);
        EXPECT_EQ("", RecordingDC::Outside(dc.GetMarks(), wxRect(25, 40, q.GetWidth(), q.GetHeight())));
        EXPECT_EQ(370, q.GetWidth());
    }
    // Typed values as wide as 32 bits allow.
    StatComputation typed(StatComputationOptions().Min(50).Max(1000).Mean(true).Median(true).Mode(true).Range(true),
                          std::vector<int>(30, -2147483647));
    typed.SetShowAnswer(true);
    dc.ClearMarks();
    dc.SetFont(PageFont::Sans(12));
    typed.Draw(dc, 1.0, 25, 40);
    EXPECT_EQ("", RecordingDC::Outside(dc.GetMarks(), wxRect(25, 40, typed.GetWidth(), typed.GetHeight())));
}

// The y of the last value drawn and of the first label.
struct LabelPlace
{
    int lastValue = -1;
    int firstLabel = -1;
};

LabelPlace PlaceOfLabels(const std::vector<std::pair<wxString, int>>& texts)
{
    LabelPlace place;
    for (const auto& [text, y] : texts)
    {
        if (text.EndsWith(" = "))
        {
            if (place.firstLabel < 0)
                place.firstLabel = y;
        }
        else if (!text.EndsWith(") "))
            place.lastValue = std::max(place.lastValue, y);
    }
    return place;
}

// The labels stand 50 pixels below the last line of values, however the list wrapped: a value
// that fills its line to the end must not leave an empty line above the labels.
TEST(StatComputationTest, TheLabelsStandFiftyBelowTheLastLineOfValues)
{
    {
        TextMeasure::FixedMetrics fixed(10, 16);
        // "1000" and four ", 100x" end at 340; ", 1" ends at 370, the question's edge, and passes
        // 350, which ends the line after it.
        const std::vector<std::vector<int>> lists = {{1000, 1001, 1002, 1003, 1004, 1},
                                                     {1000, 1001, 1002, 1003, 1004, 1, 2},
                                                     {1000, 1001, 1002, 1003, 1004}};
        for (const auto& values : lists)
        {
            StatComputation q(StatComputationOptions().Min(1).Max(35).Mean(true).Median(true), values);
            FixedMetricsDC dc(10, 16);
            q.Draw(dc, 1.0, 0, 0);
            std::vector<std::pair<wxString, int>> texts;
            for (const auto& t : dc.GetDrawnTexts())
                texts.emplace_back(t.text, t.y);
            const LabelPlace place = PlaceOfLabels(texts);
            EXPECT_EQ(place.lastValue + 50, place.firstLabel) << values.size() << " values";
            EXPECT_EQ(place.firstLabel + 40 + 40 + 10, q.GetHeight()) << values.size() << " values";
        }
    }
    // Generated lists of every size, drawn with the real fonts.
    RandomSource::Seed(11);
    RecordingDC dc;
    int wrapped = 0;
    for (int i = 0; i < 240; ++i)
    {
        const int count = 2 + i % 29;
        const int size = i % 3;
        StatComputation q(StatComputationOptions().Count(count).Min(size == 0 ? 1 : size == 1 ? 10 : 50)
                              .Max(size == 0 ? 35 : size == 1 ? 100 : 1000).Mean(true).Median(true).Mode(true)
                              .Range(true).Negative(i % 2 == 0).InOrder(i % 4 < 2));
        dc.ClearMarks();
        dc.SetFont(PageFont::Sans(12));
        q.Draw(dc, 1.0, 0, 0);
        std::vector<std::pair<wxString, int>> texts;
        for (const auto& mark : dc.GetMarks())
            if (mark.kind == RecordingDC::Mark::TEXT)
                texts.emplace_back(mark.text, mark.box.y);
        const LabelPlace place = PlaceOfLabels(texts);
        wrapped += place.lastValue > 20;
        ASSERT_EQ(place.lastValue + 50, place.firstLabel) << "list " << i;
    }
    EXPECT_GT(wrapped, 40);
}

std::vector<unsigned char> HandMadeRecord(int count, int min, int max, int values)
{
    StatComputation q(StatComputationOptions().Min(1).Max(35).Mean(true).Median(true).Mode(true).Range(true), {3});
    std::vector<unsigned char> record = SaveRecord(q);
    // Replace everything after the record head's font description.
    const auto end = std::find(record.begin() + 24, record.end(), 0x01);
    record.erase(end + 1, record.end());
    RecordWriter fields;
    for (int v : {count, min, max, 1, 1, 1, 1, 0, 0})
        fields.WriteInt32(v);
    for (int i = 0; i < values; ++i)
        fields.WriteInt32(min + 1 + i);
    record.insert(record.end(), fields.GetBytes().begin(), fields.GetBytes().end());
    return record;
}

TEST(StatComputationTest, AnyCountIsReadButOnlyOptionsThatEndRegenerate)
{
    const struct
    {
        int count, min, max, values;
        bool regenerates;
    } cases[] = {
        {5, 1, 35, 5, true},     {30, 1, 35, 30, true},  {1, 1, 2, 1, true},
        {0, 1, 35, 0, false},    {-1, 1, 35, 0, false},  {31, 1, 35, 31, false},
        {5, 35, 35, 5, false},   {5, 35, 1, 5, false},   {5, 1, 5, 5, false},
        {5, -2147483647 - 1, 2147483647, 5, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.count << " " << c.min << " " << c.max);
        const std::vector<unsigned char> bytes = HandMadeRecord(c.count, c.min, c.max, c.values);
        std::unique_ptr<Question> read = ReadRecord(bytes);
        ASSERT_NE(nullptr, read);
        EXPECT_EQ(bytes, SaveRecord(*read));
        // What regenerates does so without hanging, with values from the range.
        RandomSource::Seed(3);
        std::unique_ptr<Question> fresh(read->Regenerate(false));
        EXPECT_EQ(c.regenerates, fresh != nullptr);
        if (!fresh)
            continue;
        auto& q = static_cast<StatComputation&>(*fresh);
        EXPECT_EQ(static_cast<size_t>(c.count), q.GetNumbers().size());
        for (int v : q.GetNumbers())
        {
            EXPECT_GT(v, c.min);
            EXPECT_LE(v, c.max);
        }
    }
    // A count the file does not hold the values of is cut short.
    EXPECT_EQ(nullptr, ReadRecord(HandMadeRecord(1000000, 1, 35, 0)));
    EXPECT_EQ(nullptr, ReadRecord(HandMadeRecord(6, 1, 35, 5), true));
}

TEST(StatComputationTest, AListWithoutValuesHasNoMeanMedianOrRange)
{
    std::unique_ptr<Question> read = ReadRecord(HandMadeRecord(0, 1, 35, 0));
    ASSERT_NE(nullptr, read);
    TextMeasure::FixedMetrics fixed(10, 16);
    read->SetShowAnswer(true);
    fixed.GetDC().ClearDrawnTexts();
    read->Draw(fixed.GetDC(), 1.0, 0, 0);
    std::vector<std::string> red;
    for (const FixedMetricsDC::DrawnText& text : fixed.GetDC().GetDrawnTexts())
        if (text.colour == wxColour(255, 0, 0))
            red.push_back(text.text.ToStdString());
    // Mean, median, mode and range are asked for; only the mode has an answer: no value repeats.
    EXPECT_EQ(std::vector<std::string>({"None"}), red);
}

std::string Numbered(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += (i > 1 ? "," : "") + std::to_string(i);
    return text;
}

TEST(StatComputationTest, EditingTheValues)
{
    const struct
    {
        std::string typed;
        int id;
        bool changed;
        std::vector<int> expected;
    } cases[] = {
        {"1, 2,3", wxID_OK, true, {1, 2, 3}},
        {" 8 , -4 ,8 ", wxID_OK, true, {8, -4, 8}},
        {"7", wxID_OK, true, {7}},
        {"1,,2", wxID_OK, false, {}},
        {"1,2,", wxID_OK, false, {}},
        {",1,2", wxID_OK, false, {}},
        {"1;2", wxID_OK, false, {}},
        {"1,2x", wxID_OK, false, {}},
        {"   ", wxID_OK, false, {}},
        {"", wxID_OK, false, {}},
        {"1 2,3", wxID_OK, false, {}},  // a blank inside a number is refused, not dropped into 12
        {"1,2,3", wxID_CANCEL, false, {}},
        {Numbered(31), wxID_OK, false, {}},
    };
    for (const auto& c : cases)
    {
        TextMeasure::FixedMetrics fixed(10, 16);
        StatComputation q(StatComputationOptions().Min(1).Max(35).Mean(true).Mode(true).Negative(true).InOrder(true),
                          {9, 3, 5});
        Question* result = nullptr;
        // An answer that is not taken, blanks only or none at all too, is refused with a message and
        // asked again as typed.
        const bool refused = !c.changed && c.id == wxID_OK;
        if (refused)
        {
            wxTEST_DIALOG(result = q.ShowEditDialog(nullptr),
                          TypedPromptAnswer("Edit Numbers", "9, 3, 5", c.typed, c.id),
                          wxExpectModal<wxMessageDialog>(wxOK).Describe("the refusal"),
                          TypedPromptAnswer("Edit Numbers", c.typed, c.typed, wxID_CANCEL));
        }
        else
        {
            wxTEST_DIALOG(result = q.ShowEditDialog(nullptr),
                          TypedPromptAnswer("Edit Numbers", "9, 3, 5", c.typed, c.id));
        }
        if (!c.changed)
        {
            EXPECT_EQ(&q, result) << c.typed;
            continue;
        }
        ASSERT_NE(&q, result) << c.typed;
        std::unique_ptr<Question> owned(result);
        auto& edited = static_cast<StatComputation&>(*result);
        // The typed order stays, even with the values asked in order.
        EXPECT_EQ(c.expected, edited.GetNumbers());
        EXPECT_EQ(static_cast<int>(c.expected.size()), edited.GetNumDataPoints());
        EXPECT_EQ(Options(q).substr(1), Options(edited).substr(1));
        EXPECT_EQ(20 + 50 + 40 + 40 + 10, edited.GetHeight());
    }

    // Thirty values are taken, and a shortened list regenerates with its own count.
    StatComputation q(StatComputationOptions().Min(1).Max(35).Mean(true).Median(true).Mode(true).Range(true),
                      {9, 3, 5});
    Question* result = nullptr;
    wxTEST_DIALOG(result = q.ShowEditDialog(nullptr), TypedPromptAnswer("Edit Numbers", "9, 3, 5", Numbered(30)));
    std::unique_ptr<Question> owned(result);
    ASSERT_NE(&q, result);
    EXPECT_EQ(30u, static_cast<StatComputation*>(result)->GetNumbers().size());
    std::unique_ptr<Question> fresh(q.Regenerate(false));
    EXPECT_EQ(3u, static_cast<StatComputation&>(*fresh).GetNumbers().size());
}

// What the key shows a teacher: the values in black, each asked statistic's label, and its answer
// in red right after the label on the label's line; nothing red without the key, nothing outside
// the question's box.
TEST(StatComputationTest, TheKeyShowsEachAnswerInRedAfterItsLabel)
{
    const struct
    {
        std::vector<int> values;
        bool mean, median, mode, range;
        const char *question, *answer;
    } cases[] = {
        {{12, 5, 30, 7, 7}, true, true, true, true, "3) 12 , 5 , 30 , 7 , 7 MEAN = MEDIAN = MODE = RANGE =",
         "12.2 7.0 7.0 25.0"},
        {{12, 5, 30}, false, false, true, false, "3) 12 , 5 , 30 MODE =", "None"},
        {{-9, -3, 4, 4}, true, true, false, true, "3) -9 , -3 , 4 , 4 MEAN = MEDIAN = RANGE =", "-1.0 0.5 13.0"},
        {{0, 0, 4}, false, true, true, true, "3) 0 , 0 , 4 MEDIAN = MODE = RANGE =", "0.0 0.0 4.0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.question);
        StatComputation q(
            StatComputationOptions().Min(1).Max(35).Mean(c.mean).Median(c.median).Mode(c.mode).Range(c.range).Negative(
                true),
            c.values);
        q.SetQuestionNumber(3);
        const DrawingCheck::Words key = DrawingCheck::WordsOf(q, true);
        EXPECT_EQ(c.question, key.question);
        EXPECT_EQ(c.answer, key.answer);
        EXPECT_EQ("", DrawingCheck::WordsOf(q, false).answer);

        FixedMetricsDC dc(10, 16);
        q.SetShowAnswer(true);
        q.Draw(dc, 1.0, 0, 0);
        const auto& texts = dc.GetDrawnTexts();
        for (size_t i = 1; i < texts.size(); ++i)
            if (texts[i].colour == wxColour(255, 0, 0))
            {
                EXPECT_TRUE(texts[i - 1].text.EndsWith(" = ")) << texts[i].text;
                EXPECT_EQ(texts[i - 1].y, texts[i].y) << texts[i].text;
                EXPECT_EQ(texts[i - 1].x + 10 * static_cast<int>(texts[i - 1].text.length()), texts[i].x)
                    << texts[i].text;
            }

        const wxImage withKey = DrawingCheck::Picture(q, true);
        const wxRect red = DrawingCheck::RedBox(withKey);
        ASSERT_FALSE(red.IsEmpty());
        EXPECT_TRUE(DrawingCheck::BoxInPicture(q).Contains(red));
        // The answers stand below the values.
        EXPECT_GT(red.y, DrawingCheck::Margin() + 20);
        EXPECT_EQ(0, DrawingCheck::CountRed(DrawingCheck::Picture(q, false)));
    }
}
}
