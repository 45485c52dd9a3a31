// Starting the program as a teacher does, with a 100-item document named on the command line, on
// an X server of its own, against a minimal frame started the same way in the same run: when the
// splash picture, the main window and the document's first page reach the screen. Every launch
// is timed from the moment its process is started, by looking at the screen every few
// milliseconds from outside the program.
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>

#include "bench/BenchRun.h"
#include "bench/BenchWorkingFolder.h"
#include "bench/PrivateDisplay.h"
#include "bench/ScreenLook.h"
#include "bench/Spread.h"
#include "bench/startup/MinimalFrameColour.h"
#include "images/StartPictures.h"
#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "model/RandomSource.h"
#include "shell/WorksheetCreator.h"

// Each launched program is given the benchmark's own environment, except for the three settings
// Launch forces.
extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int kItems = 100;
// This is the number of launch pairs (the minimal frame, then the program), passed through
// BenchRun::Repeats.
constexpr int kLaunches = 7;
constexpr auto kLookEvery = std::chrono::milliseconds(3);
// Generous, for the test run's sanitized build on a busy machine.
constexpr auto kDeadline = std::chrono::seconds(120);
// The main window is at least this wide (the minimal frame has its size).
constexpr int kWideWindow = 800;
// The page view shows a page 816 pixels wide; nothing else in the window is white that far.
constexpr int kPageWhiteRun = 600;

// Points of a 10 by 10 grid over the pixels for which the test holds, out of 100.
template <typename Test>
int GridPoints(const ScreenLook::Pixels& pixels, Test test)
{
    // The function returns 0 for an empty grab, so a window that vanished never reaches any
    // threshold below.
    int points = 0;
    if (pixels.rgb.empty())
        return points;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
        {
            // The samples fall at the centres of the grid cells. For a width of 1000, i = 0 gives
            // x = 50 and i = 9 gives x = 950, so no sample lands on an edge.
            const int x = pixels.width * (2 * i + 1) / 20;
            const int y = pixels.height * (2 * j + 1) / 20;
            points += test(x, y, pixels.At(x, y)) ? 1 : 0;
        }
    return points;
}

int Red(std::uint32_t rgb)
{
    return static_cast<int>(rgb >> 16 & 0xFF);
}
int Green(std::uint32_t rgb)
{
    return static_cast<int>(rgb >> 8 & 0xFF);
}
int Blue(std::uint32_t rgb)
{
    return static_cast<int>(rgb & 0xFF);
}

// The size must match the picture exactly. After that, 95 of the 100 samples must lie within 12 of
// the picture in every channel.
bool ShowsPicture(const ScreenLook::Pixels& pixels, const wxImage& picture)
{
    if (pixels.width != picture.GetWidth() || pixels.height != picture.GetHeight())
        return false;
    const int close = 12;
    return GridPoints(pixels, [&](int x, int y, std::uint32_t rgb) {
               return std::abs(Red(rgb) - picture.GetRed(x, y)) <= close &&
                      std::abs(Green(rgb) - picture.GetGreen(x, y)) <= close &&
                      std::abs(Blue(rgb) - picture.GetBlue(x, y)) <= close;
           }) >= 95;
}

// A window the toolkit has not painted yet is black on Xvfb.
bool Painted(const ScreenLook::Pixels& pixels)
{
    // A window counts as painted when at least 90 of the 100 samples are not pure black.
    return GridPoints(pixels, [](int, int, std::uint32_t rgb) { return rgb != 0; }) >= 90;
}

bool ShowsMinimalFrame(const ScreenLook::Pixels& pixels)
{
    // The colour is assembled in the same 0xRRGGBB layout as Pixels so that it can be compared
    // exactly, and 95 of the 100 samples must match it.
    const std::uint32_t colour = static_cast<std::uint32_t>(MinimalFrameColour::kRed) << 16 |
                                 static_cast<std::uint32_t>(MinimalFrameColour::kGreen) << 8 |
                                 MinimalFrameColour::kBlue;
    return GridPoints(pixels, [colour](int, int, std::uint32_t rgb) { return rgb == colour; }) >= 95;
}

