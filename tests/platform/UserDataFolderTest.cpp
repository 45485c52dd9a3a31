#include "platform/UserDataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "puzzles/WordListFile.h"
#include "quiz/CustomQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "support/TestSupport.h"

using TestSupport::Environment;
using TestSupport::ReadAll;
using TestSupport::WriteAll;

namespace
{
// A home of its own, a data folder below it and a working directory elsewhere, for the scope.
class Place
{
public:
    Place() : previous(wxGetCwd())
    {
        environment.Set("HOME", root.File("home"));
        environment.Set("XDG_DATA_HOME", root.File("data"));
        wxMkdir(root.File("home"));
        wxMkdir(root.File("started-here"));
        wxSetWorkingDirectory(root.File("started-here"));
    }
    ~Place() { wxSetWorkingDirectory(previous); }
    wxString File(const wxString& name) const { return root.File(name); }
    Environment environment;

private:
    TestSupport::TempDir root;
    wxString previous;
};

std::vector<unsigned char> RecordOf(const wxString& description)
{
    const QuestionDatabase scratch(wxFileName::CreateTempFileName("record"));
    CustomQuestion question("What?", "This.", description);
    EXPECT_TRUE(scratch.Append(question));
    const std::vector<unsigned char> bytes = ReadAll(scratch.GetPath());
    wxRemoveFile(scratch.GetPath());
    return bytes;
}

std::vector<wxString> Descriptions(const QuestionDatabase& database)
{
    std::vector<std::unique_ptr<Question>> read;
    database.Read(read);
    std::vector<wxString> texts;
    for (const auto& question : read)
        texts.push_back(question->GetDescription());
    return texts;
}
}

// The question database and the word database are the user's: in the data folder, whatever the
// folder the program was started from. They used to live in the working directory, and looked
// empty whenever the program was started elsewhere.
TEST(UserDataFolderTest, TheDatabasesLiveInTheUsersDataFolderWhereverTheProgramStarts)
{
    Place place;
    const wxString folder = place.File("data/slatewise");
    EXPECT_EQ(folder, UserDataFolder::Path());
    EXPECT_EQ(folder + "/question_database.qdb", QuestionDatabase().GetPath());
    EXPECT_EQ(folder + "/database.swwl", WordListFile::DatabasePath());
    struct stat st{};
    ASSERT_EQ(0, ::stat(folder.fn_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 07777) << "the user's alone";

    CustomQuestion question("What?", "This.", "kept");
    ASSERT_TRUE(QuestionDatabase().Append(question));
    wxString error;
    ASSERT_TRUE(WordListFile::AppendToDatabase(WordListFile::DatabasePath(), {{"cat", "a pet"}}, {}, error)) << error;
    EXPECT_TRUE(TestSupport::FilesIn(place.File("started-here")).empty()) << "nothing in the working directory";

    // Started from another folder: the same bank and the same words.
    wxMkdir(place.File("elsewhere"));
    wxSetWorkingDirectory(place.File("elsewhere"));
    EXPECT_EQ(std::vector<wxString>{"kept"}, Descriptions(QuestionDatabase()));
    std::vector<wxString> lines;
    ASSERT_TRUE(WordListFile::ReadLines(WordListFile::DatabasePath(), lines, error)) << error;
    EXPECT_EQ((std::vector<wxString>{"", "cat\ta pet"}), lines);
}

TEST(UserDataFolderTest, WithoutAnAbsoluteDataHomeTheFolderIsBelowTheHome)
{
    Place place;
    const wxString below = place.File("home/.local/share/slatewise");
    place.environment.Unset("XDG_DATA_HOME");
    EXPECT_EQ(below, UserDataFolder::Path());
    place.environment.Set("XDG_DATA_HOME", "");
    EXPECT_EQ(below, UserDataFolder::Path());
    place.environment.Set("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(below, UserDataFolder::Path()) << "a relative path is to be ignored";
    EXPECT_EQ(below + "/question_database.qdb", QuestionDatabase().GetPath());
    EXPECT_TRUE(wxFileName::DirExists(below));
}

// A database an older version kept in the working directory is read from there once the data
// folder has none yet: it is copied in, and stays where it was.
TEST(UserDataFolderTest, AnOldDatabaseInTheWorkingDirectoryIsTakenOverWhileTheFolderHasNone)
{
    Place place;
    const std::vector<unsigned char> old = RecordOf("from before");
    WriteAll(place.File("started-here/question_database.qdb"), old);
    WriteAll(place.File("started-here/database.swwl"), {'\r', '\n', 'd', 'o', 'g', '\t', '\r', '\n'});

    const QuestionDatabase database;
    EXPECT_EQ(place.File("data/slatewise/question_database.qdb"), database.GetPath());
    EXPECT_EQ(std::vector<wxString>{"from before"}, Descriptions(database));
    CustomQuestion question("What?", "This.", "added now");
    ASSERT_TRUE(database.Append(question));
    EXPECT_EQ((std::vector<wxString>{"from before", "added now"}), Descriptions(QuestionDatabase()));
    EXPECT_EQ(old, ReadAll(place.File("started-here/question_database.qdb"))) << "the old file stays as it was";
    std::vector<wxString> lines;
    wxString error;
    ASSERT_TRUE(WordListFile::ReadLines(WordListFile::DatabasePath(), lines, error)) << error;
    EXPECT_EQ((std::vector<wxString>{"", "dog\t"}), lines);

    // Once the folder has its own, an old one elsewhere is not read.
    WriteAll(place.File("started-here/question_database.qdb"), RecordOf("planted"));
    EXPECT_EQ((std::vector<wxString>{"from before", "added now"}), Descriptions(QuestionDatabase()));
}

TEST(UserDataFolderTest, AnOldDatabaseOfAnotherUserIsNotTakenForTheUsers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    Place place;
    const wxString planted = place.File("started-here/question_database.qdb");
    WriteAll(planted, RecordOf("planted"));
    ASSERT_EQ(0, ::chown(planted.fn_str(), 12345, 12345));
    const QuestionDatabase database;
    EXPECT_TRUE(Descriptions(database).empty());
    EXPECT_FALSE(wxFileExists(database.GetPath()));
}
