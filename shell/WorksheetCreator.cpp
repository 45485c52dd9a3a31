#include "shell/WorksheetCreator.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/splash.h>
#include <wx/sysopt.h>

#include "images/StartPictures.h"
#include "kinds/KindTable.h"
#include "model/AppInfo.h"
#include "model/Document.h"
#include "model/Page.h"
#include "model/RandomSource.h"
#include "platform/FileDisplayName.h"
#include "platform/StartupPause.h"
#include "puzzles/CrosswordCell.h"
#include "puzzles/CrosswordPuzzle.h"
#include "shell/FirstPaint.h"
#include "shell/MainFrame.h"
#include "shell/StartPrompt.h"
#include "shell/Viewer.h"
#include "widgets/ErrorMessage.h"

namespace
{
constexpr int kSplashTimeout = 3500;
const wxPoint kFramePosition(25, 25);
const wxSize kFrameSize(1024, 768);
// How long a window just shown may take to appear before the program goes on regardless.
constexpr int kShowTimeoutMs = 2000;

// The process's arguments as the system gave them.
std::vector<std::string> givenArguments;

// The text system resolves, shapes and rasterises each font the first time it is drawn; the
// first crossword paid for those of its cell numbers, letters and clue lists, which nothing drew
// before it. They are drawn once, on a sample the size of a cell, while the splash is up.
void DrawCrosswordSample()
{
    wxBitmap sample(CrosswordCell::kSize, CrosswordCell::kSize);
    wxMemoryDC dc(sample);
    CrosswordCell cell(0, 0, false, 'a');
    cell.SetNumber(1);
    cell.Draw(dc, 1.0, 0, 0, true);
    // A puzzle without a grid: only the clue lists' headings are added; a clue uses the letters'
    // font.
    Document clues;
    clues.AddCrossword(new CrosswordPuzzle());
    for (int i = 1; i <= clues.GetNumPages(); ++i)
        clues.GetPage(i)->Draw(dc);
}

// How often the whole window is repainted once the program is first idle.
constexpr int kWarmUpRepaints = 2;

// The toolkit draws each repaint into shared memory it takes from a pool, and the first whole-
// window repaints after start-up land on pages the process has never touched: the first
// crossword's progress dialog, which greys the whole window and so has it repainted twice, paid
// some 50 ms more processor time for them than every later one. The window is repainted whole
// while the program is first idle (the start prompt is up, or a document has been shown), so
// that those pages are touched then; it shows what it showed before.
void RepaintWholeWindowWhenFirstIdle(MainFrame& frame)
{
    auto done = std::make_shared<bool>(false);
    frame.Bind(wxEVT_IDLE, [&frame, done](wxIdleEvent& event) {
        event.Skip();
        if (*done)
            return;
        *done = true;
        for (int i = 0; i < kWarmUpRepaints; ++i)
        {
            frame.Refresh();
            frame.Update();
        }
    });
}
}

void WorksheetCreator::KeepArguments(int argc, char** argv)
{
    givenArguments.assign(argv, argv + argc);
}

WorksheetCreator::CommandLine WorksheetCreator::ReadCommandLine(const std::vector<std::string>& arguments)
{
    // The program takes no options, so every argument names a document, one whose name begins
    // with a dash too; "--" first, which other programs take for the end of their options, is
    // passed over. (The toolkit's parser took such a name for an unknown option, said so on a
    // terminal a teacher starting the program from the desktop never sees, and opened nothing.)
    // The file names' own conversion carries any bytes there and back (fn_str()), where the
    // locale's would drop them or read them as other characters.
    std::vector<wxString> named;
    for (size_t i = 1; i < arguments.size(); ++i)
        if (i > 1 || arguments[i] != "--")
            named.push_back(wxString(arguments[i].c_str(), wxConvFile));
    CommandLine line;
    if (named.empty())
        return line;
    wxFileName path(named[0]);
    path.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_LONG);
    line.path = path.GetFullPath();
    if (named.size() > 1)
    {
        wxString others;
        for (size_t i = 1; i < named.size(); ++i)
            others += "\n    " + FileDisplayName::Of(named[i]);
        line.refused = wxString::Format(_("Slatewise opens one document at a time. Opened:\n    %s\nNot opened:%s"),
                                         FileDisplayName::Of(line.path), others);
    }
    return line;
}

wxString WorksheetCreator::DocumentPath(const std::vector<std::string>& arguments)
{
    return ReadCommandLine(arguments).path;
}

bool WorksheetCreator::OnInit()
{
    // The toolkit's own command-line handling would refuse the document's path.
    wxInitAllImageHandlers();
    std::vector<std::string> arguments = givenArguments;
    // Started other than through main (the toolkit's own entry): its converted arguments.
    if (arguments.empty())
        for (const wxString& argument : argv.GetArguments())
            arguments.push_back(std::string(argument.fn_str()));
    const CommandLine line = ReadCommandLine(arguments);
    RandomSource::SeedFromClock();
    KindTable::Install();
    wxSystemOptions::SetOption("msw.staticbox.optimized-paint", 0);

    frame = BuildBehindSplash(line.path);
    // Shown before any document exists: questions measure their texts once they are built.
    SetTopWindow(frame);
    ShowMainWindow(*frame);
    Begin(*frame, line.path, line.refused);
    return true;
}

void WorksheetCreator::ShowMainWindow(MainFrame& frame)
{
    // A size of our own asks the toolkit to show the window at once. Otherwise it waits for the
    // window manager's frame size with the window realized 2 pixels wide, and a layout in that
    // wait gives the toolbar a negative width (a GTK critical); maximized, the size is the
    // manager's either way.
    frame.SetClientSize(frame.GetClientSize());
    frame.Maximize();
    frame.Show();
    // The start prompt and any message go above the main window only once it is on the screen:
    // a window manager that maps it later would put it over them.
    FirstPaint::Wait(*frame.GetViewer(), kShowTimeoutMs);
    RepaintWholeWindowWhenFirstIdle(frame);
}

MainFrame* WorksheetCreator::BuildBehindSplash(const wxString& path)
{
    auto* splash = new wxSplashScreen(StartPictures::Splash(),
                                      wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, kSplashTimeout, nullptr,
                                      wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxSTAY_ON_TOP);
    // Painted before anything blocks: a window shown but never painted stays black.
    FirstPaint::Wait(*splash->GetSplashWindow(), kShowTimeoutMs);
    const wxString title = wxString(AppInfo::kProductName) + wxGetTranslation(" ") + AppInfo::kVersion;
    MainFrame* built = new MainFrame(title, kFramePosition, kFrameSize, path);
    DrawCrosswordSample();
    StartupPause::Current().Wait(kStartupPauseSeconds);
    splash->Destroy();
    return built;
}

void WorksheetCreator::Begin(MainFrame& frame, const wxString& path, const wxString& refused)
{
    if (!refused.empty())
        ErrorMessage::Show(refused, _("Command Line"), &frame);
    if (!path.empty())
    {
        frame.OpenFile(path);
        return;
    }
    int answer;
    int command;
    {
        StartPrompt prompt(&frame);
        answer = prompt.ShowModal();
        command = prompt.GetCommand();
    }
    if (answer != wxID_OK)
    {
        frame.Close(true);
        return;
    }
    if (command == START_OPEN_PROJECT)
    {
        const wxString chosen = frame.PromptForFile();
        if (!chosen.empty())
            frame.OpenFile(chosen);
        return;
    }
    frame.CreateNewDocument();
}
