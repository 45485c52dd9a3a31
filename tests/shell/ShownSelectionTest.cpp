// What the teacher sees selected in the page view is what the page view's commands act on, and
// nothing else: long random runs of clicks, rubber bands, r, e, a, Delete, more and less room,
// Undo and Redo, through the page view's own handlers and the main window's own history, checked
// after every step against a model of what is shown selected. An item that comes back from the
// history never brings back a selection frame it had when it was kept.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/modalhook.h>

#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/FractionOperation.h"
#include "model/Document.h"
#include "model/HeldItem.h"
#include "model/Image.h"
#include "model/Label.h"
#include "model/Page.h"
#include "model/QuestionCell.h"
#include "model/RandomSource.h"
#include "shell/FrameCommandId.h"
#include "shell/LifecycleFixture.h"
#include "shell/Viewer.h"
#include "shell/ViewerCommandId.h"
#include "support/SampleDocuments.h"
#include "tests/shell/FrameDriver.h"

namespace
{
// Runs and steps by default; SLATEWISE_SELECTION_RUNS asks for more (a long run by hand).
constexpr int kRuns = 16;
constexpr int kStepsPerRun = 40;

using Items = std::vector<Question*>;
using ItemSet = std::set<Question*>;

// Answers whatever editor "e" opens, with OK or Cancel as the run chose, and counts them.
class EditorAnswers : public wxModalDialogHook
{
public:
    EditorAnswers() { Register(); }
    ~EditorAnswers() override { Unregister(); }
    int answer = wxID_CANCEL;
    int opened = 0;

protected:
    int Enter(wxDialog*) override
    {
        ++opened;
        return answer;
    }
    void Exit(wxDialog*) override {}
};

class ShownSelectionTest : public LifecycleFixture
{
protected:
    void SetUp() override
    {
        LifecycleFixture::SetUp();
        // Nothing is read from the screen: a hidden window spares each step its repaint.
        frame->Hide();
        wxYield();
    }

    enum class Action
    {
        Click,
        ClickNowhere,
        Band,
        Regenerate,
        Edit,
        Answer,
        Delete,
        MoreRoom,
        LessRoom,
        Undo,
        Redo,
        Idle
    };

    void OpenSheet(unsigned seed)
    {
        frame->CloseCurrentFile();
        RandomSource::Seed(seed);
        auto* document = new Document("", 1);
        document->SetProjID(PROJECT_MATH);
        document->AddHeading("Review", "Math 7", "Friday, March 6, 2026", 1, true, true);
        document->AddDirections("Add.");
        for (int i = 0; i < 6; ++i)
            document->Add(new Arithmetic(ArithmeticOptions().Operation(i % 4).Min(10).Max(999)));
        document->AddDirections("Simplify.");
        for (int i = 0; i < 4; ++i)
            document->Add(new FractionOperation(
                FractionOperationOptions().Operation(i % 4).MaxTop(9).MinTop(1).MaxBottom(12).MinBottom(2)));
        wxImage pixels = SampleDocuments::Picture(60, 40);
        auto* picture = new Image(pixels);
        picture->SetPosition(600, 700);
        document->Add(picture);
        FrameDriver::OpenInFrame(*frame, document);
        chosen = nullptr;
        shown.clear();
    }

    Document& Doc() { return *frame->GetDocument(); }
    Viewer& View() { return *frame->GetViewer(); }

    // Every item of the document, questions then pictures.
    Items Live()
    {
        Items items;
        for (int i = 1; i <= Doc().GetNumCells(); ++i)
            items.push_back(Doc().GetQuestion(i));
        for (int i = 1; i <= Doc().GetNumImages(); ++i)
            items.push_back(Doc().GetImage(i));
        return items;
    }

    // The cell that draws the item, and its page.
    QuestionCell* CellOf(Question* item, Page** on = nullptr)
    {
        for (int p = 1; p <= Doc().GetNumPages(); ++p)
            for (int c = 1; c <= Doc().GetPage(p)->GetNumCells(); ++c)
                if (Doc().GetPage(p)->GetCell(c)->GetQuestion() == item)
                {
                    if (on)
                        *on = Doc().GetPage(p);
                    return Doc().GetPage(p)->GetCell(c);
                }
        return nullptr;
    }

    // The canvas rectangle of the item's cell.
    wxRect CanvasRect(Question* item)
    {
        Page* page = nullptr;
        QuestionCell* cell = CellOf(item, &page);
        return wxRect(page->GetX() + cell->GetX(), page->GetY() + cell->GetY(), cell->GetWidth(), cell->GetHeight());
    }

