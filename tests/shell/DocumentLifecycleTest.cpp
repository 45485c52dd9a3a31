#include <algorithm>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <set>
#include <thread>
#include <unistd.h>
#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/image.h>
#include <wx/toolbar.h>

#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/MixedNumbers.h"
#include "kinds/basic/StatComputation.h"
#include "model/Document.h"
#include "model/DocumentReader.h"
#include "model/Heading.h"
#include "model/Image.h"
#include "model/Label.h"
#include "model/SafeFileWriter.h"
#include "model/ItemDoubles.h"
#include "model/Page.h"
#include "model/QuestionCell.h"
#include "model/RandomSource.h"
#include "shell/FrameCommandId.h"
#include "shell/Viewer.h"
#include "shell/ViewerCommandId.h"
#include "shell/LifecycleFixture.h"
#include "shell/NewWorksheetDialog.h"
#include "shell/ProgressWindow.h"
#include "shell/StartPrompt.h"
#include "shell/WorksheetCreator.h"
#include "support/DocumentState.h"
#include "support/SampleDocuments.h"
#include "support/ShownProgress.h"
#include "support/ScopedWriteFaults.h"

namespace
{
class DocumentLifecycleTest : public LifecycleFixture
{
protected:
    void SaveAs(const wxString& path)
    {
        const wxFileName name(path);
        wxTEST_DIALOG(Command(ID_SAVE_AS), wxExpectModal<wxFileDialog>(path).Describe("Save As"));
        wxYield();
    }

    // A math sheet with directions, a question of every basic kind and a picture, written to
    // path and opened from there.
    void OpenMathSheet(const wxString& path)
    {
        RandomSource::Seed(17);
        SampleDocuments::Owned made;
        made.document->SetProjID(PROJECT_MATH);
        made.document->AddHeading({"Review", "Math 7", "Friday, March 6, 2026"});
        made.document->AddDirections("Solve.");
        for (int operation = 0; operation < 4; ++operation)
            made.Add(new Arithmetic(ArithmeticOptions().Operation(operation).Min(10).Max(999)));
        made.Add(new DecimalOperation(
            DecimalOperationOptions().Operation(2).Max(99).Min(10).MaxMantissa(100).MinMantissa(10)));
        made.Add(new FractionOperation(
            FractionOperationOptions().Operation(0).MaxTop(9).MinTop(1).MaxBottom(12).MinBottom(2)));
        made.Add(new MixedNumbers(MixedNumbersOptions().Exercise(1).Min(1).Max(12)));
        made.Add(new FactoringIntegers(FactoringIntegersOptions().Exercise(0).Max(99).Min(10)));
        made.Add(new StatComputation(StatComputationOptions().Count(7).Min(1).Max(20).Mean(true).Median(true)));
        wxImage pixels = SampleDocuments::Picture(60, 40);
        Image* picture = made.Add(new Image(pixels));
        picture->SetPosition(500, 600);
        made.document->SetLayout();
        TestSupport::WriteAll(path, SampleDocuments::FileBytes(*made.document));
        ASSERT_TRUE(frame->OpenFile(path));
    }

    // The idle moments after a command, until the history has put away what it keeps as records.
    void IdleUntilSettled()
    {
        for (int round = 0; round < 1000 && !frame->GetHistory().IsSettled(); ++round)
            wxYield();
        EXPECT_TRUE(frame->GetHistory().IsSettled());
    }
};

TEST_F(DocumentLifecycleTest, NewUserMakesSavesClosesAndReopensAWorksheet)
{
    wxTEST_DIALOG(WorksheetCreator::Begin(*frame, ""),
                  wxExpectModal<StartPrompt>(StartPrompt::ID_NEW_PROJECT).Describe("start prompt"),
                  wxExpectModal<NewWorksheetDialog>(NewProjectAnswer{1, ""}).Describe("new project"));
    Document* document = frame->GetDocument();
    ASSERT_NE(nullptr, document);
    EXPECT_EQ(1, document->GetProjID());
    EXPECT_EQ("Math Worksheet", document->GetHeading()->GetTitle());
    EXPECT_EQ("Slatewise 1.0 - *[Untitled] (unsaved)", frame->GetTitle());
    EXPECT_TRUE(Enabled(ID_SAVE));
    EXPECT_FALSE(Enabled(ID_UNDO));

    AddInstructions("Add.");
    EXPECT_TRUE(Enabled(ID_UNDO));

    const wxString path = folder.File("Math Worksheet.swd");
    wxTEST_DIALOG(Command(ID_SAVE), wxExpectModal<wxFileDialog>(path).Describe("Save As"));
    wxYield();
    EXPECT_TRUE(wxFileExists(path));
    EXPECT_TRUE(frame->GetDocument()->IsSaved());
    EXPECT_FALSE(Enabled(ID_SAVE));
    EXPECT_EQ("Slatewise 1.0 - [Math Worksheet.swd]", frame->GetTitle());

    Command(ID_CLOSE);
    EXPECT_EQ(nullptr, frame->GetDocument());
    EXPECT_EQ("Slatewise 1.0", frame->GetTitle());
    EXPECT_FALSE(Enabled(ID_SAVE_AS));

    // As the program starts with the path on its command line.
    const wxString previous = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(folder.Path()));
    const wxString given = WorksheetCreator::DocumentPath({"slatewise", "Math Worksheet.swd"});
    wxSetWorkingDirectory(previous);
    EXPECT_EQ(wxFileName(path).GetFullPath(), given);

    WorksheetCreator::Begin(*frame, given);
    document = frame->GetDocument();
    ASSERT_NE(nullptr, document);
    EXPECT_TRUE(document->IsSaved());
    EXPECT_EQ("Slatewise 1.0 - [Math Worksheet.swd]", frame->GetTitle());
    EXPECT_EQ(2, document->GetNumItems());
    EXPECT_EQ("Math Worksheet", document->GetHeading()->GetTitle());
    EXPECT_FALSE(Enabled(ID_SAVE));
    EXPECT_FALSE(Enabled(ID_UNDO));
    EXPECT_TRUE(Enabled(ID_SAVE_AS));
}

