#include "platform/UserDataFolder.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include "model/SafeFileWriter.h"
#include "model/StateFolder.h"
#include "model/SystemReason.h"
#include "model/XdgFolder.h"

namespace
{
const char kFolderName[] = "slatewise";
// The folders made for the data: the user's alone, as the answers of a test bank should be.
constexpr mode_t kFolderMode = 0700;
// The names of the files the folder has had, one a line: an earlier file is copied in only for
// a name not listed.
const char kHadFilesName[] = ".had-files";
const char kStateListName[] = "had-files";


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

// Why the folder may not hold the user's data; empty when it may, after narrowing a folder of the
// user's that others could enter.
wxString Secure(const wxString& folder)
{
    const std::string path(folder.fn_str());
    struct stat st;
    // A link there counts as the folder only when it is the user's own (a folder kept elsewhere on
    // purpose); another user's could lead anywhere.
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && st.st_uid != ::geteuid())
        return wxString::Format(_("The data folder %s is a symbolic link of another user's, so your question bank "
                                  "and word database are not kept there.\nSet XDG_DATA_HOME to a folder of your "
                                  "own."),
                                folder);
    if (::stat(path.c_str(), &st) != 0)
        return wxString::Format(_("The data folder %s could not be made: %s"), folder, SystemReason(errno));
    if (!S_ISDIR(st.st_mode))
        return wxString::Format(_("The data folder %s is not a folder."), folder);
    if (st.st_uid != ::geteuid())
        return wxString::Format(_("The data folder %s belongs to another user, so your question bank and word "
                                  "database are not kept there.\nSet XDG_DATA_HOME to a folder of your own."),
                                folder);
    if ((st.st_mode & 07777) == kFolderMode)
        return wxString();
    if (::chmod(path.c_str(), kFolderMode) != 0)
        return wxString::Format(_("The data folder %s may be read by other users and could not be made yours "
                                  "alone: %s"),
                                folder, SystemReason(errno));
    // Once a run for each folder: it stays narrowed unless someone widens it again.
    static std::set<std::string> told;
    if (told.insert(path).second)
    {
        std::fprintf(stderr, "slatewise: the data folder %s could be read by other users (mode %04o); it is now "
                             "yours alone (0700).\n",
                     path.c_str(), static_cast<unsigned>(st.st_mode & 07777));
    }
    return wxString();
}

// The data folder's own list, which versions before kept: read still, and written where the state
// folder cannot be used.
wxString FolderHadFilesPath(const wxString& folder)
{
    return folder + "/" + kHadFilesName;
}

// The list of the files each data folder has had lives in the state folder, not in the data folder:
// removing the data folder must not bring back the earlier files it once took in.
wxString HadFilesPath()
{
    return StateFolder::Path() + "/" + kStateListName;
}

// Whether the state folder can be used; when it cannot, the user is told once a run, on the error
// output as the data folder's narrowing is, where the list goes instead. Otherwise the program
// would work on without a word, and copy the old working folder's files in again at every start.
bool StateFolderIsOwn(const wxString& dataFolder)
{
    const wxString refusal = StateFolder::Refusal();
    if (refusal.empty())
        return true;
    static std::set<std::string> told;
    const std::string state(StateFolder::Path().fn_str());
    if (told.insert(state).second)
        std::fprintf(stderr,
                     "slatewise: the state folder %s cannot be used (%s); what the data folder has had is kept in %s "
                     "instead.\n",
                     state.c_str(), static_cast<const char*>(refusal.utf8_str()),
                     static_cast<const char*>(FolderHadFilesPath(dataFolder).fn_str()));
    return false;
}

std::set<wxString> ReadList(const wxString& path)
{
    std::set<wxString> lines;
    wxLogNull quiet;
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened() && file.ReadAll(&text, wxConvUTF8))
    {
        wxStringTokenizer tokens(text, "\n");
        while (tokens.HasMoreTokens())
            lines.insert(tokens.GetNextToken());
    }
    return lines;
}

// The files of the data folder it has had, each by its path.
std::set<wxString> HadFiles(const wxString& folder)
{
    return StateFolderIsOwn(folder) ? ReadList(HadFilesPath()) : std::set<wxString>();
}

bool HadFile(const wxString& folder, const wxString& name)
{
    return HadFiles(folder).count(folder + "/" + name) > 0 || ReadList(FolderHadFilesPath(folder)).count(name) > 0;
}

void RememberHadFile(const wxString& folder, const wxString& name)
{
    // Asked at every append: the list is read once a run for each name it already holds.
    static std::set<wxString> remembered;
    const wxString key = folder + "/" + name;
    if (remembered.count(key))
        return;
    if (!StateFolderIsOwn(folder))
    {
        // Kept with the data instead: removing the whole data folder takes it, but a file deleted
        // from it stays deleted.
        std::set<wxString> names = ReadList(FolderHadFilesPath(folder));
        if (names.insert(name).second)
        {
            std::string text;
            for (const wxString& had : names)
                text += had.utf8_string() + "\n";
            if (!SafeFileWriter::WriteFile(FolderHadFilesPath(folder), text.data(), text.size(), nullptr,
                                           SafeFileWriter::NEW_FILE_PRIVATE))
                return;
        }
        remembered.insert(key);
        return;
    }
    std::set<wxString> paths = HadFiles(folder);
    if (paths.insert(key).second)
    {
        std::string text;
        for (const wxString& had : paths)
            text += had.utf8_string() + "\n";
        // Not remembered, the copy could come again after the user deleted the file: no loss.
        if (!SafeFileWriter::WriteFile(HadFilesPath(), text.data(), text.size(), nullptr,
                                       SafeFileWriter::NEW_FILE_PRIVATE))
            return;
    }
    remembered.insert(key);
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
    return SafeFileWriter::WriteFile(to, bytes.data(), bytes.size(), nullptr, SafeFileWriter::NEW_FILE_PRIVATE);
}
}

namespace UserDataFolder
{
wxString Path()
{
    return XdgFolder::Base("XDG_DATA_HOME", ".local/share") + "/" + kFolderName;
}

wxString FileFor(const wxString& name, wxString& refused)
{
    const wxString folder = Path();
    const wxString path = folder + "/" + name;
    MakeFolders(folder);
    refused = Secure(folder);
    if (!refused.empty())
        return path;
    struct stat st;
    if (::lstat(path.fn_str(), &st) == 0 || errno != ENOENT)
    {
        RememberHadFile(folder, name);
        return path;
    }
    wxString earlier;
    if (HadFile(folder, name) || !EarlierFile(name, earlier))
        return path;
    // Another window may have taken it over meanwhile: then its copy stands.
    if (CopyFile(earlier, path) || wxFileName::Exists(path))
    {
        RememberHadFile(folder, name);
        return path;
    }
    return earlier;
}
}
