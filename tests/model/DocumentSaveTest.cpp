/*
 * Tests that Document::Save writes the file and marks the document saved, and that any failure
 * leaves the earlier file unchanged byte for byte, no stray file, the document unsaved and the
 * system's error text. ScopedWriteFaults installs SafeFileWriter faults for as long as it lives,
 * so disk-full and rename failures can be caused on demand. Real failures come from a folder in
 * place of the file, a missing folder, a read-only folder and a small file system that is filled
 * up. FilesIn lists the folder after each save, so a leftover temporary file would fail the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/dir.h>
#include <wx/filefn.h>

#include "model/Document.h"
#include "model/Image.h"
#include "model/SafeFileWriter.h"
#include "support/ScopedWriteFaults.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

using Bytes = std::vector<unsigned char>;
using SampleDocuments::Owned;
using TestSupport::FilesIn;
using TestSupport::TempDir;

namespace
{
// Writes fail once the given number of bytes have been written; 0 fails the very first write.
SafeFileWriter::Faults DiskFullAfter(long bytes)
{
    SafeFileWriter::Faults faults;
    faults.failAfterBytes = bytes;
    return faults;
}

// All bytes are written, and only the final rename fails.
SafeFileWriter::Faults RenameFails()
{
    SafeFileWriter::Faults faults;
    faults.failRename = true;
    return faults;
}
}

TEST(DocumentSaveTest, SavesTheFileAndMarksTheDocumentSaved)
{
    TempDir dir;
    Owned owned;
    SampleDocuments::FillSample(owned);
    const wxString path = dir.File("week3.swd");
    wxString error;
    ASSERT_TRUE(owned.document->Save(path, &error)) << error;
    EXPECT_TRUE(owned.document->IsSaved());
    EXPECT_EQ(SampleDocuments::FileBytes(*owned.document), TestSupport::ReadAll(path));
    // Only the target remains in the folder after the save.
    EXPECT_EQ(std::vector<wxString>{"week3.swd"}, FilesIn(dir.Path()));

    // Saving again replaces the file.
    owned.document->SetIsSaved(false);
    owned.document->SetName("Another name");
    ASSERT_TRUE(owned.document->Save(path, &error)) << error;
    EXPECT_EQ(SampleDocuments::FileBytes(*owned.document), TestSupport::ReadAll(path));
    EXPECT_EQ(std::vector<wxString>{"week3.swd"}, FilesIn(dir.Path()));
}

// Each fault leaves the previous file byte for byte, no temporary file, the document unsaved,
// and names its reason.
TEST(DocumentSaveTest, FailedSaveKeepsTheOldFileAndTheDocumentUnsaved)
{
    struct Case
    {
        const char* fault;
        SafeFileWriter::Faults faults;
        const char* reason;
    };
    // The -2 marks a limit that depends on the sample's size and is replaced below.
    const Case cases[] = {
        {"disk full at the start", DiskFullAfter(0), "No space left on device"},
        {"disk full midway", DiskFullAfter(100), "No space left on device"},
        {"disk full one byte short", DiskFullAfter(-2), "No space left on device"},
        {"rename fails after writing", RenameFails(), "Input/output error"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        TempDir dir;
        const wxString path = dir.File("week3.swd");
        const Bytes old = {'o', 'l', 'd', 0x01, 0xFF};
        TestSupport::WriteAll(path, old);

        Owned owned;
        SampleDocuments::FillSample(owned);
        SafeFileWriter::Faults faults = c.faults;
        if (faults.failAfterBytes == -2)
            faults.failAfterBytes = static_cast<long>(SampleDocuments::FileBytes(*owned.document).size()) - 1;
        // The faults apply only while active lives, so each loop pass starts with a clean writer.
        ScopedWriteFaults active(faults);
        wxString error;
        EXPECT_FALSE(owned.document->Save(path, &error));
        EXPECT_EQ(c.reason, error);
        EXPECT_FALSE(owned.document->IsSaved());
        EXPECT_EQ(old, TestSupport::ReadAll(path));
        // No temporary file may be left beside the target.
        EXPECT_EQ(std::vector<wxString>{"week3.swd"}, FilesIn(dir.Path()));
    }
}

TEST(DocumentSaveTest, TargetThatIsAFolderIsNotReplaced)
{
    TempDir dir;
    const wxString path = dir.File("week3.swd");
    // The folder is given a file inside, so any attempt to replace or empty it would show.
    ASSERT_TRUE(wxMkdir(path));
    TestSupport::WriteAll(path + "/inside", {1, 2, 3});
    Owned owned;
    SampleDocuments::FillSample(owned);
    wxString error;
    EXPECT_FALSE(owned.document->Save(path, &error));
    EXPECT_EQ("Is a directory", error);
    EXPECT_FALSE(owned.document->IsSaved());
    EXPECT_EQ((Bytes{1, 2, 3}), TestSupport::ReadAll(path + "/inside"));
    EXPECT_EQ(std::vector<wxString>{"week3.swd"}, FilesIn(dir.Path()));
}

TEST(DocumentSaveTest, FolderThatDoesNotExistIsReported)
{
    TempDir dir;
    Owned owned;
    SampleDocuments::FillSample(owned);
    wxString error;
    EXPECT_FALSE(owned.document->Save(dir.File("gone/week3.swd"), &error));
    EXPECT_EQ("No such file or directory", error);
    EXPECT_FALSE(owned.document->IsSaved());
    // A failed save into a missing folder creates nothing in the parent.
    EXPECT_TRUE(FilesIn(dir.Path()).empty());
}

// The tests run as root in CI, for whom a folder's permissions are no obstacle: root saves as
// another user then, as a teacher's own account does. The old file itself may be written in
// place by that user; the writer still must not.
TEST(DocumentSaveTest, FolderThatRefusesNewFilesIsReported)
{
    TempDir dir;
    const wxString old = dir.File("week3.swd");
    TestSupport::WriteAll(old, {'o', 'l', 'd'});
    // The old file stays writable to everyone while the folder allows no new entries, so only
    // writing in place could succeed.
    ASSERT_EQ(0, chmod(old.fn_str(), 0666));
    ASSERT_EQ(0, chmod(dir.Path().fn_str(), 0555));
    const bool root = geteuid() == 0;

    Owned owned;
    SampleDocuments::FillSample(owned);
    wxString error;
    // A root process would pass the folder's permissions, so Save runs under an unprivileged user
    // id instead.
    if (root)
        ASSERT_EQ(0, seteuid(65534));
    const bool saved = owned.document->Save(old, &error);
    // Root is restored straight after Save, before any assertion that could end the test early.
    if (root)
        ASSERT_EQ(0, seteuid(0));
    EXPECT_FALSE(saved);
    EXPECT_EQ("Permission denied", error);
    EXPECT_FALSE(owned.document->IsSaved());
    // The old file must be unchanged even though it could have been overwritten in place.
    EXPECT_EQ((Bytes{'o', 'l', 'd'}), TestSupport::ReadAll(old));
    EXPECT_EQ(std::vector<wxString>{"week3.swd"}, FilesIn(dir.Path()));
}

// A real full disk, not the writer's fault hook: a small file system of its own, filled up.
TEST(DocumentSaveTest, FullFileSystemIsReportedAndTheOldFileKept)
{
    TempDir dir;
    // A 256 KiB file system is mounted on the temporary folder, and the test is skipped where
    // mounting fails.
    TestSupport::SmallFileSystem small(dir.Path(), 256 * 1024);
    if (!small.IsMounted())
        GTEST_SKIP() << "a small file system cannot be mounted here: " << small.GetReason();
    const wxString old = dir.File("week3.swd");
    TestSupport::WriteAll(old, {'o', 'l', 'd'});
    // The remaining space is taken by a file named filler, so the new file cannot be written.
    small.Fill("filler", 0);

    Owned owned;
    SampleDocuments::FillSample(owned);
    wxString error;
    EXPECT_FALSE(owned.document->Save(old, &error));
    EXPECT_EQ("No space left on device", error);
    EXPECT_FALSE(owned.document->IsSaved());
    EXPECT_EQ((Bytes{'o', 'l', 'd'}), TestSupport::ReadAll(old));
    // Only the filler and the old file remain; the partial new file is gone.
    EXPECT_EQ((std::vector<wxString>{"filler", "week3.swd"}), FilesIn(dir.Path()));
}

TEST(DocumentSaveTest, DocumentWithAnEmptyPictureIsNotWritten)
{
    TempDir dir;
    const wxString path = dir.File("week3.swd");
    TestSupport::WriteAll(path, {'o', 'l', 'd'});
    Owned owned;
    SampleDocuments::FillSample(owned);
    // An Image with no picture makes the document unwritable, and the old file must stay as it
    // was.
    owned.Add(new Image());
    wxString error;
    EXPECT_FALSE(owned.document->Save(path, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(owned.document->IsSaved());
    EXPECT_EQ((Bytes{'o', 'l', 'd'}), TestSupport::ReadAll(path));
}
