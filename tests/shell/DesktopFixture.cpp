#include "tests/shell/DesktopFixture.h"

#include <algorithm>
#include <string>

#include <wx/app.h>
#include <wx/utils.h>

#include "model/Document.h"
#include "shell/MainFrame.h"
#include "shell/PrintingCommands.h"
#include "shell/TopicChooser.h"
#include "shell/TopicList.h"
#include "shell/TopicTable.h"
#include "shell/WorksheetCreator.h"
#include "support/DesktopDriver.h"
#include "support/TestSupport.h"
#include "tests/shell/FrameDriver.h"

void DesktopFixture::SetUp()
{
    std::string why;
    if (!DesktopDriver::Available(&why))
        GTEST_SKIP() << why;
    manager = std::make_unique<WindowManager>();
    if (!manager->IsRunning())
        GTEST_SKIP() << manager->Why();
    ProgramStarter::SetForTesting(&noPrograms);
    frame = new MainFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768));
    WorksheetCreator::ShowMainWindow(*frame);
    TestSupport::LetPaint();
}

void DesktopFixture::TearDown()
{
    if (frame)
    {
        frame->GetPrinting().ClosePreview();
        frame->Destroy();
        wxYield();
    }
    if (manager && manager->IsRunning())
        ProgramStarter::SetForTesting(nullptr);
    manager.reset();
}

Document* DesktopFixture::Open(int kind, const wxString& title)
{
    // The topic list is built for a project's kind when a document comes after none.
    frame->CloseCurrentFile();
    auto* document = new Document("", 1);
    document->SetProjID(kind);
    document->AddHeading({title, "Put a custom label here", "Friday, March 6, 2026"});
    FrameDriver::OpenInFrame(*frame, document);
    return document;
}

void DesktopFixture::Command(int id)
{
    FrameDriver::Command(*frame, id);
}

void DesktopFixture::ForEachTopicDialog(
    const std::function<void(const TopicRow&, const std::function<void()>&)>& visit)
{
    for (int kind : {PROJECT_TEST, PROJECT_MATH, PROJECT_CROSSWORD, PROJECT_WORDSEARCH})
    {
        Open(kind, "Unit");
        TopicList* list = frame->GetTopicPanel()->GetTopicList();
        std::vector<TopicRoute> opened;
        for (const TopicRow& row : TopicTable::Rows(kind))
            if (row.route && std::find(opened.begin(), opened.end(), row.route) == opened.end())
            {
                opened.push_back(row.route);
                visit(row, [&]() { row.route(list->GetCommands(), row); });
            }
    }
}

bool DesktopFixture::RunUntil(const std::function<bool()>& done, int milliseconds)
{
    for (int waited = 0; waited < milliseconds && !done(); waited += 10)
    {
        // Only if needed: the wait may run inside a handler of a dialog's own loop.
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    wxTheApp->Yield(true);
    return done();
}
