/*
 * Exercises MultipleChoiceQuestion through its construction, its record bytes, its drawing and its
 * regeneration. Make builds a question from five choice texts, an answer slot and whether E is
 * disabled. The checks on sizes and positions first set TextMeasure::FixedMetrics to 10 by 16, so
 * every character measures alike. Drawing goes to a FixedMetricsDC, which records each text with
 * its position, colour and font. Regenerate is driven by TestSupport::ScriptedRandom, whose queued
 * values choose each shuffle swap, and the shared KindRecordTest suite runs over
 * kMultipleChoiceCases, comparing questions by the Options string.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "kinds/basic/KindRecordTest.h"
#include "model/FixedMetricsDC.h"
#include "model/RecordWriter.h"
#include "model/TextFormatCode.h"
#include "model/TextMeasure.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/QuizTestSupport.h"
#include "support/TestSupport.h"

namespace
{
std::vector<wxString> Choices(const char* a, const char* b, const char* c, const char* d, const char* e)
{
    return {a, b, c, d, e};
}

// Returns a new question that the caller must delete or wrap. The answer is the slot index 0 to 4,
// and disableE takes E out of the active choices even though its text is still passed in.
MultipleChoiceQuestion* Make(std::vector<wxString> choices, int answer, bool disableE,
                             const wxString& text = "Which planet is largest?", const wxString& description = "Planets")
{
    return new MultipleChoiceQuestion(TextQuestionFields().Text(text).Description(description),
                                      MultipleChoiceAnswers().Choices(choices).Correct(answer).DisableE(disableE));
}

// What a regenerate keeps: the text, the description, whether E is used, the correct text and
// the active choices as a set (their order is what changes).
std::string Options(Question& question)
{
    auto& q = dynamic_cast<MultipleChoiceQuestion&>(question);
    std::vector<wxString> active;
    // Only A to D are active when E is off, so a disabled E's text stays out of the set; sorting
    // then makes the order the shuffle leaves unimportant.
    for (int k = 0; k < (q.GetIsE() ? 5 : 4); ++k)
        active.push_back(q.GetAnswerText(k));
    std::sort(active.begin(), active.end());
    // The correct choice is recorded by its text, not by GetAnswer's index, because a shuffle
    // moves the index but must keep the text.
    wxString out = q.GetMainText() + "|" + q.GetDescription() + "|" + (q.GetIsE() ? "E" : "noE") + "|" +
                   q.GetAnswerText(q.GetAnswer());
    for (const wxString& choice : active)
        out += "|" + choice;
    return out.ToStdString();
}

// Three KindRecordTest cases, each a name, a factory and Options in both comparison slots: five
// plain choices; a main text holding control characters, with an empty description and E disabled;
// and every text empty.
const KindRecordCase kMultipleChoiceCases[] = {
    {"FiveChoices",
     [] { return Make(Choices("Mars", "Jupiter", "Venus", "Earth", "Saturn"), 1, false); }, &Options, &Options},
    {"EDisabledKeepsItsText",
     [] { return Make(Choices("one", "two", "three", "four", "kept"), 3, true,
                      "\x02" "bCount:\x02" "/b which is even?", ""); },
     &Options, &Options},
    {"EmptyTexts", [] { return Make(Choices("", "", "", "", ""), 0, false, "", ""); }, &Options, &Options},
};

// Each scripted value v makes the shuffle swap entry i with entry v % (i + 1).
std::vector<int> NoSwaps(int count)
{
    // With value i at index i, the swap target is i % (i + 1) = i, so each entry swaps with
    // itself. NoSwaps(5) gives 1, 2, 3, 4, one draw for each index after the first of five
    // choices, and NoSwaps(4) gives three values for four choices.
    std::vector<int> values;
    for (int i = 1; i < count; ++i)
        values.push_back(i);
    return values;
}

std::unique_ptr<MultipleChoiceQuestion> Regenerated(MultipleChoiceQuestion& q)
{
    // Regenerate returns a Question pointer. The pointer dynamic_cast yields null both when
    // Regenerate returns null and when it returns another kind, and callers assert on that null
    // before use.
    return std::unique_ptr<MultipleChoiceQuestion>(dynamic_cast<MultipleChoiceQuestion*>(q.Regenerate()));
}

std::vector<FixedMetricsDC::DrawnText> DrawnRowLabels(MultipleChoiceQuestion& q)
{
    FixedMetricsDC dc(10, 16);
    // Drawn at scale 1.0 with the question's origin at x 100, y 200; the row labels are the texts
    // recorded at x 155, 55 to the right of that origin.
    q.Draw(dc, 1.0, 100, 200);
    std::vector<FixedMetricsDC::DrawnText> labels;
    // The question's line is drawn a character at a time at y 200; the rows come below it.
    for (const auto& t : dc.GetDrawnTexts())
        if (t.x == 155 && t.y > 200)
            labels.push_back(t);
    return labels;
}

bool IsRed(const wxColour& c)
{
    return c == wxColour(255, 0, 0);
}
}

INSTANTIATE_TEST_SUITE_P(MultipleChoice, KindRecordTest, ::testing::ValuesIn(kMultipleChoiceCases),
                         KindRecordTest::CaseName);

TEST(MultipleChoiceQuestion, BuiltQuestionWrapsAndMeasuresItsTexts)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    // 100 characters at 10 pixels wrap at 680 (the width less 70); a choice wraps at 650.
    const wxString longText = wxString('w', 40) + " " + wxString('w', 40) + " " + wxString('w', 18);
    std::unique_ptr<MultipleChoiceQuestion> q(
        Make(Choices("a", "b", "c", "d", "e"), 0, true, longText, "  kept as typed  "));
    EXPECT_EQ(QT_MULTIPLECHOICE, q->GetQuestionType());
    EXPECT_EQ(750, q->GetWidth());
    EXPECT_TRUE(q->CanRegenerate());
    EXPECT_EQ("  kept as typed  ", q->GetDescription());
    EXPECT_FALSE(q->GetIsE());
    ASSERT_EQ(2u, q->GetMainLines().size());
    // Two main lines (16 + 21), five one-line choices of at least 20 each, E included though
    // disabled, and 55.
    EXPECT_EQ(37 + 5 * 20 + 55, q->GetHeight());
}

TEST(MultipleChoiceQuestion, RecordHoldsTheFieldsInOrder)
{
    std::unique_ptr<MultipleChoiceQuestion> q(Make(Choices("A1", "B1", "C1", "D1", "E1"), 2, true, "Q", "D"));
    RecordWriter head;
    q->SaveBase(head);
    const std::vector<unsigned char> bytes = SaveRecord(*q);
    const std::vector<unsigned char> tail(bytes.begin() + static_cast<long>(head.GetSize()), bytes.end());
    // After the base fields come the answer 2 as four little-endian bytes, then four zero bytes,
    // then the main text, the description and all five choices, each text followed by a 1 byte; E1
    // is stored even though E is disabled.
    const std::vector<unsigned char> expected = {2, 0, 0, 0, 0, 0, 0, 0, 'Q', 1, 'D', 1, 'A', '1', 1, 'B', '1', 1,
                                                 'C', '1', 1, 'D', '1', 1, 'E', '1', 1};
    EXPECT_EQ(expected, tail);
}

TEST(MultipleChoiceQuestion, RecordWithAnAnswerOutsideAToEIsKeptButNeverRegenerated)
{
    std::unique_ptr<MultipleChoiceQuestion> q(Make(Choices("a", "b", "c", "d", "e"), 4, false));
    RecordWriter head;
    q->SaveBase(head);
    for (std::int32_t answer : {-1, 5, 1000, 4})
    {
        SCOPED_TRACE(answer);
        std::vector<unsigned char> bytes = SaveRecord(*q);
        const size_t at = head.GetSize();
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<unsigned char>((static_cast<std::uint32_t>(answer) >> (8 * i)) & 0xFF);
        std::unique_ptr<Question> read = ReadRecord(bytes);
        ASSERT_NE(nullptr, read);
        // Saving the read question gives the same bytes, so an out-of-range answer survives a read
        // and a save unchanged.
        EXPECT_EQ(bytes, SaveRecord(*read));
        // Without a correct choice the shuffle would have no text to follow.
        std::unique_ptr<Question> fresh(read->Regenerate());
        EXPECT_EQ(answer == 4, fresh != nullptr);
    }
}

TEST(MultipleChoiceQuestion, ReadQuestionKeepsItsStoredHeightAndWrapsAgain)
{
    std::unique_ptr<MultipleChoiceQuestion> q(Make(Choices("a", "b", "c", "d", "e"), 0, false));
    // 777 is not the height the texts would measure to, so reading it back shows that the stored
    // height is taken as it is.
    q->SetHeight(777);
    std::unique_ptr<Question> copy = ReadRecord(SaveRecord(*q));
    ASSERT_NE(nullptr, copy);
    auto& read = dynamic_cast<MultipleChoiceQuestion&>(*copy);
    EXPECT_EQ(777, read.GetHeight());
    EXPECT_EQ(q->GetMainLines(), read.GetMainLines());
    EXPECT_EQ(q->GetChoiceLines(4), read.GetChoiceLines(4));
}

TEST(MultipleChoiceQuestion, HiddenAnswersDrawEveryRowBlackInItsOwnFont)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    std::unique_ptr<MultipleChoiceQuestion> q(Make(Choices("a", "b", "c", "d", "e"), 2, false));
    // GetFont returns the font by reference, so this assignment changes the font the question
    // draws with.
    q->GetFont() = wxFont(12, wxFONTFAMILY_ROMAN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL);
    q->SetQuestionNumber(7);
    FixedMetricsDC dc(10, 16);
    q->Draw(dc, 0.8, 100, 200);
    const auto& texts = dc.GetDrawnTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ("7)", texts.front().text);
    EXPECT_EQ(100, texts.front().x);
    EXPECT_EQ(200, texts.front().y);
    const auto rows = DrawnRowLabels(*q);
    ASSERT_EQ(5u, rows.size());
    const char* labels[] = {"A) ", "B) ", "C) ", "D) ", "E) "};
    // The question line is 20 high; each row starts 6 below the one above and rows are 20 high.
    for (int k = 0; k < 5; ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_EQ(labels[k], rows[k].text);
        // For k = 0 the label sits at 200 + 20 + 10 + 6 = 236; for k = 1 it sits at 236 + 6 + 20 =
        // 262.
        EXPECT_EQ(200 + 20 + 10 + 6 * (k + 1) + 20 * k, rows[k].y);
        EXPECT_EQ(*wxBLACK, rows[k].colour);
        EXPECT_EQ(wxFONTWEIGHT_NORMAL, rows[k].font.GetWeight());
    }
    EXPECT_EQ(wxFONTSTYLE_ITALIC, rows[0].font.GetStyle()) << "row A is drawn in the question's own font";
    EXPECT_EQ(wxFONTSTYLE_NORMAL, rows[1].font.GetStyle());
}

TEST(MultipleChoiceQuestion, ShownAnswerMarksOnlyTheCorrectRow)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    for (int answer = 0; answer < 5; ++answer)
    {
        SCOPED_TRACE(answer);
        std::unique_ptr<MultipleChoiceQuestion> q(Make(Choices("a", "b", "c", "d", "e"), answer, false));
        q->SetShowAnswer(true);
        FixedMetricsDC dc(10, 16);
        q->Draw(dc, 1.0, 0, 0);
        for (const auto& t : dc.GetDrawnTexts())
        {
            if (t.y == 0)
                continue;   // the number and the question
            // A drawn text belongs to the correct row if it is that row's label, such as "C) " for
            // answer 2, or that row's choice text, which here is the lowercase letter itself, such
            // as "c".
            const bool correctRow = t.text == wxString::Format("%c) ", 'A' + answer) ||
                                    t.text == wxString(wxUniChar('a' + answer));
            EXPECT_EQ(correctRow, IsRed(t.colour)) << t.text;
            EXPECT_EQ(correctRow, t.font.GetWeight() == wxFONTWEIGHT_BOLD) << t.text;
        }
    }
}

TEST(MultipleChoiceQuestion, DisabledEIsNotDrawnAndMarksNothingWhenItIsTheAnswer)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    std::unique_ptr<MultipleChoiceQuestion> q(Make(Choices("a", "b", "c", "d", "e"), 4, true));
    const int height = q->GetHeight();
    q->SetShowAnswer(true);
    const auto rows = DrawnRowLabels(*q);
    // With E disabled, only A to D are drawn, so the answer on E has no row to mark red.
    ASSERT_EQ(4u, rows.size());
    for (const auto& row : rows)
        EXPECT_FALSE(IsRed(row.colour));
    EXPECT_EQ(height, q->GetHeight());
}

TEST(MultipleChoiceQuestion, RegenerateFollowsTheCorrectTextThroughTheShuffle)
{
    struct Case
    {
        const char* name;
        std::vector<wxString> choices;
        int answer;
        bool disableE;
        std::vector<int> draws;
        std::vector<wxString> expectedChoices;
        int expectedAnswer;
    };
    // Each expected answer follows the correct text to its new slot. When the text is in two
    // slots, the later slot wins. With all texts empty, the last active slot is chosen. A correct
    // text that is no longer among the active choices gives A. A disabled E slot reads back empty.
    const Case cases[] = {
        // i=1 swaps with 0, i=2 with 0, i=3 stays, i=4 with 1.
        {"shuffled", Choices("a", "b", "c", "d", "e"), 0, false, {0, 3, 3, 6},
         Choices("c", "e", "b", "d", "a"), 4},
        {"no swap keeps the order", Choices("a", "b", "c", "d", "e"), 2, false, NoSwaps(5),
         Choices("a", "b", "c", "d", "e"), 2},
        {"two equal correct texts give the later", Choices("x", "y", "x", "z", "w"), 0, false, NoSwaps(5),
         Choices("x", "y", "x", "z", "w"), 2},
        {"all empty with E off gives D", Choices("", "", "", "", ""), 1, true, NoSwaps(4),
         Choices("", "", "", "", ""), 3},
        {"E off drops its text", Choices("a", "b", "c", "d", "gone"), 1, true, {0, 2, 3},
         Choices("b", "a", "c", "d", ""), 0},
        {"answer on a disabled E follows its text", Choices("p", "q", "p", "r", "p"), 4, true, NoSwaps(4),
         Choices("p", "q", "p", "r", ""), 2},
        {"answer on a disabled E with no such text gives A", Choices("p", "q", "s", "r", "t"), 4, true,
         NoSwaps(4), Choices("p", "q", "s", "r", ""), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<MultipleChoiceQuestion> q(Make(c.choices, c.answer, c.disableE));
        TestSupport::ScriptedRandom draws(c.draws);
        std::unique_ptr<MultipleChoiceQuestion> fresh = Regenerated(*q);
        ASSERT_NE(nullptr, fresh);
        // Five active choices take four draws and four take three, one for each index after the
        // first, so a shuffle that draws a different number of times fails here.
        EXPECT_EQ(c.draws.size(), draws.Used());
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(c.expectedChoices[k], fresh->GetAnswerText(k)) << k;
        EXPECT_EQ(c.expectedAnswer, fresh->GetAnswer());
        EXPECT_EQ(!c.disableE, fresh->GetIsE());
        EXPECT_EQ(q->GetMainText(), fresh->GetMainText());
        EXPECT_EQ(q->GetDescription(), fresh->GetDescription());
    }
}

TEST(MultipleChoiceQuestion, TheRegeneratedQuestionOutlivesTheOld)
{
    // A raw pointer, deleted before the regenerated question is used, so the new question must not
    // depend on the old one's storage.
    auto* q = Make(Choices("a", "b", "c", "d", "e"), 3, false);
    std::unique_ptr<Question> fresh(q->Regenerate());
    delete q;
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(QT_MULTIPLECHOICE, fresh->GetQuestionType());
}

TEST(MultipleChoiceQuestionLook, QuestionWithAndWithoutItsAnswer)
{
    std::unique_ptr<MultipleChoiceQuestion> q(
        Make(Choices("Mercury, the planet closest to the sun", "Jupiter", "Venus", "Earth, where we live and which has one moon",
                     "Saturn"),
             1, false,
             TextFormatCode::Bold("Planets.") + "  Which planet of our solar system is the largest, measured by its "
                                                "diameter at the equator and by its mass?",
             "Planets"));
    q->SetQuestionNumber(3);
    // No FixedMetrics is set here, so real fonts measure the texts; the image is 820 wide and 40
    // taller than the question, which is drawn at 20, 20.
    const wxImage hidden = QuizTestSupport::DrawQuestion(*q, 820, q->GetHeight() + 40, 20, 20);
    q->SetShowAnswer(true);
    const wxImage shown = QuizTestSupport::DrawQuestion(*q, 820, q->GetHeight() + 40, 20, 20);
    ASSERT_TRUE(hidden.SaveFile(TestSupport::LookDir() + "/multiple_choice_hidden.png", wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(shown.SaveFile(TestSupport::LookDir() + "/multiple_choice_shown.png", wxBITMAP_TYPE_PNG));
    EXPECT_EQ(-1, QuizTestSupport::RowsWith(hidden, &QuizTestSupport::IsRed).first)
        << "nothing is red while answers are hidden";
    EXPECT_NE(-1, QuizTestSupport::RowsWith(shown, &QuizTestSupport::IsRed).first);
}
