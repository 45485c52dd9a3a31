/*
 * Gives the tests their shared tools. It makes temporary folders and a temporary working directory
 * with the XDG data and state variables pointed into them. It mounts throwaway tmpfs, FAT and ext2
 * file systems, which report a reason instead of throwing when they cannot be set up. It also
 * reads and writes whole files, replays scripted random values, and reads the screen straight from
 * the X server to compare it with a picture. Other helpers run the event loop, keep the list of
 * dialog classes the fallback modal hook lets show, and send button clicks and Escape. The start
 * folder is captured once when the program starts, and the dialog list lasts for the scope of a
 * LetRealDialogsShow.
 */
#include "support/TestSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "model/RandomSource.h"

// Last: the X headers define names (None, Status) the others use.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
std::string CurrentFolder()
{
    char buffer[4096];
    // When getcwd fails, "." stands for the start folder.
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

// The folder the tests started in: pictures to look at go below it even while a test works in
// a temporary folder.
const std::string kStartFolder = CurrentFolder();
}

namespace TestSupport
{
TempDir::TempDir()
{
    // mkdtemp replaces the Xs in place, so the template must be a writable array.
    char templ[] = "/tmp/slatewise-test-XXXXXX";
    const char* made = mkdtemp(templ);
    if (!made)
        throw std::runtime_error("mkdtemp failed");
    path = made;
}

TempDir::~TempDir()
{
    // Give write permission back to folders a test made read-only, then remove everything. The
    // programs are named in full: a test may have left a PATH of its own.
    const std::string command = "/bin/chmod -R u+w '" + path.ToStdString() + "' 2>/dev/null; /bin/rm -rf '" +
                                path.ToStdString() + "'";
    // The status is that of rm, the last command the shell runs.
    if (std::system(command.c_str()) != 0)
        fprintf(stderr, "could not remove %s\n", path.ToStdString().c_str());
}

wxString TempDir::File(const wxString& name) const
{
    return path + "/" + name;
}

// The header declares folder before data and previous, so the temporary folder exists when its
// File is called here.
TempWorkingDir::TempWorkingDir() : data(folder.File("slatewise")), previous(wxGetCwd())
{
    // If this throws, the already-built TempDir member is still destroyed, so its folder is
    // removed.
    if (!wxMkdir(data) || !wxSetWorkingDirectory(data))
        throw std::runtime_error("cannot change to the temporary folder");
    hadDataHome = wxGetEnv("XDG_DATA_HOME", &previousDataHome);
    wxSetEnv("XDG_DATA_HOME", folder.Path());
    // What the program remembers of its data folder stays in the test's folder too.
    hadStateHome = wxGetEnv("XDG_STATE_HOME", &previousStateHome);
    wxSetEnv("XDG_STATE_HOME", folder.File("state"));
}

TempWorkingDir::~TempWorkingDir()
{
    // The environment is put back to exactly what it was: a variable that was unset before is
    // unset again, not set to empty.
    wxSetWorkingDirectory(previous);
    if (hadDataHome)
        wxSetEnv("XDG_DATA_HOME", previousDataHome);
    else
        wxUnsetEnv("XDG_DATA_HOME");
    if (hadStateHome)
        wxSetEnv("XDG_STATE_HOME", previousStateHome);
    else
        wxUnsetEnv("XDG_STATE_HOME");
}

SmallFileSystem::SmallFileSystem(const wxString& where, size_t bytes) : folder(where)
{
    // The folder it takes the place of was the test's own: not sticky and open to everyone, as a
    // tmpfs's top folder is unless told.
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    // unshare gives this thread a mount namespace of its own. Making "/" recursively private keeps
    // the tmpfs mount from spreading back to the namespace the process started in. If any step
    // fails, errno's text is kept and mounted stays false.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.fn_str(), "tmpfs", 0, options.c_str()) != 0)
    {
        reason = wxString::FromUTF8(std::strerror(errno));
        return;
    }
    mounted = true;
}

SmallFileSystem::~SmallFileSystem()
{
    if (mounted)
        ::umount2(folder.fn_str(), MNT_DETACH);
}

FatFileSystem::FatFileSystem()
{
    const std::string image = dir.File("stick.img").utf8_string();
    const std::string folder = Path().utf8_string();
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
    {
        reason = "/dev/fuse cannot be used";
        return;
    }
    // The image is made inside the TempDir, so removing the TempDir removes it.
    if (!wxMkdir(Path()) || std::system(("mkfs.vfat -C '" + image + "' 8192 >/dev/null 2>&1").c_str()) != 0)
    {
        reason = "mkfs.vfat (dosfstools) failed";
        return;
    }
    if (std::system(("fusefat -o rw+ '" + image + "' '" + folder + "' >/dev/null 2>&1").c_str()) != 0)
    {
        reason = "fusefat could not mount the image";
        return;
    }
    mounted = true;
}

FatFileSystem::~FatFileSystem()
{
    if (mounted)
        ::umount2(Path().fn_str(), 0);
}

namespace
{
void FillFolder(const wxString& folder, const wxString& name, size_t keepFree)
{
    struct statvfs fs;
    if (::statvfs(folder.fn_str(), &fs) != 0)
        throw std::runtime_error("statvfs failed");
    // f_bavail counts blocks an unprivileged writer may use. For example, 100 blocks of 4096 bytes
    // with keepFree 4096 gives 409600 - 4096 = 405504 bytes. When keepFree is at least the free
    // space, an empty file is written.
    const size_t free = static_cast<size_t>(fs.f_bavail) * fs.f_frsize;
    const std::vector<unsigned char> filler(free > keepFree ? free - keepFree : 0, 'f');
    WriteAll(folder + "/" + name, filler);
}
}

void SmallFileSystem::Fill(const wxString& name, size_t keepFree)
{
    FillFolder(folder, name, keepFree);
}

Ext2FileSystem::Ext2FileSystem(size_t bytes)
{
    const std::string image = dir.File("disk.img").utf8_string();
    const std::string folder = Path().utf8_string();
    if (::geteuid() != 0 || ::access("/dev/loop-control", R_OK | W_OK) != 0)
    {
        reason = "loop devices cannot be used";
        return;
    }
    // The image is made with the program's own size, not mke2fs's.
    const int made = ::open(dir.File("disk.img").fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // ftruncate sets the image to exactly the requested size, and mke2fs takes its size from the
    // existing file.
    const bool sized = made >= 0 && ::ftruncate(made, static_cast<off_t>(bytes)) == 0;
    if (made >= 0)
        ::close(made);
    // -m 0 reserves no blocks for root, so Fill can reach the true end of the disk. The sbin
    // folders are added because mke2fs is often kept there.
    if (!wxMkdir(Path()) || !sized ||
        std::system(("PATH=\"$PATH:/usr/sbin:/sbin\" mke2fs -q -F -t ext2 -b 1024 -m 0 '" + image + "' >/dev/null 2>&1").c_str()) != 0)
    {
        reason = "mke2fs (e2fsprogs) failed";
        return;
    }
    // The mount command that system starts inherits this thread's new namespace, so the loop mount
    // exists only there.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    {
        reason = wxString::FromUTF8(std::strerror(errno));
        return;
    }
    if (std::system(("mount -t ext2 -o loop '" + image + "' '" + folder + "' >/dev/null 2>&1").c_str()) != 0)
    {
        reason = "the image could not be loop-mounted";
        return;
    }
    mounted = true;
}

Ext2FileSystem::~Ext2FileSystem()
{
    if (mounted)
        ::umount2(Path().fn_str(), 0);
}

void Ext2FileSystem::Fill(const wxString& name, size_t keepFree)
{
    FillFolder(Path(), name, keepFree);
}

std::vector<unsigned char> ReadAll(const wxString& path)
{
    wxFFile file(path, "rb");
    std::vector<unsigned char> bytes;
    // A path that cannot be opened gives an empty vector.
    if (!file.IsOpened())
        return bytes;
    bytes.resize(static_cast<size_t>(file.Length()));
    if (!bytes.empty())
        file.Read(bytes.data(), bytes.size());
    return bytes;
}

std::vector<wxString> FilesIn(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void WriteAll(const wxString& path, const std::vector<unsigned char>& bytes)
{
    wxFFile file(path, "wb");
    // An empty vector still creates or truncates the file; failures to open or write are not
    // reported.
    if (!bytes.empty())
        file.Write(bytes.data(), bytes.size());
}

// The counter is shared between the object and the lambda, so Used sees how far the script has
// advanced. With values {3, 7}, the calls return 3, then 7, and the third call throws.
ScriptedRandom::ScriptedRandom(std::vector<int> values) : used(std::make_shared<size_t>(0))
{
    auto script = std::make_shared<std::vector<int>>(std::move(values));
    auto counter = used;
    RandomSource::SetScript([script, counter]() {
        if (*counter >= script->size())
            throw std::runtime_error("the scripted random values ran out");
        return (*script)[(*counter)++];
    });
}

ScriptedRandom::~ScriptedRandom()
{
    // Clears the script when the scope ends, so later tests do not replay leftover values.
    RandomSource::SetScript(nullptr);
}

wxString LookDir()
{
    const wxString dir = wxString::FromUTF8(kStartFolder) + "/look";
    if (!wxDirExists(dir))
        wxMkdir(dir);
    return dir;
}

int PointsShown(const wxImage& picture, const wxImage& screen)
{
    int shown = 0;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
        {
            // Samples the centre of each cell of a 10 by 10 grid. For a width of 200, i = 0 gives
            // x = 10 and i = 9 gives x = 190. Points that fall outside the screen image count as
            // not shown.
            const int x = picture.GetWidth() * (2 * i + 1) / 20;
            const int y = picture.GetHeight() * (2 * j + 1) / 20;
            if (x >= screen.GetWidth() || y >= screen.GetHeight())
                continue;
            // The tolerance is per channel, on the 0..255 scale.
            const int close = 12;
            if (std::abs(picture.GetRed(x, y) - screen.GetRed(x, y)) <= close &&
                std::abs(picture.GetGreen(x, y) - screen.GetGreen(x, y)) <= close &&
                std::abs(picture.GetBlue(x, y) - screen.GetBlue(x, y)) <= close)
                ++shown;
        }
    return shown;
}

namespace
{
// One colour channel of an X pixel, scaled to 0..255.
unsigned char Channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    const int shift = __builtin_ctzl(mask);
    // Example: a red mask of 0xF800 gives shift 11 and a maximum of 31, so a field of 31 becomes
    // 255 and a field of 16 becomes 16 * 255 / 31 = 131.
    return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / (mask >> shift));
}
}

