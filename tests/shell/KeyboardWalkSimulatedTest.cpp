// Every dialog of the program worked by keyboard only, at a desktop with a window manager, the
// keys sent from outside the program (xdotool): the dialog opens with the keyboard in its first
// text (the one read first), a filled one-line text selected whole and a filled box of lines with
// the caret at its end, so the first word typed replaces the one and continues the other; at each
// Tab stop that is a text a distinct word is typed, and every word must land whole, in its own
// field, not bold; Tab visits the texts first, in reading order, then the formatting toggles, then
// the rest; Shift+Tab the same backwards. The dialogs come from the program's own tables (topic
// rows, frame commands, the kinds that have an editor), so a dialog added to any of them is walked
// too; a dialog class that none of them shows fails the walk.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/bookctrl.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/string.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "model/Document.h"
#include "model/KindFactory.h"
#include "model/TextFormatCode.h"
#include "shell/MainFrame.h"
#include "shell/PrintingCommands.h"
#include "shell/TopicChooser.h"
#include "shell/TopicCommands.h"
#include "shell/TopicList.h"
#include "shell/TopicTable.h"
#include "support/DialogWithKeyboard.h"
#include "support/ModalDeadline.h"
#include "support/TestSupport.h"
#include "tests/shell/DesktopFixture.h"
#include "widgets/TextBox.h"

namespace
{
// Generous: the keys of one step arrive within a second even on a busy two-core machine.
constexpr int kStepMilliseconds = 20000;
// A dialog whose walk never ends is cancelled from inside after this long.
constexpr int kDialogMilliseconds = 300000;
// More stops than any dialog has: a walk that does not come round ends here.
constexpr int kMaxStops = 80;

bool RunUntil(const std::function<bool()>& done, int milliseconds)
{
    return DesktopFixture::RunUntil(done, milliseconds);
}

// One xdotool for the whole run, reading its commands a line at a time: starting a program for
// each key would take longer than the walk itself.
class Keys
{
public:
    Keys() : pipe(popen("exec xdotool - >/dev/null 2>&1", "w")) {}
    ~Keys()
    {
        if (pipe)
            pclose(pipe);
    }
    Keys(const Keys&) = delete;
    Keys& operator=(const Keys&) = delete;
    void Send(const std::string& command)
    {
        if (!pipe)
            return;
        fprintf(pipe, "%s\n", command.c_str());
        fflush(pipe);
    }

private:
    FILE* pipe;
};

Keys* keys = nullptr;

void Xdotool(const std::string& arguments)
{
    if (keys)
        keys->Send(arguments);
}

wxTextCtrl* AsText(wxWindow* window)
{
    auto* text = dynamic_cast<wxTextCtrl*>(window);
    return text && text->IsEditable() ? text : nullptr;
}

TextBox* BoxOf(wxWindow* window)
{
    for (wxWindow* w = window; w && !w->IsTopLevel(); w = w->GetParent())
        if (auto* box = dynamic_cast<TextBox*>(w))
            return box;
    return nullptr;
}

bool IsToggle(wxWindow* window)
{
    TextBox* box = BoxOf(window);
    return box && window == box->GetBoldButton();
}

// The texts a person can type into: shown, enabled and editable, in window order.
void CollectTexts(wxWindow* parent, std::vector<wxTextCtrl*>& texts)
{
    for (wxWindow* child : parent->GetChildren())
    {
        if (child->IsTopLevel() || !child->IsShown() || !child->IsEnabled())
            continue;
        if (wxTextCtrl* text = AsText(child))
            texts.push_back(text);
        CollectTexts(child, texts);
    }
}

void CollectBooks(wxWindow* parent, std::vector<wxBookCtrlBase*>& books)
{
    for (wxWindow* child : parent->GetChildren())
    {
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(child))
            books.push_back(book);
        CollectBooks(child, books);
    }
}

// The controls the keyboard can be on: shown, enabled, taking it, with no such control inside.
size_t CountStops(wxWindow* parent)
{
    size_t count = 0;
    for (wxWindow* child : parent->GetChildren())
    {
        if (child->IsTopLevel() || !child->IsShown() || !child->IsEnabled() || !child->AcceptsFocusFromKeyboard())
            continue;
        const size_t inner = CountStops(child);
        count += inner > 0 ? inner : 1;
    }
    return count;
}