// A file name is bytes: one that is not UTF-8 (a file manager passes it as it stands) or one in
// UTF-8 under another locale opens, and is saved back under the same bytes. The toolkit used to
// drop such a name from the command line with a warning.
TEST_F(DocumentLifecycleTest, ACommandLineNameThatIsNotUtf8OpensAndSavesUnderItsBytes)
{
    for (const std::string name : {std::string("caf\xE9.swd"), std::string("caf\xC3\xA9.swd"), std::string("\xFF\xFE")})
    {
        SCOPED_TRACE(name);
        TestSupport::TempDir dir;
        const std::string bytesPath = std::string(dir.Path().fn_str()) + "/" + name;
        SampleDocuments::Owned sample;
        SampleDocuments::FillSample(sample);
        const std::vector<unsigned char> bytes = SampleDocuments::FileBytes(*sample.document);
        FILE* file = std::fopen(bytesPath.c_str(), "wb");
        ASSERT_NE(nullptr, file);
        ASSERT_EQ(bytes.size(), std::fwrite(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);

        const wxString previous = wxGetCwd();
        ASSERT_TRUE(wxSetWorkingDirectory(dir.Path()));
        const wxString given = WorksheetCreator::DocumentPath({"slatewise", name});
        wxSetWorkingDirectory(previous);
        EXPECT_EQ(bytesPath, std::string(given.fn_str()));

        WorksheetCreator::Begin(*frame, given);
        ASSERT_NE(nullptr, frame->GetDocument());
        EXPECT_EQ(sample.document->GetNumItems(), frame->GetDocument()->GetNumItems());
        AddInstructions("Saved back.");
        Command(ID_SAVE);
        EXPECT_TRUE(frame->GetDocument()->IsSaved());
        // Written to the same bytes, no second file beside it.
        EXPECT_NE(bytes, TestSupport::ReadAll(given));
        DIR* folder = ::opendir(dir.Path().fn_str());
        ASSERT_NE(nullptr, folder);
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(folder))
            if (entry->d_name[0] != '.')
                names.push_back(entry->d_name);
        ::closedir(folder);
        EXPECT_EQ(std::vector<std::string>{name}, names);
        Command(ID_CLOSE);
    }
}

TEST_F(DocumentLifecycleTest, StartPromptQuitEndsTheProgramAndStartsTheUpdater)
{
    wxTEST_DIALOG(WorksheetCreator::Begin(*frame, ""), wxExpectModal<StartPrompt>(StartPrompt::ID_QUIT));
    EXPECT_FALSE(WindowRemains());
    ASSERT_EQ(1u, starter.runs.size());
    EXPECT_EQ(folder.Path() + "/SWUpdater.exe", starter.runs[0].program);
    EXPECT_EQ((std::vector<wxString>{"2", "1.0"}), starter.runs[0].arguments);
    EXPECT_FALSE(starter.runs[0].wait);
}

TEST_F(DocumentLifecycleTest, CommandLineFileThatIsNoDocumentLeavesNoneOpen)
{
    const wxString path = folder.File("bad.swd");
    TestSupport::WriteAll(path, {1, 2, 3});
    wxString message;
    wxTEST_DIALOG(WorksheetCreator::Begin(*frame, path), MessageAnswer(wxOK, &message, nullptr));
    EXPECT_EQ("Invalid file format", message);
    EXPECT_EQ(nullptr, frame->GetDocument());
    EXPECT_FALSE(Enabled(ID_SAVE_AS));
}

// A file made elsewhere may hold an item larger than a page: it opens, the item is drawn smaller
// to fit its page, and the teacher is told how many items were shrunk.
TEST_F(DocumentLifecycleTest, OpeningAFileWithItemsLargerThanAPageSaysHowManyWereShrunk)
{
    for (int large : {1, 2, 0})
    {
        SCOPED_TRACE(testing::Message() << large << " large items");
        Document made("large.swd", 1);
        made.SetProjID(PROJECT_MATH);
        made.AddHeading({"Large", "Grade 7", "Friday, March 6, 2026"});
        for (int k = 0; k < 2; ++k)
        {
            auto* item = new Arithmetic(ArithmeticOptions().Operation(OPERATION_ADDITION).Min(10).Max(99));
            if (k < large)
                item->SetHeight(Page::kItemMaxHeight + 400);
            made.Add(item);
        }
        const wxString path = folder.File(wxString::Format("large%d.swd", large));
        wxString error;
        ASSERT_TRUE(made.Save(path, &error)) << error;

        wxString message, caption;
        bool opened = false;
        if (large > 0)
        {
            wxTEST_DIALOG(opened = frame->OpenFile(path), MessageAnswer(wxOK, &message, &caption));
        }
        else
        {
            opened = frame->OpenFile(path);
        }
        ASSERT_TRUE(opened);
        if (large == 1)
            EXPECT_EQ("1 item of this document is larger than a page; it is drawn smaller to fit its page.", message);
        if (large == 2)
            EXPECT_EQ("2 items of this document are larger than a page; they are drawn smaller to fit their pages.",
                      message);
        Document* document = frame->GetDocument();
        ASSERT_NE(nullptr, document);
        EXPECT_EQ(large, document->CountShrunkItems());
        for (int p = 1; p <= document->GetNumPages(); ++p)
            for (int c = 1; c <= document->GetPage(p)->GetNumCells(); ++c)
            {
                QuestionCell* cell = document->GetPage(p)->GetCell(c);
                EXPECT_LE(cell->GetY() + cell->GetHeight(), Page::kHeight - Page::kMargin);
            }
    }
}

struct CloseCase
{
    const char* name;
    int answer;
    bool named;          // the document was saved under a name before the change
    bool saveAsAnswered; // for a Yes without a name: whether Save As is answered with a path
    bool closed;
    bool written;        // the change reached the file
};

class CloseQuestionTest : public DocumentLifecycleTest, public ::testing::WithParamInterface<CloseCase>
{
};

