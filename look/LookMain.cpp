// Writes the pictures of questions and dialogs into look/ below the working folder (or the folder
// given after --out), for a person to look at: `scripts/look [names...]`.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "look/Pictures.h"
#include "support/HostApp.h"

int main(int argc, char** argv)
{
    wxString folder = "look";
    std::vector<std::string> wanted;
    bool list = false;
    // A "--out" with no argument after it is taken as a picture name; "--list" only prints the
    // names, and any other argument names a picture to write.
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            folder = wxString::FromUTF8(argv[++i]);
        else if (std::strcmp(argv[i], "--list") == 0)
            list = true;
        else
            wanted.push_back(argv[i]);
    }
    // The application object is set before the toolkit starts, and its OnInit is run by hand, as
    // no wxEntry runs it here.
    wxApp::SetInstance(new HostApp("Slatewise pictures"));
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "Cannot start the toolkit (is there a display?)\n");
        return 2;
    }
    // Messages are logged to standard error; the target replaced is deleted.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    if (!wxTheApp->CallOnInit())
        return 2;
    if (!wxDirExists(folder) && !wxMkdir(folder))
    {
        std::fprintf(stderr, "Cannot make the folder %s\n", folder.ToStdString().c_str());
        return 2;
    }
    std::vector<Picture> pictures = QuestionPictures();
    for (Picture& picture : DialogPictures())
        pictures.push_back(picture);
    for (Picture& picture : DocumentPictures())
        pictures.push_back(picture);
    if (list)
    {
        for (const Picture& picture : pictures)
            std::printf("%s\n", picture.name);
        wxTheApp->OnExit();
        wxEntryCleanup();
        return 0;
    }
    int failed = 0;
    for (const Picture& picture : pictures)
    {
        // With no names given, every picture is written; otherwise only those whose name matches
        // one exactly.
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), picture.name) == wanted.end())
            continue;
        const bool written = picture.write(folder);
        // Let the windows of this picture go before the screen is photographed for the next.
        for (int i = 0; i < 10; ++i)
            wxYield();
        std::printf("%-28s %s\n", picture.name, written ? "written" : "NOT WRITTEN");
        failed += written ? 0 : 1;
    }
    std::printf("pictures in %s\n", wxFileName::DirName(folder).GetAbsolutePath().ToStdString().c_str());
    wxTheApp->OnExit();
    wxEntryCleanup();
    // Exits 1 when any picture was not written, 2 when the toolkit or folder could not be set up,
    // 0 otherwise.
    return failed ? 1 : 0;
}
