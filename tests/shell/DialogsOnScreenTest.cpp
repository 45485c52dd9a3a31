// Every dialog and window of the program as a teacher's desktop shows it: opened the way she opens
// it (its topic row, menu command or item, over an open document), with the main window maximized
// and a window manager (openbox) framing the windows, each is measured as GTK allocated it and as
// the window manager placed it, not as the toolkit believes it is:
// - every control has what it needs (its natural size; a text field, a line of its text with room
//   around it) and lies inside its parent;
// - the window lies inside the work area (_NET_WORKAREA: the screen less the desktop's panel),
//   centred on its parent as far as the work area lets it be (a message, which GTK lays out and
//   places itself, inside the work area), the help page's failure message and GTK's own file
//   choosers and print dialog among them;
// - every text it shows (labels, the words of buttons, check boxes and static boxes, list items
//   and column headings) has a contrast of at least 4.5:1 against what it is drawn on, read from
//   the pixels the screen shows.
// Which windows a session has shown before decides whether the toolkit knows the window manager's
// frame when it sizes and places the next one; each dialog is measured with the frame unknown, as
// at a session's first dialog, and on the default desktop again with it known. GTK reads the text
// scale and the theme once, when it starts, so each desktop runs in a program of its own, on a
// display of its own: the default one, larger text under dark themes, and the largest text under
// a high-contrast theme and under the dark style a desktop asks for in GTK's settings file. A
// window manager that leaves windows where the program puts them and keeps a panel (fluxbox) is
// tried on a school laptop's small screens, at 1024x768 and at 1366x768 with larger text, there
// with the main window maximized and also restored and moved to each corner in turn. The heading
// dialog's mock-up of the page is drawn alike on all of them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/bookctrl.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "platform/LoadedSymbol.h"
#include "platform/WebBrowser.h"
#include "shell/FrameCommandId.h"
#include "shell/HeadingPreview.h"
#include "shell/MainFrame.h"
#include "shell/PrintingCommands.h"
#include "support/ChildTestRun.h"
#include "support/DesktopDriver.h"
#include "support/FakeOpener.h"
#include "support/InkContrast.h"
#include "support/ModalDeadline.h"
#include "support/ShownGeometry.h"
#include "support/TestSupport.h"
#include "tests/shell/DesktopFixture.h"

