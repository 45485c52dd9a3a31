#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "platform/ProgramStarter.h"
#include "support/WindowManager.h"

class Document;
class MainFrame;
struct TopicRow;

// The program's main window at a desktop with a window manager (openbox), for tests that work
// it from outside with xdotool; such tests are named "...Simulated..." and run alone. A test is
// skipped where xdotool, openbox or a display is missing.
class DesktopFixture : public ::testing::Test
{
public:
    // Lets the program run until done says so, or for the milliseconds; what done says then.
    static bool RunUntil(const std::function<bool()>& done, int milliseconds);

protected:
    void SetUp() override;
    void TearDown() override;

    // A new document of the kind, its heading titled title, open in the main window.
    Document* Open(int kind, const wxString& title);
    void Command(int id);
    // For one row of each route of every project kind's topic list (rows of one route open the
    // same dialog), with a document of the kind open: visit gets the row and what activates it.
    void ForEachTopicDialog(const std::function<void(const TopicRow&, const std::function<void()>&)>& visit);

    MainFrame* frame = nullptr;

private:
    // Nothing the program would start on its own (the updater) runs while the test does.
    struct NoPrograms : ProgramStarter
    {
        bool Start(const TrustedProgram&, const std::vector<wxString>&, bool) override { return false; }
    } noPrograms;
    std::unique_ptr<WindowManager> manager;
};
