#pragma once

#include <vector>

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/menu.h>
#include <wx/testing.h>
#include <wx/weakref.h>

#include "platform/ProgramStarter.h"
#include "platform/TrustedProgram.h"
#include "platform/WebBrowser.h"
#include "shell/MainFrame.h"
#include "shell/NewWorksheetDialog.h"
#include "shell/StartPrompt.h"
#include "support/TestSupport.h"

// A main window with nothing launched for real: programs and the browser are recorded.
class LifecycleFixture : public ::testing::Test
{
protected:
    struct Started
    {
        wxString program;
        std::vector<wxString> arguments;
        bool wait;
    };

    struct RecordingStarter : ProgramStarter
    {
        bool Start(const TrustedProgram& program, const std::vector<wxString>& arguments, bool wait) override
        {
            runs.push_back({program.GetPath(), arguments, wait});
            return true;
        }
        std::vector<Started> runs;
    };

    struct RecordingBrowser : WebBrowser
    {
        void Open(const wxString& address, Done done) override
        {
            addresses.push_back(address);
            done(opens, opens ? wxString() : why);
        }
        std::vector<wxString> addresses;
        // Whether a browser starts, and what the system says when none does.
        bool opens = true;
        wxString why = "xdg-open ended with exit status 3:\nno method available for opening the page";
    };

    void SetUp() override
    {
        ProgramStarter::SetForTesting(&starter);
        WebBrowser::SetForTesting(&browser);
        frame = new MainFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768));
        frame->SetProgramFolder(folder.Path());
        frame->Show();
        alive = frame;
        wxYield();
    }

    void TearDown() override
    {
        if (alive)
            alive->Destroy();
        wxYield();
        ProgramStarter::SetForTesting(nullptr);
        WebBrowser::SetForTesting(nullptr);
    }

    wxMenuItem* Item(int id) { return frame->GetMenuBar()->FindItem(id); }
    bool Enabled(int id) { return Item(id)->IsEnabled(); }
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }
    // A new math worksheet through the New command, named by its kind.
    void NewWorksheet();
    // Instructions added as a change the history records.
    void AddInstructions(const wxString& text);
    // Whether the window is still there once pending deletions have run.
    bool WindowRemains()
    {
        wxYield();
        return alive.get() != nullptr;
    }

    TestSupport::TempDir folder;
    RecordingStarter starter;
    RecordingBrowser browser;
    MainFrame* frame = nullptr;
    wxWeakRef<MainFrame> alive;
};

// Answers the New Project dialog by picking a kind and pressing its OK button, so the dialog's
// own checks run.
struct NewProjectAnswer
{
    int kind;
    wxString projectName; // empty: the one the kind writes
};

template <>
class wxExpectModal<NewWorksheetDialog> : public wxExpectModalBase<NewWorksheetDialog>
{
public:
    explicit wxExpectModal(NewProjectAnswer answer) : answer(answer) {}

protected:
    int OnInvoked(NewWorksheetDialog* dialog) const override;

private:
    NewProjectAnswer answer;
};

// Answers the start prompt by pressing one of its picture buttons.
template <>
class wxExpectModal<StartPrompt> : public wxExpectModalBase<StartPrompt>
{
public:
    explicit wxExpectModal(int buttonId) : buttonId(buttonId) {}

protected:
    int OnInvoked(StartPrompt* prompt) const override;

private:
    int buttonId;
};

// Answers a message box and keeps what it said.
struct MessageAnswer : wxExpectModalBase<wxMessageDialog>
{
    MessageAnswer(int answer, wxString* message, wxString* caption)
        : answer(answer), message(message), caption(caption)
    {
    }
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        if (message)
            *message = dialog->GetMessage();
        if (caption)
            *caption = dialog->GetTitle();
        return answer == wxYES ? wxID_YES : answer == wxNO ? wxID_NO : answer == wxCANCEL ? wxID_CANCEL : wxID_OK;
    }
    int answer;
    wxString* message;
    wxString* caption;
};
