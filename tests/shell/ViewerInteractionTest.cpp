#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "model/DocumentReader.h"
#include "model/Heading.h"
#include "model/HeldItem.h"
#include "model/Image.h"
#include "model/ItemDoubles.h"
#include "model/Label.h"
#include "model/Page.h"
#include "model/QuestionCell.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "shell/ChangeRecorder.h"
#include "shell/DueDateText.h"
#include "shell/HeadingDialog.h"
#include "shell/HeadingPreview.h"
#include "shell/Viewer.h"
#include "shell/ViewerCommandId.h"
#include "widgets/TextBox.h"
#include "widgets/TextInputBox.h"

namespace
{
// The page view as the main window has it, with its popup menus answered by the test: the
// menu shown is remembered and the chosen command, if any, runs as the user's choice would.
class TestViewer : public Viewer
{
public:
    using Viewer::Viewer;
    wxMenu* shown = nullptr;
    int choose = wxID_NONE;

protected:
    void ShowMenu(wxMenu& menu, const wxPoint&) override
    {
        shown = &menu;
        if (choose != wxID_NONE)
        {
            wxCommandEvent command(wxEVT_MENU, choose);
            ProcessWindowEvent(command);
        }
    }
};

// Takes the undo copy's place: counts the calls and lays the document out as the main window's does.
struct CountingRecorder : ChangeRecorder
{
    Document* document = nullptr;
    Viewer* viewer = nullptr;
    int copies = 0;
    void RecordChangeAndShow() override
    {
        ++copies;
        document->SetLayout();
        viewer->SetDocument(document);
    }
};

class ViewerInteractionTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        host = new wxFrame(nullptr, wxID_ANY, "Viewer", wxPoint(0, 0), wxSize(1000, 800));
        viewer = new TestViewer(host, nullptr);
        host->Show();
        wxYield();
        recorder.document = &document;
        recorder.viewer = viewer;
        viewer->SetChangeRecorder(&recorder);

