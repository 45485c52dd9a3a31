#include "platform/UserDataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "puzzles/WordListFile.h"
#include "quiz/CustomQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "support/OtherUser.h"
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
        // Others may pass through, as through a home on a shared machine.
        ::chmod(root.Path().fn_str(), 0755);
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
    CustomQuestion question(TextQuestionFields().Text("What?").Description(description), "This.");
    EXPECT_TRUE(scratch.Append(question));
    const std::vector<unsigned char> bytes = ReadAll(scratch.GetPath());
    wxRemoveFile(scratch.GetPath());
    return bytes;
}

mode_t ModeOf(const wxString& path)
{
    struct stat st{};
    EXPECT_EQ(0, ::stat(path.fn_str(), &st)) << path;
    return st.st_mode & 07777;
}

wxString DatabasePath()
{
    wxString refused;
    const wxString path = WordListFile::DatabasePath(refused);
    EXPECT_EQ("", refused);
    return path;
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
    EXPECT_EQ(folder + "/database.swwl", DatabasePath());
    struct stat st{};
    ASSERT_EQ(0, ::stat(folder.fn_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 07777) << "the user's alone";

    CustomQuestion question(TextQuestionFields().Text("What?").Description("kept"), "This.");
    ASSERT_TRUE(QuestionDatabase().Append(question));
    wxString error;
    ASSERT_TRUE(WordListFile::AppendToDatabase(DatabasePath(), {{"cat", "a pet"}}, {}, error)) << error;
    EXPECT_TRUE(TestSupport::FilesIn(place.File("started-here")).empty()) << "nothing in the working directory";

    // Started from another folder: the same bank and the same words.
    wxMkdir(place.File("elsewhere"));
    wxSetWorkingDirectory(place.File("elsewhere"));
    EXPECT_EQ(std::vector<wxString>{"kept"}, Descriptions(QuestionDatabase()));
    std::vector<wxString> lines;
    ASSERT_TRUE(WordListFile::ReadLines(DatabasePath(), lines, error)) << error;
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
    CustomQuestion question(TextQuestionFields().Text("What?").Description("added now"), "This.");
    ASSERT_TRUE(database.Append(question));
    EXPECT_EQ((std::vector<wxString>{"from before", "added now"}), Descriptions(QuestionDatabase()));
    EXPECT_EQ(old, ReadAll(place.File("started-here/question_database.qdb"))) << "the old file stays as it was";
    std::vector<wxString> lines;
    wxString error;
    ASSERT_TRUE(WordListFile::ReadLines(DatabasePath(), lines, error)) << error;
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

// Everything the program keeps for the teacher is the teacher's alone, whatever the umask: the
// folder and each database in it. A database used to be made readable by everyone.
TEST(UserDataFolderTest, TheFolderAndEveryDatabaseInItAreTheTeachersAlone)
{
    Place place;
    const mode_t previous = ::umask(022);
    const wxString folder = place.File("data/slatewise");
    CustomQuestion question(TextQuestionFields().Text("What?").Description("kept"), "This.");
    const QuestionDatabase database;
    EXPECT_TRUE(database.Append(question));
    wxString error;
    EXPECT_TRUE(WordListFile::AppendToDatabase(DatabasePath(), {{"cat", "a pet"}}, {}, error)) << error;
    ::umask(previous);
    EXPECT_EQ(0700u, ModeOf(folder));
    EXPECT_EQ(0600u, ModeOf(folder + "/question_database.qdb"));
    EXPECT_EQ(0600u, ModeOf(folder + "/database.swwl"));

    // A rewrite of a database that is not there yet makes it so too.
    wxRemoveFile(database.GetPath());
    ::umask(022);
    EXPECT_TRUE(database.Rewrite({&question}, &error)) << error;
    ::umask(previous);
    EXPECT_EQ(0600u, ModeOf(database.GetPath()));
    for (const wxString& name : TestSupport::FilesIn(folder))
        EXPECT_EQ(0600u, ModeOf(folder + "/" + name)) << name;
}

// A data folder of the teacher's that others may enter is narrowed to the teacher's alone, and
// the teacher is told once. It used to stay as found, its database readable by every user.
TEST(UserDataFolderTest, AnOpenDataFolderOfTheTeachersIsNarrowedAndThatIsSaidOnce)
{
    Place place;
    const wxString folder = place.File("data/slatewise");
    ASSERT_TRUE(wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL));
    ASSERT_EQ(0, ::chmod(folder.fn_str(), 0755));
    testing::internal::CaptureStderr();
    const QuestionDatabase first;
    const QuestionDatabase second;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(0700u, ModeOf(folder));
    const std::string expected = "slatewise: the data folder " + std::string(folder.fn_str()) +
                                 " could be read by other users (mode 0755); it is now yours alone (0700).\n";
    EXPECT_EQ(expected, said);
}

// A data folder that another user made first (XDG_DATA_HOME on a place others share) or that is
// another user's link is not used: nothing is read from it or written into it, and every use
// says why. The program used to write the teacher's database into that user's folder. The other
// user makes its folder and link in a process of its own.
TEST(UserDataFolderTest, ADataFolderOfAnotherUserIsRefusedWithTheReason)
{
    OtherUser other;
    if (!other.IsAvailable())
        GTEST_SKIP() << other.GetReason();
    struct Case
    {
        const char* name;
        const char* command;   // run as the other user in the shared place; %d is the data folder
        const char* reason;    // %d is the data folder
    };
    const Case cases[] = {
        {"another user's folder open to all", "mkdir -m 0777 %d",
         "The data folder %d belongs to another user, so your question bank and word database are not kept "
         "there.\nSet XDG_DATA_HOME to a folder of your own."},
        {"another user's link to a folder of theirs", "mkdir -m 0700 %d.theirs && ln -s %d.theirs %d",
         "The data folder %d is a symbolic link of another user's, so your question bank and word database are "
         "not kept there.\nSet XDG_DATA_HOME to a folder of your own."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Place place;
        const wxString shared = place.File("shared");
        ASSERT_TRUE(wxMkdir(shared));
        ASSERT_EQ(0, ::chmod(shared.fn_str(), 01777));
        place.environment.Set("XDG_DATA_HOME", shared);
        const wxString folder = shared + "/slatewise";
        wxString command = c.command;
        command.Replace("%d", OtherUser::Quoted(folder));
        ASSERT_TRUE(other.Run(command.utf8_string()));
        // What the other user left there for the teacher to read.
        const wxString planted = place.File("planted.qdb");
        WriteAll(planted, RecordOf("planted"));
        ASSERT_EQ(0, ::chmod(planted.fn_str(), 0644));
        ASSERT_TRUE(other.Run("cp " + OtherUser::Quoted(planted) + " " +
                              OtherUser::Quoted(folder + "/question_database.qdb")));
        wxString reason = c.reason;
        reason.Replace("%d", folder);

        const QuestionDatabase database;
        CustomQuestion question(TextQuestionFields().Text("What?").Description("the answer key"), "This.");
        wxString error;
        EXPECT_FALSE(database.Append(question, &error));
        EXPECT_EQ(reason, error);
        std::vector<std::unique_ptr<Question>> read;
        error.clear();
        EXPECT_EQ(QuestionDatabase::READ_FAILED, database.Read(read, &error));
        EXPECT_EQ(reason, error);
        EXPECT_TRUE(read.empty()) << "nothing of theirs is read";
        error.clear();
        EXPECT_FALSE(database.Rewrite({&question}, &error));
        EXPECT_EQ(reason, error);
        wxString refused;
        WordListFile::DatabasePath(refused);
        EXPECT_EQ(reason, refused);
        EXPECT_EQ(std::vector<wxString>{"question_database.qdb"}, TestSupport::FilesIn(folder));
        EXPECT_EQ(RecordOf("planted"), ReadAll(folder + "/question_database.qdb"));
    }
}

// The copy from the working directory of older versions happens once: once the data folder has
// had a database, one the teacher deleted there stays deleted, wherever the program starts. A
// deleted database used to come back, with whatever the old file had gained since.
TEST(UserDataFolderTest, ADeletedDatabaseStaysDeleted)
{
    struct Case
    {
        const char* name;
        bool copiedIn;      // the folder's database came from the old working directory
        bool wholeFolder;   // the teacher removes the whole data folder, not the two files
    };
    for (const Case c : {Case{"copied in from the old folder", true, false}, Case{"made in the data folder", false, false},
                         Case{"copied in, then the whole data folder removed", true, true}})
    {
        SCOPED_TRACE(c.name);
        Place place;
        const wxString old = place.File("started-here/question_database.qdb");
        const wxString oldWords = place.File("started-here/database.swwl");
        if (c.copiedIn)
        {
            WriteAll(old, RecordOf("from before"));
            WriteAll(oldWords, {'\r', '\n', 'd', 'o', 'g', '\t', '\r', '\n'});
        }
        else
        {
            wxSetWorkingDirectory(place.File("home"));
        }
        CustomQuestion question(TextQuestionFields().Text("What?").Description("added now"), "This.");
        ASSERT_TRUE(QuestionDatabase().Append(question));
        wxString error;
        ASSERT_TRUE(WordListFile::AppendToDatabase(DatabasePath(), {{"cat", "a pet"}}, {}, error)) << error;
        // Used again, as the bank and the next word-list editor do.
        const std::vector<wxString> filed =
            c.copiedIn ? std::vector<wxString>{"from before", "added now"} : std::vector<wxString>{"added now"};
        EXPECT_EQ(filed, Descriptions(QuestionDatabase()));
        std::vector<wxString> lines;
        ASSERT_TRUE(WordListFile::ReadLines(DatabasePath(), lines, error)) << error;

        // The teacher deletes both; the old folder's files gain more; the program starts there.
        if (c.wholeFolder)
        {
            // The list of what the folder had used to live in the folder, and went with it.
            ASSERT_TRUE(wxFileName::Rmdir(place.File("data/slatewise"), wxPATH_RMDIR_RECURSIVE));
        }
        else
        {
            ASSERT_TRUE(wxRemoveFile(place.File("data/slatewise/question_database.qdb")));
            ASSERT_TRUE(wxRemoveFile(place.File("data/slatewise/database.swwl")));
        }
        WriteAll(old, RecordOf("added to the old file since"));
        WriteAll(oldWords, {'\r', '\n', 'e', 'e', 'l', '\t', '\r', '\n'});
        wxSetWorkingDirectory(place.File("started-here"));
        const QuestionDatabase database;
        EXPECT_EQ(place.File("data/slatewise/question_database.qdb"), database.GetPath());
        EXPECT_TRUE(Descriptions(database).empty());
        EXPECT_FALSE(wxFileExists(database.GetPath()));
        EXPECT_FALSE(wxFileExists(DatabasePath()));
    }
}

// What the data folder has had is kept in the program's state folder. When that folder cannot be
// used (XDG_STATE_HOME names a file, or the folder is another user's), the program used to work
// on without a word and copy the old working folder's bank in again at every start, so a bank the
// teacher deleted came back. Now that is said once, and the list is kept in the data folder
// instead, where a deleted bank stays deleted.
TEST(UserDataFolderTest, AStateFolderThatCannotBeUsedIsToldOnceAndADeletedBankStaysDeleted)
{
    OtherUser other;
    struct Case
    {
        const char* name;
        bool anotherUsers;   // a folder of another user's; otherwise a file where the folder belongs
    };
    for (const Case c : {Case{"a file where the state folder belongs", false},
                         Case{"a state folder of another user's", true}})
    {
        SCOPED_TRACE(c.name);
        if (c.anotherUsers && !other.IsAvailable())
            continue;
        Place place;
        const wxString state = place.File("state");
        if (c.anotherUsers)
        {
            ASSERT_TRUE(wxFileName::Mkdir(state + "/slatewise", 0755, wxPATH_MKDIR_FULL));
            ASSERT_EQ(0, ::chown((state + "/slatewise").fn_str(), other.Uid(), other.Gid()));
        }
        else
        {
            WriteAll(state, {'x'});
        }
        place.environment.Set("XDG_STATE_HOME", state);
        WriteAll(place.File("started-here/question_database.qdb"), RecordOf("from before"));
        testing::internal::CaptureStderr();
        const std::vector<wxString> first = Descriptions(QuestionDatabase());
        const std::vector<wxString> again = Descriptions(QuestionDatabase());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::vector<wxString>{"from before"}, first) << "taken over once";
        EXPECT_EQ(first, again);
        const std::string told = "slatewise: the state folder " + std::string((state + "/slatewise").fn_str()) +
                                 " cannot be used";
        EXPECT_EQ(0u, said.find(told)) << said;
        EXPECT_EQ(std::string::npos, said.find(told, 1)) << "said once: " << said;

        ASSERT_TRUE(wxRemoveFile(place.File("data/slatewise/question_database.qdb")));
        const QuestionDatabase later;
        EXPECT_TRUE(Descriptions(later).empty());
        EXPECT_FALSE(wxFileExists(later.GetPath())) << "the deleted bank stays deleted";
    }
}