namespace
{
// Times each dialog is measured on the default desktop: first with the window manager's frame
// unknown, then with it known; on the other desktops once, with the frame unknown.
constexpr int kDefaultRuns = 2;
constexpr int kOtherRuns = 1;
// The least contrast the guidelines allow for ordinary text.
constexpr double kLeastContrast = 4.5;
// A dialog that never settles is measured as it is after this long.
constexpr int kSettleMilliseconds = 30000;
// GTK's own dialogs (a file chooser, the print dialog) take longest to show: a sanitised program
// on two busy cores has taken a quarter of a minute.
constexpr int kToolkitDialogMilliseconds = DesktopDriver::kWindowSeconds * 1000;
// A dialog whose measuring never ends is cancelled from inside after this long.
constexpr int kDeadlineMilliseconds = 1200000;
// Where a child writes its figures, for its parent to report, and how often it measures each dialog.
const char kFiguresVariable[] = "SLATEWISE_DIALOG_FIGURES";
const char kRunsVariable[] = "SLATEWISE_DIALOG_RUNS";
// How the child shows the main window: maximized (unset), or "corners": restored to part of the
// work area and moved to another of its corners before each route.
const char kMainWindowVariable[] = "SLATEWISE_MAIN_WINDOW";
const char kCorners[] = "corners";
const char* const kCornerNames[] = {"top left", "top right", "bottom left", "bottom right"};

int Runs()
{
    const char* runs = std::getenv(kRunsVariable);
    return runs ? std::max(1, std::atoi(runs)) : kDefaultRuns;
}

std::string Rounded(double ratio)
{
    char text[32];
    snprintf(text, sizeof text, "%.2f", ratio);
    return text;
}

std::string Hex(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
}

// Whether GTK draws the dialog itself (a message, a file chooser, the print dialog): such a
// dialog is GTK's to lay out. A message is let show and measured for its place alone (GTK makes
// its window only when it shows, and runs it in a loop of its own); the others are answered with
// Cancel.
bool IsGtks(wxDialog* dialog)
{
    const wxString name = dialog->GetClassInfo()->GetClassName();
    return dialog->IsKindOf(wxCLASSINFO(wxMessageDialog)) || dialog->IsKindOf(wxCLASSINFO(wxFileDialog)) ||
           name.StartsWith("wxGtk");
}

wxMessageDialog* AsMessage(wxDialog* dialog)
{
    return dynamic_cast<wxMessageDialog*>(dialog);
}

// The toolkit's print dialog: GTK makes its window inside the toolkit's printing, where no window
// of the toolkit's stands for it.
bool IsPrintDialog(wxDialog* dialog)
{
    return dialog->GetClassInfo()->GetClassName() == wxString("wxGtkPrintDialog");
}

// The file choosers that are centred on the work area rather than on the main window.
bool CentredOnScreen(const wxString& title)
{
    return title == "Open Image";
}

// The window GTK shows for the toolkit's print dialog; null while there is none.
void* ShownPrintDialog()
{
    using LoadedSymbol::Look;
    using LoadedSymbol::TypeId;
    struct List
    {
        void* data;
        List* next;
        List* previous;
    };
    static const auto toplevels = Look<List* (*)()>("gtk_window_list_toplevels");
    static const auto freeList = Look<void (*)(List*)>("g_list_free");
    static const auto dialogType = Look<TypeId (*)()>("gtk_print_unix_dialog_get_type");
    static const auto isA = Look<int (*)(void*, TypeId)>("g_type_check_instance_is_a");
    static const auto mapped = Look<int (*)(void*)>("gtk_widget_get_mapped");
    if (!toplevels || !freeList || !dialogType || !isA || !mapped)
        return nullptr;
    List* all = toplevels();
    void* found = nullptr;
    for (List* item = all; item && !found; item = item->next)
        if (isA(item->data, dialogType()) && mapped(item->data))
            found = item->data;
    freeList(all);
    return found;
}

// Ends a dialog GTK runs in its own loop, as its Cancel would.
void Respond(void* dialog)
{
    static const auto respond = LoadedSymbol::Look<void (*)(void*, int)>("gtk_dialog_response");
    constexpr int kGtkResponseCancel = -6;
    if (respond && dialog)
        respond(dialog, kGtkResponseCancel);
}

// Ends a message GTK runs in its own loop, as its Cancel would.
void Dismiss(wxMessageDialog& message)
{
    Respond(message.GetHandle());
}

// Measures every dialog of the program that shows, each of a kind (class and title) as often as
// the desktop asks, and every window a route leaves shown.
class Sweep : public wxModalDialogHook
{
public:
    explicit Sweep(int runs) : runs(runs)
    {
        Register();
        timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (!current)
                return;
            if (wxMessageDialog* message = AsMessage(current))
            {
                MeasurePlace(*message);
                Dismiss(*message);
                return;
            }
            if (IsPrintDialog(current))
            {
                MeasurePrintDialog();
                return;
            }
            if (auto* chooser = dynamic_cast<wxFileDialog*>(current))
            {
                MeasureChooser(*chooser);
                chooser->EndModal(wxID_CANCEL);
                return;
            }
            Measure(*current);
            current->EndModal(wxID_CANCEL);
        });
    }
    ~Sweep() override { Unregister(); }

    // Before each opening of a route.
    void Begin(const std::string& route, int run)
    {
        routeName = route;
        runNumber = run;
    }

    // Measures a window the route left shown.
    void MeasureWindow(wxTopLevelWindow& window)
    {
        const std::string key = Key(window);
        if (measured[key] >= runs)
            return;
        ++measured[key];
        ++shown;
        Measure(window);
    }

    int shown = 0;
    int measurements = 0;
    // Each window measured, the set-up it was measured in, and whether it was inside the work area.
    std::vector<std::string> table;
    std::set<const wxClassInfo*> classes;
    std::map<std::string, int> measured;
    std::vector<std::string> faults;
    double worstContrast = 21.0;
    std::string worstText;
    long milliseconds = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        // GTK's own dialogs are measured for their size and place; the others it lays out are
        // answered.
        if (IsGtks(dialog) && !AsMessage(dialog) && !IsPrintDialog(dialog) && !dynamic_cast<wxFileDialog*>(dialog))
            return wxID_CANCEL;
        // A file dialog asks twice as it shows (its own ShowModal, then the dialog's).
        if (dialog == current && timer.IsRunning())
            return wxID_NONE;
        const std::string key = Key(*dialog);
        if (measured[key] >= runs)
            return wxID_CANCEL;
        ++measured[key];
        ++shown;
        classes.insert(dialog->GetClassInfo());
        current = dialog;
        timer.StartOnce(20);
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        // A dialog that ended before it was measured is not looked at afterwards.
        if (dialog == current)
        {
            timer.Stop();
            current = nullptr;
        }
    }

