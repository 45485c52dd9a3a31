/*
 * Exercises the start prompt shown before the main window. Each test builds a prompt on the
 * application's top window. It checks that each picture button ends the prompt with its return
 * code and command, that Escape and a close request both end it as cancel, and that it shows its
 * title and four texts without a caption bar.
 */
#include "shell/StartPrompt.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/stattext.h>

#include "support/TestSupport.h"

namespace
{
// One button to click and the return code and command the prompt must then report.
struct ChoiceCase
{
    int button;
    int result;
    int command;
};

void Click(StartPrompt& prompt, int id)
{
    // Fails the case when the id is missing or is not a picture button, instead of clicking
    // something else.
    ASSERT_NE(nullptr, dynamic_cast<wxBitmapButton*>(prompt.FindWindow(id)));
    TestSupport::ClickButton(&prompt, id);
}

TEST(StartPromptTest, EachPictureButtonEndsThePromptWithItsChoice)
{
    const ChoiceCase cases[] = {
        {StartPrompt::ID_NEW_PROJECT, wxID_OK, START_NEW_PROJECT},
        {StartPrompt::ID_OPEN_PROJECT, wxID_OK, START_OPEN_PROJECT},
        {StartPrompt::ID_QUIT, wxID_CANCEL, START_NEW_PROJECT},
    };
    for (const ChoiceCase& c : cases)
    {
        // A fresh prompt for each case, so no earlier click's result carries over.
        StartPrompt prompt(wxTheApp->GetTopWindow());
        Click(prompt, c.button);
        EXPECT_EQ(c.result, prompt.GetReturnCode()) << c.button;
        EXPECT_EQ(c.command, prompt.GetCommand()) << c.button;
    }
}

TEST(StartPromptTest, EscapeAndCloseRequestQuit)
{
    StartPrompt escaped(wxTheApp->GetTopWindow());
    TestSupport::PressEscape(&escaped);
    EXPECT_EQ(wxID_CANCEL, escaped.GetReturnCode());

    StartPrompt prompt(wxTheApp->GetTopWindow());
    // A close request as the window manager would send it, addressed to the prompt itself.
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, prompt.GetId());
    close.SetEventObject(&prompt);
    prompt.ProcessWindowEvent(close);
    EXPECT_EQ(wxID_CANCEL, prompt.GetReturnCode());
}

TEST(StartPromptTest, ShowsTheThreeChoicesWithoutATitleBar)
{
    StartPrompt prompt(wxTheApp->GetTopWindow());
    EXPECT_EQ("Slatewise 1.0", prompt.GetTitle());
    EXPECT_FALSE(prompt.HasFlag(wxCAPTION));
    std::vector<wxString> texts;
    for (wxWindow* child : prompt.GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            texts.push_back(text->GetLabel());
    const std::vector<wxString> expected = {"Select one of the following options: ", " Start a New Project",
                                            " Open an Exisiting Project", " Quit"};
    EXPECT_EQ(expected, texts);
}
}