// What the field holds, the way the program reads it: a formatted text with its bold codes.
wxString Content(wxTextCtrl* text)
{
    if (TextBox* box = BoxOf(text))
        return box->GetText();
    return text->GetValue();
}

void Empty(wxTextCtrl* text)
{
    // The formatted box follows what its control holds through its own text events.
    if (BoxOf(text))
        text->SetValue(wxString());
    else
        text->ChangeValue(wxString());
}

std::string Describe(wxWindow* window)
{
    if (!window)
        return "nothing";
    std::string name = wxString(window->GetClassInfo()->GetClassName()).ToStdString();
    if (auto* text = AsText(window))
        name += "#" + std::to_string(reinterpret_cast<uintptr_t>(text) % 100000);
    const wxString label = window->GetLabel();
    if (!label.empty() && !AsText(window))
        name += " \"" + label.ToStdString() + "\"";
    return name;
}

// The title the window shows. Asked by its own class's name, a dialog may answer with something
// else: the new-project dialog gives the heading's title.
wxString Title(wxDialog* dialog)
{
    return dialog->wxTopLevelWindow::GetTitle();
}

// Whether b comes after a when the dialog is read: lower down, or on the same line further right.
bool ReadsAfter(const wxRect& a, const wxRect& b)
{
    const bool sameLine = b.GetTop() < a.GetBottom() && a.GetTop() < b.GetBottom();
    return sameLine ? b.GetLeft() >= a.GetRight() : b.GetTop() >= a.GetBottom();
}

// The text a person reads first: the topmost, and of those on one line the leftmost.
wxTextCtrl* FirstText(const std::vector<wxTextCtrl*>& texts)
{
    wxTextCtrl* first = nullptr;
    for (wxTextCtrl* text : texts)
        if (!first || ReadsAfter(text->GetScreenRect(), first->GetScreenRect()))
            first = text;
    return first;
}

// The words typed in one walk, all different. Three letters: the shortest fields (numbers)
// take no more.
class Words
{
public:
    std::string Next()
    {
        static const char* const kWords[] = {"ash", "bay", "cod", "dew", "elm", "fir", "gum", "hen",
                                             "ivy", "jay", "kit", "log", "mud", "nut", "oak", "pea",
                                             "rye", "sky", "tea", "urn", "vat", "wax", "yak", "zip"};
        const size_t n = sizeof kWords / sizeof kWords[0];
        if (count >= n)
            ADD_FAILURE() << "more texts in one dialog than words to type";
        return kWords[count++ % n];
    }

private:
    size_t count = 0;
};

// Walks one dialog by keyboard in one direction and reports what went wrong.
class Walk
{
public:
    // opening: the walk starts where the dialog put the keyboard when it opened, which is checked.
    Walk(wxDialog* dialog, bool forward, bool opening = false) : dialog(dialog), forward(forward), opening(opening) {}

    // The stops in the order Tab (or Shift+Tab) visited them, from where the dialog started.
    std::vector<wxWindow*> stops;
    std::vector<std::string> faults;