    // What the page view shows selected: the cells that draw a selection frame.
    ItemSet ShownSelected()
    {
        ItemSet selected;
        for (int p = 1; p <= Doc().GetNumPages(); ++p)
            for (int c = 1; c <= Doc().GetPage(p)->GetNumCells(); ++c)
            {
                QuestionCell* cell = Doc().GetPage(p)->GetCell(c);
                if (cell->GetForegroundColour() != QuestionCell::kUnselectedColour)
                    selected.insert(cell->GetQuestion());
            }
        return selected;
    }

    Items Selectable()
    {
        Items items;
        for (Question* item : Live())
            if (item->GetQuestionType() >= QT_IMAGE && item->GetIsSelectable())
                items.push_back(item);
        return items;
    }

    void Mouse(wxEventType type, wxPoint canvas)
    {
        const wxPoint window = View().CalcScrolledPosition(canvas);
        wxMouseEvent event(type);
        event.m_x = window.x;
        event.m_y = window.y;
        event.SetEventObject(&View());
        View().ProcessWindowEvent(event);
    }

    // A key as the page view's key table turns it into a command.
    void Key(int code)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
        const int id = View().GetAcceleratorTable()->GetCommand(event);
        ASSERT_NE(-1, id) << "no command for the key " << code;
        wxCommandEvent command(wxEVT_MENU, id);
        View().ProcessWindowEvent(command);
    }

    void IdleUntilSettled()
    {
        for (int round = 0; round < 1000 && !frame->GetHistory().IsSettled(); ++round)
            wxYield();
    }

    static bool Editable(const Question* item) { return item->GetQuestionType() >= QT_LABEL; }

