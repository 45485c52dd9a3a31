// What the command line asks for: every argument is a document's path, a name beginning with a
// dash too, and whatever is not opened is told in the program's own message box (a teacher who
// starts the program from the desktop sees no terminal). The window names the document as file
// managers do, whatever bytes its name holds.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "model/Document.h"
#include "shell/FrameCommandId.h"
#include "shell/LifecycleFixture.h"
#include "shell/PrintingCommands.h"
#include "shell/WorksheetCreator.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

namespace
{
// A sample document written under the name (bytes) in the folder.
void WriteSample(const wxString& folder, const std::string& name)
{
    SampleDocuments::Owned sample;
    SampleDocuments::FillSample(sample);
    const std::vector<unsigned char> bytes = SampleDocuments::FileBytes(*sample.document);
    const std::string path = std::string(folder.fn_str()) + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    ASSERT_EQ(bytes.size(), std::fwrite(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
}

// The command line read with the folder as the current one.
WorksheetCreator::CommandLine ReadIn(const wxString& folder, const std::vector<std::string>& arguments)
{
    const wxString previous = wxGetCwd();
    wxSetWorkingDirectory(folder);
    const WorksheetCreator::CommandLine line = WorksheetCreator::ReadCommandLine(arguments);
    wxSetWorkingDirectory(previous);
    return line;
}

class CommandLineTest : public LifecycleFixture
{
};
}

TEST_F(CommandLineTest, EveryArgumentIsADocumentAndThoseNotOpenedAreNamed)
{
    struct Case
    {
        std::vector<std::string> arguments;
        const char* opened;  // relative to the current folder; "" for none
        const char* refused; // what the message says; "" for nothing
    };
    const Case cases[] = {
        {{"slatewise"}, "", ""},
        {{"slatewise", "-dash.swd"}, "-dash.swd", ""},
        {{"slatewise", "--", "-dash.swd"}, "-dash.swd", ""},
        {{"slatewise", "--help"}, "--help", ""},
        {{"slatewise", "-"}, "-", ""},
        {{"slatewise", "--", "--"}, "--", ""},
        {{"slatewise", "a.swd", "-b.swd", "--", "c d.swd"}, "a.swd",
         "Slatewise opens one document at a time. Opened:\n    FOLDER/a.swd\nNot opened:\n    -b.swd\n    --\n"
         "    c d.swd"},
    };
    TestSupport::TempDir folder;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments.back());
        const WorksheetCreator::CommandLine line = ReadIn(folder.Path(), c.arguments);
        EXPECT_EQ(*c.opened ? folder.File(c.opened) : wxString(), line.path);
        wxString refused = c.refused;
        refused.Replace("FOLDER", folder.Path());
        EXPECT_EQ(refused, line.refused);
    }
}

// The program started as "slatewise -dash.swd" opens the document; started with more documents,
// it opens the first and says which it did not, in its own message over its window.
TEST_F(CommandLineTest, ADocumentNamedWithALeadingDashOpensAndTheRestAreTold)
{
    TestSupport::TempDir documents;
    WriteSample(documents.Path(), "-dash.swd");
    WriteSample(documents.Path(), "--second.swd");
    WorksheetCreator::CommandLine line = ReadIn(documents.Path(), {"slatewise", "-dash.swd"});
    WorksheetCreator::Begin(*frame, line.path, line.refused);
    ASSERT_NE(nullptr, frame->GetDocument());
    EXPECT_EQ("Slatewise 1.0 - [-dash.swd]", frame->GetTitle());
    Command(ID_CLOSE);

    line = ReadIn(documents.Path(), {"slatewise", "--second.swd", "-dash.swd"});
    wxString message, caption;
    wxTEST_DIALOG(WorksheetCreator::Begin(*frame, line.path, line.refused),
                  MessageAnswer(wxOK, &message, &caption));
    EXPECT_EQ("Command Line", caption);
    EXPECT_TRUE(message.EndsWith("Not opened:\n    -dash.swd")) << message;
    ASSERT_NE(nullptr, frame->GetDocument());
    EXPECT_EQ("Slatewise 1.0 - [--second.swd]", frame->GetTitle());
}

// A document whose name is not UTF-8 is named in the title, and in its print jobs, as file
// managers name it: the toolkit's private-use characters drew as boxes.
TEST_F(CommandLineTest, ADocumentNameThatIsNotUtf8IsShownAsFileManagersShowIt)
{
    struct Case
    {
        std::string name;
        const char* shown; // UTF-8
    };
    const Case cases[] = {
        {"caf\xE9.swd", "caf\xEF\xBF\xBD.swd"},
        {"\xFF\xFE.swd", "\xEF\xBF\xBD\xEF\xBF\xBD.swd"},
        {"caf\xC3\xA9.swd", "caf\xC3\xA9.swd"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        TestSupport::TempDir documents;
        WriteSample(documents.Path(), c.name);
        const WorksheetCreator::CommandLine line = ReadIn(documents.Path(), {"slatewise", c.name});
        EXPECT_TRUE(line.refused.empty()) << line.refused;
        WorksheetCreator::Begin(*frame, line.path, line.refused);
        ASSERT_NE(nullptr, frame->GetDocument());
        EXPECT_EQ("Slatewise 1.0 - [" + wxString::FromUTF8(c.shown) + "]", frame->GetTitle());
        EXPECT_EQ(wxString::FromUTF8(c.shown), PrintingCommands::JobTitle(frame->GetDocument()));
        Command(ID_CLOSE);
    }
}
