#include "shell/HelpCommands.h"

#include <memory>

#include <wx/aboutdlg.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/time.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "images/SlatewiseArtProvider.h"
#include "model/AppInfo.h"
#include "platform/FilePrompt.h"
#include "platform/ShownWindow.h"
#include "platform/WebBrowser.h"
#include "shell/FrameCommandBars.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"
#include "shell/Updater.h"
#include "widgets/ErrorMessage.h"
#include "widgets/WindowPlacement.h"

namespace
{
// How long a minimised window is waited for to come back before a message is shown over it, how
// long it must have stood still on the screen, and how often it is looked at meanwhile.
constexpr int kComeBackMilliseconds = 3000;
constexpr int kComeBackStillMilliseconds = 100;
constexpr int kComeBackLookMilliseconds = 10;

const char kHelpPage[] = "/Help/help.html";
// The folder below PREFIX/share that an installed program's files go to.
const char kDataFolderName[] = "slatewise";

// Brings the window back from the task bar and waits, a moment at most, until it is on the
// screen again.
void ComeBack(MainFrame& window)
{
    window.Iconize(false);
    window.Raise();
    // A dialog is centred on its parent only once the parent is back: over a window still
    // minimised, or one the window manager is still moving back from the task bar, it lands
    // wherever that window happens to be, on a small screen partly off it. The window manager
    // answers within moments; without one the window never left.
    const wxLongLong until = wxGetLocalTimeMillis() + kComeBackMilliseconds;
    wxLongLong still = wxGetLocalTimeMillis();
    wxRect frame = ShownWindow::FrameRect(window);
    const wxWeakRef<MainFrame> self(&window);
    while (self && wxGetLocalTimeMillis() < until)
    {
        const wxRect now = ShownWindow::FrameRect(*self);
        if (self->IsIconized() || !ShownWindow::IsOnScreen(*self) || now != frame)
        {
            frame = now;
            still = wxGetLocalTimeMillis();
        }
        else if (wxGetLocalTimeMillis() - still >= kComeBackStillMilliseconds)
            break;
        wxTheApp->Yield(true);
        wxMilliSleep(kComeBackLookMilliseconds);
    }
}
}

HelpCommands::HelpCommands(MainFrame& frame)
    : frame(frame),
      programFolder(FilePrompt::ProgramFolder())
{
}

wxString HelpCommands::HelpPagePath() const
{
    // Run from its build, the page is beside the program; installed, the program is in
    // PREFIX/bin and the page in PREFIX/share/slatewise.
    const wxString beside = programFolder + kHelpPage;
    if (wxFileExists(beside))
        return beside;
    wxFileName installed = wxFileName::DirName(programFolder);
    installed.RemoveLastDir();
    installed.AppendDir("share");
    installed.AppendDir(kDataFolderName);
    const wxString shared = installed.GetPath() + kHelpPage;
    return wxFileExists(shared) ? shared : beside;
}

void HelpCommands::ShowHelp()
{
    const wxString page = HelpPagePath();
    const wxWeakRef<MainFrame> self(&frame);
    // Whether this request minimised the window: an opener that fails after the page counted as
    // shown brings it back.
    auto minimised = std::make_shared<bool>(false);
    auto done = [self, page, minimised](bool opened, const wxString& why) {
        if (!self)
            return;
        if (!opened)
        {
            // Minimised, the window would hide the message and leave nothing.
            if (*minimised)
            {
                *minimised = false;
                ComeBack(*self);
                if (!self)
                    return;
            }
            wxString message = wxString::Format(_("The help page could not be opened: %s"), page);
            if (!why.empty())
                message += "\n\n" + why;
            ErrorMessage::Show(message, _("Help"), self.get());
            return;
        }
        // Only once the browser shows the page does the program make way for it.
        *minimised = true;
        self->Iconize(true);
    };
    WebBrowser::Current().Open(wxFileName::FileNameToURL(wxFileName(page)), done);
}

void HelpCommands::ShowAbout()
{
    wxAboutDialogInfo info;
    info.SetName(AppInfo::kProductName);
    info.SetVersion(AppInfo::kVersion);
    info.SetIcon(SlatewiseArtProvider::MainIcon().GetIcon(wxSize(64, 64)));
    wxGenericAboutDialog about(info, &frame);
    WindowPlacement::FitAndCentre(about);
    about.ShowModal();
}

void HelpCommands::CheckForUpdates()
{
    FrameCommandBars& bars = frame.GetCommandBars();
    wxMenuItem* item = bars.MenuItem(ID_CHECK_UPDATES);
    // Its tool comes back enabled with a rebuilt toolbar; the menu item is what counts.
    if (item && !item->IsEnabled())
        return;
    const Updater updater(programFolder);
    wxString refused;
    if (!updater.Start(Updater::CheckNow, &refused) && !refused.empty())
    {
        ErrorMessage::Show(wxString::Format(_("The updater %s was not run:\n%s"), updater.ProgramPath(), refused),
                           _("Updater"), &frame);
        return;
    }
    if (!updater.InstallerReady())
        return;
    const int answer = wxMessageBox(_("Update complete. The update will take effect the next time\nyou run "
                                      "Slatewise. Would you like to restart it now?"),
                                    _("Updater"), wxYES_NO | wxICON_QUESTION);
    bars.EnableCommand(ID_CHECK_UPDATES, false);
    if (answer == wxYES && (!frame.GetDocument() || frame.OnClose()))
        updater.Start(Updater::Install);
}

void HelpCommands::UpdateOnExit() const
{
    Updater(programFolder).Start(Updater::Exiting);
}
