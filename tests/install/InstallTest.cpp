// `cmake --install` of the build the tests belong to, into a temporary root (DESTDIR): what a
// desktop needs to list, show and start the program, and to open its documents with it.
#include <string>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>

#include "support/PdfInspection.h"
#include "support/TestSupport.h"

namespace
{
// The exit status of a shell command; its output goes to output.
int Shell(const std::string& command, std::string* output = nullptr)
{
    const std::string text = PdfInspection::Run(command + " 2>&1; echo \"exit $?\"");
    const size_t at = text.rfind("exit ");
    if (output)
        *output = text.substr(0, at);
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + 5));
}

std::string Text(const std::string& path)
{
    const std::vector<unsigned char> bytes = TestSupport::ReadAll(path);
    return std::string(bytes.begin(), bytes.end());
}

bool Installed(const char* tool)
{
    return Shell(std::string("command -v ") + tool) == 0;
}

class InstallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests run from the build folder they were built in.
        build = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath().ToStdString();
        if (!wxFileExists(build + "/cmake_install.cmake"))
            GTEST_SKIP() << "not run from a build folder";
        std::string output;
        // Only the files: the desktop's caches are the packager's business under DESTDIR.
        const int status = Shell("DESTDIR='" + root.Path().ToStdString() + "' cmake --install '" + build +
                                   "' --prefix /usr/local",
                               &output);
        ASSERT_EQ(0, status) << output;
        prefix = root.Path().ToStdString() + "/usr/local";
    }

    std::string Path(const std::string& below) const { return prefix + "/" + below; }

    TestSupport::TempDir root;
    std::string build;
    std::string prefix;
};

TEST_F(InstallTest, TheProgramItsHelpPageMenuEntryIconsAndFileTypeAreInstalled)
{
    EXPECT_TRUE(wxFileExists(Path("bin/slatewise")));
    EXPECT_TRUE(wxFileName::IsFileExecutable(Path("bin/slatewise")));
    // Where the program looks for it once installed (MainFrame::HelpPagePath).
    EXPECT_TRUE(wxFileExists(Path("share/slatewise/Help/help.html")));
    EXPECT_TRUE(wxFileExists(Path("share/applications/slatewise.desktop")));
    EXPECT_TRUE(wxFileExists(Path("share/mime/packages/slatewise.xml")));
    EXPECT_TRUE(wxFileExists(Path("share/metainfo/org.slatewise.Slatewise.metainfo.xml")));

    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
    {
        const std::string icon = Path("share/icons/hicolor/" + std::to_string(side) + "x" + std::to_string(side) +
                                      "/apps/slatewise.png");
        wxImage picture;
        ASSERT_TRUE(picture.LoadFile(icon, wxBITMAP_TYPE_PNG)) << icon;
        EXPECT_EQ(wxSize(side, side), picture.GetSize());
        // Drawn, not empty: the slate's board, below and right of the chalk, is opaque and dark;
        // the corner outside the frame is clear.
        const int x = side * 24 / 32;
        const int y = side * 22 / 32;
        EXPECT_EQ(255, picture.GetAlpha(x, y)) << side;
        EXPECT_LT(picture.GetRed(x, y) + picture.GetGreen(x, y) + picture.GetBlue(x, y), 3 * 128) << side;
        EXPECT_EQ(0, picture.GetAlpha(0, 0)) << side;
    }
    EXPECT_EQ(0u, Text(Path("share/icons/hicolor/scalable/apps/slatewise.svg")).find("<svg"));
}

TEST_F(InstallTest, TheDesktopEntryAndTheAppDataPassTheirValidators)
{
    std::string output;
    const std::string desktop = Path("share/applications/slatewise.desktop");
    const std::string entry = Text(desktop);
    for (const char* line : {"Exec=slatewise %f\n", "Icon=slatewise\n", "MimeType=application/x-slatewise-document;\n",
                             "Categories=Education;Office;\n"})
        EXPECT_NE(std::string::npos, entry.find(line)) << line;
    if (!Installed("desktop-file-validate"))
        GTEST_SKIP() << "desktop-file-validate is not installed";
    // Hints (an entry in two main categories, as asked for) are not errors.
    EXPECT_EQ(0, Shell("desktop-file-validate --no-hints '" + desktop + "'", &output)) << output;
    EXPECT_EQ(std::string::npos, output.find("error")) << output;

    const std::string metainfo = Path("share/metainfo/org.slatewise.Slatewise.metainfo.xml");
    if (Installed("appstreamcli"))
        EXPECT_EQ(0, Shell("appstreamcli validate --no-net '" + metainfo + "'", &output)) << output;
    if (Installed("appstream-util"))
        EXPECT_EQ(0, Shell("appstream-util validate-relax --nonet '" + metainfo + "'", &output)) << output;
}

TEST_F(InstallTest, TheFileTypeKnowsDocumentsByNameAndByTheirFirstBytes)
{
    if (!Installed("update-mime-database") || !Installed("gio"))
        GTEST_SKIP() << "update-mime-database or gio is not installed";
    std::string output;
    ASSERT_EQ(0, Shell("update-mime-database '" + Path("share/mime") + "'", &output)) << output;
    EXPECT_NE(std::string::npos, Text(Path("share/mime/application/x-slatewise-document.xml")).find("*.swd"));

    // As a file manager asks, with only the installed types known: a document by its name, and
    // by its first bytes when it has another name; other bytes under a neutral name are not one.
    const std::vector<unsigned char> signature = {22, 0, 0, 0, 102, 0, 0, 0, 93, 0, 0, 0, 233, 0, 0, 0, 1, 0, 0, 0};
    TestSupport::WriteAll(root.File("unit3.swd"), signature);
    TestSupport::WriteAll(root.File("unit3.bin"), signature);
    TestSupport::WriteAll(root.File("other.bin"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    const std::string environment = "XDG_DATA_HOME='" + root.File("nothing").ToStdString() + "' XDG_DATA_DIRS='" +
                                    Path("share") + "' ";
    for (const auto& [file, expected] : std::vector<std::pair<std::string, bool>>{
             {"unit3.swd", true}, {"unit3.bin", true}, {"other.bin", false}})
    {
        ASSERT_EQ(0, Shell(environment + "gio info -a standard::content-type '" + root.File(file).ToStdString() + "'",
                         &output))
            << output;
        EXPECT_EQ(expected, output.find("application/x-slatewise-document") != std::string::npos) << file << output;
    }
}
}
