// A document the teacher makes or opens starts at the top of its first page, heading whole,
// wherever the page view stood in the document before: as wxWidgets believes it and as GTK's
// scroll bar has it.
#include <string>

#include <gtest/gtest.h>
#include <wx/filedlg.h>

#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "model/RandomSource.h"
#include "shell/FrameCommandId.h"
#include "shell/LifecycleFixture.h"
#include "shell/PageViewGeometry.h"
#include "shell/Viewer.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

namespace
{
class DocumentStartsAtTopTest : public LifecycleFixture
{
protected:
    // A math sheet of several pages, saved at path.
    static void WriteLongSheet(const wxString& path)
    {
        RandomSource::Seed(8);
        SampleDocuments::Owned made;
        made.document->SetProjID(PROJECT_MATH);
        made.document->AddHeading("Review", "Math 7", "Friday, March 6, 2026", 1, true, true);
        made.document->AddDirections("Add.");
        for (int i = 0; i < 70; ++i)
            made.Add(new Arithmetic(ArithmeticOptions().Operation(i % 4).Min(10).Max(999)));
        made.document->SetLayout();
        TestSupport::WriteAll(path, SampleDocuments::FileBytes(*made.document));
    }

    // Where the page view stands: the canvas row at its top, as wxWidgets has it, and the
    // vertical scroll bar's position, as GTK has it.
    int CanvasTop() const { return frame->GetViewer()->CalcUnscrolledPosition(wxPoint(0, 0)).y; }
    int BarPosition() const { return frame->GetViewer()->GetScrollPos(wxVERTICAL); }
};
}

TEST_F(DocumentStartsAtTopTest, ANewOrOpenedDocumentStartsAtTheTopOfItsFirstPage)
{
    const wxString path = folder.File("long.swd");
    WriteLongSheet(path);
    // New over a saved sheet, Open over a saved sheet, New over a changed sheet (not saved).
    for (int way = 0; way < 3; ++way)
    {
        SCOPED_TRACE(way);
        frame->CloseCurrentFile();
        ASSERT_TRUE(frame->OpenFile(path));
        ASSERT_GE(frame->GetDocument()->GetNumPages(), 2);
        // Far down the long sheet, as a teacher leaves it after work on its last page.
        frame->GetViewer()->Scroll(0, PageViewGeometry::PageTop(2) / PageViewGeometry::kScrollStep);
        wxYield();
        ASSERT_GT(CanvasTop(), 500);
        ASSERT_GT(BarPosition(), 0);

        if (way == 1)
        {
            ASSERT_TRUE(frame->OpenFile(path));
        }
        else if (way == 2)
        {
            AddInstructions("Add.");
            wxTEST_DIALOG(Command(ID_NEW), MessageAnswer(wxNO, nullptr, nullptr),
                          wxExpectModal<NewWorksheetDialog>(NewProjectAnswer{1, ""}));
        }
        else
        {
            // The sheet on show is saved: nothing is asked before it closes.
            wxTEST_DIALOG(Command(ID_NEW), wxExpectModal<NewWorksheetDialog>(NewProjectAnswer{1, ""}));
        }
        wxYield();
        ASSERT_NE(nullptr, frame->GetDocument());
        EXPECT_EQ(0, CanvasTop());
        EXPECT_EQ(0, BarPosition());
        // Painted again, the view still stands at the top.
        TestSupport::LetPaint();
        EXPECT_EQ(0, CanvasTop());
        EXPECT_EQ(0, BarPosition());
    }
}