private:
    static std::string Key(wxTopLevelWindow& window)
    {
        auto* message = dynamic_cast<wxMessageDialog*>(&window);
        auto* chooser = dynamic_cast<wxFileDialog*>(&window);
        const wxString title = message   ? message->GetCaption()
                               : chooser ? chooser->GetMessage()
                                         : window.wxTopLevelWindow::GetTitle();
        return wxString(window.GetClassInfo()->GetClassName()).ToStdString() + " \"" +
               title.ToStdString(wxConvUTF8) + "\"";
    }

    // A message is GTK's to lay out and to place over its parent; that it stays on the screen is
    // the program's concern.
    void MeasurePlace(wxMessageDialog& message)
    {
        ++measurements;
        if (!ShownGeometry::WaitUntilSettled(message, kSettleMilliseconds, false))
            Fault(message, "never settled");
        Record(Key(message), ShownGeometry::FrameOf(message.GetHandle()));
        std::istringstream lines(ShownGeometry::PlacementFaults(message, false));
        for (std::string line; std::getline(lines, line);)
            Fault(message, line);
    }

    // A file chooser is GTK's to lay out; its size and place are the program's.
    void MeasureChooser(wxFileDialog& chooser)
    {
        ++measurements;
        void* widget = chooser.GetHandle();
        if (!ShownGeometry::WaitUntilSettled(widget, kToolkitDialogMilliseconds))
            Fault(chooser, "never settled");
        Record(Key(chooser), ShownGeometry::FrameOf(widget));
        std::istringstream lines(ShownGeometry::ToolkitPlacementFaults(widget, CentredOnScreen(chooser.GetMessage())));
        for (std::string line; std::getline(lines, line);)
            Fault(chooser, line);
    }

    // The print dialog shows once the toolkit's printing has made it, in a loop of GTK's.
    void MeasurePrintDialog()
    {
        ++measurements;
        const std::string key = Key(*current);
        void* dialog = nullptr;
        DesktopFixture::RunUntil([&]() { return (dialog = ShownPrintDialog()) != nullptr; }, kToolkitDialogMilliseconds);
        if (!dialog)
        {
            faults.push_back(key + " from " + routeName + ": GTK's print dialog never showed");
            return;
        }
        if (!ShownGeometry::WaitUntilSettled(dialog, kToolkitDialogMilliseconds))
            faults.push_back(key + " from " + routeName + ": never settled");
        Record(key, ShownGeometry::FrameOf(dialog));
        std::istringstream lines(ShownGeometry::ToolkitPlacementFaults(dialog, false));
        for (std::string line; std::getline(lines, line);)
            faults.push_back(key + " from " + routeName + ", run " + std::to_string(runNumber + 1) + ": " + line);
        Respond(dialog);
    }

    void Record(const std::string& key, const wxRect& frame)
    {
        const wxRect work = ShownGeometry::WorkArea();
        table.push_back(key + " | " + routeName + " | " + std::to_string(frame.width) + "x" +
                        std::to_string(frame.height) + " at " + std::to_string(frame.x) + "," +
                        std::to_string(frame.y) + " | " + (work.Contains(frame) ? "inside" : "NOT inside"));
    }

    void Fault(const wxTopLevelWindow& window, const std::string& what)
    {
        faults.push_back(Key(const_cast<wxTopLevelWindow&>(window)) + " from " + routeName + ", run " +
                         std::to_string(runNumber + 1) + (runNumber == 0 ? " (frame unknown)" : "") + ": " + what);
    }

    void Measure(wxTopLevelWindow& window)
    {
        wxStopWatch watch;
        ++measurements;
        if (!ShownGeometry::WaitUntilSettled(window, kSettleMilliseconds))
            Fault(window, "never settled");
        Record(Key(window), ShownGeometry::Frame(window));
        // Each page of a notebook shows its own controls and texts.
        std::vector<wxBookCtrlBase*> books;
        Books(window, books);
        const size_t pages = books.empty() ? 1 : books.front()->GetPageCount();
        for (size_t page = 0; page < pages; ++page)
        {
            if (!books.empty() && books.front()->GetSelection() != static_cast<int>(page))
            {
                books.front()->SetSelection(page);
                ShownGeometry::WaitUntilSettled(window, kSettleMilliseconds);
            }
            std::istringstream lines(ShownGeometry::Faults(window));
            for (std::string line; std::getline(lines, line);)
                Fault(window, line);
            // What the screen shows is read once the window's place and size are settled.
            if (measured[Key(window)] == runs)
                MeasureTexts(window);
        }
        if (!books.empty())
            books.front()->SetSelection(0);
        milliseconds += watch.Time();
    }

    void MeasureTexts(wxTopLevelWindow& window)
    {
        // Drawn first: a text is read as it is painted, not before.
        TestSupport::LetPaint();
        for (const ShownGeometry::Text& text : ShownGeometry::Texts(window))
        {
            const InkContrast::Measure measure = InkContrast::Of(TestSupport::ScreenImage(text.onScreen));
            if (measure.ratio < worstContrast)
            {
                worstContrast = measure.ratio;
                worstText = Key(window) + " \"" + text.words + "\"";
            }
            if (measure.ratio < kLeastContrast)
                Fault(window, "\"" + text.words + "\" has a contrast of " + Rounded(measure.ratio) + ":1 (" +
                                  Hex(measure.ink) + " on " + Hex(measure.background) + ")");
        }
    }

    static void Books(wxWindow& parent, std::vector<wxBookCtrlBase*>& books)
    {
        for (wxWindow* child : parent.GetChildren())
        {
            if (auto* book = dynamic_cast<wxBookCtrlBase*>(child))
                books.push_back(book);
            Books(*child, books);
        }
    }

    const int runs;
    wxTimer timer;
    wxDialog* current = nullptr;
    std::string routeName;
    int runNumber = 0;
};

