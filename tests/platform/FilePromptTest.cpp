/*
 * These tests cover FilePrompt's choice of starting folder and its Save dialog. UserFolder is
 * checked against a temporary home whose user-dirs.dirs names Papers and Photos, first with
 * USERPROFILE unset and then with it set. Save is answered at once through wxTEST_DIALOG while a
 * GtkCriticals object records GTK critical log messages. Events are then pumped for 1.5 s, and the
 * recorded text must still be empty.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/testing.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "platform/FilePrompt.h"
#include "platform/LoadedSymbol.h"
#include "support/TestSupport.h"

namespace
{
using TestSupport::Environment;

// ASSERT_TRUE in a void helper returns only from the helper, so the calling test goes on after a
// failed folder.
void MakeFolder(const wxString& path)
{
    ASSERT_TRUE(wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) << path;
}

// What GTK reports as critical while this lives.
class GtkCriticals
{
public:
    GtkCriticals()
    {
        using Handler = void (*)(const char*, int, const char*, void*);
        // The function is looked up by name at run time, once per process. When it is not found,
        // id stays 0 and Listening reports false, which the test asserts before relying on the
        // record.
        static const auto setHandler =
            LoadedSymbol::Look<unsigned (*)(const char*, int, Handler, void*)>("g_log_set_handler");
        if (setHandler)
            id = setHandler("Gtk", kCritical, Record, this);
    }
    ~GtkCriticals()
    {
        static const auto removeHandler = LoadedSymbol::Look<void (*)(const char*, unsigned)>("g_log_remove_handler");
        if (id && removeHandler)
            removeHandler("Gtk", id);
    }
    bool Listening() const { return id != 0; }
    const std::string& Text() const { return text; }

private:
    // This matches GLib's critical log level flag, so only critical messages of the "Gtk" domain
    // reach Record.
    static constexpr int kCritical = 1 << 3;
    // GLib passes back the this given at registration as self, so the handler must be removed
    // before the object dies, as the destructor does. Each message becomes one line of text, and a
    // null message adds an empty line.
    static void Record(const char*, int, const char* message, void* self)
    {
        static_cast<GtkCriticals*>(self)->text += std::string(message ? message : "") + "\n";
    }
    // An id of 0 means no handler was registered, and then the destructor removes nothing.
    unsigned id = 0;
    std::string text;
};

TEST(FilePromptTest, DialogsStartInTheDesktopsDocumentsFolderUnlessUserProfileIsSet)
{
    TestSupport::TempDir home;
    Environment environment;
    environment.Set("HOME", home.Path());
    environment.Set("XDG_CONFIG_HOME", home.File(".config"));
    MakeFolder(home.File(".config"));
    // The file names the desktop's documents and pictures folders relative to $HOME. Both are
    // created next, so UserFolder has existing folders to find.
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
    // A path under "//My Documents/My Pictures" resolves to the pictures folder rather than the
    // documents folder.
    EXPECT_EQ(home.File("Photos"), FilePrompt::UserFolder("//My Documents/My Pictures"));
    // Nothing was made.
    EXPECT_FALSE(wxDirExists(home.File("Papers/Slatewise Documents")));

    // Once the program's own folder exists under Papers, both requests resolve to it. The
    // word-list request stops there until its own subfolder exists as well.
    MakeFolder(home.File("Papers/Slatewise Documents"));
    EXPECT_EQ(home.File("Papers/Slatewise Documents"), FilePrompt::UserFolder(documents));
    EXPECT_EQ(home.File("Papers/Slatewise Documents"), FilePrompt::UserFolder(wordLists));
    MakeFolder(home.File("Papers/Slatewise Documents/Word Lists"));
    EXPECT_EQ(home.File("Papers/Slatewise Documents/Word Lists"), FilePrompt::UserFolder(wordLists));

    // Windows' variable, where it is set, still names the base.
    environment.Set("USERPROFILE", "/profiles/teacher");
    // With USERPROFILE set, the result is the profile joined to the requested path as it stands,
    // even though "/profiles/teacher" does not exist.
    EXPECT_EQ("/profiles/teacher//My Documents//Slatewise Documents", FilePrompt::UserFolder(documents));
}
}

// GTK's chooser acts on a changed name 200 ms later; a dialog answered sooner is gone by then.
TEST(FilePromptTest, ASaveDialogAnsweredAtOnceLeavesGtkNothingToComplainOf)
{
    GtkCriticals criticals;
    ASSERT_TRUE(criticals.Listening());
    TestSupport::TempDir folder;
    wxString answer;
    // The dialog is answered with unit4.swd, not the proposed unit3.swd. The returned path thus
    // shows the answer rather than the default.
    wxTEST_DIALOG(answer = FilePrompt::Save(wxTheApp->GetTopWindow(), "Save As", folder.Path(), "unit3.swd", "*.swd"),
                  wxExpectModal<wxFileDialog>(folder.File("unit4.swd")).Describe("Save As"));
    EXPECT_EQ(folder.File("unit4.swd"), answer);
    // Well past the chooser's delay, on a loaded machine too.
    const wxLongLong end = wxGetLocalTimeMillis() + 1500;
    // wxYield runs pending events and timers during the wait, so a delayed GTK callback gets its
    // chance to log.
    while (wxGetLocalTimeMillis() < end)
    {
        wxYield();
        wxMilliSleep(20);
    }
    EXPECT_EQ("", criticals.Text());
}