// A white page in the window with the document's first texts on it.
bool ShowsPage(const ScreenLook::Pixels& pixels)
{
    // Each row is scanned for its first run of kPageWhiteRun pure-white pixels. The first such row
    // fixes top and the run's columns, and the last such row sets bottom.
    int top = -1;
    int bottom = -1;
    int left = 0;
    int right = 0;
    for (int y = 0; y < pixels.height; ++y)
    {
        int run = 0;
        for (int x = 0; x < pixels.width; ++x)
        {
            run = pixels.At(x, y) == 0xFFFFFF ? run + 1 : 0;
            if (run == kPageWhiteRun)
            {
                if (top < 0)
                {
                    top = y;
                    // The run ends at x, so it starts run - 1 pixels earlier. If the 600th white
                    // pixel is at x = 707, then left = 108 and right = 708, which makes the box
                    // exactly 600 columns wide.
                    left = x - run + 1;
                    right = left + run;
                }
                bottom = y;
                // Only the first run in a row matters; later rows can only move bottom further
                // down.
                break;
            }
        }
    }
    if (top < 0)
        return false;
    // Text on the page is counted as dark pixels, with all three channels under 100, inside the
    // box. The box also takes in any rows between top and bottom that had no white run.
    int dark = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x < right; ++x)
        {
            const std::uint32_t rgb = pixels.At(x, y);
            dark += Red(rgb) < 100 && Green(rgb) < 100 && Blue(rgb) < 100 ? 1 : 0;
        }
    return dark >= 50;
}

