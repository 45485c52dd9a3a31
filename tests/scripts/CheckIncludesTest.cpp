// The include walls scripts/check-includes keeps, tried on a copy of the rooms with a file planted
// in one of them: each wall stops what crosses it and lets through what the room may use.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/TestSupport.h"

namespace
{
struct Case
{
    const char* file;
    const char* line;
    bool refused;
};

int Run(const std::string& command)
{
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Path(const wxString& path)
{
    return "'" + std::string(path.utf8_str()) + "'";
}

// Checks the files given (every file of the tree when none is).
int CheckTree(const wxString& root, const wxString& file = wxString())
{
    return Run(std::string(SLATEWISE_SOURCE_DIR) + "/scripts/check-includes " + Path(root) +
               (file.empty() ? std::string() : " " + Path(file)));
}

// A copy of every room of this checkout under root.
void CopyRooms(const wxString& root)
{
    for (const char* room : {"model", "widgets", "kinds", "puzzles", "quiz", "platform", "images", "shell"})
        ASSERT_EQ(0, Run("cp -r " + std::string(SLATEWISE_SOURCE_DIR) + "/" + room + " " + Path(root)));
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
        {"model/Page.cpp", "#include <wx/wx.h>", true},
        {"model/Page.cpp", "#include <wx/log.h>", true},
        {"model/Page.cpp", "#define PROBE <wx/msgdlg.h>\n#include PROBE", true},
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
        {"kinds/basic/Arithmetic.cpp", "#include \"quiz/CustomQuestion.h\"", true},
        {"kinds/basic/Arithmetic.cpp", "#include \"kinds/KindTable.h\"", true},
        {"kinds/basic/Arithmetic.cpp", "#include \"kinds/algebra/Equation.h\"", true},
        {"kinds/algebra/Equation.cpp", "#include \"kinds/basic/FractionMath.h\"", false},
        {"kinds/algebra/Equation.cpp", "#include \"../../puzzles/WordBank.h\"", true},
        {"kinds/KindTable.cpp", "#include \"images/StartPictures.h\"", true},
    };
    TestSupport::TempDir root;
    CopyRooms(root.Path());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.file) + ": " + c.line);
        const std::string planted(root.File(c.file).utf8_str());
        // The room's own file, put back after the case, or none.
        std::ostringstream kept;
        std::ifstream original(planted);
        const bool existed = original.is_open();
        if (existed)
            kept << original.rdbuf();
        original.close();
        std::ofstream(planted) << c.line << "\n";
        EXPECT_EQ(c.refused ? 1 : 0, CheckTree(root.Path(), root.File(c.file)));
        if (existed)
            std::ofstream(planted) << kept.str();
        else
            std::remove(planted.c_str());
    }
}

TEST(CheckIncludesTest, TheShellMayIncludeEveryRoom)
{
    TestSupport::TempDir root;
    CopyRooms(root.Path());
    std::ofstream(std::string(root.File("shell/MainFrame.cpp").utf8_str()))
        << "#include <wx/frame.h>\n#include \"widgets/TextBox.h\"\n#include \"quiz/QuestionDatabase.h\"\n";
    // Every file of every room, as scripts/test checks them.
    EXPECT_EQ(0, CheckTree(root.Path()));
    // A tree without any of the rooms is no tree the script can check.
    TestSupport::TempDir empty;
    EXPECT_EQ(2, CheckTree(empty.Path()));
}