class DialogsOnScreenChild : public DesktopFixture
{
protected:
    // Restores the main window to two thirds of the work area each way and moves it into the
    // corner (kCornerNames); whether the window manager shows it there.
    bool PutMainWindowInCorner(int corner)
    {
        const wxRect work = ShownGeometry::WorkArea();
        frame->Maximize(false);
        frame->SetSize(wxSize(work.width * 2 / 3, work.height * 2 / 3));
        RunUntil([&]() { return !frame->IsMaximized(); }, kSettleMilliseconds);
        ShownGeometry::WaitUntilSettled(frame->GetHandle(), kSettleMilliseconds);
        // The frame's size is known once the manager has framed the window at its new size.
        const wxRect shown = ShownGeometry::Frame(*frame);
        const wxPoint wanted(corner % 2 ? work.GetRight() + 1 - shown.width : work.x,
                             corner / 2 ? work.GetBottom() + 1 - shown.height : work.y);
        frame->Move(wanted);
        return RunUntil([&]() { return ShownGeometry::Frame(*frame).GetPosition() == wanted; }, kSettleMilliseconds) &&
               ShownGeometry::WaitUntilSettled(frame->GetHandle(), kSettleMilliseconds);
    }
};

// The pixels of the part of the picture that are nearly black, as the mock-up's texts are drawn.
int DarkPixels(const wxImage& image, const wxRect& part)
{
    int dark = 0;
    for (int y = part.y; y < part.GetBottom() + 1; ++y)
        for (int x = part.x; x < part.GetRight() + 1; ++x)
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 96)
                ++dark;
    return dark;
}
}

