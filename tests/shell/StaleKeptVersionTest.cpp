#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/msgdlg.h>

#include "model/Document.h"
#include "model/DocumentReader.h"
#include "model/Heading.h"
#include "model/Image.h"
#include "model/SafeFileWriter.h"
#include "shell/LifecycleFixture.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

// A document of two names in two folders, d1/t.swd and d2/u.swd. A save of a later version N1
// through d1/t.swd is killed in the middle of its copy into the file: the file holds part of each
// version, and N1 is kept whole beside d1/t.swd. Opening d2/u.swd used to say only "Invalid file
// format": the kept version was looked for beside the name opened alone. The teacher then saves a
// still later N2 through d2/u.swd, and the next open of d1/t.swd offered "Finish Saving" first,
// which put N1 over both names and lost N2. Now either name offers N1 while the file is mixed, and
// once N2 is saved whole through any name, nothing is offered: N2 opens from both.
namespace
{
class StaleKeptVersionTest : public LifecycleFixture
{
protected:
    // A math worksheet of one heading and one picture, told apart by its title.
    static void Make(Document& document, const wxString& title, int seed)
    {
        document.SetProjID(PROJECT_MATH);
        document.AddHeading({title, "Grade 7", "Friday, March 6, 2026", seed});
        wxImage pixels = SampleDocuments::Picture(200, 200, seed);
        document.Add(new Image(pixels));
    }
    // Saves the document to the path in a process of its own that ends, as a kill ends it, once
    // that many bytes of its copy into the file are written.
    static bool SaveKilledInTheCopy(Document& document, const wxString& path, long bytes)
    {
        const pid_t child = ::fork();
        if (child == 0)
        {
            SafeFileWriter::Faults faults;
            faults.endInPlaceAfterBytes = bytes;
            SafeFileWriter::SetFaultsForTesting(faults);
            wxString error;
            document.SaveFile(path, &error, false);
            ::_exit(1);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 9;
    }
};
}

TEST_F(StaleKeptVersionTest, AKeptVersionIsOfferedFromEveryNameAndNeverOverALaterSave)
{
    TestSupport::TempDir d1, d2;
    const wxString t = d1.File("t.swd");
    const wxString u = d2.File("u.swd");
    Document old("t.swd", 1), n1("t.swd", 2), n2("u.swd", 3);
    Make(old, "Unit 4", 1);
    Make(n1, "Unit 4, revised", 2);
    Make(n2, "Unit 4, revised again", 3);
    ASSERT_TRUE(old.Save(t));
    ASSERT_EQ(0, ::link(t.fn_str(), u.fn_str()));
    ASSERT_TRUE(SaveKilledInTheCopy(n1, t, 70000));
    const std::vector<unsigned char> mixed = TestSupport::ReadAll(t);
    ASSERT_NE(SampleDocuments::FileBytes(old), mixed);
    ASSERT_NE(SampleDocuments::FileBytes(n1), mixed);

    // Opened through the other name: the unfinished save is offered; cancelled, nothing opens.
    wxString message;
    bool opened = true;
    wxTEST_DIALOG(opened = frame->OpenFile(u), MessageAnswer(wxCANCEL, &message, nullptr));
    EXPECT_FALSE(opened);
    EXPECT_TRUE(message.StartsWith("The last save of " + u + " did not finish")) << message;
    EXPECT_EQ(mixed, TestSupport::ReadAll(u));

    // The later version, saved whole through that name, is what both names open, with no offer.
    wxString error;
    ASSERT_EQ(DocumentBase::SAVE_DONE, n2.SaveFile(u, &error, false)) << error;
    for (const wxString& path : {t, u})
    {
        SCOPED_TRACE(path);
        EXPECT_EQ("", SafeFileWriter::FindUnfinished(path));
        ASSERT_TRUE(frame->OpenFile(path));
        ASSERT_NE(nullptr, frame->GetDocument());
        EXPECT_EQ("Unit 4, revised again", frame->GetDocument()->GetHeading()->GetTitle());
    }
    EXPECT_EQ(SampleDocuments::FileBytes(n2), TestSupport::ReadAll(t));
    EXPECT_EQ(std::vector<wxString>{"t.swd"}, TestSupport::FilesIn(d1.Path()));
    EXPECT_EQ(std::vector<wxString>{"u.swd"}, TestSupport::FilesIn(d2.Path()));
    for (Document* document : {&old, &n1, &n2})
        DocumentReader::DiscardItems(*document);
}
