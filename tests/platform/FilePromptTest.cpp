#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "platform/FilePrompt.h"
#include "support/TestSupport.h"

namespace
{
using TestSupport::Environment;

void MakeFolder(const wxString& path)
{
    ASSERT_TRUE(wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) << path;
}

TEST(FilePromptTest, DialogsStartInTheDesktopsDocumentsFolderUnlessUserProfileIsSet)
{
    TestSupport::TempDir home;
    Environment environment;
    environment.Set("HOME", home.Path());
    environment.Set("XDG_CONFIG_HOME", home.File(".config"));
    MakeFolder(home.File(".config"));
    TestSupport::WriteAll(home.File(".config/user-dirs.dirs"),
                          [] {
                              const std::string text = "# written by xdg-user-dirs-update\n"
                                                       "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n"
                                                       "XDG_PICTURES_DIR=\"$HOME/Photos\"\n";
                              return std::vector<unsigned char>(text.begin(), text.end());
                          }());
    MakeFolder(home.File("Papers"));
    MakeFolder(home.File("Photos"));
    environment.Unset("USERPROFILE");

    const wxString documents = "//My Documents//Slatewise Documents";
    const wxString wordLists = "//My Documents//Slatewise Documents//Word Lists";
    // Before the program's own folders exist: the desktop's folders themselves.
    EXPECT_EQ(home.File("Papers"), FilePrompt::UserFolder(documents));
    EXPECT_EQ(home.File("Papers"), FilePrompt::UserFolder(wordLists));
    EXPECT_EQ(home.File("Papers"), FilePrompt::UserFolder("//My Documents"));
    EXPECT_EQ(home.File("Photos"), FilePrompt::UserFolder("//My Documents/My Pictures"));
    // Nothing was made.
    EXPECT_FALSE(wxDirExists(home.File("Papers/Slatewise Documents")));

    MakeFolder(home.File("Papers/Slatewise Documents"));
    EXPECT_EQ(home.File("Papers/Slatewise Documents"), FilePrompt::UserFolder(documents));
    EXPECT_EQ(home.File("Papers/Slatewise Documents"), FilePrompt::UserFolder(wordLists));
    MakeFolder(home.File("Papers/Slatewise Documents/Word Lists"));
    EXPECT_EQ(home.File("Papers/Slatewise Documents/Word Lists"), FilePrompt::UserFolder(wordLists));

    // Windows' variable, where it is set, still names the base.
    environment.Set("USERPROFILE", "/profiles/teacher");
    EXPECT_EQ("/profiles/teacher//My Documents//Slatewise Documents", FilePrompt::UserFolder(documents));
}
}
