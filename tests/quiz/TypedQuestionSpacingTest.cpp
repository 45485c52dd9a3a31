// The typed test questions read alike on one page: every kind's text starts the same distance
// right of its number, and true/false choices stand as far apart as multiple-choice rows, with
// answers shown and hidden.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/PageFont.h"
#include "quiz/CustomQuestion.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TrueFalseQuestion.h"
#include "support/RecordingDC.h"

namespace
{
const int kX = 25;
const int kY = 40;

std::vector<RecordingDC::Mark> Marks(Question& question, bool answers)
{
    question.SetShowAnswer(answers);
    RecordingDC dc;
    dc.SetFont(PageFont::Sans(12));
    question.Draw(dc, 1.0, kX, kY);
    return dc.GetMarks();
}

// The box of the first text drawn that is exactly text; an empty box when there is none.
wxRect Box(const std::vector<RecordingDC::Mark>& marks, const wxString& text)
{
    for (const RecordingDC::Mark& mark : marks)
        if (mark.kind == RecordingDC::Mark::TEXT && mark.text == text)
            return mark.box;
    return wxRect();
}

std::unique_ptr<Question> TrueFalse()
{
    return std::make_unique<TrueFalseQuestion>(TextQuestionFields().Text("Water boils at 100 degrees.").Description(""),
                                               true);
}

std::unique_ptr<Question> Choice()
{
    std::vector<wxString> choices = {"Mercury", "Venus", "Earth", "Mars", "Jupiter"};
    return std::make_unique<MultipleChoiceQuestion>(TextQuestionFields().Text("Water boils at 100 degrees."),
                                                    MultipleChoiceAnswers().Choices(choices).Correct(1));
}

std::unique_ptr<Question> Matching()
{
    MatchingQuestion::Pairs pairs = {{"France", "Paris"}, {"Spain", "Madrid"}};
    return std::make_unique<MatchingQuestion>(TextQuestionFields().Text("Water boils at 100 degrees."), pairs);
}

std::unique_ptr<Question> OpenEnded()
{
    return std::make_unique<CustomQuestion>(TextQuestionFields().Text("Water boils at 100 degrees.").Description(""),
                                            "Yes");
}
}

TEST(TypedQuestionSpacing, EveryKindsTextStartsTheSameDistanceRightOfItsNumber)
{
    const struct
    {
        const char* kind;
        std::function<std::unique_ptr<Question>()> make;
    } kinds[] = {{"open-ended", OpenEnded}, {"true/false", TrueFalse}, {"multiple choice", Choice},
                 {"matching", Matching}};
    for (const auto& k : kinds)
        for (bool answers : {false, true})
        {
            SCOPED_TRACE(::testing::Message() << k.kind << (answers ? " with answers" : ""));
            std::unique_ptr<Question> q = k.make();
            q->SetQuestionNumber(7);
            const std::vector<RecordingDC::Mark> marks = Marks(*q, answers);
            EXPECT_EQ(wxPoint(kX, kY), Box(marks, "7)").GetTopLeft());
            EXPECT_EQ(wxPoint(kX + 35, kY), Box(marks, "Water boils at 100 degrees.").GetTopLeft());
        }
}

TEST(TypedQuestionSpacing, TrueFalseChoicesStandAsMultipleChoiceRowsDo)
{
    std::unique_ptr<Question> trueFalse = TrueFalse();
    std::unique_ptr<Question> choice = Choice();
    for (bool answers : {false, true})
    {
        SCOPED_TRACE(answers ? "answers shown" : "answers hidden");
        const std::vector<RecordingDC::Mark> tf = Marks(*trueFalse, answers);
        const std::vector<RecordingDC::Mark> mc = Marks(*choice, answers);
        const wxRect tfA = Box(tf, "A) "), tfB = Box(tf, "B) "), mcA = Box(mc, "A) "), mcB = Box(mc, "B) ");
        ASSERT_FALSE(tfA.IsEmpty() || tfB.IsEmpty() || mcA.IsEmpty() || mcB.IsEmpty());
        // A one-line statement is 20 high: the first row 16 below it, the next a line of 20 and a
        // gap of 6 further, in both kinds.
        EXPECT_EQ(wxPoint(kX + 55, kY + 20 + 16), tfA.GetTopLeft());
        EXPECT_EQ(wxPoint(kX + 55, kY + 20 + 16 + 26), tfB.GetTopLeft());
        EXPECT_EQ(mcA.GetTopLeft(), tfA.GetTopLeft());
        EXPECT_EQ(mcB.GetTopLeft(), tfB.GetTopLeft());
        EXPECT_EQ(Box(mc, "Mercury").GetTopLeft(), Box(tf, "True").GetTopLeft());
        EXPECT_EQ(Box(mc, "Venus").GetTopLeft(), Box(tf, "False").GetTopLeft());
        // The true/false question keeps the height its records store, and draws within it.
        const wxString outside =
            RecordingDC::Outside(tf, wxRect(kX, kY, trueFalse->GetWidth(), trueFalse->GetHeight()));
        EXPECT_TRUE(outside.empty()) << outside;
    }
}