    void Run()
    {
        std::vector<wxTextCtrl*> texts;
        CollectTexts(dialog, texts);
        wxWindow* focus = wxWindow::FindFocus();
        // The first text keeps what it opened with when it has the keyboard: the first word typed
        // there replaces a one-line text and continues a box of lines.
        wxTextCtrl* kept = opening && CheckOpening(FirstText(texts), focus) ? AsText(focus) : nullptr;
        const wxString before = kept ? kept->GetValue() : wxString();
        for (wxTextCtrl* text : texts)
            if (text != kept)
                Empty(text);
        RunUntil([]() { return false; }, 50);
        std::map<wxTextCtrl*, std::string> typed;
        // A box of lines the dialog opened with goes on with the word typed there.
        std::map<wxTextCtrl*, wxString> continued;
        for (int step = 0; step < kMaxStops; ++step)
        {
            if (std::find(stops.begin(), stops.end(), focus) != stops.end())
                break;
            stops.push_back(focus);
            if (wxTextCtrl* text = AsText(focus); text && text->IsEnabled())
            {
                const std::string word = words.Next();
                typed[text] = word;
                if (text == kept && text->IsMultiLine())
                    continued[text] = before + word;
                Xdotool("type --delay 15 " + word);
                if (!RunUntil([&]() { return Content(text).find(word) != wxString::npos; }, kStepMilliseconds))
                    Fault("\"" + word + "\" typed into " + Describe(text) + " did not land there; it holds \"" +
                          Content(text).ToStdString() + "\"");
            }
            else if (IsToggle(focus))
                PressOnToggle(focus, texts);
            Xdotool(forward ? "key Tab" : "key shift+Tab");
            wxWindow* before = focus;
            if (!RunUntil([&]() { return wxWindow::FindFocus() != before; }, kStepMilliseconds))
            {
                Fault("Tab did not move on from " + Describe(before));
                break;
            }
            focus = wxWindow::FindFocus();
            if (!focus || wxGetTopLevelParent(focus) != dialog)
            {
                Fault("Tab left the dialog for " + Describe(focus));
                break;
            }
        }
        for (wxTextCtrl* text : texts)
        {
            const auto found = typed.find(text);
            const wxString expected = found == typed.end() ? wxString() : wxString(found->second);
            if (found == typed.end())
                Fault(Describe(text) + " is never reached by " + Key());
            else if (continued.count(text) && text->GetValue() != continued[text])
                Fault(Describe(text) + " holds \"" + text->GetValue().ToStdString() + "\" instead of \"" +
                      continued[text].ToStdString() + "\"");
            else if (!continued.count(text) && Content(text) != expected)
                Fault(Describe(text) + " holds \"" + Content(text).ToStdString() + "\" instead of \"" +
                      expected.ToStdString() + "\"");
        }
        CheckOrder(texts);
    }

    // Only the opening: one word typed where the dialog put the keyboard.
    void RunOpening()
    {
        std::vector<wxTextCtrl*> texts;
        CollectTexts(dialog, texts);
        wxWindow* focus = wxWindow::FindFocus();
        stops.push_back(focus);
        if (!CheckOpening(FirstText(texts), focus))
            return;
        wxTextCtrl* text = AsText(focus);
        const wxString word = words.Next();
        const wxString expected = text->IsMultiLine() ? text->GetValue() + word : word;
        Xdotool("type --delay 15 " + word.ToStdString());
        if (!RunUntil([&]() { return text->GetValue() == expected; }, kStepMilliseconds))
            Fault(Describe(text) + " holds \"" + text->GetValue().ToStdString() + "\" instead of \"" +
                  expected.ToStdString() + "\"");
    }

    std::string Chain() const
    {
        std::string chain;
        for (wxWindow* stop : stops)
            chain += (chain.empty() ? "" : " > ") + Describe(stop);
        return chain;
    }

private:
    std::string Key() const { return forward ? "Tab" : "Shift+Tab"; }
    void Fault(const std::string& what) { faults.push_back(Key() + ": " + what); }

    // The dialog opened with the keyboard in its first text, ready to take what is typed over
    // it; true when the keyboard is there.
    bool CheckOpening(wxTextCtrl* first, wxWindow* focus)
    {
        if (!first)
            return false;
        if (AsText(focus) != first)
        {
            faults.push_back("opens with the keyboard in " + Describe(focus) + ", not in its first text " +
                             Describe(first) + " \"" + Content(first).ToStdString() + "\"");
            return false;
        }
        const long end = first->GetLastPosition();
        long from = 0, to = 0;
        first->GetSelection(&from, &to);
        const std::string where = "(selected " + std::to_string(from) + " to " + std::to_string(to) + ", caret at " +
                                  std::to_string(first->GetInsertionPoint()) + ", end at " + std::to_string(end) + ")";
        if (end > 0 && first->IsMultiLine() && (from != to || first->GetInsertionPoint() != end))
            faults.push_back("opens with the caret inside its filled first text \"" + Content(first).ToStdString() +
                             "\", not at its end " + where);
        else if (end > 0 && !first->IsMultiLine() && (from != 0 || to != end))
            faults.push_back("opens with its filled first text \"" + Content(first).ToStdString() +
                             "\" not selected whole, so typing does not replace it " + where);
        return true;
    }

