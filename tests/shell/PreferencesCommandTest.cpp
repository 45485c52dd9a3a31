/*
 * Confirming the preferences dialog remakes the open document's puzzle under the new settings,
 * marks the document changed and adds exactly one undo step. Each test scripts PreferencesDialog
 * with a wxExpectModalBase subclass, which edits controls it finds by window name or label and
 * returns wxID_OK. It then sends the ID_PREFERENCES menu command to the frame. The undo tests open
 * a document written to a file, take DocumentState snapshots before and after, then undo and redo,
 * checking puzzle identity, history size, saved mark and enabled menu items. Finally each closes
 * the document and declines to save. The crossword test runs for three pairs of hint settings: the
 * one the puzzle was made with, and the one confirmed.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/testing.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "model/Document.h"
#include "model/Heading.h"
#include "model/RandomSource.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordSearch.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"
#include "shell/PreferencesDialog.h"
#include "shell/TopicChooser.h"
#include "shell/TopicList.h"
#include "tests/model/ItemDoubles.h"
#include "tests/shell/LifecycleFixture.h"
#include "tests/support/DocumentState.h"
#include "tests/support/RecordingDC.h"
#include "tests/support/SampleDocuments.h"
#include "tests/support/SampleWordLists.h"
#include "tests/support/TestSupport.h"

namespace
{
// Confirms the preferences with a narrower word search.
struct NarrowWordSearch : wxExpectModalBase<PreferencesDialog, NarrowWordSearch>
{
    // ChangeValue sets the text without a change event. The test still expects the preference to
    // read 12, so the dialog takes its value from the field when OK ends it.
    int OnInvoked(PreferencesDialog* dialog) const override
    {
        wxStaticCast(wxWindow::FindWindowByName("width", dialog), wxTextCtrl)->ChangeValue("12");
        return wxID_OK;
    }
};
}

TEST(PreferencesCommandTest, ConfirmedPreferencesRemakeTheOpenWordSearchAsAChangeToSave)
{
    // The pool makes and holds the test doubles. Being declared first, it is destroyed after
    // everything else in the test.
    ItemDoubles::Pool pool;
    auto* frame = new MainFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768));
    auto* document = new Document("Rivers.swd", 1);
    document->SetProjID(PROJECT_WORDSEARCH);
    document->Add(new Heading());
    auto* search = pool.Make<ItemDoubles::WordSearch>(pool, std::map<wxString, wxString>{{"nile", ""}, {"rhine", ""}});
    document->Add(search);
    // The document starts marked as saved and with Save disabled, so the test can see both flip
    // once the preferences change the puzzle.
    document->SetIsSaved(true);
    frame->SetDocument(document);
    frame->EnableGeneralMenus(true);
    frame->RecordChangeAndShow();
    frame->EnableSave(false);
    // Both words of the search are listed before the change; the check is an assertion because the
    // rest depends on the frame showing this document.
    ASSERT_EQ(2, frame->GetTopicPanel()->GetTopicList()->GetItemCount());

    wxCommandEvent command(wxEVT_MENU, ID_PREFERENCES);
    command.SetEventObject(frame);
    // ProcessWindowEvent dispatches the command as a menu click would, and wxTEST_DIALOG has
    // NarrowWordSearch answer the dialog it opens.
    wxTEST_DIALOG(frame->ProcessWindowEvent(command), NarrowWordSearch());

    EXPECT_EQ(12, frame->GetTopicPanel()->GetPreferences().wordSearchWidth);
    EXPECT_EQ(0, search->gridsMade) << "the undo history holds the old puzzle as it was";
    auto* remade = dynamic_cast<ItemDoubles::WordSearch*>(document->Puzzle());
    ASSERT_NE(nullptr, remade);
    EXPECT_NE(search, remade);
    EXPECT_EQ(1, remade->gridsMade);
    // Twelve columns at 25 each make 300.
    EXPECT_EQ(12 * 25, remade->GetWidth());
    EXPECT_FALSE(document->IsSaved());
    EXPECT_TRUE(frame->GetMenuBar()->FindItem(ID_SAVE)->IsEnabled());
    // The document is detached from the frame before the frame is destroyed. The test made the
    // document, so the test deletes it.
    frame->SetDocument(nullptr);
    frame->Destroy();
    wxYield();
    delete document;
}

namespace
{
// Confirms the preferences with another word-search size and no backwards words.
struct SmallForwardWordSearch : wxExpectModalBase<PreferencesDialog, SmallForwardWordSearch>
{
    int OnInvoked(PreferencesDialog* dialog) const override
    {
        // Sets 14 columns by 12 rows and clears both backwards boxes. The remade search is then
        // expected to be 350 by 300 with both options off.
        wxStaticCast(wxWindow::FindWindowByName("width", dialog), wxTextCtrl)->ChangeValue("14");
        wxStaticCast(wxWindow::FindWindowByName("height", dialog), wxTextCtrl)->ChangeValue("12");
        for (const char* label : {"Words can be backwards up and down", "Words can be backwards diagonal"})
            wxStaticCast(wxWindow::FindWindowByLabel(label, dialog), wxCheckBox)->SetValue(false);
        return wxID_OK;
    }
};

class PreferencesUndoTest : public LifecycleFixture
{
protected:
    // The same menu command as the first test, with the dialog answered by SmallForwardWordSearch.
    void Confirm()
    {
        wxCommandEvent command(wxEVT_MENU, ID_PREFERENCES);
        command.SetEventObject(frame);
        wxTEST_DIALOG(frame->ProcessWindowEvent(command), SmallForwardWordSearch());
    }
};
}

// The open word search made anew by the preferences is one step back and one step forward: undo
// gives back the old grid and its bank whole, redo the new ones, and the file's saved mark goes
// with the state that was saved.
TEST_F(PreferencesUndoTest, ARemadeWordSearchIsOneUndoStepWithItsBank)
{
    // The fixed seed makes the randomly placed grids the same on every run, so the state
    // comparisons are stable.
    RandomSource::Seed(41);
    {
        // The document is built in its own scope, written to a file and dropped there. The frame
        // then opens that file, so the test works on a document as loaded, with its saved mark and
        // history as opening leaves them.
        SampleDocuments::Owned made;
        made.document->SetProjID(PROJECT_WORDSEARCH);
        made.document->AddHeading({"Rivers", "Geography 6", "Monday, March 2, 2026"});
        auto* search = made.Add(new WordSearch({{"nile", ""}, {"rhine", ""}, {"danube", ""}, {"volga", ""}},
                                               WordSearchOptions().Columns(30).Rows(20).BackwardsUpDown(true).BackwardsDiagonal(true)));
        made.Add(search->MakeWordBank());
        made.document->SetLayout();
        TestSupport::WriteAll(folder.File("rivers.swd"), SampleDocuments::FileBytes(*made.document));
    }
    ASSERT_TRUE(frame->OpenFile(folder.File("rivers.swd")));
    Document* document = frame->GetDocument();
    Question* oldPuzzle = document->Puzzle();
    ASSERT_NE(nullptr, oldPuzzle);
    Question* oldBank = document->WordBank();
    ASSERT_NE(nullptr, oldBank);
    const DocumentState opened = DocumentState::Of(*document);
    // The history size is taken after opening, so the check for exactly one added step ignores
    // whatever opening recorded.
    const size_t steps = frame->GetHistory().Size();

    Confirm();
    auto* remade = dynamic_cast<WordSearch*>(document->Puzzle());
    ASSERT_NE(nullptr, remade);
    EXPECT_NE(oldPuzzle, remade);
    EXPECT_NE(oldBank, document->WordBank());
    EXPECT_EQ(14 * 25, remade->GetWidth());
    EXPECT_EQ(12 * 25, remade->GetHeight());
    EXPECT_FALSE(remade->GetBackwardsUpDown());
    EXPECT_FALSE(remade->GetBackwardsDiagonal());
    EXPECT_EQ(steps + 1, frame->GetHistory().Size());
    EXPECT_FALSE(document->IsSaved());
    EXPECT_TRUE(Enabled(ID_UNDO));
    const DocumentState changed = DocumentState::Of(*document);
    // An assertion, because the undo checks below would prove nothing if confirming changed no
    // state.
    ASSERT_FALSE(SameState(opened, changed)) << "the preferences left the puzzle as it was";

    Command(ID_UNDO);
    EXPECT_TRUE(SameState(opened, DocumentState::Of(*document)));
    EXPECT_EQ(oldPuzzle, document->Puzzle());
    EXPECT_EQ(oldBank, document->WordBank());
    // Undo is disabled after one step, showing that the remade puzzle and its new bank form a
    // single entry.
    EXPECT_FALSE(Enabled(ID_UNDO)) << "one undo reaches the document as opened";
    // Save turns off again because the state now matches the file on disk.
    EXPECT_FALSE(Enabled(ID_SAVE));

    Command(ID_REDO);
    EXPECT_TRUE(SameState(changed, DocumentState::Of(*document)));
    EXPECT_EQ(remade, document->Puzzle());
    EXPECT_FALSE(Enabled(ID_REDO));
    EXPECT_TRUE(Enabled(ID_SAVE));
    // Its topic list shows the words of the puzzle in the document.
    EXPECT_EQ(4, frame->GetTopicPanel()->GetTopicList()->GetItemCount());
    // Closing asks whether to save the changed document. Answering no ends the test without
    // writing the file.
    wxTEST_DIALOG(Command(ID_CLOSE), wxExpectModal<wxMessageDialog>(wxNO).Describe("save question"));
}

namespace
{
// Confirms the preferences with the crossword hints on or off.
struct CrosswordHints : wxExpectModalBase<PreferencesDialog, CrosswordHints>
{
    explicit CrosswordHints(bool on) : on(on) {}
    int OnInvoked(PreferencesDialog* dialog) const override
    {
        wxStaticCast(wxWindow::FindWindowByLabel("Provide Hints in Crossword", dialog), wxCheckBox)->SetValue(on);
        return wxID_OK;
    }
    bool on;
};

// The letters the puzzle draws with its answers hidden (red, as hints are), each with its place.
std::vector<std::pair<wxString, wxPoint>> HintsDrawn(Question& puzzle)
{
    // RecordingDC records each draw call as a mark. Only text drawn in pure red is kept, with its
    // top-left corner, so equal lists mean the same letters in the same cells.
    RecordingDC dc;
    puzzle.Draw(dc, 1.0, 0, 0);
    std::vector<std::pair<wxString, wxPoint>> hints;
    for (const RecordingDC::Mark& mark : dc.GetMarks())
        if (mark.kind == RecordingDC::Mark::TEXT && mark.colour == wxColour(255, 0, 0))
            hints.emplace_back(mark.text, mark.box.GetTopLeft());
    return hints;
}

struct HintsCase
{
    const char* name;
    // The hints option the crossword was made and saved with.
    bool madeWith;
    // The one the preferences are confirmed with.
    bool confirmed;
};

// Combines the fixture of PreferencesUndoTest, with its frame, folder and Confirm, with a
// HintsCase parameter.
class CrosswordHintsUndoTest : public PreferencesUndoTest, public ::testing::WithParamInterface<HintsCase>
{
};
}

// The open crossword given other hints by the preferences is one step back and one step forward:
// undo gives back the hints the teacher saw before, redo the rolled ones, and the clue columns and
// the bank stay through both.
TEST_P(CrosswordHintsUndoTest, RolledHintsAreOneUndoStep)
{
    const HintsCase& given = GetParam();
    RandomSource::Seed(43);
    {
        SampleDocuments::Owned made;
        made.document->SetProjID(PROJECT_CROSSWORD);
        made.document->AddHeading({"Science", "Science 7", "Monday, March 2, 2026"});
        const auto words = SampleWordLists::Of({"atom", "cell", "gravity", "energy", "molecule", "nucleus", "orbit",
                                                "planet", "galaxy", "comet", "fossil", "oxygen"});
        made.document->AddCrossword(
            new CrosswordPuzzle(words, CrosswordOptions().MinAttempts(2).MaxAttempts(50).GiveHints(given.madeWith)));
        // Starts at 2 to pass over the heading. Each later item AddCrossword added is handed to
        // made to keep with the document.
        for (int i = 2; i <= made.document->GetNumItems(); ++i)
            made.Keep(made.document->GetQuestion(i));
        made.Add(WordBank::Of(words));
        made.document->SetLayout();
        TestSupport::WriteAll(folder.File("science.swd"), SampleDocuments::FileBytes(*made.document));
    }
    ASSERT_TRUE(frame->OpenFile(folder.File("science.swd")));
    Document* document = frame->GetDocument();
    ASSERT_FALSE(document->IsShowingAnswers());
    Question* oldPuzzle = document->Puzzle();
    ASSERT_NE(nullptr, oldPuzzle);
    Question* bank = document->WordBank();
    ASSERT_NE(nullptr, bank);
    // The item count is kept so the test can tell that remaking the puzzle keeps its clue columns.
    const int cells = document->GetNumItems();
    const auto openedHints = HintsDrawn(*oldPuzzle);
    // Hints are drawn exactly when the puzzle was made with them, since answers are hidden.
    EXPECT_EQ(given.madeWith, !openedHints.empty());
    const DocumentState opened = DocumentState::Of(*document);
    const size_t steps = frame->GetHistory().Size();

    wxCommandEvent command(wxEVT_MENU, ID_PREFERENCES);
    command.SetEventObject(frame);
    wxTEST_DIALOG(frame->ProcessWindowEvent(command), CrosswordHints(given.confirmed));
    Question* rolled = document->Puzzle();
    ASSERT_NE(nullptr, rolled);
    EXPECT_NE(oldPuzzle, rolled);
    // The old puzzle must draw as before, because undo gives that very object back.
    EXPECT_EQ(openedHints, HintsDrawn(*oldPuzzle)) << "the old puzzle, which the undo history holds, was changed";
    const auto rolledHints = HintsDrawn(*rolled);
    EXPECT_EQ(given.confirmed, !rolledHints.empty());
    // In the RolledAgain case, on before and after, this requires the remade puzzle to draw other
    // hints than the old one.
    ASSERT_NE(openedHints, rolledHints) << "the preferences left the hints as they were";
    EXPECT_EQ(cells, document->GetNumItems()) << "the clue columns were lost";
    // The bank object itself is kept here, whereas the remade word search above gets a new bank.
    EXPECT_EQ(bank, document->WordBank());
    EXPECT_EQ(steps + 1, frame->GetHistory().Size());
    EXPECT_FALSE(document->IsSaved());
    const DocumentState changed = DocumentState::Of(*document);

    Command(ID_UNDO);
    EXPECT_TRUE(SameState(opened, DocumentState::Of(*document)));
    EXPECT_EQ(oldPuzzle, document->Puzzle());
    EXPECT_EQ(openedHints, HintsDrawn(*document->Puzzle()));
    EXPECT_FALSE(Enabled(ID_UNDO)) << "one undo reaches the document as opened";
    EXPECT_FALSE(Enabled(ID_SAVE));

    Command(ID_REDO);
    EXPECT_TRUE(SameState(changed, DocumentState::Of(*document)));
    EXPECT_EQ(rolled, document->Puzzle());
    EXPECT_EQ(rolledHints, HintsDrawn(*document->Puzzle()));
    EXPECT_FALSE(Enabled(ID_REDO));
    EXPECT_TRUE(Enabled(ID_SAVE));
    wxTEST_DIALOG(Command(ID_CLOSE), wxExpectModal<wxMessageDialog>(wxNO).Describe("save question"));
}

// The name function gives each instance its case's name, so gtest lists them as RolledAgain,
// TurnedOff and TurnedOn.
INSTANTIATE_TEST_SUITE_P(Hints, CrosswordHintsUndoTest,
                         ::testing::Values(HintsCase{"RolledAgain", true, true}, HintsCase{"TurnedOff", true, false},
                                           HintsCase{"TurnedOn", false, true}),
                         [](const ::testing::TestParamInfo<HintsCase>& info) { return std::string(info.param.name); });
