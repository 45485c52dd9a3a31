#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "model/Document.h"
#include "model/Heading.h"
#include "model/Question.h"
#include "model/QuestionType.h"
#include "model/RandomSource.h"
#include "puzzles/WordSearch.h"
#include "shell/DocumentInfoPanel.h"
#include "shell/TopicChooser.h"
#include "shell/TopicList.h"
#include "support/DialogCheck.h"
#include "support/TestSupport.h"

namespace
{
// A document whose count of numbered questions is set by hand, standing in for a laid-out one.
class CountedDocument : public Document
{
public:
    CountedDocument(int kind, int version) : Document("", version)
    {
        SetProjID(kind);
        Add(new Heading());
    }
    void SetCount(int n) { numQuestions = n; }
};

class TopicChooserTest : public ::testing::Test
{
protected:
    void SetUp() override { chooser = new TopicChooser(wxTheApp->GetTopWindow(), nullptr, nullptr, -1, wxHORIZONTAL); }
    void TearDown() override { chooser->Destroy(); }

    void ExpectInfo(const char* type, const char* count, const char* pages, const char* version)
    {
        DocumentInfoPanel* info = chooser->GetInfoPanel();
        EXPECT_EQ(type, info->GetDocumentTypeText());
        EXPECT_EQ(count, info->GetNumQuestionsText());
        EXPECT_EQ(pages, info->GetNumPagesText());
        EXPECT_EQ(version, info->GetVersionText());
    }

    TopicChooser* chooser = nullptr;
};
}

TEST_F(TopicChooserTest, BlankWithoutADocument)
{
    ExpectInfo("", "", "", "");
    chooser->SetDocument(nullptr);
    ExpectInfo("", "", "", "");
    EXPECT_EQ(0, chooser->GetTopicList()->GetColumnCount());
    EXPECT_EQ(0, chooser->GetTopicList()->GetItemCount());
    EXPECT_EQ(-1, chooser->GetTopicList()->GetListKind());
}

TEST_F(TopicChooserTest, InfoBoxShowsPagesQuestionsAndVersionWhateverTheAnswers)
{
    CountedDocument document(PROJECT_MATH, 3);
    for (int i = 0; i < 12; ++i)
        document.Add(new Question());
    document.SetCount(12);
    document.AddPage();
    document.AddPage();

    chooser->SetDocument(&document);
    ExpectInfo("Math Worksheet", "12", "2", "3");

    document.ShowAnswers(true);
    chooser->SetDocument(&document);
    ExpectInfo("Math Worksheet", "12", "2", "3");
    document.ShowAnswers(false);
    chooser->SetDocument(&document);
    ExpectInfo("Math Worksheet", "12", "2", "3");

    // Version 0 is a number like any other; only negative values are blank.
    document.SetVersion(0);
    document.SetCount(0);
    chooser->SetDocument(&document);
    ExpectInfo("Math Worksheet", "0", "2", "0");

    chooser->SetDocument(nullptr);
    ExpectInfo("", "", "", "");
}

TEST_F(TopicChooserTest, EachKindShowsItsNameAndListOnFirstArrival)
{
    struct Case
    {
        int kind;
        const char* name;
        int rows;
    };
    const Case cases[] = {
        {PROJECT_TEST, "Test/Quiz", 6},
        {PROJECT_MATH, "Math Worksheet", 38},
        {PROJECT_CROSSWORD, "Crossword Puzzle", 1},
        {PROJECT_WORDSEARCH, "Word Search", 1},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CountedDocument document(c.kind, 1);
        chooser->SetDocument(&document);
        EXPECT_EQ(c.name, chooser->GetInfoPanel()->GetDocumentTypeText());
        EXPECT_EQ(c.kind, chooser->GetTopicList()->GetListKind());
        EXPECT_EQ(c.rows, chooser->GetTopicList()->GetItemCount());
        chooser->SetDocument(nullptr);
    }
}

TEST_F(TopicChooserTest, DocumentHandedInAgainKeepsTheList)
{
    CountedDocument document(PROJECT_TEST, 1);
    chooser->SetDocument(&document);
    TopicList* list = chooser->GetTopicList();
    list->Select(3);

    // Only a document arriving after none rebuilds the list.
    document.SetProjID(PROJECT_MATH);
    chooser->SetDocument(&document);
    EXPECT_EQ(PROJECT_TEST, list->GetListKind());
    EXPECT_EQ(6, list->GetItemCount());
    EXPECT_TRUE(list->IsSelected(3));
    // The type text follows the document; a kind the program does not know (only ever read from
    // a file) is a document of no kind.
    EXPECT_EQ("Math Worksheet", chooser->GetInfoPanel()->GetDocumentTypeText());
    document.SetProjID(9);
    chooser->SetDocument(&document);
    EXPECT_EQ("", chooser->GetInfoPanel()->GetDocumentTypeText());
    EXPECT_EQ(PROJECT_TEST, list->GetListKind());
}

TEST_F(TopicChooserTest, VerticalPanelHoldsTheSameParts)
{
    auto* vertical = new TopicChooser(wxTheApp->GetTopWindow(), nullptr, nullptr, -1, wxVERTICAL);
    CountedDocument document(PROJECT_MATH, 2);
    vertical->SetDocument(&document);
    EXPECT_EQ("Math Worksheet", vertical->GetInfoPanel()->GetDocumentTypeText());
    EXPECT_EQ(38, vertical->GetTopicList()->GetItemCount());
    vertical->Destroy();
}

