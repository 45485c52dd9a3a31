// The include walls scripts/check-includes keeps, tried on a small tree of planted files: each
// wall stops what crosses it and lets through what the room may use.
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <wx/filefn.h>

#include "support/TestSupport.h"

namespace
{
struct Case
{
    const char* file;
    const char* line;
    bool refused;
};

int CheckTree(const wxString& root)
{
    const std::string command = std::string(SLATEWISE_SOURCE_DIR) + "/scripts/check-includes '" +
                                std::string(root.utf8_str()) + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}

TEST(CheckIncludesTest, EachWallRefusesWhatCrossesItAndLetsTheRestThrough)
{
    const Case cases[] = {
        {"model/Page.cpp", "#include <wx/dc.h>", false},
        {"model/Page.cpp", "#include <wx/font.h>", false},
        {"model/Page.cpp", "#include <wx/bitmap.h>", false},
        {"model/Page.cpp", "#include <wx/button.h>", true},
        {"model/Page.cpp", "#include <wx/dialog.h>", true},
        {"model/Page.cpp", "#  include <wx/progdlg.h>", true},
        {"model/Page.cpp", "#include <wx/generic/statbmpg.h>", true},
        {"model/Page.cpp", "#include \"widgets/TextBox.h\"", true},
        {"model/Page.cpp", "#include \"images/bold.xpm\"", true},
        {"model/Page.cpp", "#include \"shell/MainFrame.h\"", true},
        {"widgets/TextBox.cpp", "#include <wx/textctrl.h>", false},
        {"widgets/TextBox.cpp", "#include \"model/Question.h\"", false},
        {"widgets/TextBox.cpp", "#include \"kinds/basic/Arithmetic.h\"", true},
        {"widgets/TextBox.cpp", "#include \"../puzzles/WordBank.h\"", true},
        {"widgets/TextBox.cpp", "#include \"quiz/QuestionDatabase.h\"", true},
        {"kinds/basic/Arithmetic.cpp", "#include \"widgets/TextBox.h\"", false},
        {"kinds/basic/Arithmetic.cpp", "#include <shell/Viewer.h>", true},
        {"quiz/Bank.h", "#include \"../shell/Viewer.h\"", true},
        {"platform/Folder.cpp", "#include \"shell/MainFrame.h\"", true},
        // The floors of the rooms' libraries: nothing above or beside.
        {"platform/Folder.cpp", "#include \"model/PathNames.h\"", false},
        {"platform/Folder.cpp", "#include \"widgets/TextBox.h\"", true},
        {"images/Pictures.cpp", "#include \"platform/FilePrompt.h\"", true},
        {"puzzles/WordBank.cpp", "#include \"platform/FilePrompt.h\"", false},
        {"puzzles/WordBank.cpp", "#include \"kinds/KindTable.h\"", true},
        {"quiz/Bank.cpp", "#include \"../puzzles/WordBank.h\"", true},
        {"kinds/KindTable.cpp", "#include \"quiz/CustomQuestion.h\"", false},
        {"kinds/KindTable.cpp", "#include \"images/StartPictures.h\"", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.file) + ": " + c.line);
        TestSupport::TempDir root;
        for (const char* room :
             {"model", "widgets", "kinds", "kinds/basic", "puzzles", "quiz", "platform", "images", "shell"})
            ASSERT_TRUE(wxMkdir(root.File(room)));
        std::ofstream(std::string(root.File(c.file).utf8_str())) << "#pragma once\n" << c.line << "\n";
        EXPECT_EQ(c.refused ? 1 : 0, CheckTree(root.Path()));
    }
}

TEST(CheckIncludesTest, TheShellMayIncludeEveryRoom)
{
    TestSupport::TempDir root;
    for (const char* room : {"model", "shell"})
        ASSERT_TRUE(wxMkdir(root.File(room)));
    std::ofstream(std::string(root.File("shell/MainFrame.cpp").utf8_str()))
        << "#include <wx/frame.h>\n#include \"widgets/TextBox.h\"\n#include \"quiz/QuestionDatabase.h\"\n";
    EXPECT_EQ(0, CheckTree(root.Path()));
    // A tree without any of the rooms is no tree the script can check.
    TestSupport::TempDir empty;
    EXPECT_EQ(2, CheckTree(empty.Path()));
}
