// A teacher's long session gives its memory back: regenerating, undoing, redoing, printing
// several versions and closing leave no item behind.
#include <vector>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

#include "bench/ProcessMemory.h"

#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "model/Image.h"
#include "model/Label.h"
#include "model/Question.h"
#include "model/RandomSource.h"
#include "shell/FrameCommandId.h"
#include "shell/KeptItem.h"
#include "shell/LifecycleFixture.h"
#include "shell/MultiVersionPrinting.h"
#include "shell/NewWorksheetDialog.h"
#include "support/PageImage.h"
#include "support/SampleDocuments.h"
#include "support/RecordingPdfDocument.h"

namespace
{
constexpr int kQuestions = 12;

class MemoryReturnTest : public LifecycleFixture
{
protected:
    // A new math worksheet of directions and integer questions, as one recorded change.
    void NewWorksheetWithQuestions()
    {
        wxTEST_DIALOG(Command(ID_NEW), wxExpectModal<NewWorksheetDialog>(NewProjectAnswer{1, ""}));
        Document* document = frame->GetDocument();
        ASSERT_NE(nullptr, document);
        document->AddDirections("Add.");
        for (int i = 0; i < kQuestions; ++i)
            document->Add(new Arithmetic(ArithmeticOptions().Operation(i % 4).Min(10).Max(99)));
        frame->RecordChangeAndShow();
    }
};
}

TEST_F(MemoryReturnTest, RegeneratingAndUndoingManyTimesThenClosingGivesEveryItemBack)
{
    RandomSource::Seed(11);
    const long before = Question::GetLiveCount();
    NewWorksheetWithQuestions();
    for (int i = 0; i < 12; ++i)
        Command(ID_REGENERATE);
    for (int i = 0; i < 8; ++i)
        Command(ID_UNDO);
    // The history keeps most steps' questions as records: they count as much as the items.
    const auto held = [] { return Question::GetLiveCount() + KeptItem::GetLiveCount(); };
    const long withRedoTail = held();
    // A change after the undos drops the eight undone versions and the questions only they held.
    Command(ID_SHUFFLE);
    EXPECT_LT(held(), withRedoTail - 8 * kQuestions);
    for (int i = 0; i < 3; ++i)
    {
        Command(ID_REGENERATE);
        Command(ID_UNDO);
        Command(ID_REDO);
    }
    wxTEST_DIALOG(Command(ID_CLOSE), MessageAnswer(wxNO, nullptr, nullptr));
    ASSERT_EQ(nullptr, frame->GetDocument());
    EXPECT_EQ(before, Question::GetLiveCount());
    EXPECT_EQ(0, KeptItem::GetLiveCount());
}

// Each printed version of a regenerated worksheet is a document of its own for a moment; once
// printed, only the open document's items remain.
TEST_F(MemoryReturnTest, SeveralVersionsGiveBackTheirItemsOncePrinted)
{
    RandomSource::Seed(12);
    NewWorksheetWithQuestions();
    Document* open = frame->GetDocument();
    const long held = Question::GetLiveCount();
    MultiVersionPrinting::Choices choices;
    choices.versions = 3;
    choices.mode = MultiVersionPrinting::kRegenerate;
    choices.answerSheets = true;
    RecordingPdfDocument pdf;
    // As the page view does, the document shown is painted at once, before it is written.
    int painted = 0;
    MultiVersionPrinting printing(open, [&painted](Document* shown) {
        for (int page = 1; page <= shown->GetNumPages(); ++page, ++painted)
            PageImage(*shown, page);
    });
    ASSERT_TRUE(printing.ToPdf(pdf, choices));
    EXPECT_GT(painted, 0);
    EXPECT_EQ(held, Question::GetLiveCount());
    wxTEST_DIALOG(Command(ID_CLOSE), MessageAnswer(wxNO, nullptr, nullptr));
}

// Close hands back to the system what a long history took: twenty steps, each adding three
// pictures to the sheet, fall in resident size by most of what they added, although something
// made afterwards still lies above that memory (the allocator returns only the top of its heap by
// itself).
TEST_F(MemoryReturnTest, ClosingALongHistoryGivesItsMemoryBackToTheSystem)
{
    constexpr int kSteps = 20;
    constexpr int kPicturesEachStep = 3;
    const double before = ProcessMemory::ResidentMegabytes();
    wxTEST_DIALOG(Command(ID_NEW), wxExpectModal<NewWorksheetDialog>(NewProjectAnswer{1, ""}));
    Document* document = frame->GetDocument();
    ASSERT_NE(nullptr, document);
    for (int step = 0; step < kSteps; ++step)
    {
        for (int i = 0; i < kPicturesEachStep; ++i)
        {
            // 120,000 bytes each: just below the size the allocator would map on its own.
            wxImage pixels = SampleDocuments::Picture(200, 200, step * kPicturesEachStep + i);
            Image* picture = new Image(pixels);
            picture->SetPosition(20 * step, 120 + 200 * i);
            document->Add(picture);
        }
        frame->RecordChangeAndShow();
    }
    for (int i = 0; i < 5; ++i)
        Command(ID_UNDO);
    const std::vector<char> madeAfter(100 * 1024, 'x');
    const double grown = ProcessMemory::ResidentMegabytes();
    ASSERT_GT(grown - before, 6.0) << "the sheet and its history should take a clear amount first";

    wxTEST_DIALOG(Command(ID_CLOSE), MessageAnswer(wxNO, nullptr, nullptr));
    ASSERT_EQ(nullptr, frame->GetDocument());
    const double after = ProcessMemory::ResidentMegabytes();
    EXPECT_LT(after - before, (grown - before) / 2)
        << "resident " << before << " MB before, " << grown << " MB with the history, " << after << " MB after Close";
    EXPECT_EQ('x', madeAfter.back());
}