    // A blank on the toggle switches bold and leaves the keyboard where it is; a word typed
    // there goes nowhere; Enter switches bold back. Nothing any field holds changes.
    void PressOnToggle(wxWindow* toggle, const std::vector<wxTextCtrl*>& texts)
    {
        TextBox* box = BoxOf(toggle);
        std::map<wxTextCtrl*, wxString> before;
        for (wxTextCtrl* text : texts)
            before[text] = text->GetValue();
        const bool wasBold = box->IsBoldOn();
        Xdotool("key space");
        if (!RunUntil([&]() { return box->IsBoldOn() != wasBold; }, kStepMilliseconds))
            Fault("a blank on the bold toggle did not switch bold");
        Xdotool("type --delay 15 stray");
        Xdotool("key Return");
        if (!RunUntil([&]() { return box->IsBoldOn() == wasBold; }, kStepMilliseconds))
            Fault("Enter on the bold toggle did not switch bold back");
        RunUntil([]() { return false; }, 200);
        if (wxWindow::FindFocus() != toggle)
            Fault("keys on the bold toggle moved the keyboard to " + Describe(wxWindow::FindFocus()));
        for (wxTextCtrl* text : texts)
            if (text->GetValue() != before[text])
                Fault("keys on the bold toggle changed " + Describe(text) + " to \"" +
                      text->GetValue().ToStdString() + "\"");
    }

    // Texts come first, one after another in reading order, then the formatting toggles.
    void CheckOrder(const std::vector<wxTextCtrl*>& texts)
    {
        if (texts.empty() || stops.empty())
            return;
        // The walk as a ring, read from its first text onwards.
        std::vector<wxWindow*> ring = stops;
        auto isText = [](wxWindow* w) { return AsText(w) != nullptr; };
        const size_t n = ring.size();
        size_t start = n;
        for (size_t i = 0; i < n && start == n; ++i)
            if (isText(ring[i]) && !isText(ring[(i + n - 1) % n]))
                start = i;
        if (start == n)
            start = 0;
        std::rotate(ring.begin(), ring.begin() + static_cast<long>(start), ring.end());
        size_t run = 0;
        while (run < n && isText(ring[run]))
            ++run;
        for (size_t i = run; i < n; ++i)
            if (isText(ring[i]))
            {
                Fault("the texts do not follow one another: " + Chain());
                return;
            }
        for (size_t i = 1; i < run; ++i)
        {
            const wxRect a = ring[i - 1]->GetScreenRect();
            const wxRect b = ring[i]->GetScreenRect();
            if (!(forward ? ReadsAfter(a, b) : ReadsAfter(b, a)))
                Fault(Describe(ring[i]) + " comes after " + Describe(ring[i - 1]) + " out of reading order");
        }
        // Backwards, the toggles come just before the texts.
        for (size_t i = 0; i < n; ++i)
            if (IsToggle(ring[i]))
            {
                const bool placed = forward ? std::all_of(ring.begin() + static_cast<long>(run),
                                                          ring.begin() + static_cast<long>(i),
                                                          [](wxWindow* w) { return IsToggle(w); })
                                            : std::all_of(ring.begin() + static_cast<long>(i), ring.end(),
                                                          [](wxWindow* w) { return IsToggle(w); });
                if (!placed)
                    Fault("the bold toggle does not come right after the texts: " + Chain());
            }
    }

    wxDialog* dialog;
    bool forward;
    bool opening;
    Words words;
};

// Lets every dialog of the program show for real and walks each kind once (by class, title and
// number of texts); a native dialog (a file chooser, a message) is answered with Cancel.
class DialogWalker : public DialogWithKeyboard
{
public:
    DialogWalker() : DialogWithKeyboard(200) {}