wxImage ScreenImage(const wxRect& rect)
{
    // Read from the X server each time: the toolkit's screen drawing context keeps the first copy
    // of the screen it read for the rest of the process, so every later look saw that moment again.
    wxImage shot(rect.width, rect.height);
    Display* display = wxGetX11Display();
    if (!display)
        return shot;
    // The toolkit's requests so far (the painting looked for among them) reach the server first.
    XSync(display, False);
    // Only what lies on the screen can be read; the rest stays black.
    const wxRect screen(0, 0, DisplayWidth(display, DefaultScreen(display)),
                        DisplayHeight(display, DefaultScreen(display)));
    const wxRect part = rect.Intersect(screen);
    if (part.IsEmpty())
        return shot;
    XImage* image = XGetImage(display, DefaultRootWindow(display), part.x, part.y, static_cast<unsigned>(part.width),
                              static_cast<unsigned>(part.height), AllPlanes, ZPixmap);
    if (!image)
        return shot;
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
        {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Shifts the on-screen part back into place: with rect.x = -20, part.x is 0, so pixels
            // are written from column 20 of the shot.
            shot.SetRGB(part.x - rect.x + x, part.y - rect.y + y, Channel(pixel, image->red_mask),
                        Channel(pixel, image->green_mask), Channel(pixel, image->blue_mask));
        }
    XDestroyImage(image);
    return shot;
}

