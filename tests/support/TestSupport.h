#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <wx/string.h>
#include <wx/utils.h>

class wxDialog;
class wxImage;
class wxRect;
class wxWindow;

// Helpers shared by the tests.
namespace TestSupport
{
struct AssertFailure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// A fresh folder below the system's temporary folder, removed with everything in it at the end
// of the scope.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    const wxString& Path() const { return path; }
    wxString File(const wxString& name) const;

private:
    wxString path;
};

// A fresh temporary folder made the working directory for the scope, and the user's data folder
// too ($XDG_DATA_HOME names the folder above it): files written by a bare name and the question
// and word databases all land in it, never in the source or build tree or the user's home.
class TempWorkingDir
{
public:
    TempWorkingDir();
    ~TempWorkingDir();
    const wxString& Path() const { return data; }
    wxString File(const wxString& name) const { return data + "/" + name; }

private:
    TempDir folder;
    wxString data;
    wxString previous;
    bool hadDataHome = false;
    wxString previousDataHome;
    bool hadStateHome = false;
    wxString previousStateHome;
};

// A small file system of its own (tmpfs) mounted on a folder for the scope, in a mount namespace
// of the calling thread alone, so nothing of it outlives the test. Mounting needs root (the tests
// run as root in CI); elsewhere IsMounted() is false and GetReason() says why.
class SmallFileSystem
{
public:
    SmallFileSystem(const wxString& folder, size_t bytes);
    ~SmallFileSystem();
    bool IsMounted() const { return mounted; }
    const wxString& GetReason() const { return reason; }
    // Fills every byte but about keepFree with a file of the given name.
    void Fill(const wxString& name, size_t keepFree);

private:
    wxString folder;
    wxString reason;
    bool mounted = false;
};

// A FAT file system (as on a USB stick, which keeps no owners and no permissions) in an image file,
// mounted through the FUSE driver fusefat for the scope. Needs root, /dev/fuse and the packages
// fusefat and dosfstools; elsewhere IsMounted() is false and GetReason() says why.
class FatFileSystem
{
public:
    FatFileSystem();
    ~FatFileSystem();
    bool IsMounted() const { return mounted; }
    const wxString& GetReason() const { return reason; }
    wxString Path() const { return dir.File("stick"); }
    wxString File(const wxString& name) const { return Path() + "/" + name; }

private:
    TempDir dir;
    wxString reason;
    bool mounted = false;
};

// An ext2 file system in a small image file, loop-mounted for the scope in a mount namespace of
// the calling thread alone. ext2 cannot reserve room for a file without growing it (fallocate
// fails), so a full disk is met only in the middle of writing, as on many a USB stick or old
// disk. Needs root, loop devices, mke2fs (e2fsprogs) and mount; elsewhere IsMounted() is false and
// GetReason() says why.
class Ext2FileSystem
{
public:
    explicit Ext2FileSystem(size_t bytes);
    ~Ext2FileSystem();
    bool IsMounted() const { return mounted; }
    const wxString& GetReason() const { return reason; }
    wxString Path() const { return dir.File("disk"); }
    wxString File(const wxString& name) const { return Path() + "/" + name; }
    // Fills every byte but about keepFree with a file of the given name.
    void Fill(const wxString& name, size_t keepFree);

private:
    TempDir dir;
    wxString reason;
    bool mounted = false;
};

// Sets environment variables for the scope and puts the old values back.
class Environment
{
public:
    void Set(const char* name, const wxString& value)
    {
        Keep(name);
        wxSetEnv(name, value);
    }
    void Unset(const char* name)
    {
        Keep(name);
        wxUnsetEnv(name);
    }
    ~Environment()
    {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
            if (it->had)
                wxSetEnv(it->name, it->value);
            else
                wxUnsetEnv(it->name);
    }

private:
    void Keep(const char* name)
    {
        wxString value;
        const bool had = wxGetEnv(name, &value);
        saved.push_back({name, had, value});
    }
    struct Saved
    {
        const char* name;
        bool had;
        wxString value;
    };
    std::vector<Saved> saved;
};

std::vector<unsigned char> ReadAll(const wxString& path);
// The names in a folder, hidden ones and folders included, in byte order.
std::vector<wxString> FilesIn(const wxString& folder);
void WriteAll(const wxString& path, const std::vector<unsigned char>& bytes);

// Makes the random helper replay the given values, failing the test loudly when it runs dry.
class ScriptedRandom
{
public:
    explicit ScriptedRandom(std::vector<int> values);
    ~ScriptedRandom();
    size_t Used() const { return *used; }

private:
    std::shared_ptr<size_t> used;
};

// Where the tests write pictures to look at (build-test/look).
wxString LookDir();

// Shows the window, lets it paint, saves what the screen shows of it as a PNG at path and hides
// it again; true when the picture was written.
bool SaveScreenLook(wxWindow& window, const wxString& path);

// What the screen shows in the rectangle (screen coordinates), as a person sees it.
wxImage ScreenImage(const wxRect& rect);
// How many of a grid of points of the picture the screen image shows in their colours (within a
// little), out of 100.
int PointsShown(const wxImage& picture, const wxImage& screen);
// Lets the toolkit run until pending paints have reached the screen.
void LetPaint();
// Lets the program run (its events, timers and idle time, also inside a dialog's own loop) until
// done says so or the milliseconds have passed on the clock, however busy the machine; whether
// done said so.
bool RunUntil(const std::function<bool()>& done, int milliseconds);

// For the scope, dialogs of the named classes (as the toolkit names them: "wxFileDialog") are
// shown for real instead of being cancelled as unexpected; the test answers them from outside
// (DesktopDriver).
class LetRealDialogsShow
{
public:
    explicit LetRealDialogsShow(std::vector<std::string> classNames);
    ~LetRealDialogsShow();
};
// Whether a dialog of that class may be shown for real now.
bool RealDialogAllowed(const wxString& className);

// Sends a click of the button with the id (found anywhere inside the window), as the user's
// click does.
void ClickButton(wxWindow* window, int id);
// Sends the Escape key to a dialog the way the toolkit does before any control sees it.
void PressEscape(wxDialog* dialog);
}