        document.SetProjID(PROJECT_MATH);
        document.AddHeading("Assignment", "Math", "", 1, true, true);
        directions = new Label("Add.", Question::DefaultFont(), wxSize(770, 30));
        labels.emplace_back(directions);
        document.Add(directions);
        for (int i = 0; i < 3; ++i)
        {
            questions.push_back(pool.Make<ItemDoubles::Item>(pool, QT_ARITHMETIC, 300, 100));
            document.Add(questions.back());
        }
        Show();
    }
    void TearDown() override
    {
        host->Destroy();
        wxYield();
    }

    Document& Doc() { return document; }

    void Show()
    {
        document.SetLayout();
        viewer->SetDocument(&document);
    }

    QuestionCell* CellOf(const Question* item) const
    {
        for (int p = 1; p <= document.GetNumPages(); ++p)
            for (int c = 1; c <= document.GetPage(p)->GetNumCells(); ++c)
                if (document.GetPage(p)->GetCell(c)->GetQuestion() == item)
                    return document.GetPage(p)->GetCell(c);
        return nullptr;
    }

    // The canvas point at (dx, dy) from the item's top-left corner.
    wxPoint On(const Question* item, int dx = 10, int dy = 10) const
    {
        const QuestionCell* cell = CellOf(item);
        const Page* page = document.GetPage(cell->GetPage());
        return wxPoint(page->GetX() + cell->GetX() + dx, page->GetY() + cell->GetY() + dy);
    }

    void Mouse(wxEventType type, wxPoint canvas)
    {
        const wxPoint window = viewer->CalcScrolledPosition(canvas);
        wxMouseEvent event(type);
        event.m_x = window.x;
        event.m_y = window.y;
        event.SetEventObject(viewer);
        viewer->ProcessWindowEvent(event);
    }
    void Click(wxPoint p)
    {
        Mouse(wxEVT_LEFT_DOWN, p);
        Mouse(wxEVT_LEFT_UP, p);
    }
    void Band(wxPoint from, wxPoint to)
    {
        Mouse(wxEVT_LEFT_DOWN, from);
        Mouse(wxEVT_MOTION, to);
        Mouse(wxEVT_LEFT_UP, to);
    }

    // Saves the picture with a heading (the one item here whose record the reader knows) and
    // reads the file back into read; true when read holds the one picture.
    bool SaveAndReadPicture(Document& read)
    {
        Document saved;
        saved.AddHeading("Assignment", "Math", "", 1, true, true);
        saved.Add(document.GetImage(1));
        saved.SetLayout();
        RecordWriter file;
        return saved.WriteTo(file) &&
               DocumentReader::ReadBytes(file.GetBytes().data(), file.GetBytes().size(), read) &&
               read.GetNumImages() == 1;
    }

    // A band across the page from above the first item to below the last.
    void BandOver(const Question* first, const Question* last)
    {
        const int left = document.GetPage(1)->GetX();
        Band(wxPoint(left + 1, On(first, 0, -5).y), wxPoint(left + Page::kWidth - 2, On(last, 0, last->GetHeight() + 5).y));
    }

    // A key as the page view's key table turns it into a command.
    bool Key(int code, int modifiers = wxMOD_NONE)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        // Key-down events carry letters in upper case, whatever the shift state.
        event.m_keyCode = code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
        event.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
        const int id = viewer->GetAcceleratorTable()->GetCommand(event);
        if (id == -1)
            return false;
        wxCommandEvent command(wxEVT_MENU, id);
        viewer->ProcessWindowEvent(command);
        return true;
    }

    std::vector<Question*> Selected() const
    {
        std::vector<Question*> chosen;
        for (int i = 1; i <= document.GetNumCells(); ++i)
            if (document.GetQuestion(i)->GetIsSelected())
                chosen.push_back(document.GetQuestion(i));
        for (int i = 1; i <= document.GetNumImages(); ++i)
            if (document.GetImage(i)->GetIsSelected())
                chosen.push_back(document.GetImage(i));
        return chosen;
    }

    // Puts a real integer question in place of the double at questions[i].
    void UseRealQuestion(size_t i)
    {
        Question* real = new Arithmetic(ArithmeticOptions().Operation(OPERATION_ADDITION).Min(10).Max(99));
        labels.emplace_back(real);
        document.ReplaceQuestion(questions[i], real);
        questions[i] = real;
    }

    Image* AddPicture(int w, int h, int x, int y, int page = 1)
    {
        wxImage picture(w, h);
        picture.SetRGB(wxRect(0, 0, w, h), 10, 200, 30);
        Image* image = new Image;
        image->SetImage(picture);
        image->SetPosition(x, y);
        image->SetPageOn(page);
        labels.emplace_back(image);
        document.Add(image);
        Show();
        return image;
    }

    wxFrame* host = nullptr;
    TestViewer* viewer = nullptr;
    CountingRecorder recorder;
    ItemDoubles::Pool pool;
    // Items the test looks at after the document has let them go (replaced by an edit, a move or
    // more room): held as an undo copy would hold them.
    std::vector<HeldItem> labels;
    Document document;
    Label* directions = nullptr;
    std::vector<Question*> questions;
};
}