    // One step of a run: the action, then the model's prediction checked against the page view.
    void Step(Action action, std::mt19937& choose)
    {
        const Items before = Live();
        // Kept alive through the step, so no new item can take the place of one that went.
        std::vector<HeldItem> kept(before.begin(), before.end());
        const size_t steps = frame->GetHistory().Size();
        const size_t position = frame->GetHistory().Position();
        const Items selectable = Selectable();
        const bool chosenShown = chosen && shown.count(chosen) > 0;
        Question* const acted = chosenShown ? chosen : nullptr;
        const int actedHeight = acted ? acted->GetHeight() : 0;
        const bool actedAnswer = acted ? acted->GetShowAnswer() : false;
        int expectedEditors = 0;
        // Every item an action may remove or replace; any other must stay.
        ItemSet mayGo;
        // Items that must go.
        ItemSet mustGo;

        switch (action)
        {
        case Action::Click:
        {
            Question* target = selectable[choose() % selectable.size()];
            const wxRect box = CanvasRect(target);
            const wxPoint at(box.x + static_cast<int>(choose() % box.width), box.y + static_cast<int>(choose() % box.height));
            // Boxes may overlap: the first in page and cell order under the pointer is chosen.
            for (Question* item : ItemsInPageOrder())
                if (item->GetQuestionType() >= QT_IMAGE && item->GetIsSelectable() && CanvasRect(item).Contains(at))
                {
                    target = item;
                    break;
                }
            Mouse(wxEVT_LEFT_DOWN, at);
            Mouse(wxEVT_LEFT_UP, at);
            shown = {target};
            chosen = target;
            break;
        }
        case Action::ClickNowhere:
        {
            const Page* page = Doc().GetPage(1);
            const wxPoint at(page->GetX() + 3, page->GetY() + Page::kHeight - 3);
            Mouse(wxEVT_LEFT_DOWN, at);
            Mouse(wxEVT_LEFT_UP, at);
            shown.clear();
            chosen = nullptr;
            break;
        }
        case Action::Band:
        {
            // From just above one item to just below another on the same page, across the page.
            Question* first = selectable[choose() % selectable.size()];
            Question* last = selectable[choose() % selectable.size()];
            Page* firstPage = nullptr;
            Page* lastPage = nullptr;
            CellOf(first, &firstPage);
            CellOf(last, &lastPage);
            if (firstPage != lastPage)
                last = first;
            const wxRect a = CanvasRect(first);
            const wxRect b = CanvasRect(last);
            const int top = std::min(a.GetTop(), b.GetTop()) - 1 - static_cast<int>(choose() % 6);
            const int bottom = std::max(a.GetBottom(), b.GetBottom()) + 1 + static_cast<int>(choose() % 6);
            const wxRect band(firstPage->GetX() + 1, top, Page::kWidth - 2, bottom - top + 1);
            Mouse(wxEVT_LEFT_DOWN, band.GetTopLeft());
            Mouse(wxEVT_MOTION, band.GetBottomRight());
            Mouse(wxEVT_LEFT_UP, band.GetBottomRight());
            // A question inside the band; a picture may stick out of it by up to 2 pixels.
            shown.clear();
            for (Question* item : selectable)
            {
                const int leeway = item->GetLeeway();
                const wxRect box = CanvasRect(item);
                if (band.x - leeway < box.x && band.y - leeway < box.y &&
                    box.GetRight() + 1 < band.GetRight() + 1 + leeway && box.GetBottom() + 1 < band.GetBottom() + 1 + leeway)
                    shown.insert(item);
            }
            chosen = nullptr;
            break;
        }
        case Action::Regenerate:
            for (Question* item : shown)
                if (item->CanRegenerate())
                    mustGo.insert(item);
            mayGo = mustGo;
            Key('r');
            break;
        case Action::Edit:
        {
            EditorAnswers answers;
            answers.answer = choose() % 2 ? wxID_OK : wxID_CANCEL;
            Key('e');
            if (acted && Editable(acted))
            {
                expectedEditors = 1;
                mayGo.insert(acted);
            }
            EXPECT_EQ(expectedEditors, answers.opened) << "the editor opens for the item shown selected alone";
            // The edit ends the selection of the item it was for.
            if (acted && Editable(acted))
            {
                shown.erase(acted);
                chosen = nullptr;
            }
            break;
        }
        case Action::Answer:
            Key('a');
            if (acted)
                EXPECT_NE(actedAnswer, acted->GetShowAnswer()) << "the answer of the item shown selected";
            break;
        case Action::Delete:
            for (Question* item : shown)
                if (item->CanDelete())
                    mustGo.insert(item);
            mayGo = mustGo;
            // Directions left directing nothing go with what they directed.
            for (Question* item : before)
                if (item->GetQuestionType() == QT_LABEL)
                    mayGo.insert(item);
            Key(WXK_DELETE);
            break;
        case Action::MoreRoom:
        case Action::LessRoom:
            Key(action == Action::MoreRoom ? '+' : '-');
            if (acted && Editable(acted))
                mustGo = mayGo = {acted};
            break;
        case Action::Undo:
            FrameDriver::Command(*frame, ID_UNDO);
            mayGo.insert(before.begin(), before.end());
            break;
        case Action::Redo:
            FrameDriver::Command(*frame, ID_REDO);
            mayGo.insert(before.begin(), before.end());
            break;
        case Action::Idle:
            IdleUntilSettled();
            break;
        }

        const Items after = Live();
        const ItemSet afterSet(after.begin(), after.end());
        ItemSet gone;
        for (Question* item : before)
            if (!afterSet.count(item))
                gone.insert(item);
        ItemSet arrived;
        for (Question* item : after)
            if (!std::count(before.begin(), before.end(), item))
                arrived.insert(item);

        // What the commands act on: only what was shown selected (or directions it left alone).
        for (Question* item : gone)
            EXPECT_TRUE(mayGo.count(item)) << "an item not shown selected went (kind " << item->GetQuestionType() << ")";
        for (Question* item : mustGo)
            EXPECT_FALSE(afterSet.count(item)) << "an item shown selected stayed (kind " << item->GetQuestionType() << ")";
        if (action == Action::Delete)
            for (int i = 2; i <= Doc().GetNumCells(); ++i)
            {
                const Question* next = Doc().GetQuestion(i + 1);
                EXPECT_FALSE(Doc().GetQuestion(i)->GetQuestionType() == QT_LABEL &&
                             (!next || next->GetQuestionType() == QT_LABEL))
                    << "directions that direct nothing stayed";
            }
        if (action == Action::MoreRoom || action == Action::LessRoom)
        {
            if (acted && Editable(acted))
            {
                ASSERT_EQ(1u, arrived.size()) << "more or less room puts one item in place of the one shown selected";
                Question* resized = *arrived.begin();
                const int expected = action == Action::MoreRoom ? actedHeight + 5
                                     : actedHeight > 50           ? actedHeight - 5
                                                                  : actedHeight;
                EXPECT_EQ(expected, resized->GetHeight());
                // It stays selected, so the key can be pressed again.
                shown = {resized};
                chosen = resized;
            }
            else
                EXPECT_TRUE(arrived.empty());
        }
        // A change is recorded only when something was acted on.
        const bool unchanged = action == Action::Answer || action == Action::Click || action == Action::ClickNowhere ||
                               action == Action::Band ||
                               ((action == Action::Edit || action == Action::Regenerate || action == Action::Delete ||
                                 action == Action::MoreRoom || action == Action::LessRoom) &&
                                gone.empty());
        if (unchanged)
        {
            EXPECT_EQ(steps, frame->GetHistory().Size());
            EXPECT_EQ(position, frame->GetHistory().Position());
        }

        // Whatever went is no longer shown selected; nothing that arrived is (an undo or redo
        // brings items back without the frame they had when they were kept).
        ItemSet expected;
        for (Question* item : shown)
            if (afterSet.count(item))
                expected.insert(item);
        if (action == Action::MoreRoom || action == Action::LessRoom)
            expected = shown;
        shown = expected;
        if (chosen && !afterSet.count(chosen))
            chosen = nullptr;

        EXPECT_EQ(shown, ShownSelected()) << "what the page view shows selected";
        for (Question* item : after)
            EXPECT_EQ(shown.count(item) > 0, item->GetIsSelected()) << "the item's own mark, kind " << item->GetQuestionType();
    }

