#include "shell/Viewer.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <wx/event.h>

#include "kinds/algebra/Equation.h"
#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "model/HeldItem.h"
#include "model/Image.h"
#include "model/RandomSource.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"
#include "shell/PageViewGeometry.h"
#include "shell/ViewerCommandId.h"
#include "support/SampleDocuments.h"
#include "support/WorksheetFrame.h"

namespace
{
void Mouse(Viewer& viewer, wxEventType type, const wxPoint& at)
{
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetEventObject(&viewer);
    viewer.ProcessWindowEvent(event);
}

std::vector<Question*> Items(const Document& document)
{
    std::vector<Question*> items;
    for (int i = 1; i <= document.GetNumItems(); ++i)
        items.push_back(document.GetQuestion(i));
    for (int i = 1; i <= document.GetNumImages(); ++i)
        items.push_back(document.GetImage(i));
    return items;
}
}

// A rubber band over every page of a sheet of 20,000 items (runs of questions under their
// directions, integers and equations with fractions, a picture), then Delete: every item goes,
// directions and picture too, in one change; Undo brings every one back in its order, and Redo
// removes them again.
TEST(ViewerRemovalTest, SelectAllAndDeleteRemovesTwentyThousandItemsAndUndoBringsThemBack)
{
    RandomSource::Seed(8);
    WorksheetFrame sheet;
    Document& document = *sheet.document;
    constexpr int kRuns = 2000;
    for (int run = 0; run < kRuns; ++run)
    {
        // Each run under directions of its own: the same directions twice in a row are added once.
        document.AddDirections(run % 5 == 0 ? "Solve." : run % 2 ? "Add or subtract." : "Find each sum or difference.");
        for (int i = 0; i < 9; ++i)
            document.Add(run % 5 == 0
                             ? static_cast<Question*>(new Equation(EquationOptions().Type(i % 6).Min(1).Max(12).Fractions(true)))
                             : new Arithmetic(ArithmeticOptions().Operation(i % 3).Min(10).Max(99)));
    }
    wxImage pixels = SampleDocuments::Picture(40, 30);
    document.Add(new Image(pixels));
    sheet.frame->RecordChangeAndShow();
    const std::vector<Question*> before = Items(document);
    // Held to the end, so that no item made later can take the memory of one removed and pass
    // for it when the items are compared as themselves.
    const std::vector<HeldItem> holding(before.begin(), before.end());
    const std::vector<unsigned char> bytes = SampleDocuments::FileBytes(document);
    ASSERT_EQ(1 + 10 * kRuns, document.GetNumItems());
    const size_t steps = sheet.frame->GetHistory().Size();

    Viewer& viewer = *sheet.frame->GetViewer();
    viewer.Scroll(0, 0);
    Mouse(viewer, wxEVT_LEFT_DOWN, wxPoint(1, 1));
    // The band spans the whole pane: a pane wider than the canvas centres the pages, and their
    // right-hand items and full-width directions then reach past the canvas's width.
    viewer.Interaction().bandX2 = std::max(viewer.GetClientSize().x, PageViewGeometry::kCanvasWidth) - 1;
    viewer.Interaction().bandY2 = PageViewGeometry::CanvasHeight(document.GetNumPages());
    Mouse(viewer, wxEVT_LEFT_UP, wxPoint(1, 1));
    // Every item but the heading is chosen.
    ASSERT_EQ(static_cast<int>(before.size()) - 1, viewer.Interaction().numSelections);
    wxCommandEvent remove(wxEVT_MENU, ID_VIEWER_REMOVE);
    remove.SetEventObject(&viewer);
    viewer.ProcessWindowEvent(remove);

    // The heading alone stays, on one page.
    ASSERT_EQ(1, document.GetNumItems());
    EXPECT_EQ(before[0], document.GetQuestion(1));
    EXPECT_EQ(0, document.GetNumImages());
    EXPECT_EQ(1, document.GetNumPages());
    EXPECT_EQ(steps + 1, sheet.frame->GetHistory().Size());

    sheet.Command(ID_UNDO);
    // The items come back as themselves; the heading, edited in place, as a copy of the one the
    // step kept, which the file bytes compare.
    const std::vector<Question*> after = Items(document);
    ASSERT_EQ(before.size(), after.size());
    EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), after.begin() + 1));
    EXPECT_EQ(bytes, SampleDocuments::FileBytes(document));
    sheet.Command(ID_REDO);
    EXPECT_EQ(1, document.GetNumItems());
    EXPECT_EQ(0, document.GetNumImages());
}