TEST_F(TopicChooserTest, PreferencesReachTheListAndSurviveARebuiltPanel)
{
    const PreferencesData start = chooser->GetPreferences();
    EXPECT_FALSE(start.giveHints);
    EXPECT_EQ(100, start.crosswordQuality);
    EXPECT_EQ(30, start.wordSearchWidth);
    EXPECT_EQ(20, start.wordSearchHeight);
    EXPECT_TRUE(start.backwardsUpDown);
    EXPECT_TRUE(start.backwardsDiagonal);

    chooser->SetPreferences(PreferencesData{true, 1500, 12, 15, false, true});
    EXPECT_EQ(1500, chooser->GetTopicList()->GetPreferences().crosswordQuality);

    auto* rebuilt = new TopicChooser(wxTheApp->GetTopWindow(), nullptr, nullptr, -1, wxVERTICAL);
    EXPECT_EQ(100, rebuilt->GetPreferences().crosswordQuality);
    rebuilt->StorePreferences(chooser->GetPreferences());
    const PreferencesData kept = rebuilt->GetPreferences();
    EXPECT_TRUE(kept.giveHints);
    EXPECT_EQ(1500, kept.crosswordQuality);
    EXPECT_EQ(12, kept.wordSearchWidth);
    EXPECT_EQ(15, kept.wordSearchHeight);
    EXPECT_FALSE(kept.backwardsUpDown);
    rebuilt->Destroy();
}

TEST_F(TopicChooserTest, PuzzleProjectTakesItsSecondItemForAPuzzleOnlyWhenItIsOne)
{
    // A crossword document whose second item is something else: the list offers the word list
    // and the preferences leave the document alone.
    CountedDocument document(PROJECT_CROSSWORD, 1);
    document.Add(new Question());
    document.SetIsSaved(true);
    chooser->SetDocument(&document);
    TopicList* list = chooser->GetTopicList();
    ASSERT_EQ(1, list->GetItemCount());
    EXPECT_EQ("Edit/Create Word List", list->GetItemText(0));

    chooser->SetPreferences(PreferencesData{true, 500, 12, 15, true, true});
    EXPECT_TRUE(document.IsSaved());
    chooser->SetDocument(&document);
    EXPECT_EQ(1, list->GetItemCount());
}

TEST_F(TopicChooserTest, EveryValueShowsWholeOnceTheWindowIsUp)
{
    // The main window of a 1024 by 768 screen, already shown and laid out when a document comes:
    // the values set then once showed cut off, or not at all.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "topic panel", wxPoint(0, 0), wxSize(1004, 150));
    auto* panel = new TopicChooser(frame, nullptr, nullptr, -1, wxHORIZONTAL);
    frame->Show();
    for (int i = 0; i < 10; ++i)
        wxYield();

    CountedDocument document(PROJECT_WORDSEARCH, 12);
    std::map<wxString, wxString> words;
    for (int i = 0; i < 60; ++i)
        words[wxString::Format("word%c%c", 'a' + i / 26, 'a' + i % 26)] = "";
    RandomSource::Seed(1);
    document.Add(
        new WordSearch(words, WordSearchOptions().Columns(30).Rows(20).BackwardsUpDown(true).BackwardsDiagonal(true)));
    for (int i = 0; i < 12; ++i)
        document.AddPage();
    panel->SetDocument(&document);
    for (int i = 0; i < 10; ++i)
        wxYield();

    DocumentInfoPanel* info = panel->GetInfoPanel();
    EXPECT_EQ("Word Search", info->GetDocumentTypeText());
    EXPECT_EQ("60", info->GetNumQuestionsText());
    EXPECT_EQ("12", info->GetNumPagesText());
    const wxRect box = info->GetScreenRect();
    const wxRect shown = panel->GetScreenRect();
    for (wxStaticText* value : {info->GetDocumentTypeControl(), info->GetNumQuestionsControl(),
                                info->GetNumPagesControl(), info->GetVersionControl()})
    {
        const wxRect rect = value->GetScreenRect();
        EXPECT_GE(rect.width, value->GetBestSize().x) << value->GetLabel() << " is cut off";
        EXPECT_TRUE(box.Contains(rect)) << value->GetLabel() << " leaves the box";
        EXPECT_TRUE(shown.Contains(rect)) << value->GetLabel() << " leaves the panel";
    }
    frame->Destroy();
    wxYield();
}

// What the teacher sees of a math worksheet at the panel's working size: the document's kind,
// question count, pages and version beside the list of topics, several topics at a time, and no
// control covering another.
TEST_F(TopicChooserTest, LookAtTheMathPanel)
{
    // A frame of its own, so the panel is on screen at its working size.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "topic panel", wxPoint(0, 0), wxSize(1000, 260));
    auto* panel = new TopicChooser(frame, nullptr, nullptr, -1, wxHORIZONTAL);
    CountedDocument document(PROJECT_MATH, 2);
    document.SetCount(7);
    document.AddPage();
    panel->SetDocument(&document);
    frame->Show();
    TestSupport::LetPaint();
    DocumentInfoPanel* info = panel->GetInfoPanel();
    EXPECT_EQ("Math Worksheet", info->GetDocumentTypeText());
    EXPECT_EQ("7", info->GetNumQuestionsText());
    EXPECT_EQ("1", info->GetNumPagesText());
    EXPECT_EQ("2", info->GetVersionText());
    EXPECT_EQ(frame->GetClientSize(), panel->GetSize());
    EXPECT_EQ("", DialogCheck::LayoutFaults(*panel));
    TopicList* list = panel->GetTopicList();
    EXPECT_EQ(38, list->GetItemCount());
    EXPECT_GE(list->GetCountPerPage(), 4);
    // The list stands beside the information, not under it.
    EXPECT_LE(list->GetScreenRect().GetRight(), info->GetScreenRect().x);
    frame->Destroy();
    wxYield();
}