    Items ItemsInPageOrder()
    {
        Items items;
        for (int p = 1; p <= Doc().GetNumPages(); ++p)
            for (int c = 1; c <= Doc().GetPage(p)->GetNumCells(); ++c)
                items.push_back(Doc().GetPage(p)->GetCell(c)->GetQuestion());
        return items;
    }

    // Draws every page as the page view does and tells which items carry a selection frame: the
    // frame's left line, a few pixels left of the item's box, all in the frame's blue.
    ItemSet DrawnSelected()
    {
        ItemSet drawn;
        for (int p = 1; p <= Doc().GetNumPages(); ++p)
        {
            Page* page = Doc().GetPage(p);
            wxBitmap bitmap(page->GetX() + Page::kWidth + 10, Page::kHeight + 10, 24);
            {
                wxMemoryDC dc(bitmap);
                dc.SetBackground(*wxWHITE_BRUSH);
                dc.Clear();
                dc.SetDeviceOrigin(0, -page->GetY());
                page->Draw(dc);
            }
            const wxImage image = bitmap.ConvertToImage();
            for (int c = 1; c <= page->GetNumCells(); ++c)
            {
                QuestionCell* cell = page->GetCell(c);
                const int x = page->GetX() + cell->GetX() - 4;
                int blue = 0;
                int all = 0;
                for (int y = cell->GetY() - 4; y <= cell->GetY() + cell->GetHeight() + 4; ++y)
                {
                    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
                        continue;
                    ++all;
                    blue += image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 255;
                }
                if (all > 0 && blue * 10 >= all * 9)
                    drawn.insert(cell->GetQuestion());
            }
        }
        return drawn;
    }

    Question* chosen = nullptr;
    ItemSet shown;
};

const char* Name(int action)
{
    static const char* const names[] = {"click",  "click nowhere", "band", "r",    "e",    "a",
                                        "Delete", "+",             "-",    "undo", "redo", "idle"};
    return names[action];
}
}

// The case the issue was found by: a question regenerated after a click, another regenerated
// after a click, two undos. Each question comes back without a frame, and Delete removes nothing.
TEST_F(ShownSelectionTest, UndoingTwoRegeneratesBringsBackNoSelection)
{
    OpenSheet(3);
    for (int position : {3, 4})
    {
        const wxPoint at = CanvasRect(Doc().GetQuestion(position)).GetTopLeft() + wxPoint(5, 5);
        Mouse(wxEVT_LEFT_DOWN, at);
        Mouse(wxEVT_LEFT_UP, at);
        Key('r');
    }
    FrameDriver::Command(*frame, ID_UNDO);
    FrameDriver::Command(*frame, ID_UNDO);
    EXPECT_TRUE(ShownSelected().empty());
    EXPECT_TRUE(DrawnSelected().empty());
    const int count = Doc().GetNumCells();
    Key(WXK_DELETE);
    EXPECT_EQ(count, Doc().GetNumCells());
}

TEST_F(ShownSelectionTest, RandomRunsActOnExactlyWhatIsShownSelected)
{
    int runs = kRuns;
    if (const char* asked = std::getenv("SLATEWISE_SELECTION_RUNS"))
        runs = std::max(1, std::atoi(asked));
    // Each action's weight in a run.
    const std::vector<int> weights = {6, 1, 3, 3, 2, 1, 2, 2, 2, 5, 3, 1};
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    long steps = 0;
    for (int run = 0; run < runs && !HasFailure(); ++run)
    {
        const unsigned seed = 1000u + static_cast<unsigned>(run);
        OpenSheet(seed);
        std::mt19937 choose(seed);
        std::string trail;
        for (int step = 0; step < kStepsPerRun && !HasFailure(); ++step)
        {
            const int action = pick(choose);
            trail += std::string(trail.empty() ? "" : ", ") + Name(action);
            SCOPED_TRACE("run " + std::to_string(run) + " (seed " + std::to_string(seed) + "), steps: " + trail);
            if (Selectable().empty() && action <= static_cast<int>(Action::Band))
                continue;
            Step(static_cast<Action>(action), choose);
            ++steps;
        }
        SCOPED_TRACE("run " + std::to_string(run) + ", drawn at its end");
        EXPECT_EQ(shown, DrawnSelected()) << "the frames the page view draws";
    }
    std::printf("[ selection ] %d random runs, %ld steps\n", runs, steps);
}