TEST_F(ViewerInteractionTest, ClicksAndBandsSelectOnlyWhatTheyShould)
{
    struct Case
    {
        const char* name;
        std::function<void(ViewerInteractionTest&)> act;
        std::function<std::vector<Question*>(ViewerInteractionTest&)> expected;
    };
    const std::vector<Case> cases = {
        {"a click selects the item under the pointer",
         [](ViewerInteractionTest& t) { t.Click(t.On(t.questions[1])); },
         [](ViewerInteractionTest& t) { return std::vector<Question*>{t.questions[1]}; }},
        {"a second click moves the selection",
         [](ViewerInteractionTest& t) {
             t.Click(t.On(t.questions[1]));
             t.Click(t.On(t.questions[2]));
         },
         [](ViewerInteractionTest& t) { return std::vector<Question*>{t.questions[2]}; }},
        {"a click on the heading selects nothing",
         [](ViewerInteractionTest& t) {
             t.Click(t.On(t.questions[0]));
             t.Click(t.On(t.document.GetHeading()));
         },
         [](ViewerInteractionTest&) { return std::vector<Question*>{}; }},
        {"a band around two questions selects both",
         [](ViewerInteractionTest& t) {
             t.Band(t.On(t.questions[0], -5, -5), t.On(t.questions[1], 305, 105));
         },
         [](ViewerInteractionTest& t) { return std::vector<Question*>{t.questions[0], t.questions[1]}; }},
        {"a band touching a question's edge leaves it out",
         [](ViewerInteractionTest& t) { t.Band(t.On(t.questions[0], 0, -5), t.On(t.questions[0], 305, 105)); },
         [](ViewerInteractionTest&) { return std::vector<Question*>{}; }},
        {"a band over the heading leaves it unselected",
         [](ViewerInteractionTest& t) { t.Band(wxPoint(0, 0), t.On(t.directions, 780, 40)); },
         [](ViewerInteractionTest& t) { return std::vector<Question*>{t.directions}; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Click(wxPoint(2, 2));
        c.act(*this);
        EXPECT_EQ(c.expected(*this), Selected());
    }
    EXPECT_EQ(0, recorder.copies);
}

namespace
{
struct KeyCase
{
    const char* name;
    int key;
    int modifiers;
    int copies;
    std::function<void(ViewerInteractionTest&, Question* chosen)> check;
    // The chosen item is a real kind, whose record reads back (a copy of it can be made).
    bool real = false;
};

// More or less room goes on a copy of the item put in its place; the item the undo copies hold
// keeps its height.
void ExpectRoom(ViewerInteractionTest& t, Question* chosen, int height)
{
    Question* now = t.Doc().GetQuestion(4);
    EXPECT_NE(chosen, now);
    EXPECT_EQ(height, now->GetHeight());
    EXPECT_EQ(100, chosen->GetHeight());
}

class ViewerKeyTest : public ViewerInteractionTest, public ::testing::WithParamInterface<KeyCase>
{
};

const KeyCase kKeyCases[] = {
    {"PlusGivesFiveMorePixels", '+', wxMOD_NONE, 1,
     [](ViewerInteractionTest& t, Question* q) { ExpectRoom(t, q, 105); }, true},
    {"ShiftAndEqualsIsPlus", '=', wxMOD_SHIFT, 1,
     [](ViewerInteractionTest& t, Question* q) { ExpectRoom(t, q, 105); }, true},
    {"ShiftedPlusIsPlus", '+', wxMOD_SHIFT, 1,
     [](ViewerInteractionTest& t, Question* q) { ExpectRoom(t, q, 105); }, true},
    {"KeypadPlusIsPlus", WXK_NUMPAD_ADD, wxMOD_NONE, 1,
     [](ViewerInteractionTest& t, Question* q) { ExpectRoom(t, q, 105); }, true},
    {"MinusTakesFiveAway", '-', wxMOD_NONE, 1,
     [](ViewerInteractionTest& t, Question* q) { ExpectRoom(t, q, 95); }, true},
    {"AShowsTheAnswerWithoutACopy", 'a', wxMOD_NONE, 0,
     [](ViewerInteractionTest&, Question* q) { EXPECT_TRUE(q->GetShowAnswer()); }},
    {"RRegeneratesKeepingTheHeight", 'r', wxMOD_NONE, 1,
     [](ViewerInteractionTest& t, Question* q) {
         auto* fresh = static_cast<ItemDoubles::Item*>(t.Doc().GetQuestion(4));
         EXPECT_NE(q, fresh);
         EXPECT_EQ(1, fresh->generation);
         EXPECT_EQ(100, fresh->GetHeight());
     }},
    {"DeleteRemovesTheQuestion", WXK_DELETE, wxMOD_NONE, 1,
     [](ViewerInteractionTest& t, Question* q) {
         EXPECT_EQ(4, t.Doc().GetNumCells());
         EXPECT_NE(q, t.Doc().GetQuestion(4));
     }},
};
}

TEST_P(ViewerKeyTest, KeyActsOnTheClickedItemWithItsUndoCopy)
{
    const KeyCase& c = GetParam();
    if (c.real)
        UseRealQuestion(1);
    questions[1]->SetHeight(100);
    Show();
    Click(On(questions[1]));
    Question* chosen = questions[1];
    ASSERT_TRUE(Key(c.key, c.modifiers));
    EXPECT_EQ(c.copies, recorder.copies);
    c.check(*this, chosen);
}

INSTANTIATE_TEST_SUITE_P(Keys, ViewerKeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(ViewerInteractionTest, KeysWithNothingSelectedChangeNothing)
{
    for (int key : std::vector<int>{'e', 'a', '+', '-', 'r', WXK_DELETE})
        ASSERT_TRUE(Key(key));
    EXPECT_EQ(0, recorder.copies);
    EXPECT_EQ(5, document.GetNumCells());
    EXPECT_EQ(100, questions[0]->GetHeight());
}

TEST_F(ViewerInteractionTest, PlusKeepsWorkingAfterTheRelayoutItCauses)
{
    UseRealQuestion(2);
    questions[2]->SetHeight(100);
    Show();
    Click(On(questions[2]));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Key('+'));
    EXPECT_EQ(115, document.GetQuestion(5)->GetHeight());
    EXPECT_EQ(3, recorder.copies);
    Key('-');
    EXPECT_EQ(110, document.GetQuestion(5)->GetHeight());
    // Each press changed a copy: the item first chosen is as it was.
    EXPECT_EQ(100, questions[2]->GetHeight());
}

TEST_F(ViewerInteractionTest, SelectionIsFoundAgainByItsItemAfterTheDocumentChanges)
{
    Click(On(questions[1]));
    // Another layout in which the chosen item has gone (an undo to before it was added, say): an
    // edit or "+" must not act on the item that now stands at its place.
    document.RemoveQuestion(questions[1]);
    Show();
    EXPECT_EQ(nullptr, viewer->Interaction().selectedItem);
    Key('+');
    Key('e');
    EXPECT_EQ(100, questions[2]->GetHeight());
    EXPECT_EQ(0, recorder.copies);
}

TEST_F(ViewerInteractionTest, GroupMenuAfterABandRegeneratesAndRemovesEverySelectedItem)
{
    BandOver(questions[0], questions[2]);
    viewer->choose = ID_VIEWER_REGENERATE_GROUP;
    Mouse(wxEVT_RIGHT_DOWN, On(questions[0]));
    EXPECT_EQ(viewer->GetGroupMenu(), viewer->shown);
    EXPECT_EQ(1, recorder.copies);
    for (int i = 3; i <= 5; ++i)
        EXPECT_EQ(1, static_cast<ItemDoubles::Item*>(document.GetQuestion(i))->generation);
    // After the group menu, a right press shows one item's menu again.
    viewer->choose = wxID_NONE;
    Mouse(wxEVT_RIGHT_DOWN, On(document.GetQuestion(3)));
    EXPECT_EQ(viewer->GetQuestionMenu(), viewer->shown);

    BandOver(document.GetQuestion(3), document.GetQuestion(5));
    viewer->choose = ID_VIEWER_REMOVE_GROUP;
    Mouse(wxEVT_RIGHT_DOWN, On(document.GetQuestion(3)));
    // The questions went, and with them the directions that directed them: one copy for both.
    EXPECT_EQ(1, document.GetNumCells());
    EXPECT_EQ(2, recorder.copies);
}

TEST_F(ViewerInteractionTest, RightPressShowsTheMenuOfTheItemKind)
{
    Image* picture = AddPicture(100, 80, 400, 600);
    Mouse(wxEVT_RIGHT_DOWN, On(picture));
    EXPECT_EQ(viewer->GetImageMenu(), viewer->shown);
    Mouse(wxEVT_RIGHT_DOWN, On(directions));
    EXPECT_EQ(viewer->GetLabelMenu(), viewer->shown);
    questions[0]->SetCanRegenerate(false);
    Mouse(wxEVT_RIGHT_DOWN, On(questions[0]));
    EXPECT_EQ(viewer->GetQuestionMenu(), viewer->shown);
    EXPECT_FALSE(viewer->GetQuestionMenu()->IsEnabled(ID_VIEWER_REGENERATE));
    viewer->shown = nullptr;
    Mouse(wxEVT_RIGHT_DOWN, wxPoint(3, 3));
    EXPECT_EQ(nullptr, viewer->shown);
}

// The popup menus show their entries as they always have: the question menu names no keys (its
// keys are the page view's own), the removal of a picture or question shows its Delete key.
TEST_F(ViewerInteractionTest, PopupMenusShowTheirEntriesAndOnlyTheDeleteKey)
{
    struct Case
    {
        wxMenu* menu;
        std::vector<std::string> shown; // "" for a separator; a key after a tab
    };
    const Case cases[] = {
        {viewer->GetQuestionMenu(),
         {"Edit Question", "Regenerate Question", "Show/Hide Answer", "", "Increase Vertical Spacing",
          "Decrease Vertical Spacing", "", "Remove Question\tDelete"}},
        {viewer->GetImageMenu(), {"Move Image", "Resize Image", "", "Remove Image\tDelete"}},
        {viewer->GetLabelMenu(), {"Edit Text", "", "Remove Text"}},
        {viewer->GetGroupMenu(), {"Regenerate Selected Questions", "", "Remove Selected"}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> shown;
        for (wxMenuItem* item : c.menu->GetMenuItems())
        {
            std::string entry = item->GetItemLabelText().ToStdString();
            if (std::unique_ptr<wxAcceleratorEntry> key{item->GetAccel()})
                entry += "\t" + key->ToString().ToStdString();
            shown.push_back(entry);
        }
        EXPECT_EQ(c.shown, shown);
    }
}

TEST_F(ViewerInteractionTest, RemovingTheOnlyQuestionAfterDirectionsTakesTheDirectionsInOneCopy)
{
    Label* more = new Label("More.", Question::DefaultFont(), wxSize(770, 30));
    labels.emplace_back(more);
    document.Add(more);
    Show();
    // A label that directs nothing any more goes with the removal too, in the same copy.
    Click(On(questions[0]));
    Key(WXK_DELETE);
    EXPECT_EQ(1, recorder.copies);
    ASSERT_EQ(4, document.GetNumCells());
    EXPECT_EQ(directions, document.GetQuestion(2));
    EXPECT_EQ(questions[1], document.GetQuestion(3));
}

namespace
{
struct TypeInstructions : wxExpectModalBase<TextInputBox, TypeInstructions>
{
    TypeInstructions(const char* text, int answer) : text(text), answer(answer) {}
    int OnInvoked(TextInputBox* dialog) const override
    {
        dialog->GetTextBox()->GetTextCtrl()->ChangeValue(text);
        return answer;
    }
    const char* text;
    int answer;
};
}

TEST_F(ViewerInteractionTest, EditOpensTheItemsDialogAndRecordsOnlyAConfirmedChange)
{
    Click(On(directions));
    wxTEST_DIALOG(Key('e'), TypeInstructions("Subtract.", wxID_CANCEL).Describe("cancelled edit"));
    EXPECT_EQ(directions, document.GetQuestion(2));
    EXPECT_EQ(0, recorder.copies);
    EXPECT_FALSE(directions->GetIsSelected());

    // A double click opens the same editor.
    Click(On(directions));
    wxTEST_DIALOG(Mouse(wxEVT_LEFT_DCLICK, On(directions)), TypeInstructions("Subtract.", wxID_OK));
    Label* edited = dynamic_cast<Label*>(document.GetQuestion(2));
    ASSERT_NE(nullptr, edited);
    EXPECT_NE(directions, edited);
    labels.emplace_back(edited);
    EXPECT_EQ(1, recorder.copies);
    EXPECT_EQ(nullptr, viewer->Interaction().selectedItem);
}

TEST_F(ViewerInteractionTest, PictureMovesByMouseAndLandsOnThePageItsBottomReaches)
{
    Image* picture = AddPicture(100, 80, 400, 600);
    Click(On(picture));
    // Double click starts moving; a press without motion leaves the picture where it is.
    Mouse(wxEVT_LEFT_DCLICK, On(picture));
    EXPECT_TRUE(viewer->Interaction().moving);
    Mouse(wxEVT_LEFT_DOWN, On(picture));
    EXPECT_EQ(0, recorder.copies);
    EXPECT_EQ(picture, document.GetImage(1));

    struct Case
    {
        int top;
        int page;
        int y;
    };
    const int left = document.GetPage(1)->GetX() + 200;
    document.AddPage();
    viewer->SetDocument(&document);
    const int h = picture->GetHeight();
    for (const Case& c : {Case{1116 - h + 1, 2, 1 - h}, Case{1116 - h, 1, 1116 - h - 30}, Case{1200, 2, 84}})
    {
        SCOPED_TRACE(c.top);
        Image* current = document.GetImage(1);
        Click(On(current));
        wxCommandEvent move(wxEVT_MENU, ID_VIEWER_MOVE_IMAGE);
        viewer->ProcessWindowEvent(move);
        Mouse(wxEVT_MOTION, wxPoint(left, c.top));
        Mouse(wxEVT_LEFT_DOWN, wxPoint(left, c.top));
        Mouse(wxEVT_LEFT_UP, wxPoint(left, c.top));
        Image* moved = document.GetImage(1);
        ASSERT_NE(current, moved);
        labels.emplace_back(moved);
        EXPECT_EQ(c.page, moved->GetPageOn());
        EXPECT_EQ(200, moved->GetX());
        EXPECT_EQ(c.y, moved->GetY());
        EXPECT_EQ(100, moved->GetPictureWidth());
        document.AddPage();
        viewer->SetDocument(&document);
    }
    EXPECT_EQ(3, recorder.copies);

    // Saved and read back, the picture keeps its place and size.
    Document read;
    ASSERT_TRUE(SaveAndReadPicture(read));
    EXPECT_EQ(2, read.GetImage(1)->GetPageOn());
    EXPECT_EQ(84, read.GetImage(1)->GetY());
    EXPECT_EQ(200, read.GetImage(1)->GetX());
}

TEST_F(ViewerInteractionTest, PictureResizeFollowsThePointerWithinItsBounds)
{
    Image* picture = AddPicture(100, 80, 400, 600);
    const wxPoint corner = On(picture, 0, 0);
    struct Case
    {
        wxPoint pointer;
        wxSize size;
    };
    const std::vector<Case> cases = {
        {corner + wxPoint(150, 120), wxSize(150, 120)},
        {corner - wxPoint(50, 50), wxSize(5, 5)},
        {corner + wxPoint(2000, 0), wxSize(800, 5)},
        // Never past the bottom of the picture's page.
        {corner + wxPoint(10, 5000), wxSize(10, 1056 - 600)},
    };
    for (const Case& c : cases)
    {
        Image* current = document.GetImage(1);
        // A small picture: pressed near its corner.
        Click(On(current, 1, 1));
        wxCommandEvent resize(wxEVT_MENU, ID_VIEWER_RESIZE_IMAGE);
        viewer->ProcessWindowEvent(resize);
        Mouse(wxEVT_MOTION, c.pointer);
        Mouse(wxEVT_LEFT_DOWN, c.pointer);
        Mouse(wxEVT_LEFT_UP, c.pointer);
        Image* resized = document.GetImage(1);
        ASSERT_NE(current, resized);
        labels.emplace_back(resized);
        EXPECT_EQ(c.size, wxSize(resized->GetPictureWidth(), resized->GetPictureHeight()));
        EXPECT_EQ(400, resized->GetX());
        EXPECT_EQ(600, resized->GetY());
    }
    EXPECT_EQ(4, recorder.copies);

    // Resize started and confirmed without motion: nothing changes.
    Image* current = document.GetImage(1);
    Click(On(current));
    wxCommandEvent resize(wxEVT_MENU, ID_VIEWER_RESIZE_IMAGE);
    viewer->ProcessWindowEvent(resize);
    Mouse(wxEVT_LEFT_DOWN, On(current));
    EXPECT_EQ(current, document.GetImage(1));
    EXPECT_EQ(4, recorder.copies);

    // Saved and read back, the picture keeps its place and size.
    Document read;
    ASSERT_TRUE(SaveAndReadPicture(read));
    EXPECT_EQ(10, read.GetImage(1)->GetPictureWidth());
    EXPECT_EQ(456, read.GetImage(1)->GetPictureHeight());
}

namespace
{
// Answers the heading dialog: checks it was preset from the heading, then does what the test
// asks and ends with the given button.
struct AnswerHeading : wxExpectModalBase<HeadingDialog, AnswerHeading>
{
    AnswerHeading(std::function<void(HeadingDialog*)> act, int answer) : act(std::move(act)), answer(answer) {}
    int OnInvoked(HeadingDialog* dialog) const override
    {
        act(dialog);
        return answer;
    }
    std::function<void(HeadingDialog*)> act;
    int answer;
};
}

TEST_F(ViewerInteractionTest, HeadingDoubleClickOpensTheDialogPresetFromTheHeading)
{
    Heading* heading = document.GetHeading();
    heading->SetCourse("Grade 5");
    heading->SetTitle("Fractions");
    heading->SetVersion(3);
    heading->SetShowNameLine(false);
    heading->SetDate("Thursday, May 1, 2008");
    Show();
    viewer->Scroll(0, 2);

    // Cancel changes nothing.
    wxTEST_DIALOG(Mouse(wxEVT_LEFT_DCLICK, On(heading)),
                  AnswerHeading(
                      [](HeadingDialog* d) {
                          EXPECT_EQ("Fractions", d->GetTitle());
                          EXPECT_EQ("Grade 5", d->GetCourse());
                          EXPECT_EQ(3, d->GetVersionNumber());
                          EXPECT_FALSE(d->GetShowNameLine());
                          EXPECT_TRUE(d->ShowDate());
                          EXPECT_TRUE(d->ShowVersion());
                          // The calendar opens at the stored date.
                          EXPECT_EQ("Thursday, May 1, 2008", d->GetDateDue());
                          EXPECT_EQ("Fractions", d->GetPreview()->GetTitle());
                          EXPECT_EQ("Thursday, May 1, 2008", d->GetPreview()->GetDate());
                          d->SetTitle("Changed");
                      },
                      wxID_CANCEL));
    EXPECT_EQ("Fractions", document.GetHeading()->GetTitle());
    EXPECT_EQ(0, recorder.copies);
    EXPECT_EQ(wxPoint(0, 0), viewer->GetViewStart());

    // OK with a new title typed (trailing blanks dropped) keeps the due date and records one copy.
    wxTEST_DIALOG(Mouse(wxEVT_LEFT_DCLICK, On(document.GetHeading())),
                  AnswerHeading([](HeadingDialog* d) { d->GetTitleField()->SetValue("Decimals  "); }, wxID_OK));
    heading = document.GetHeading();
    EXPECT_EQ("Decimals", heading->GetTitle());
    EXPECT_EQ("Thursday, May 1, 2008", heading->GetDate());
    EXPECT_EQ(1, recorder.copies);
    EXPECT_FALSE(document.IsSaved());

    // OK with nothing touched takes no copy.
    wxTEST_DIALOG(viewer->ModifyHeading(), AnswerHeading([](HeadingDialog*) {}, wxID_OK));
    EXPECT_EQ(1, recorder.copies);

    // A version change reaches the document too.
    wxTEST_DIALOG(viewer->ModifyHeading(), AnswerHeading([](HeadingDialog* d) { d->SetVersion(7); }, wxID_OK));
    EXPECT_EQ(7, document.GetVersion());
    EXPECT_EQ(7, document.GetHeading()->GetVersion());
    EXPECT_EQ(2, recorder.copies);
}

// A date the calendar cannot show opens it at today, and stays the heading's date until a day is
// picked: confirming another change does not replace it.
TEST_F(ViewerInteractionTest, HeadingWithoutAProgramDateOpensAtTodayAndKeepsItsDate)
{
    document.GetHeading()->SetDate("next Friday");
    Show();
    wxTEST_DIALOG(viewer->ModifyHeading(), AnswerHeading(
                                               [](HeadingDialog* d) {
                                                   EXPECT_EQ(wxDateTime::Today(), d->GetCalendar()->GetDate());
                                                   d->GetCourseField()->SetValue("Grade 6");
                                               },
                                               wxID_OK));
    EXPECT_EQ("next Friday", document.GetHeading()->GetDate());
    EXPECT_EQ("Grade 6", document.GetHeading()->GetCourse());
    EXPECT_EQ(1, recorder.copies);

    const wxDateTime picked(1, wxDateTime::May, 2008);
    wxTEST_DIALOG(viewer->ModifyHeading(), AnswerHeading(
                                               [&picked](HeadingDialog* d) {
                                                   d->GetCalendar()->SetDate(picked);
                                                   wxCalendarEvent event(d->GetCalendar(), picked,
                                                                         wxEVT_CALENDAR_SEL_CHANGED);
                                                   d->GetCalendar()->ProcessWindowEvent(event);
                                               },
                                               wxID_OK));
    EXPECT_EQ(DueDateText(picked), document.GetHeading()->GetDate());
    EXPECT_EQ(2, recorder.copies);
}