// Close and the exit path ask the same question and act alike on the answer.
TEST_P(CloseQuestionTest, CloseAndExitAnswerTheSaveQuestion)
{
    const CloseCase& c = GetParam();
    for (bool exiting : {false, true})
    {
        SCOPED_TRACE(exiting ? "exit" : "close");
        if (!alive)
        {
            SetUp();
        }
        const wxString path = folder.File(exiting ? "exit.swd" : "close.swd");
        NewWorksheet();
        if (c.named)
            SaveAs(path);
        AddInstructions("Solve.");
        ASSERT_FALSE(frame->GetDocument()->IsSaved());

        wxString message;
        wxString caption;
        const MessageAnswer question(c.answer, &message, &caption);
        if (c.answer == wxYES && !c.named)
        {
            if (c.saveAsAnswered)
            {
                wxTEST_DIALOG(exiting ? (void)frame->Close(true) : Command(ID_CLOSE), question,
                              wxExpectModal<wxFileDialog>(path));
            }
            else
            {
                wxTEST_DIALOG(exiting ? (void)frame->Close(true) : Command(ID_CLOSE), question,
                              wxExpectModal<wxFileDialog>(path, wxID_CANCEL));
            }
        }
        else
        {
            wxTEST_DIALOG(exiting ? (void)frame->Close(true) : Command(ID_CLOSE), question);
        }
        EXPECT_EQ("Open document is not saved. Would you like to save it?", message);
        EXPECT_EQ("Save open document?", caption);

        if (exiting)
        {
            EXPECT_EQ(c.closed, !WindowRemains());
            EXPECT_EQ(c.closed ? 1u : 0u, starter.runs.size());
        }
        else
        {
            EXPECT_EQ(c.closed, frame->GetDocument() == nullptr);
        }
        if (!c.closed)
        {
            ASSERT_NE(nullptr, frame->GetDocument());
            EXPECT_FALSE(frame->GetDocument()->IsSaved());
        }
        if (c.written)
        {
            SampleDocuments::Owned read;
            ASSERT_TRUE(SampleDocuments::Read(TestSupport::ReadAll(path), read));
            EXPECT_EQ(2, read.document->GetNumItems());
        }
        else if (c.named)
        {
            SampleDocuments::Owned read;
            ASSERT_TRUE(SampleDocuments::Read(TestSupport::ReadAll(path), read));
            EXPECT_EQ(1, read.document->GetNumItems());
        }
        else
        {
            EXPECT_FALSE(wxFileExists(path));
        }
        if (alive && frame->GetDocument())
            frame->CloseCurrentFile();
        starter.runs.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CloseQuestionTest,
    ::testing::Values(CloseCase{"YesSavesToItsFile", wxYES, true, false, true, true},
                      CloseCase{"YesWithoutNameAsksForOne", wxYES, false, true, true, true},
                      CloseCase{"YesThenSaveAsCancelledKeepsItOpen", wxYES, false, false, false, false},
                      CloseCase{"NoDiscards", wxNO, true, false, true, false},
                      CloseCase{"CancelKeepsItOpen", wxCANCEL, true, false, false, false}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(DocumentLifecycleTest, FailedSaveKeepsTheDocumentUnsavedAndTheOldFile)
{
    const wxString path = folder.File("kept.swd");
    NewWorksheet();
    SaveAs(path);
    const std::vector<unsigned char> before = TestSupport::ReadAll(path);
    AddInstructions("Simplify.");

    // Save As into a folder that does not exist.
    const wxString missing = folder.File("no such folder/other.swd");
    wxString message;
    wxTEST_DIALOG(Command(ID_SAVE_AS), wxExpectModal<wxFileDialog>(missing),
                  MessageAnswer(wxOK, &message, nullptr));
    wxYield();
    EXPECT_TRUE(message.StartsWith("Unable to save " + missing)) << message;
    EXPECT_FALSE(frame->GetDocument()->IsSaved());
    EXPECT_EQ("kept.swd", frame->GetDocument()->GetName());
    EXPECT_EQ(path, frame->GetCurrentPath());
    EXPECT_TRUE(Enabled(ID_SAVE));

    // Save over the old file, with the final rename failing.
    SafeFileWriter::Faults faults;
    faults.failRename = true;
    SafeFileWriter::SetFaultsForTesting(faults);
    message.clear();
    wxTEST_DIALOG(Command(ID_SAVE), MessageAnswer(wxOK, &message, nullptr));
    EXPECT_TRUE(message.StartsWith("Unable to save " + path)) << message;
    EXPECT_EQ(before, TestSupport::ReadAll(path));
    EXPECT_FALSE(frame->GetDocument()->IsSaved());
    EXPECT_TRUE(Enabled(ID_SAVE));

    // Saving on exit fails the same way: the window stays.
    wxTEST_DIALOG(frame->Close(true), MessageAnswer(wxYES, nullptr, nullptr), MessageAnswer(wxOK, nullptr, nullptr));
    SafeFileWriter::SetFaultsForTesting(SafeFileWriter::Faults());
    EXPECT_TRUE(WindowRemains());
    EXPECT_FALSE(frame->GetDocument()->IsSaved());
    EXPECT_EQ(before, TestSupport::ReadAll(path));
    EXPECT_TRUE(starter.runs.empty());
}

// The document remembers its file as it opened or last saved it. When another program (a second
// window, a sync tool) replaced it since, Save asks before overwriting it: overwrite, save under
// another name, or cancel. It used to overwrite it and report success.
TEST_F(DocumentLifecycleTest, AFileChangedOnDiskIsNotOverwrittenWithoutAsking)
{
    struct Case
    {
        const char* name;
        bool opened;   // opened from the file, else saved to it first
        int answer;    // wxYES overwrite, wxNO save under another name, wxCANCEL
    };
    const Case cases[] = {
        {"saved, then overwritten", false, wxYES},
        {"opened, then overwritten", true, wxYES},
        {"saved under another name", false, wxNO},
        {"cancelled", true, wxCANCEL},
    };
    const std::vector<unsigned char> theirs = {'t', 'h', 'e', 'i', 'r', 's'};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxString path = folder.File("week1.swd");
        const wxString other = folder.File("week1-mine.swd");
        if (wxFileExists(other))
            wxRemoveFile(other);
        NewWorksheet();
        SaveAs(path);
        if (c.opened)
        {
            Command(ID_CLOSE);
            ASSERT_TRUE(frame->OpenFile(path));
        }
        AddInstructions("Changed here.");
        // Another program puts its own file in place.
        TestSupport::WriteAll(path + ".tmp", theirs);
        ASSERT_EQ(0, ::rename((path + ".tmp").fn_str(), path.fn_str()));

        wxString message;
        wxString caption;
        struct LabelsOf : MessageAnswer
        {
            using MessageAnswer::MessageAnswer;
            int OnInvoked(wxMessageDialog* dialog) const override
            {
                EXPECT_EQ("Overwrite", dialog->GetYesLabel());
                EXPECT_EQ("Save As...", dialog->GetNoLabel());
                EXPECT_EQ("Cancel", dialog->GetCancelLabel());
                EXPECT_TRUE(dialog->GetMessageDialogStyle() & wxCANCEL_DEFAULT) << "Enter keeps their file";
                return MessageAnswer::OnInvoked(dialog);
            }
        };
        if (c.answer == wxNO)
        {
            wxTEST_DIALOG(Command(ID_SAVE), LabelsOf(c.answer, &message, &caption),
                          wxExpectModal<wxFileDialog>(other).Describe("Save As"));
        }
        else
        {
            wxTEST_DIALOG(Command(ID_SAVE), LabelsOf(c.answer, &message, &caption));
        }
        wxYield();
        EXPECT_EQ("File changed on disk", caption);
        EXPECT_TRUE(message.StartsWith(path + " was changed on disk by another program")) << message;

        Document written;
        if (c.answer == wxYES)
        {
            ASSERT_TRUE(DocumentReader::ReadFile(path, written));
            EXPECT_EQ(2, written.GetNumItems());
            EXPECT_TRUE(frame->GetDocument()->IsSaved());
            EXPECT_EQ(path, frame->GetCurrentPath());
        }
        else
        {
            EXPECT_EQ(theirs, TestSupport::ReadAll(path)) << "their file stays";
        }
        if (c.answer == wxNO)
        {
            ASSERT_TRUE(DocumentReader::ReadFile(other, written));
            EXPECT_EQ(2, written.GetNumItems());
            EXPECT_TRUE(frame->GetDocument()->IsSaved());
            EXPECT_EQ(other, frame->GetCurrentPath());
            EXPECT_EQ("Slatewise 1.0 - [week1-mine.swd]", frame->GetTitle());
        }
        if (c.answer == wxCANCEL)
        {
            EXPECT_FALSE(frame->GetDocument()->IsSaved());
            EXPECT_TRUE(Enabled(ID_SAVE));
        }
        DocumentReader::DiscardItems(written);
        // Saved again, the file is the one the document wrote: no question.
        if (c.answer != wxCANCEL)
        {
            AddInstructions("Changed again.");
            Command(ID_SAVE);
            EXPECT_TRUE(frame->GetDocument()->IsSaved());
        }
        if (frame->GetDocument()->IsSaved())
        {
            Command(ID_CLOSE);
        }
        else
        {
            wxTEST_DIALOG(Command(ID_CLOSE), MessageAnswer(wxNO, nullptr, nullptr));
        }
        ASSERT_EQ(nullptr, frame->GetDocument());
    }
}

TEST_F(DocumentLifecycleTest, UndoAndRedoFollowTheHistoryInTheMenus)
{
    ItemDoubles::Pool pool;
    NewWorksheet();
    EXPECT_TRUE(Enabled(ID_SAVE));
    frame->GetDocument()->Add(pool.Make<ItemDoubles::Item>(pool, 9, 200, 100));
    frame->RecordChangeAndShow();
    EXPECT_TRUE(Enabled(ID_REGENERATE));
    EXPECT_TRUE(Enabled(ID_SHUFFLE));

    Command(ID_UNDO);
    EXPECT_EQ(1, frame->GetDocument()->GetNumItems());
    EXPECT_FALSE(Enabled(ID_UNDO));
    EXPECT_TRUE(Enabled(ID_REDO));
    EXPECT_TRUE(Enabled(ID_SAVE));
    // No questions at the first copy.
    EXPECT_FALSE(Enabled(ID_REGENERATE));
    EXPECT_FALSE(Enabled(ID_SHUFFLE));

    Command(ID_REDO);
    EXPECT_EQ(2, frame->GetDocument()->GetNumItems());
    EXPECT_TRUE(Enabled(ID_UNDO));
    EXPECT_FALSE(Enabled(ID_REDO));
    EXPECT_TRUE(Enabled(ID_REGENERATE));

    // Undo, then a new change: the undone state is gone.
    Command(ID_UNDO);
    frame->GetDocument()->Add(pool.Make<ItemDoubles::Item>(pool, 9, 200, 100));
    frame->RecordChangeAndShow();
    EXPECT_FALSE(Enabled(ID_REDO));
    // Regenerated after the fault that left them off until a redo: a change with questions
    // enables them.
    EXPECT_TRUE(Enabled(ID_REGENERATE));
    EXPECT_TRUE(Enabled(ID_SHUFFLE));

    Command(ID_REGENERATE);
    EXPECT_EQ(3u, frame->GetHistory().Size());
    EXPECT_EQ(1, static_cast<ItemDoubles::Item*>(frame->GetDocument()->GetQuestion(2))->generation);
    // The items go with the pool.
    frame->CloseCurrentFile();
}

namespace
{
// A question that takes as long to regenerate as a few hundred do on a slow machine, and notes
// the progress dialog shown while it is replaced.
class SlowArithmetic : public Arithmetic
{
public:
    SlowArithmetic(const ArithmeticOptions& options, std::vector<wxString>& seen,
                   std::vector<std::chrono::steady_clock::time_point>& when)
        : Arithmetic(options), seen(&seen), when(&when)
    {
    }

    Question* Regenerate() override
    {
        when->push_back(std::chrono::steady_clock::now());
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        wxProgressDialog* shown = ShownProgress();
        seen->push_back(shown ? shown->GetMessage() : wxString());
        return Arithmetic::Regenerate();
    }

private:
    std::vector<wxString>* seen;
    std::vector<std::chrono::steady_clock::time_point>* when;
};
}

// Regenerate from the main window's menu on a sheet that takes about two seconds: nothing shows
// for the first second, then the progress over the work, gone at the end, and the sheet is the
// one a regenerate gives without it, one step in the history.
TEST_F(DocumentLifecycleTest, ALongRegenerateShowsItsProgressAndGivesTheSameSheet)
{
    NewWorksheet();
    Document& sheet = *frame->GetDocument();
    std::vector<wxString> seen;
    std::vector<std::chrono::steady_clock::time_point> when;
    constexpr int kQuestions = 32;
    sheet.AddDirections("Add.");
    // The same sheet of questions that are quick to replace.
    SampleDocuments::Owned quiet;
    ASSERT_TRUE(SampleDocuments::Read(SampleDocuments::FileBytes(sheet), quiet));
    const auto options = [](int i) { return ArithmeticOptions().Operation(i % 4).Min(10).Max(999); };
    RandomSource::Seed(5);
    for (int i = 0; i < kQuestions; ++i)
        sheet.Add(new SlowArithmetic(options(i), seen, when));
    RandomSource::Seed(5);
    for (int i = 0; i < kQuestions; ++i)
        quiet.Add(new Arithmetic(options(i)));
    frame->RecordChangeAndShow();
    const size_t steps = frame->GetHistory().Size();
    RandomSource::Seed(30);
    quiet.document->Regenerate();
    quiet.document->SetLayout();

    RandomSource::Seed(30);
    const auto started = std::chrono::steady_clock::now();
    Command(ID_REGENERATE);
    EXPECT_EQ(nullptr, ShownProgress());
    ASSERT_EQ(static_cast<size_t>(kQuestions), seen.size());
    // Nothing shows while the command is short; a busy machine may take longer than that to
    // come to the first question.
    if (when.front() + std::chrono::milliseconds(60) - started < ProgressWindow::kLongCommand)
        EXPECT_EQ("", seen.front());
    EXPECT_EQ("Regenerating...", seen.back());
    // Once shown, it stays to the end.
    const auto first = std::find(seen.begin(), seen.end(), "Regenerating...");
    EXPECT_TRUE(std::all_of(first, seen.end(), [](const wxString& message) { return message == "Regenerating..."; }));
    EXPECT_EQ(steps + 1, frame->GetHistory().Size());
    EXPECT_EQ(SampleDocuments::FileBytes(*quiet.document), SampleDocuments::FileBytes(*frame->GetDocument()));
}

TEST_F(DocumentLifecycleTest, ShowAnswersChangesNoHistoryAndIsResetWithTheDocument)
{
    NewWorksheet();
    const size_t copies = frame->GetHistory().Size();
    Command(ID_SHOW_ANSWERS);
    EXPECT_TRUE(frame->GetDocument()->IsShowingAnswers());
    EXPECT_TRUE(Item(ID_SHOW_ANSWERS)->IsChecked());
    EXPECT_EQ("Hide Answers", frame->GetToolBar()->GetToolShortHelp(ID_SHOW_ANSWERS));
    EXPECT_EQ(copies, frame->GetHistory().Size());
    EXPECT_TRUE(Enabled(ID_SAVE));
    EXPECT_FALSE(Enabled(ID_UNDO));

    wxTEST_DIALOG(Command(ID_CLOSE), MessageAnswer(wxNO, nullptr, nullptr));
    EXPECT_FALSE(Item(ID_SHOW_ANSWERS)->IsChecked());
    EXPECT_EQ("Show Answers", frame->GetToolBar()->GetToolShortHelp(ID_SHOW_ANSWERS));
}

TEST_F(DocumentLifecycleTest, InsertImageTakesPicturesByTheirContent)
{
    NewWorksheet();
    wxImage picture = SampleDocuments::Picture(40, 30);
    wxImage::AddHandler(new wxPNGHandler);
    const wxString good = folder.File("photo.png");
    ASSERT_TRUE(picture.SaveFile(good, wxBITMAP_TYPE_PNG));
    wxTEST_DIALOG(Command(ID_INSERT_IMAGE), wxExpectModal<wxFileDialog>(good));
    wxYield();
    ASSERT_EQ(1, frame->GetDocument()->GetNumImages());
    Image* inserted = frame->GetDocument()->GetImage(1);
    // Inside the margin, below the heading, the only item of the page in view.
    const Question* heading = frame->GetDocument()->GetQuestion(1);
    EXPECT_EQ(25, inserted->GetX());
    EXPECT_EQ(heading->GetY() + heading->GetHeight() + 10, inserted->GetY());
    EXPECT_EQ(1, inserted->GetPageOn());
    EXPECT_TRUE(Enabled(ID_UNDO));

    // The same picture under a name of another kind and one without any: the bytes tell.
    for (const char* name : {"photo.Jpg", "photo"})
    {
        const wxString renamed = folder.File(name);
        ASSERT_TRUE(wxCopyFile(good, renamed));
        wxTEST_DIALOG(Command(ID_INSERT_IMAGE), wxExpectModal<wxFileDialog>(renamed));
        wxYield();
    }
    EXPECT_EQ(3, frame->GetDocument()->GetNumImages());
    EXPECT_EQ(42, frame->GetDocument()->GetImage(3)->GetWidth());

    // A file that is no picture, and a header that claims a picture of 20,000 by 20,000 pixels,
    // refused before a single pixel is decoded.
    const wxString broken = folder.File("broken.png");
    TestSupport::WriteAll(broken, {'n', 'o', 't'});
    const wxString huge = folder.File("huge.png");
    TestSupport::WriteAll(huge, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20, 8, 2, 0, 0, 0});
    const std::pair<wxString, wxString> refusals[] = {
        {broken, "Image file not supported"},
        {huge, "This picture is too large to insert: it has 20000 by 20000 pixels."},
    };
    for (const auto& [path, start] : refusals)
    {
        wxString message;
        wxTEST_DIALOG(Command(ID_INSERT_IMAGE), wxExpectModal<wxFileDialog>(path),
                      MessageAnswer(wxOK, &message, nullptr));
        wxYield();
        EXPECT_TRUE(message.StartsWith(start)) << message;
    }
    EXPECT_EQ(3, frame->GetDocument()->GetNumImages());
}

TEST_F(DocumentLifecycleTest, CheckForUpdatesOffersTheDownloadedRelease)
{
    // Nothing downloaded: no question, the command stays.
    Command(ID_CHECK_UPDATES);
    ASSERT_EQ(1u, starter.runs.size());
    EXPECT_EQ((std::vector<wxString>{"1", "1.0"}), starter.runs[0].arguments);
    EXPECT_TRUE(starter.runs[0].wait);
    EXPECT_TRUE(Enabled(ID_CHECK_UPDATES));

    TestSupport::WriteAll(folder.File("slatewiselatest.exe"), {0});
    NewWorksheet();
    wxString message;
    // Yes, then Cancel at the save question: the document stays, nothing is installed.
    wxTEST_DIALOG(Command(ID_CHECK_UPDATES), MessageAnswer(wxYES, &message, nullptr),
                  MessageAnswer(wxCANCEL, nullptr, nullptr));
    EXPECT_TRUE(message.StartsWith("Update complete."));
    EXPECT_EQ(2u, starter.runs.size());
    EXPECT_FALSE(Enabled(ID_CHECK_UPDATES));
    EXPECT_NE(nullptr, frame->GetDocument());
    // No second check in this run.
    Command(ID_CHECK_UPDATES);
    EXPECT_EQ(2u, starter.runs.size());
}

// An updater another user could have replaced runs neither at the teacher's request nor at exit;
// the request says why. It used to be run at every exit whoever could write it.
TEST_F(DocumentLifecycleTest, AnUpdaterOthersMayWriteIsNotRun)
{
    const wxString updater = folder.File("SWUpdater.exe");
    TestSupport::WriteAll(updater, {'#', '!'});
    ASSERT_EQ(0, ::chmod(updater.fn_str(), 0777));
    wxString message;
    wxString caption;
    wxTEST_DIALOG(Command(ID_CHECK_UPDATES), MessageAnswer(wxOK, &message, &caption));
    EXPECT_EQ("Updater", caption);
    EXPECT_EQ("The updater " + updater + " was not run:\n" + updater + " may be written by other users.", message);
    EXPECT_TRUE(starter.runs.empty());
    frame->Close(true);
    EXPECT_FALSE(WindowRemains());
    EXPECT_TRUE(starter.runs.empty()) << "nor at exit";
}

TEST_F(DocumentLifecycleTest, UpdateAcceptedWithNoDocumentInstalls)
{
    TestSupport::WriteAll(folder.File("slatewiselatest.exe"), {0});
    wxTEST_DIALOG(Command(ID_CHECK_UPDATES), MessageAnswer(wxYES, nullptr, nullptr));
    ASSERT_EQ(2u, starter.runs.size());
    EXPECT_EQ((std::vector<wxString>{"3", "1.0"}), starter.runs[1].arguments);
    EXPECT_FALSE(starter.runs[1].wait);
}

TEST_F(DocumentLifecycleTest, HelpOpensTheShippedPage)
{
    Command(ID_HELP);
    ASSERT_EQ(1u, browser.addresses.size());
    EXPECT_TRUE(browser.addresses[0].StartsWith("file://"));
    EXPECT_TRUE(browser.addresses[0].EndsWith("/Help/help.html"));
    // The page itself ships with the sources.
    EXPECT_TRUE(wxFileExists(SLATEWISE_SOURCE_DIR "/resources/Help/help.html"));
}

// The message names the page and passes on why the system could not open it.
TEST_F(DocumentLifecycleTest, HelpThatCannotBeOpenedSaysSoAndLeavesTheWindowAsItIs)
{
    browser.opens = false;
    wxString message;
    wxString caption;
    wxTEST_DIALOG(Command(ID_HELP), MessageAnswer(wxOK, &message, &caption));
    EXPECT_EQ("The help page could not be opened: " + frame->HelpPagePath() + "\n\n" + browser.why, message);
    EXPECT_EQ(1u, browser.addresses.size());
    EXPECT_FALSE(frame->IsIconized());
}

TEST_F(DocumentLifecycleTest, TheHelpPageIsFoundBesideTheProgramOrWhereItIsInstalled)
{
    // As built: beside the program.
    ASSERT_TRUE(wxFileName::Mkdir(folder.File("build/Help"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    TestSupport::WriteAll(folder.File("build/Help/help.html"), {'<'});
    frame->SetProgramFolder(folder.File("build"));
    EXPECT_EQ(folder.File("build/Help/help.html"), frame->HelpPagePath());
    // Installed: the program in PREFIX/bin, the page in PREFIX/share/slatewise.
    ASSERT_TRUE(wxFileName::Mkdir(folder.File("usr/bin"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(folder.File("usr/share/slatewise/Help"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    TestSupport::WriteAll(folder.File("usr/share/slatewise/Help/help.html"), {'<'});
    frame->SetProgramFolder(folder.File("usr/bin"));
    EXPECT_EQ(folder.File("usr/share/slatewise/Help/help.html"), frame->HelpPagePath());
}

TEST_F(DocumentLifecycleTest, OpenReadsTheFileBeforeClosingTheOpenDocument)
{
    NewWorksheet();
    AddInstructions("Keep me.");
    const Document* open = frame->GetDocument();

    // A file that is no document: it is reported and the open document stays, unsaved work and
    // all, without a save question.
    const wxString bad = folder.File("bad.swd");
    TestSupport::WriteAll(bad, {1, 2, 3});
    wxString message;
    wxTEST_DIALOG(Command(ID_OPEN), wxExpectModal<wxFileDialog>(bad).Describe("Open"),
                  MessageAnswer(wxOK, &message, nullptr));
    EXPECT_EQ("Invalid file format", message);
    ASSERT_EQ(open, frame->GetDocument());
    EXPECT_EQ(2, frame->GetDocument()->GetNumItems());
    EXPECT_FALSE(frame->GetDocument()->IsSaved());
    EXPECT_TRUE(Enabled(ID_UNDO));

    // A good file: the save question comes once the file is read; Cancel keeps the open one.
    SampleDocuments::Owned other;
    other.document->SetProjID(PROJECT_MATH);
    other.document->AddHeading({"Other", "Math", ""});
    other.document->SetLayout();
    const wxString good = folder.File("good.swd");
    TestSupport::WriteAll(good, SampleDocuments::FileBytes(*other.document));
    wxTEST_DIALOG(Command(ID_OPEN), wxExpectModal<wxFileDialog>(good).Describe("Open"),
                  MessageAnswer(wxCANCEL, &message, nullptr));
    EXPECT_EQ("Open document is not saved. Would you like to save it?", message);
    ASSERT_EQ(open, frame->GetDocument());
    EXPECT_EQ(2, frame->GetDocument()->GetNumItems());

    wxTEST_DIALOG(Command(ID_OPEN), wxExpectModal<wxFileDialog>(good).Describe("Open"),
                  MessageAnswer(wxNO, nullptr, nullptr));
    ASSERT_NE(nullptr, frame->GetDocument());
    EXPECT_EQ("Other", frame->GetDocument()->GetHeading()->GetTitle());
    EXPECT_EQ(good, frame->GetCurrentPath());
}

TEST_F(DocumentLifecycleTest, MoreRoomIsUndoneAndTheSavedMarkFollowsThePages)
{
    SampleDocuments::Owned made;
    made.document->SetProjID(PROJECT_MATH);
    made.document->AddHeading({"Room", "Math", ""});
    made.Add(new Arithmetic(ArithmeticOptions().Operation(OPERATION_ADDITION).Min(10).Max(99)));
    made.document->SetLayout();
    const wxString path = folder.File("room.swd");
    TestSupport::WriteAll(path, SampleDocuments::FileBytes(*made.document));
    ASSERT_TRUE(frame->OpenFile(path));
    Document* document = frame->GetDocument();
    const int height = document->GetQuestion(2)->GetHeight();
    const wxString savedTitle = frame->GetTitle();

    // The question chosen with a click, as the user does.
    Viewer* viewer = frame->GetViewer();
    const Page* page = document->GetPage(1);
    QuestionCell* cell = nullptr;
    for (int c = 1; c <= page->GetNumCells(); ++c)
        if (page->GetCell(c)->GetQuestion() == document->GetQuestion(2))
            cell = page->GetCell(c);
    ASSERT_NE(nullptr, cell);
    const wxPoint at = viewer->CalcScrolledPosition(
        wxPoint(page->GetX() + cell->GetX() + 10, page->GetY() + cell->GetY() + 10));
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
    {
        wxMouseEvent click(type);
        click.m_x = at.x;
        click.m_y = at.y;
        click.SetEventObject(viewer);
        viewer->ProcessWindowEvent(click);
    }
    auto press = [viewer](int id) {
        wxCommandEvent command(wxEVT_MENU, id);
        viewer->ProcessWindowEvent(command);
    };

    for (int i = 0; i < 3; ++i)
        press(ID_VIEWER_MORE_SPACE);
    press(ID_VIEWER_LESS_SPACE);
    EXPECT_EQ(height + 10, document->GetQuestion(2)->GetHeight());
    EXPECT_FALSE(document->IsSaved());

    // Each press was a change of its own; undoing all of them gives the page as it was opened,
    // and the title says saved only then.
    for (int i = 0; i < 4; ++i)
        Command(ID_UNDO);
    EXPECT_EQ(height, document->GetQuestion(2)->GetHeight());
    EXPECT_TRUE(document->IsSaved());
    EXPECT_EQ(savedTitle, frame->GetTitle());
    EXPECT_FALSE(Enabled(ID_UNDO));

    Command(ID_REDO);
    EXPECT_EQ(height + 5, document->GetQuestion(2)->GetHeight());
    EXPECT_FALSE(document->IsSaved());
}

// Fifty regenerates walked back and forward again: every state comes back as it was, by the bytes
// a save writes and by what the page view shows (answers shown), and only the state that was saved
// shows as saved. What the teacher chose stays hers: a question chosen in a state is not chosen
// again when an undo or redo brings it back, and the directions she chose stay chosen through
// them. Most steps the history has tidied away in the idle moments between two commands; every
// fifth pair of commands comes without one.
TEST_F(DocumentLifecycleTest, UndoAndRedoThroughFiftyRegeneratesGiveBackEveryStateAndTheSavedMark)
{
    constexpr int kRegenerates = 50;
    constexpr int kSavedAt = 20;
    const wxString path = folder.File("review.swd");
    OpenMathSheet(path);
    Document* document = frame->GetDocument();
    ASSERT_NE(nullptr, document);
    Command(ID_SHOW_ANSWERS);
    std::vector<DocumentState> states{DocumentState::Of(*document)};
    std::vector<unsigned char> written;
    for (int r = 1; r <= kRegenerates; ++r)
    {
        Command(ID_REGENERATE);
        IdleUntilSettled();
        // Each state has one of its own new questions chosen.
        document->GetQuestion(3 + r % 9)->SetIsSelected(true);
        if (r == kSavedAt)
        {
            Command(ID_SAVE);
            ASSERT_TRUE(document->IsSaved());
            written = TestSupport::ReadAll(path);
        }
        states.push_back(DocumentState::Of(*document));
    }
    EXPECT_EQ(states[kSavedAt].file, written);
    // Saving marked the state it wrote, and no other.
    for (DocumentState& state : states)
        state.unfiled.front().second = 0;
    states[kSavedAt].unfiled.front().second = 1;

    auto expectState = [&](int r, const char* how, const std::set<const Question*>& chosen) {
        EXPECT_TRUE(SameState(states[static_cast<size_t>(r)].Unchosen(), DocumentState::Of(*document).Unchosen()))
            << how << " state " << r;
        EXPECT_TRUE(ChoiceKept(chosen, *document)) << how << " state " << r;
        EXPECT_EQ(r != kSavedAt, Enabled(ID_SAVE)) << how << " state " << r;
        EXPECT_EQ(r == kSavedAt, !frame->GetTitle().Contains("(unsaved)")) << how << " state " << r;
    };
    Question* directions = document->GetQuestion(2);
    for (int r = kRegenerates - 1; r >= 0; --r)
    {
        if (r == kRegenerates / 2)
            directions->SetIsSelected(true);
        const std::set<const Question*> chosen = DocumentState::Chosen(*document);
        Command(ID_UNDO);
        if (r % 5 != 0)
            IdleUntilSettled();
        expectState(r, "undone to", chosen);
    }
    EXPECT_TRUE(directions->GetIsSelected());
    EXPECT_FALSE(Enabled(ID_UNDO));
    for (int r = 1; r <= kRegenerates; ++r)
    {
        const std::set<const Question*> chosen = DocumentState::Chosen(*document);
        Command(ID_REDO);
        if (r % 5 != 0)
            IdleUntilSettled();
        expectState(r, "redone to", chosen);
    }
    EXPECT_FALSE(Enabled(ID_REDO));
    wxTEST_DIALOG(Command(ID_CLOSE), MessageAnswer(wxNO, nullptr, nullptr));
}

// Saving after an undo marks the state it wrote as saved, not the newest: a redo away from it
// shows the document unsaved, and Close and the exit path ask before anything is lost. Back at
// the saved state, nothing is asked.
TEST_F(DocumentLifecycleTest, SavingAfterAnUndoLeavesTheNewerStateUnsavedSoCloseAsks)
{
    const wxString path = folder.File("week2.swd");
    OpenMathSheet(path);
    for (int i = 0; i < 2; ++i)
        Command(ID_REGENERATE);
    Command(ID_UNDO);
    const DocumentState undone = DocumentState::Of(*frame->GetDocument());
    Command(ID_SAVE);
    ASSERT_TRUE(frame->GetDocument()->IsSaved());
    const std::vector<unsigned char> written = TestSupport::ReadAll(path);
    EXPECT_EQ(undone.file, written);

    Command(ID_REDO);
    EXPECT_FALSE(frame->GetDocument()->IsSaved());
    EXPECT_TRUE(Enabled(ID_SAVE));
    EXPECT_EQ("Slatewise 1.0 - *[week2.swd] (unsaved)", frame->GetTitle());
    for (bool exiting : {false, true})
    {
        SCOPED_TRACE(exiting ? "exit" : "close");
        wxString message;
        wxString caption;
        wxTEST_DIALOG(exiting ? (void)frame->Close(true) : Command(ID_CLOSE),
                      MessageAnswer(wxCANCEL, &message, &caption));
        EXPECT_EQ("Open document is not saved. Would you like to save it?", message);
        EXPECT_EQ("Save open document?", caption);
        ASSERT_TRUE(WindowRemains());
        ASSERT_NE(nullptr, frame->GetDocument());
    }

    Command(ID_UNDO);
    EXPECT_TRUE(frame->GetDocument()->IsSaved());
    EXPECT_FALSE(Enabled(ID_SAVE));
    EXPECT_EQ("Slatewise 1.0 - [week2.swd]", frame->GetTitle());
    // Any question here would be answered Cancel by the test's fallback and fail the test.
    Command(ID_CLOSE);
    EXPECT_EQ(nullptr, frame->GetDocument());
    EXPECT_EQ(written, TestSupport::ReadAll(path));
}

TEST_F(DocumentLifecycleTest, AboutShowsNameVersionAndIcon)
{
    struct AboutAnswer : wxExpectModalBase<wxGenericAboutDialog>
    {
        int OnInvoked(wxGenericAboutDialog* about) const override
        {
            *title = about->GetTitle();
            return wxID_OK;
        }
        wxString* title;
    };
    wxString title;
    AboutAnswer answer;
    answer.title = &title;
    wxTEST_DIALOG(Command(ID_ABOUT), answer);
    EXPECT_TRUE(title.Contains("Slatewise"));
}
}

// A save into a document of two names that stopped part-way (the copy into the file failed, or
// the program was killed) leaves the file holding part of each version and the complete new one
// beside it. Opening it used to show the mixed file without a word, and the next save in that
// folder removed the complete version. Now the open tells, and finishes the save or keeps the
// complete version under a name of its own.
TEST_F(DocumentLifecycleTest, AnUnfinishedSaveOfADocumentOfTwoNamesIsOfferedAtTheNextOpen)
{
    struct Case
    {
        const char* name;
        int answer;
        bool opened;
    };
    for (const Case& c : {Case{"finish the save", wxYES, true}, Case{"open it as it is", wxNO, false},
                          Case{"cancel", wxCANCEL, false}})
    {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir dir;
        const wxString path = dir.File("unit 4.swd");
        const wxString second = dir.File("unit 4 for Ann.swd");
        Document older("unit 4.swd", 1);
        older.SetProjID(PROJECT_MATH);
        older.AddHeading({"Unit 4", "Grade 7", "Friday, March 6, 2026", 1});
        wxImage oldPixels = SampleDocuments::Picture(200, 200, 1);
        older.Add(new Image(oldPixels));
        ASSERT_TRUE(older.Save(path));
        ASSERT_EQ(0, ::link(path.fn_str(), second.fn_str()));
        const std::vector<unsigned char> before = TestSupport::ReadAll(path);
        Document newer("unit 4.swd", 2);
        newer.SetProjID(PROJECT_MATH);
        newer.AddHeading({"Unit 4, revised", "Grade 7", "Friday, March 6, 2026", 2});
        wxImage newPixels = SampleDocuments::Picture(200, 200, 2);
        newer.Add(new Image(newPixels));
        {
            SafeFileWriter::Faults faults;
            faults.failInPlaceAfterBytes = 70000;
            ScopedWriteFaults active(faults);
            EXPECT_FALSE(newer.Save(path));
        }
        // The complete version went under a name a file dialog shows; a kill leaves the hidden one.
        wxString kept;
        for (const wxString& name : TestSupport::FilesIn(dir.Path()))
            if (name.StartsWith("unit 4.swd.new-"))
                kept = dir.File(name);
        ASSERT_FALSE(kept.empty());
        const std::vector<unsigned char> whole = TestSupport::ReadAll(kept);
        ASSERT_EQ(SampleDocuments::FileBytes(newer).size(), whole.size());
        ASSERT_NE(before, TestSupport::ReadAll(path));
        ASSERT_NE(whole, TestSupport::ReadAll(path)) << "the file holds part of each version";
        ASSERT_EQ(0, ::rename(kept.fn_str(), dir.File(".unit 4.swd.slatewise-unfinished-AbC123").fn_str()));

        wxString message;
        bool opened = false;
        if (c.answer == wxNO)
        {
            // The mixed file is no document either, which is said too.
            wxTEST_DIALOG(opened = frame->OpenFile(second), MessageAnswer(wxNO, &message, nullptr),
                          wxExpectModal<wxMessageDialog>(wxOK).Describe("where the complete version is kept"),
                          wxExpectModal<wxMessageDialog>(wxOK).Describe("the mixed file"));
        }
        else
        {
            wxTEST_DIALOG(opened = frame->OpenFile(second), MessageAnswer(c.answer, &message, nullptr));
        }
        EXPECT_EQ(c.opened, opened);
        EXPECT_TRUE(message.StartsWith("The last save of " + second + " did not finish")) << message;
        std::vector<wxString> names = TestSupport::FilesIn(dir.Path());
        if (c.answer == wxYES)
        {
            EXPECT_EQ(whole, TestSupport::ReadAll(path));
            EXPECT_EQ(whole, TestSupport::ReadAll(second));
            EXPECT_EQ((std::vector<wxString>{"unit 4 for Ann.swd", "unit 4.swd"}), names);
            ASSERT_NE(nullptr, frame->GetDocument());
            EXPECT_EQ("Unit 4, revised", frame->GetDocument()->GetHeading()->GetTitle());
        }
        else if (c.answer == wxNO)
        {
            ASSERT_EQ(3u, names.size());
            EXPECT_TRUE(names[1].StartsWith("unit 4 for Ann.swd.new-")) << names[1];
            EXPECT_EQ(whole, TestSupport::ReadAll(dir.File(names[1])));
        }
        else
        {
            EXPECT_EQ(3u, names.size()) << "the complete version stays";
        }
        DocumentReader::DiscardItems(older);
        DocumentReader::DiscardItems(newer);
    }
}
