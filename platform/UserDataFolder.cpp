#include "platform/UserDataFolder.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "model/SafeFileWriter.h"

namespace
{
const char kFolderName[] = "slatewise";
// The folders made for the data: the user's alone, as the answers of a test bank should be.
constexpr int kFolderMode = 0700;

bool MakeFolders(const wxString& folder)
{
    const std::string path(folder.fn_str());
    for (size_t slash = 1; slash != std::string::npos;)
    {
        slash = path.find('/', slash + 1);
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), kFolderMode) != 0 && errno != EEXIST)
            return false;
    }
    return wxFileName::DirExists(folder);
}

// The file of that name an older version kept in the working directory, when it is a regular
// file of the user's own: one another user put in a shared folder is not taken for the user's.
bool EarlierFile(const wxString& name, wxString& earlier)
{
    earlier = wxFileName(wxGetCwd(), name).GetFullPath();
    struct stat st;
    return ::stat(earlier.fn_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

bool CopyFile(const wxString& from, const wxString& to)
{
    wxLogNull quiet;
    wxFFile file(from, "rb");
    if (!file.IsOpened())
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    std::vector<char> bytes(static_cast<size_t>(length));
    if (file.Read(bytes.data(), bytes.size()) != bytes.size())
        return false;
    return SafeFileWriter::WriteFile(to, bytes.data(), bytes.size(), nullptr);
}
}

namespace UserDataFolder
{
wxString Path()
{
    wxString home;
    // The variable counts only as an absolute path; anything else is to be ignored.
    if (!wxGetEnv("XDG_DATA_HOME", &home) || !home.StartsWith("/"))
        home = wxGetHomeDir() + "/.local/share";
    return home + "/" + kFolderName;
}

wxString FileFor(const wxString& name)
{
    const wxString folder = Path();
    const wxString path = folder + "/" + name;
    MakeFolders(folder);
    struct stat st;
    if (::lstat(path.fn_str(), &st) == 0 || errno != ENOENT)
        return path;
    wxString earlier;
    if (!EarlierFile(name, earlier))
        return path;
    // Another window may have taken it over meanwhile: then its copy stands.
    if (CopyFile(earlier, path) || wxFileName::Exists(path))
        return path;
    return earlier;
}
}
