#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "platform/ProgramStarter.h"
#include "support/WindowManager.h"

class Document;
class MainFrame;
struct TopicRow;
class wxClassInfo;
class wxWindow;
namespace SampleDocuments
{
struct Owned;
}

// The program's main window at a desktop with a window manager (openbox), for tests that work
// it from outside with xdotool; such tests are named "...Simulated..." and run alone. A test is
// skipped where xdotool, openbox or a display is missing.
class DesktopFixture : public ::testing::Test
{
public:
    // Lets the program run until done says so, or for the milliseconds; what done says then.
    static bool RunUntil(const std::function<bool()>& done, int milliseconds);

protected:
    DesktopFixture();
    ~DesktopFixture() override;
    void SetUp() override;
    void TearDown() override;

    // A new document of the kind, its heading titled title, open in the main window.
    Document* Open(int kind, const wxString& title);
    void Command(int id);
    // For one row of each route of every project kind's topic list (rows of one route open the
    // same dialog), with a document of the kind open: visit gets the row and what activates it.
    void ForEachTopicDialog(const std::function<void(const TopicRow&, const std::function<void()>&)>& visit);

    // One way a teacher opens a dialog or window of the program.
    struct DialogRoute
    {
        std::string name;
        // For an item's editor, the item's kind (0 otherwise): a kind's editor may ask with a
        // dialog of the toolkit's instead (a text prompt) and shows none of the program's own.
        int editedKind = 0;
        // Whether the route must show one of the program's own dialogs.
        bool opensDialog = false;
        std::function<void()> open;
    };
    // Every route to a dialog or window of the program, in an order a session can take: one row
    // of each route of every topic list (with a document of the kind open), every command of the
    // main window over a test document (but those that end the session or leave the program, and
    // the switches, which open nothing), the editor of every sample item of every kind, File >
    // New's new-project dialog, the start prompt and the left-out-words warning. A command may
    // leave a window of its own shown (the spacing window, the print preview).
    void ForEachDialogRoute(const std::function<void(const DialogRoute&)>& visit);
    // The class names of every dialog the program registers, and the toolkit's own dialog: the
    // dialogs a test lets show for real.
    static std::vector<std::string> DialogClasses();
    // The names of the program's dialog classes none of which showed (a base class shows through
    // one of its kinds): the dialogs no route reached.
    static std::vector<std::string> UnshownDialogClasses(const std::set<const wxClassInfo*>& shown);

    MainFrame* frame = nullptr;

private:
    // Nothing the program would start on its own (the updater) runs while the test does.
    struct NoPrograms : ProgramStarter
    {
        bool Start(const TrustedProgram&, const std::vector<wxString>&, bool) override { return false; }
    } noPrograms;
    std::unique_ptr<WindowManager> manager;
    // The sample documents whose items the editor routes edit, kept while the test runs.
    std::vector<std::unique_ptr<SampleDocuments::Owned>> samples;
    // The application's top window before the main window took its place, as it does in the program.
    wxWindow* previousTop = nullptr;
};