bool RunUntil(const std::function<bool()>& done, int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // done is checked before each round, so a condition that already holds costs no wait.
    while (!done() && std::chrono::steady_clock::now() < end)
    {
        // Only if needed: the wait may run inside a handler of a dialog's own loop.
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    // One last round lets events that fell due at the deadline run before done is asked a final
    // time.
    wxTheApp->Yield(true);
    return done();
}

void LetPaint()
{
    // Ten rounds of yield and a 10 ms sleep give at least about 100 ms for paints to arrive.
    for (int i = 0; i < 10; ++i)
    {
        wxYield();
        wxMilliSleep(10);
    }
}

namespace
{
std::vector<std::string> realDialogs;
}

LetRealDialogsShow::LetRealDialogsShow(std::vector<std::string> classNames)
{
    // A later object replaces the list rather than adding to it, and the end of any such object
    // clears the whole list.
    realDialogs = std::move(classNames);
}

LetRealDialogsShow::~LetRealDialogsShow()
{
    realDialogs.clear();
}

bool RealDialogAllowed(const wxString& className)
{
    // Names must match exactly, case included.
    for (const std::string& name : realDialogs)
        if (className == name)
            return true;
    return false;
}

bool SaveScreenLook(wxWindow& window, const wxString& path)
{
    window.Show();
    LetPaint();
    // Run twice, giving the window about 200 ms before the screen is read.
    LetPaint();
    const wxImage shot = ScreenImage(window.GetScreenRect());
    window.Hide();
    return shot.SaveFile(path, wxBITMAP_TYPE_PNG);
}

void ClickButton(wxWindow* window, int id)
{
    wxWindow* button = window->FindWindow(id);
    if (!button)
        throw std::runtime_error("no button with id " + std::to_string(id));
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    // A command event that no handler on the button takes goes on to its parents, just as a real
    // click's would.
    button->ProcessWindowEvent(click);
}

void PressEscape(wxDialog* dialog)
{
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(dialog);
    dialog->ProcessWindowEvent(escape);
}
}