// A program started on the private display; ended with the scope.
class Launch
{
public:
    Launch(const std::string& program, const std::vector<std::string>& arguments, const std::string& display)
    {
        // argv points into the strings in words and envp into those in settings. Both vectors live
        // until posix_spawn returns, which is as long as the pointers are used.
        std::vector<std::string> words = {program};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(&word[0]);
        argv.push_back(nullptr);
        // The forced values come first, and any inherited copies of the same three names are
        // dropped, so the child sees only the forced ones.
        std::vector<std::string> settings = {"DISPLAY=" + display, "GDK_BACKEND=x11", "NO_AT_BRIDGE=1"};
        for (char** entry = environ; *entry; ++entry)
            if (std::strncmp(*entry, "DISPLAY=", 8) != 0 && std::strncmp(*entry, "GDK_BACKEND=", 12) != 0 &&
                std::strncmp(*entry, "NO_AT_BRIDGE=", 13) != 0)
                settings.push_back(*entry);
        std::vector<char*> envp;
        for (std::string& setting : settings)
            envp.push_back(&setting[0]);
        envp.push_back(nullptr);
        // The clock starts just before the spawn, so every time includes starting the process.
        start = Clock::now();
        // posix_spawn is given the program's full path and does not search PATH. When it fails,
        // pid stays -1, Started reports false and the destructor does nothing.
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
            pid = -1;
    }
    ~Launch()
    {
        if (pid <= 0 || Ended())
            return;
        // The program gets up to 200 checks 10 ms apart, about 2 s, to end on SIGTERM. After that
        // it is killed and reaped with a blocking wait.
        kill(pid, SIGTERM);
        for (int i = 0; i < 200 && !Ended(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!Ended())
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    bool Started() const { return pid > 0; }
    // The result is cached because waitpid reaps the child only once; a later call for the same
    // pid would not return it again.
    bool Ended()
    {
        if (!ended)
            ended = waitpid(pid, nullptr, WNOHANG) == pid;
        return ended;
    }
    double MillisecondsAt(Clock::time_point when) const
    {
        return std::chrono::duration<double, std::milli>(when - start).count();
    }
    bool Late() const { return Clock::now() - start > kDeadline; }

private:
    pid_t pid = -1;
    bool ended = false;
    Clock::time_point start;
};

// The windows of an ended program leave the screen once the server has seen it go; the next launch
// must not be taken for them.
bool ScreenEmptied(ScreenLook& look)
{
    // This polls every kLookEvery for up to 10 s until no viewable top-level window is left.
    const Clock::time_point start = Clock::now();
    while (!look.Windows().empty())
    {
        if (Clock::now() - start > std::chrono::seconds(10))
            return false;
        std::this_thread::sleep_for(kLookEvery);
    }
    return true;
}

struct ProgramTimes
{
    double splash = -1;
    double mainWindow = -1;
    double firstPage = -1;
};

// When the minimal frame is on the screen, in milliseconds from its start; or why not.
double MinimalFrameMs(const std::string& program, const std::string& display, ScreenLook& look, std::string& why)
{
    if (!ScreenEmptied(look))
    {
        why = "a window stays on the private display";
        return -1;
    }
    // The minimal frame is started with no arguments.
    Launch launch(program, {}, display);
    if (!launch.Started())
    {
        why = "cannot start " + program;
        return -1;
    }
    while (!launch.Late() && !launch.Ended())
    {
        for (const ScreenLook::Shown& window : look.Windows())
        {
            // The time is taken before the grab, so the cost of grabbing and testing is not
            // counted in the launch.
            const Clock::time_point looked = Clock::now();
            // Windows narrower than kWideWindow are never taken for the frame.
            if (window.width >= kWideWindow && ShowsMinimalFrame(look.Grab(window)))
                return launch.MillisecondsAt(looked);
        }
        std::this_thread::sleep_for(kLookEvery);
    }
    why = launch.Ended() ? "the minimal frame ended before it showed" : "the minimal frame did not show";
    return -1;
}

ProgramTimes ProgramMs(const std::string& program, const std::string& document, const std::string& display,
                       ScreenLook& look, const wxImage& splash, std::string& why)
{
    ProgramTimes times;
    if (!ScreenEmptied(look))
    {
        why = "a window stays on the private display";
        return times;
    }
    Launch launch(program, {document}, display);
    if (!launch.Started())
    {
        why = "cannot start " + program;
        return times;
    }
    while (!launch.Late() && !launch.Ended())
    {
        for (const ScreenLook::Shown& window : look.Windows())
        {
            const Clock::time_point looked = Clock::now();
            // A window counts as the splash only by its exact size and its pixels, and only until
            // the splash has been seen once.
            if (times.splash < 0 && window.width == splash.GetWidth() && window.height == splash.GetHeight())
            {
                if (ShowsPicture(look.Grab(window), splash))
                    times.splash = launch.MillisecondsAt(looked);
            }
            else if (window.width >= kWideWindow)
            {
                const ScreenLook::Pixels pixels = look.Grab(window);
                // One grab serves both tests. This means the first page can be found on the same
                // look as the painted main window, giving equal times.
                if (times.mainWindow < 0 && !pixels.rgb.empty() && Painted(pixels))
                    times.mainWindow = launch.MillisecondsAt(looked);
                if (times.mainWindow >= 0 && ShowsPage(pixels))
                {
                    times.firstPage = launch.MillisecondsAt(looked);
                    // The times are still returned, but the non-empty why makes StartUp skip the
                    // whole benchmark.
                    if (times.splash < 0)
                        why = "the main window showed, but the splash picture never did";
                    return times;
                }
            }
        }
        std::this_thread::sleep_for(kLookEvery);
    }
    // When time runs out, why names the first stage that was not reached.
    why = launch.Ended() ? "the program ended before its first page showed"
                         : times.mainWindow < 0 ? "the main window did not show" : "the first page did not show";
    return times;
}

void StartUp(benchmark::State& state)
{
    // Both programs are looked for in the folder of the benchmark executable.
    const wxString folderOfThis = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    const std::string program = (folderOfThis + "/slatewise").utf8_string();
    const std::string minimal = (folderOfThis + "/slatewise_minimal_frame").utf8_string();
    if (access(program.c_str(), X_OK) != 0 || access(minimal.c_str(), X_OK) != 0)
    {
        state.SkipWithError("the program or the minimal frame is not built beside the benchmarks");
        return;
    }
    PrivateDisplay display;
    if (!display.IsRunning())
    {
        state.SkipWithError(display.Why().c_str());
        return;
    }
    ScreenLook look(display.Name());
    if (!look.IsOpen())
    {
        state.SkipWithError("cannot look at the private display");
        return;
    }
    BenchWorkingFolder folder;
    const wxString document = wxGetCwd() + "/hundred.swd";
    {
        // A fixed seed makes the generated document the same on every run.
        RandomSource::Seed(5);
        Document sheet("hundred.swd", 1);
        sheet.SetProjID(PROJECT_MATH);
        sheet.AddHeading({"Unit 3 Review", "Math 6", ""});
        sheet.AddDirections("Add.");
        // With the heading and the directions, kItems items.
        for (int i = 2; i < kItems; ++i)
            sheet.Add(new Arithmetic(ArithmeticOptions().Operation(OPERATION_ADDITION).Min(10).Max(999)));
        wxString error;
        if (!sheet.Save(document, &error))
        {
            state.SkipWithError(error.utf8_str());
            return;
        }
    }
    // The splash is turned into a wxImage so that ShowsPicture can read its pixels one by one.
    const wxImage splash = StartPictures::Splash().ConvertToImage();
    const double pauseMs = WorksheetCreator::kStartupPauseSeconds * 1000.0;

    std::vector<double> minimalMs, splashMs, mainMs, pageMs, pauseEndMs;
    for (auto _ : state)
    {
        // Each repetition launches the minimal frame and then the program, so every pair runs
        // under the same machine load. The program is started only if the frame succeeded.
        for (int i = 0; i < BenchRun::Repeats(kLaunches); ++i)
        {
            std::string why;
            const double frame = MinimalFrameMs(minimal, display.Name(), look, why);
            const ProgramTimes times =
                why.empty() ? ProgramMs(program, document.utf8_string(), display.Name(), look, splash, why)
                            : ProgramTimes();
            // Any failed launch ends the whole benchmark, because the paired vectors would
            // otherwise fall out of step.
            if (!why.empty())
            {
                state.SkipWithError(why.c_str());
                return;
            }
            minimalMs.push_back(frame);
            splashMs.push_back(times.splash);
            mainMs.push_back(times.mainWindow);
            pageMs.push_back(times.firstPage);
            // The pause ends a fixed time after the splash shows. With a splash at 350 ms and a 2
            // s pause, it would end at 2350 ms.
            pauseEndMs.push_back(times.splash + pauseMs);
        }
        // The time reported for the single iteration is the median first-page time in seconds,
        // which is possible because the benchmark uses manual time.
        state.SetIterationTime(Spread::Median(pageMs) / 1000.0);
    }
    const auto report = [&state](const std::string& name, const std::vector<double>& values) {
        state.counters[name + "_min"] = Spread::Min(values);
        state.counters[name + "_median"] = Spread::Median(values);
    };
    // The vectors gain one entry per repetition in step, so Difference pairs the program's i-th
    // launch with the i-th minimal frame.
    const auto reportBeyond = [&state](const std::string& name, const std::vector<double>& a,
                                       const std::vector<double>& b) {
        const Spread::Beyond beyond = Spread::Difference(a, b);
        state.counters[name + "_min"] = beyond.min;
        state.counters[name + "_median"] = beyond.median;
    };
    report("minimal_frame_ms", minimalMs);
    report("splash_ms", splashMs);
    reportBeyond("splash_after_minimal_frame_ms", splashMs, minimalMs);
    report("main_window_ms", mainMs);
    // The pause starts once the splash shows (the main window is built behind it first).
    reportBeyond("main_window_after_pause_ms", mainMs, pauseEndMs);
    report("first_page_ms", pageMs);
    reportBeyond("first_page_after_main_window_ms", pageMs, mainMs);
}
// A single iteration holds all the launches, and the reported time is the value given to
// SetIterationTime.
BENCHMARK(StartUp)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}