// Run only in a program started with a desktop's settings (see below): sweeps every dialog and
// window, and writes its figures where SLATEWISE_DIALOG_FIGURES says.
TEST_F(DialogsOnScreenChild, DISABLED_EveryDialogIsWholePlacedAndReadable)
{
    const int runs = Runs();
    TestSupport::LetRealDialogsShow real(DialogClasses());
    Sweep sweep(runs);
    ModalDeadline deadline(kDeadlineMilliseconds);
    wxStopWatch watch;
    // The editors of a kind are opened from its items until two of them in a row showed only
    // dialogs measured already: the many sample items of a kind mostly open the same dialog.
    std::map<int, int> editorsWithNothingNew;
    const char* mainWindow = std::getenv(kMainWindowVariable);
    const bool corners = mainWindow && std::string(mainWindow) == kCorners;
    int routes = 0;
    auto take = [&](const DialogRoute& route) {
        if (route.editedKind != 0 && editorsWithNothingNew[route.editedKind] >= 2)
            return;
        const size_t kinds = sweep.measured.size();
        // The main window restored, in each corner in turn: a dialog centred on it would reach out
        // of the work area on that corner's sides.
        std::string where;
        if (corners)
        {
            const int corner = routes++ % 4;
            where = std::string(" (the main window at the ") + kCornerNames[corner] + ")";
            if (!PutMainWindowInCorner(corner))
                sweep.faults.push_back("the main window did not go to the " + std::string(kCornerNames[corner]) +
                                       " corner before " + route.name);
        }
        for (int run = 0; run < runs; ++run)
        {
            if (run == 0)
                ShownGeometry::ForgetFrameSizes();
            sweep.Begin(route.name + where, run);
            const int before = sweep.shown;
            route.open();
            // The windows a command leaves open beside the main window.
            for (wxWindow* window : wxTopLevelWindows)
            {
                auto* top = dynamic_cast<wxTopLevelWindow*>(window);
                if (top && top != frame && top->IsShown() && !dynamic_cast<wxDialog*>(top) &&
                    wxGetTopLevelParent(top->GetParent()) == frame)
                    sweep.MeasureWindow(*top);
            }
            frame->GetPrinting().ClosePreview();
            for (wxWindow* window : wxTopLevelWindows)
                if (window != frame && window->IsShown() && window->GetParent() == frame)
                    window->Hide();
            wxYield();
            // A route that showed nothing new (or a kind measured enough already) is not taken again.
            if (sweep.shown == before)
                break;
        }
        if (route.editedKind != 0)
            editorsWithNothingNew[route.editedKind] =
                sweep.measured.size() > kinds ? 0 : editorsWithNothingNew[route.editedKind] + 1;
    };
    ForEachDialogRoute(take);
    // Help whose opener fails only after the program's wait: the main window made way for the
    // browser, comes back, and the message says the page could not be opened.
    take({"Help, its opener failing late", 0, true, [&]() {
              FakeOpener opener(3, OpenerEnds::OnceShown);
              const int before = sweep.shown;
              Command(ID_HELP);
              RunUntil([&]() { return sweep.shown > before && opener.Ended(); }, 60000);
          }});
    // Every dialog class of the program was measured.
    for (const std::string& name : UnshownDialogClasses(sweep.classes))
        ADD_FAILURE() << name << " was never measured";

    for (const std::string& fault : sweep.faults)
        ADD_FAILURE() << fault;
    // The heading dialog's mock-up of the page, drawn as the page is drawn whatever the desktop.
    if (const char* file = std::getenv(kFiguresVariable))
    {
        auto* preview = new HeadingPreview(frame, wxPoint(0, 0), wxSize(750, 100));
        preview->Update({"Fractions", "Grade 5", "Thursday, May 1, 2008", 2});
        wxBitmap picture(preview->GetClientSize(), 24);
        {
            wxMemoryDC dc(picture);
            preview->Render(dc);
        }
        const wxImage drawn = picture.ConvertToImage();
        // The mock-up shows its texts: ink in the left half (course and title) and in the right
        // half (name line, date and version), whatever the theme paints around it.
        EXPECT_GT(DarkPixels(drawn, wxRect(0, 0, drawn.GetWidth() / 2, drawn.GetHeight())), 100);
        EXPECT_GT(DarkPixels(drawn, wxRect(drawn.GetWidth() / 2, 0, drawn.GetWidth() / 2, drawn.GetHeight())), 100);
        // Compared across the desktops by the test that starts this one.
        EXPECT_TRUE(drawn.SaveFile(wxString::FromUTF8(file) + ".png", wxBITMAP_TYPE_PNG));
        preview->Destroy();
    }
    // What the desktop is: the theme's window colour, the height of the toolkit's text.
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const int textHeight = frame->GetTextExtent("Hg").y;
    std::ostringstream figures;
    figures << "windows " << sweep.measured.size() << "\n"
            << "measurements " << sweep.measurements << "\n"
            << "seconds " << watch.Time() / 1000 << "\n"
            << "measuring-seconds " << sweep.milliseconds / 1000 << "\n"
            << "least-contrast " << Rounded(sweep.worstContrast) << " " << sweep.worstText << "\n"
            << "window-luminance " << static_cast<int>(InkContrast::Ratio(window, *wxBLACK) * 100) << "\n"
            << "text-height " << textHeight << "\n";
    fprintf(stderr, "%s", figures.str().c_str());
    if (const char* file = std::getenv(kFiguresVariable))
    {
        std::ofstream(file) << figures.str();
        std::ofstream placed(std::string(file) + ".table");
        for (const std::string& line : sweep.table)
            placed << line << "\n";
    }
}

