/*
 * Tests how QuestionPreview lays out questions in a 400 by 400 panel. Questions are placed two to
 * a row and numbered, with their answers shown, in the order they are added. A question that does
 * not fit is skipped without a number, labels and pictures take no number, clearing starts over
 * and a repeated question is placed twice. SizedQuestion only sets a size and a type. The fixture
 * owns the questions, and the preview holds pointers to them.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include <wx/app.h>

#include "model/Question.h"
#include "widgets/QuestionPreview.h"

namespace
{
// A numbered question of a given size.
class SizedQuestion : public Question
{
public:
    SizedQuestion(int w, int h, int type = QT_ARITHMETIC)
    {
        width = w;
        height = h;
        questionType = type;
    }
};

class QuestionPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override { preview = new QuestionPreview(wxTheApp->GetTopWindow(), wxSize(400, 400)); }
    void TearDown() override { delete preview; }

    SizedQuestion* Make(int w, int h, int type = QT_ARITHMETIC)
    {
        questions.push_back(std::make_unique<SizedQuestion>(w, h, type));
        return questions.back().get();
    }

    QuestionPreview* preview = nullptr;
    // Destroyed after TearDown deletes the preview, so no placed pointer outlives its question
    // while the preview exists.
    std::vector<std::unique_ptr<SizedQuestion>> questions;
};
}

TEST_F(QuestionPreviewTest, PlacesTwoQuestionsToARow)
{
    SizedQuestion* a = Make(200, 100);
    SizedQuestion* b = Make(200, 100);
    SizedQuestion* c = Make(200, 100);
    for (SizedQuestion* q : {a, b, c})
        preview->AddPreviewQuestion(q, true);
    EXPECT_EQ(wxPoint(10, 10), wxPoint(a->GetX(), a->GetY()));
    // From these numbers, the second column starts at 10 + 200 + 40 = 250 and the next row at 10 +
    // 100 + 25 = 135.
    EXPECT_EQ(wxPoint(250, 10), wxPoint(b->GetX(), b->GetY()));
    EXPECT_EQ(wxPoint(10, 135), wxPoint(c->GetX(), c->GetY()));
    EXPECT_EQ(1, a->GetQuestionNumber());
    EXPECT_EQ(3, c->GetQuestionNumber());
    EXPECT_TRUE(c->GetShowAnswer());
    EXPECT_EQ(3u, preview->GetNumPlaced());
}

TEST_F(QuestionPreviewTest, SkipsWhatDoesNotFitWithoutNumberingIt)
{
    // Rows of 250 high: the third row starts at 560, where 250 * 0.8 no longer fits below 650
    // but 100 * 0.8 does.
    SizedQuestion* first = Make(500, 250);
    SizedQuestion* second = Make(500, 250);
    SizedQuestion* tooTall = Make(500, 250);
    SizedQuestion* shorter = Make(100, 100);
    for (SizedQuestion* q : {first, second, tooTall, shorter})
        preview->AddPreviewQuestion(q, true);
    // The first, second and shorter questions are placed, while tooTall is refused.
    EXPECT_EQ(3u, preview->GetNumPlaced());
    EXPECT_EQ(0, tooTall->GetQuestionNumber());
    EXPECT_FALSE(tooTall->GetShowAnswer());
    EXPECT_EQ(3, shorter->GetQuestionNumber());
    // Rows advance by height plus 25 (10 + 275 + 275 = 560), and the shorter question takes the
    // row that tooTall was refused.
    EXPECT_EQ(560, shorter->GetY());
}

TEST_F(QuestionPreviewTest, FirstQuestionIsPlacedEvenWhenTallerThanThePanel)
{
    SizedQuestion* tall = Make(200, 700);   // 560 scaled + 10 < 650
    preview->AddPreviewQuestion(tall, true);
    EXPECT_EQ(1u, preview->GetNumPlaced());
}

TEST_F(QuestionPreviewTest, WithoutAnswersNumbersAreLeftAlone)
{
    SizedQuestion* q = Make(200, 100);
    q->SetQuestionNumber(7);
    // With answers off, the preview neither renumbers the question nor turns its answer on.
    preview->AddPreviewQuestion(q, false);
    EXPECT_EQ(7, q->GetQuestionNumber());
    EXPECT_FALSE(q->GetShowAnswer());
    EXPECT_EQ(1, preview->GetNumberedCount());
}

TEST_F(QuestionPreviewTest, LabelsAndPicturesTakeNoNumber)
{
    // Neither type raises GetNumberedCount above 1, the same value as in the test above where
    // nothing was numbered.
    preview->AddPreviewQuestion(Make(100, 20, QT_LABEL), true);
    preview->AddPreviewQuestion(Make(100, 20, QT_IMAGE), true);
    EXPECT_EQ(1, preview->GetNumberedCount());
}

TEST_F(QuestionPreviewTest, ClearingStartsOverButKeepsTheScale)
{
    preview->SetScale(0.5);
    preview->AddPreviewQuestion(Make(200, 100), true);
    preview->AddPreviewQuestion(Make(200, 100), true);
    // Clearing resets placement and numbering but not the scale set above.
    preview->RemovePreviewQuestions();
    EXPECT_EQ(0u, preview->GetNumPlaced());
    SizedQuestion* q = Make(200, 100);
    preview->AddPreviewQuestion(q, true);
    EXPECT_EQ(1, q->GetQuestionNumber());
    EXPECT_EQ(wxPoint(10, 10), wxPoint(q->GetX(), q->GetY()));
    EXPECT_DOUBLE_EQ(0.5, preview->GetScale());
}

TEST_F(QuestionPreviewTest, SameQuestionTwiceIsPlacedTwice)
{
    SizedQuestion* q = Make(200, 100);
    preview->AddPreviewQuestion(q, true);
    // Placement does not check for repeats, so the same pointer fills two slots.
    preview->AddPreviewQuestion(q, true);
    EXPECT_EQ(2u, preview->GetNumPlaced());
    EXPECT_EQ(q, preview->GetPlaced(1));
}
