// The include walls scripts/check-includes keeps, tried on a copy of the rooms with a file planted
// in one of them: each wall stops what crosses it and lets through what the room may use.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <wx/filename.h>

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

// Checks every file of the tree.
int CheckTree(const wxString& root)
{
    return Run(std::string(SLATEWISE_SOURCE_DIR) + "/scripts/check-includes " + Path(root));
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
    // Each case in a file of its own beside the file it names, all checked in one run: each file
    // is run through the preprocessor on its own, and the check names each file it refuses.
    TestSupport::TempDir root;
    CopyRooms(root.Path());
    std::vector<std::string> planted;
    std::string command = std::string(SLATEWISE_SOURCE_DIR) + "/scripts/check-includes " + Path(root.Path());
    for (const Case& c : cases)
    {
        const wxFileName named(c.file);
        const std::string path = std::string(named.GetPath().utf8_str()) + "/Case" +
                                 std::to_string(planted.size()) + "_" + std::string(named.GetFullName().utf8_str());
        std::ofstream(std::string(root.File(path).utf8_str())) << c.line << "\n";
        command += " " + Path(root.File(path));
        planted.push_back(path);
    }
    std::string said;
    FILE* check = popen((command + " 2>&1").c_str(), "r");
    ASSERT_NE(nullptr, check);
    char buffer[4096];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, check)) > 0;)
        said.append(buffer, read);
    const int status = pclose(check);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << said;
    for (size_t i = 0; i < planted.size(); ++i)
    {
        SCOPED_TRACE(std::string(cases[i].file) + ": " + cases[i].line);
        // A refusal's line starts with the file; a file the preprocessor cannot get through ends one.
        const bool refused = ("\n" + said).find("\n" + planted[i] + " ") != std::string::npos ||
                             (said + "\n").find(": " + planted[i] + "\n") != std::string::npos;
        EXPECT_EQ(cases[i].refused, refused) << said;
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