    std::map<std::string, std::vector<std::string>> faults;
    std::vector<std::string> walked;
    // The program's own dialogs that showed, walked or not (one of a kind is walked once).
    std::set<const wxClassInfo*> openedClasses;
    std::set<wxString> openedTitles;
    int opened = 0;

protected:
    int Admit(wxDialog* dialog) override
    {
        const wxString className = dialog->GetClassInfo()->GetClassName();
        if (dialog->IsKindOf(wxCLASSINFO(wxMessageDialog)) || dialog->IsKindOf(wxCLASSINFO(wxFileDialog)) ||
            className.StartsWith("wxGtk") || className.StartsWith("wxGeneric"))
            return wxID_CANCEL;
        ++opened;
        openedClasses.insert(dialog->GetClassInfo());
        openedTitles.insert(Title(dialog));
        std::vector<wxTextCtrl*> texts;
        CollectTexts(dialog, texts);
        const std::string key = className.ToStdString() + " \"" + Title(dialog).ToStdString() + "\" " +
                                std::to_string(texts.size());
        // A dialog opened again by another route (a new question, then an edit) may be filled
        // otherwise, which moves the keyboard: where it opens is looked at once for each filling.
        std::string filling;
        for (wxTextCtrl* text : texts)
            filling += text->IsEmpty() ? "-" : "+";
        openingOnly = std::find(walked.begin(), walked.end(), key) != walked.end();
        if (openingOnly && !openings.insert(key + " " + filling).second)
            return wxID_CANCEL;
        openings.insert(key + " " + filling);
        if (!openingOnly)
            walked.push_back(key);
        currentKey = key + (openingOnly ? " filled " + filling : "");
        // Every text holds something when the dialog opens, so the first one shows whether typing
        // replaces what a field holds.
        for (wxTextCtrl* text : texts)
            if (text->IsEmpty())
                text->ChangeValue("old");
        return wxID_NONE;
    }
    void Look(wxDialog* current, wxWindow* focus) override
    {
        if (!focus)
            faults[currentKey].push_back("the dialog never had the keyboard");
        else if (openingOnly)
        {
            Walk walk(current, true, true);
            walk.RunOpening();
            fprintf(stderr, "%s opening: %s\n", currentKey.c_str(), walk.Chain().c_str());
            for (const std::string& fault : walk.faults)
                faults[currentKey].push_back(fault);
        }
        else
        {
            // Each page of a notebook shows its own controls.
            std::vector<wxBookCtrlBase*> books;
            CollectBooks(current, books);
            const size_t pages = books.empty() ? 1 : books.front()->GetPageCount();
            for (size_t page = 0; page < pages; ++page)
            {
                if (!books.empty())
                {
                    books.front()->SetSelection(page);
                    RunUntil([]() { return false; }, 200);
                }
                // With one control Tab has nowhere to go.
                if (CountStops(current) < 2)
                    continue;
                for (bool forward : {true, false})
                {
                    wxStopWatch watch;
                    Walk walk(current, forward, page == 0 && forward);
                    walk.Run();
                    fprintf(stderr, "%s page %zu %s (%ld ms): %s\n", currentKey.c_str(), page,
                            forward ? "Tab" : "Shift+Tab", watch.Time(), walk.Chain().c_str());
                    for (const std::string& fault : walk.faults)
                        faults[currentKey].push_back(fault);
                }
            }
        }
    }

private:
    std::string currentKey;
    bool openingOnly = false;
    std::set<std::string> openings;
};

class KeyboardWalkSimulatedTest : public DesktopFixture
{
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        sender = std::make_unique<Keys>();
        keys = sender.get();
    }
    void TearDown() override
    {
        keys = nullptr;
        sender.reset();
        DesktopFixture::TearDown();
    }

    static void Expect(const DialogWalker& walker)
    {
        for (const auto& [dialog, faults] : walker.faults)
            for (const std::string& fault : faults)
                ADD_FAILURE() << dialog << ": " << fault;
    }

    std::unique_ptr<Keys> sender;
};
}

TEST_F(KeyboardWalkSimulatedTest, EveryDialogTakesEachWordTypedAtItsTextsInTabOrder)
{
    TestSupport::LetRealDialogsShow real(DialogClasses());
    DialogWalker walker;
    ModalDeadline deadline(kDialogMilliseconds * 4);

    // Every route to a dialog: topic rows, frame commands, item editors, the new-project dialog,
    // the start prompt and the left-out-words warning.
    std::set<int> edited;
    ForEachDialogRoute([&](const DialogRoute& route) {
        const int before = walker.opened;
        route.open();
        frame->GetPrinting().ClosePreview();
        wxYield();
        if (route.editedKind != 0 && walker.opened > before)
            edited.insert(route.editedKind);
        if (route.opensDialog)
            EXPECT_GT(walker.opened, before) << route.name << " opened no dialog";
    });
    for (const KindInfo& kind : KindFactory::Kinds())
        if (kind.editable)
            EXPECT_TRUE(edited.count(kind.type)) << "no sample of kind " << kind.type << " opened its editor";
    EXPECT_TRUE(walker.openedTitles.count("New Project")) << "the new-project dialog did not show";
    // Every dialog class of the program showed: a dialog no route above reaches is named here.
    for (const std::string& name : UnshownDialogClasses(walker.openedClasses))
        ADD_FAILURE() << name << " never showed";

    Expect(walker);
    EXPECT_GE(walker.walked.size(), 25u);
}

