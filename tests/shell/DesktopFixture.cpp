/*
 * Runs the program's main window under a real window manager for desktop tests, and walks every
 * way a teacher can open one of its dialogs. SetUp skips the test when no window manager can be
 * had, stops outside programs from starting, and makes the main frame the application's top
 * window. TearDown restores the top window and destroys the frame. Open swaps in a fresh document
 * of a kind, and both route walks call it before activating a kind's rows. The two class-name
 * queries walk the toolkit's class registry to list the dialogs that may show and the ones no
 * route reached.
 */
#include "tests/shell/DesktopFixture.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/utils.h>

#include "kinds/KindTable.h"
#include "model/Document.h"
#include "model/KindFactory.h"
#include "model/Question.h"
#include "puzzles/LeftOutWordsDialog.h"
#include "shell/FrameCommandId.h"
#include "shell/FrameCommandTable.h"
#include "shell/MainFrame.h"
#include "shell/PrintingCommands.h"
#include "shell/StartPrompt.h"
#include "shell/TopicChooser.h"
#include "shell/TopicList.h"
#include "shell/TopicTable.h"
#include "shell/WorksheetCreator.h"
#include "support/KindSamples.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"
#include "tests/shell/FrameDriver.h"

DesktopFixture::DesktopFixture() = default;

DesktopFixture::~DesktopFixture() = default;

void DesktopFixture::SetUp()
{
    std::string why;
    manager = WindowManager::ForDesktopTest(why);
    // With no window manager, why holds the reason and the test is skipped; frame stays null, so
    // TearDown leaves the window alone.
    if (!manager)
        GTEST_SKIP() << why;
    ProgramStarter::SetForTesting(&noPrograms);
    frame = new MainFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768));
    // As in the program: a dialog made without a parent goes above the main window.
    previousTop = wxTheApp->GetTopWindow();
    wxTheApp->SetTopWindow(frame);
    WorksheetCreator::ShowMainWindow(*frame);
    TestSupport::LetPaint();
}

void DesktopFixture::TearDown()
{
    if (frame)
    {
        wxTheApp->SetTopWindow(previousTop);
        frame->GetPrinting().ClosePreview();
        frame->Destroy();
        // Destroying a top-level window is deferred by the toolkit; yielding lets the deletion
        // happen before the next test builds its own frame.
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
                // The activator captures list and row by reference, so it is only valid while
                // visit runs for this row.
                visit(row, [&]() { row.route(list->GetCommands(), row); });
            }
    }
}

void DesktopFixture::ForEachDialogRoute(const std::function<void(const DialogRoute&)>& visit)
{
    ForEachTopicDialog([&](const TopicRow& row, const std::function<void()>& activate) {
        // Every topic route must show a program dialog and edits no item kind, so editedKind is 0
        // and opensDialog is true.
        visit({std::string("the topic row \"") + row.label + "\"", 0, true, activate});
    });

    Open(PROJECT_TEST, "Unit");
    const std::set<int> leaves = {ID_EXIT, ID_CLOSE, ID_HELP, ID_FULL_SCREEN};
    for (const FrameCommand& command : FrameCommandTable::Rows())
        if (!command.IsSeparator() && command.kind != wxITEM_CHECK && !leaves.count(command.id))
            visit({"the command \"" + wxString(command.label).Strip(wxString::both).ToStdString() + "\"", 0, false,
                   [this, id = command.id]() { Command(id); }});

    for (const KindSamples::Sample& sample : KindSamples::Documents())
    {
        // The sample stays owned by the fixture because the editor routes keep raw pointers to its
        // items and may run after this loop.
        samples.push_back(std::make_unique<SampleDocuments::Owned>());
        sample.fill(*samples.back());
        for (Question* item : samples.back()->items)
            if (KindFactory::Is(item->GetQuestionType(), &KindInfo::editable))
                visit({std::string("the editor of an item of ") + sample.name, item->GetQuestionType(), false,
                       [this, item]() { KindTable::Edit(*item, frame); }});
    }

    // File > New asks first whether to keep an unsaved document; the new-project dialog follows.
    visit({"File > New", 0, true, [this]() { frame->CreateNewDocument(); }});
    // The start prompt shows once at start-up, before any test can reach it; the warning only
    // after a puzzle left words out.
    visit({"the start prompt", 0, true, [this]() {
               StartPrompt prompt(frame);
               prompt.ShowModal();
           }});
    visit({"the left-out-words warning", 0, true, [this]() {
               std::map<wxString, wxString> leftOut = {{"Quartz", "no crossing"}, {"Mica", "no crossing"}};
               LeftOutWordsDialog warning(frame, leftOut);
               warning.ShowModal();
           }});
}

std::vector<std::string> DesktopFixture::DialogClasses()
{
    std::vector<std::string> names;
    // IsKindOf keeps wxDialog and every registered class derived from it, the toolkit's own
    // derived dialogs included.
    for (const wxClassInfo* info = wxClassInfo::GetFirst(); info; info = info->GetNext())
        if (info->IsKindOf(wxCLASSINFO(wxDialog)))
            names.push_back(wxString(info->GetClassName()).ToStdString());
    names.push_back("wxDialog");
    return names;
}

std::vector<std::string> DesktopFixture::UnshownDialogClasses(const std::set<const wxClassInfo*>& shown)
{
    std::vector<std::string> unshown;
    for (const wxClassInfo* info = wxClassInfo::GetFirst(); info; info = info->GetNext())
    {
        const wxString name = info->GetClassName();
        // Toolkit classes are skipped; a program class counts as shown when any shown class is it
        // or derives from it.
        if (info->IsKindOf(wxCLASSINFO(wxDialog)) && !name.StartsWith("wx") &&
            std::none_of(shown.begin(), shown.end(), [info](const wxClassInfo* one) { return one->IsKindOf(info); }))
            unshown.push_back(name.ToStdString());
    }
    return unshown;
}

bool DesktopFixture::RunUntil(const std::function<bool()>& done, int milliseconds)
{
    return TestSupport::RunUntil(done, milliseconds);
}