namespace
{
// The desktops a teacher's machine may have: the text scale (GDK_DPI_SCALE, as the desktop's
// text scaling sets it) and the theme, named (GTK_THEME) or asked for in GTK's own settings file
// (the dark variant of the default theme, as a desktop's dark style asks for it).
struct Desktop
{
    const char* name;
    const char* scale;
    const char* theme;
    bool preferDark;
    bool dark;
    int runs;
    // The window manager (see WindowManager), the screen, and how the main window is shown
    // (kMainWindowVariable; empty: maximized).
    const char* manager = "openbox";
    const char* screen = "1280x1024x24";
    const char* mainWindow = "";
};

const Desktop kDesktops[] = {
    {"the default desktop", "1", "", false, false, kDefaultRuns},
    {"text at 1.25, Adwaita:dark", "1.25", "Adwaita:dark", false, true, kOtherRuns},
    {"text at 1.5, HighContrast", "1.5", "HighContrast", false, false, kOtherRuns},
    {"text at 1.25, HighContrastInverse", "1.25", "HighContrastInverse", false, true, kOtherRuns},
    {"text at 1.5, the dark style in settings.ini", "1.5", "", true, true, kOtherRuns},
    // A school laptop's small screens under a window manager that leaves a window where the
    // program puts it, even partly off the screen, and keeps a panel at the bottom.
    {"fluxbox, 1024x768", "1", "", false, false, kOtherRuns, "fluxbox", "1024x768x24"},
    {"fluxbox, 1366x768, text at 1.5", "1.5", "", false, false, kOtherRuns, "fluxbox", "1366x768x24"},
    {"fluxbox, 1366x768, text at 1.5, the main window restored in each corner", "1.5", "", false, false, kOtherRuns,
     "fluxbox", "1366x768x24", kCorners},
};

// Every desktop at once: each program waits for its windows and the window manager far more than
// it computes.
constexpr size_t kAtOnce = std::size(kDesktops);

// A folder of settings ($XDG_CONFIG_HOME) whose GTK settings file asks for the dark style.
std::string DarkSettings(const TestSupport::TempDir& folder)
{
    const wxString gtk = folder.File("config") + "/gtk-3.0";
    wxFileName::Mkdir(gtk, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::ofstream(std::string((gtk + "/settings.ini").utf8_str())) << "[Settings]\n"
                                                                    << "gtk-application-prefer-dark-theme=1\n";
    return std::string(folder.File("config").utf8_str());
}

struct Outcome
{
    ChildTestRun::Result result;
    std::map<std::string, std::string> figures;
};

int DifferingPixels(const wxImage& a, const wxImage& b)
{
    if (a.GetSize() != b.GetSize())
        return a.GetWidth() * a.GetHeight();
    int differing = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            differing += a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                         a.GetBlue(x, y) != b.GetBlue(x, y);
    return differing;
}

std::map<std::string, std::string> ReadFigures(const wxString& path)
{
    std::map<std::string, std::string> figures;
    std::ifstream in(path.utf8_str().data());
    for (std::string line; std::getline(in, line);)
    {
        const size_t blank = line.find(' ');
        if (blank != std::string::npos)
            figures[line.substr(0, blank)] = line.substr(blank + 1);
    }
    return figures;
}
}

TEST(DialogsOnScreenTest, EveryDialogIsWholePlacedAndReadableOnEveryDesktop)
{
    std::string why;
    if (!DesktopDriver::Available(&why))
        GTEST_SKIP() << why;
    TestSupport::TempDir folder;
    std::vector<Outcome> outcomes(std::size(kDesktops));
    std::vector<std::thread> running;
    const std::string darkSettings = DarkSettings(folder);
    auto run = [&](size_t i) {
        const Desktop& desktop = kDesktops[i];
        ChildTestRun::Desktop settings{desktop.name,
                                       {std::string("GDK_DPI_SCALE=") + desktop.scale,
                                        std::string(kRunsVariable) + "=" + std::to_string(desktop.runs),
                                        std::string(kFiguresVariable) + "=" +
                                            std::string(folder.File(std::to_string(i)).utf8_str()),
                                        std::string(WindowManager::kVariable) + "=" + desktop.manager,
                                        std::string(kMainWindowVariable) + "=" + desktop.mainWindow},
                                       "",
                                       desktop.screen};
        if (*desktop.theme)
            settings.environment.push_back(std::string("GTK_THEME=") + desktop.theme);
        if (desktop.preferDark)
            settings.environment.push_back("XDG_CONFIG_HOME=" + darkSettings);
        outcomes[i].result = ChildTestRun::Run("DialogsOnScreenChild.DISABLED_*", settings);
    };
    // Only the threads start programs and read their output; the toolkit stays on this one.
    for (size_t next = 0; next < std::size(kDesktops); ++next)
    {
        if (running.size() == kAtOnce)
        {
            running.front().join();
            running.erase(running.begin());
        }
        running.emplace_back(run, next);
        // xvfb-run picks a free display by looking: programs started together could pick one.
        std::this_thread::sleep_for(std::chrono::seconds(3));
    }
    for (std::thread& thread : running)
        thread.join();

    for (size_t i = 0; i < std::size(kDesktops); ++i)
    {
        const Desktop& desktop = kDesktops[i];
        SCOPED_TRACE(desktop.name);
        Outcome& outcome = outcomes[i];
        outcome.figures = ReadFigures(folder.File(std::to_string(i)));
        EXPECT_EQ(0, outcome.result.status) << outcome.result.output;
        std::cout << desktop.name << ": " << outcome.figures["windows"] << " dialogs and windows, "
                  << outcome.figures["measurements"] << " measurements (" << desktop.runs << " of each) in "
                  << outcome.figures["seconds"] << " s; least contrast " << outcome.figures["least-contrast"]
                  << "\n";
        // Each window as measured: where its frame was, and whether inside the work area.
        std::ifstream table(std::string(folder.File(std::to_string(i)).utf8_str()) + ".table");
        for (std::string line; std::getline(table, line);)
            std::cout << "  [ " << desktop.name << " ] " << line << "\n";
        // The desktop is what it claims: dark themes have dark windows, larger text is larger.
        ASSERT_FALSE(outcome.figures["window-luminance"].empty()) << outcome.result.output;
        const int luminance = std::stoi(outcome.figures["window-luminance"]);
        if (desktop.dark)
            EXPECT_LT(luminance, 300);
        else
            EXPECT_GT(luminance, 1500);
    }
    // The heading's mock-up is the page's: the same picture on every desktop.
    const wxImage usualPreview(folder.File("0.png"), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(usualPreview.IsOk());
    for (size_t i = 1; i < std::size(kDesktops); ++i)
    {
        const wxImage preview(folder.File(std::to_string(i) + ".png"), wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(preview.IsOk()) << kDesktops[i].name;
        EXPECT_EQ(0, DifferingPixels(usualPreview, preview))
            << "the heading preview differs on " << kDesktops[i].name;
    }
    const int usual = std::stoi("0" + outcomes[0].figures["text-height"]);
    for (size_t i = 1; i < std::size(kDesktops); ++i)
        EXPECT_GE(std::stoi("0" + outcomes[i].figures["text-height"]) * 100,
                  usual * static_cast<int>(std::stod(kDesktops[i].scale) * 90))
            << kDesktops[i].name << " does not have larger text";
}