namespace
{
// Runs steps inside the open-ended dialog once it has the keyboard, then cancels it.
class InsideDialog : public wxModalDialogHook
{
public:
    explicit InsideDialog(std::function<void(wxDialog*)> steps) : steps(std::move(steps))
    {
        Register();
        timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            wxWindow* focus = wxWindow::FindFocus();
            if ((!focus || wxGetTopLevelParent(focus) != current) && ++looks < 200)
                return;
            timer.Stop();
            this->steps(current);
            current->EndModal(wxID_CANCEL);
        });
    }
    ~InsideDialog() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        current = dialog;
        timer.Start(100);
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void(wxDialog*)> steps;
    wxTimer timer;
    wxDialog* current = nullptr;
    int looks = 0;
};
}

TEST_F(KeyboardWalkSimulatedTest, TheBoldToggleAnswersItsKeysAndKeepsTheTextWhereItWasTyped)
{
    Open(PROJECT_TEST, "Unit");
    TestSupport::LetRealDialogsShow real({"CustomQuestionDialog"});
    ModalDeadline deadline(kDialogMilliseconds);
    InsideDialog inside([&](wxDialog* dialog) {
        std::vector<wxTextCtrl*> texts;
        CollectTexts(dialog, texts);
        TextBox* box = nullptr;
        for (wxTextCtrl* candidate : texts)
            box = box ? box : BoxOf(candidate);
        ASSERT_NE(nullptr, box);
        wxTextCtrl* text = box->GetTextCtrl();
        text->SetFocus();
        ASSERT_TRUE(RunUntil([&]() { return wxWindow::FindFocus() == text; }, kStepMilliseconds));

        // Ctrl+B in the text: the next word is bold, the keyboard stays.
        Xdotool("type --delay 15 plain");
        Xdotool("key ctrl+b");
        ASSERT_TRUE(RunUntil([&]() { return box->IsBoldOn(); }, kStepMilliseconds)) << "Ctrl+B";
        Xdotool("type --delay 15 strong");
        // The mnemonic of "Bold Text: " switches it off again.
        Xdotool("key alt+b");
        ASSERT_TRUE(RunUntil([&]() { return !box->IsBoldOn(); }, kStepMilliseconds)) << "Alt+B";
        Xdotool("type --delay 15 again");
        ASSERT_TRUE(RunUntil([&]() { return box->GetText().EndsWith("again"); }, kStepMilliseconds));
        EXPECT_EQ("plain" + TextFormatCode::On('b') + "strong" + TextFormatCode::Off('b') + "again", box->GetText());
        EXPECT_EQ(text, wxWindow::FindFocus());

        // A click on the toggle gives the keyboard back to the text.
        const wxPoint at = box->GetBoldButton()->GetScreenRect().GetPosition() + wxPoint(4, 4);
        Xdotool("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y));
        Xdotool("click 1");
        ASSERT_TRUE(RunUntil([&]() { return box->IsBoldOn(); }, kStepMilliseconds)) << "click";
        Xdotool("type --delay 15 more");
        ASSERT_TRUE(RunUntil([&]() { return box->GetText().EndsWith("more"); }, kStepMilliseconds));
        EXPECT_EQ("plain" + TextFormatCode::On('b') + "strong" + TextFormatCode::Off('b') + "again" +
                      TextFormatCode::On('b') + "more",
                  box->GetText());
    });
    const TopicRow* row = TopicTable::Find(PROJECT_TEST, "New Open-Ended/Custom Question");
    ASSERT_NE(nullptr, row);
    row->route(frame->GetTopicPanel()->GetTopicList()->GetCommands(), *row);
}
