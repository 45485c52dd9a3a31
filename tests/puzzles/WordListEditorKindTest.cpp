// What tells the two word-list editors apart, as one table: the title, the custom word's
// fields, the columns and when the custom "Add -->" may be pressed; and how each looks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "puzzles/CrosswordDialog.h"
#include "puzzles/WordListFile.h"
#include "puzzles/WordSearchDialog.h"
#include "tests/puzzles/WordListEditorDriver.h"
#include "tests/puzzles/WordListTestSupport.h"

using WordMap = std::map<wxString, wxString>;

namespace
{
struct AddCase
{
    const char* word;
    const char* clue;
    bool enabled;
};

struct EditorKind
{
    const char* name;
    std::function<std::unique_ptr<WordListEditor>()> make;
    const char* title;
    const char* customWordLabel;
    bool hasClueField;
    // Widths of the columns, "Word" first.
    std::vector<int> wordListColumns;
    std::vector<int> databaseColumns;
    std::vector<AddCase> addCases;
    // What the look test puts into the editor.
    const char* database;
    WordMap words;
};

const EditorKind kKinds[] = {
    {"Crossword",
     [] { return std::make_unique<CrosswordDialog>(wxTheApp->GetTopWindow()); },
     "Create or Edit a Word List",
     "Custom word (20 characters max) :",
     true,
     {130, 200},
     {115, 200},
     {{"", "", false},
      {"cat", "", false},
      {"", "a pet", false},
      {"cat", "   ", false},
      {"  ", "a pet", false},
      {"cat", "a pet", true},
      {" cat", " a pet", true}},
     "\r\nplanet\tIt goes round a star\r\ncomet\tA ball of ice with a tail\r\norbit\tThe path around the sun\r\n",
     {{"mercury", "Closest to the sun"}, {"venus", "The morning star"}, {"mars", "The red planet"},
      {"jupiter", "The largest planet"}}},
    {"WordSearch",
     [] { return std::make_unique<WordSearchDialog>(wxTheApp->GetTopWindow()); },
     "Create a Word List",
     "Custom word (25 characters max) :",
     false,
     {260},
     {250},
     {{"", "", false}, {"   ", "", false}, {"cat", "", true}, {" cat ", "", true}},
     "\r\nplanet\t\r\ncomet\t\r\norbit\tThe path around the sun\r\n",
     {{"mercury", ""}, {"venus", ""}, {"mars", ""}, {"jupiter", ""}}},
};

std::vector<int> Widths(wxListView* list)
{
    std::vector<int> widths;
    for (int column = 0; column < list->GetColumnCount(); ++column)
        widths.push_back(list->GetColumnWidth(column));
    return widths;
}

bool HasLabel(wxWindow* window, const wxString& label)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* text = dynamic_cast<wxStaticText*>(child); text && text->GetLabel() == label)
            return true;
        if (HasLabel(child, label))
            return true;
    }
    return false;
}

// Every shown control below window, each with the rectangle it takes in the dialog's client area.
void ShownControls(wxWindow* window, wxPoint offset, std::vector<std::pair<wxWindow*, wxRect>>& controls)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (!child->IsShown() || child->IsTopLevel())
            continue;
        const wxRect rect(offset + child->GetPosition(), child->GetSize());
        controls.emplace_back(child, rect);
        ShownControls(child, rect.GetTopLeft() + child->GetClientAreaOrigin(), controls);
    }
}

class WordListEditorKindTest : public ::testing::TestWithParam<EditorKind>
{
protected:
    WorkingFolder folder;
};

std::string KindName(const ::testing::TestParamInfo<EditorKind>& info)
{
    return info.param.name;
}
}

TEST_P(WordListEditorKindTest, TitleFieldsColumnsAndWhenAddMayBePressed)
{
    const EditorKind& kind = GetParam();
    auto editor = kind.make();
    EXPECT_EQ(kind.title, editor->GetTitle());
    EXPECT_TRUE(HasLabel(editor.get(), kind.customWordLabel));
    EXPECT_EQ(kind.hasClueField, editor->GetCustomClueField() != nullptr);
    EXPECT_EQ(kind.hasClueField, HasLabel(editor.get(), "Custom clue:"));
    EXPECT_EQ(kind.wordListColumns, Widths(editor->GetWordListView()));
    // The listed widths, or more where a text needs it: the one row of an empty database says
    // so, and shows whole.
    const std::vector<int> database = Widths(editor->GetDatabaseView());
    ASSERT_EQ(kind.databaseColumns.size(), database.size());
    for (size_t c = 0; c < database.size(); ++c)
        EXPECT_GE(database[c], kind.databaseColumns[c]);
    wxListView* view = editor->GetDatabaseView();
    ASSERT_EQ(1, view->GetItemCount());
    EXPECT_LE(view->GetTextExtent(view->GetItemText(0, 0)).x + 8, view->GetColumnWidth(0)) << view->GetItemText(0, 0);

    EXPECT_FALSE(editor->GetAddCustomButton()->IsEnabled());
    for (const AddCase& c : kind.addCases)
    {
        Type(*editor, c.word, c.clue);
        EXPECT_EQ(c.enabled, editor->GetAddCustomButton()->IsEnabled()) << '"' << c.word << "\" \"" << c.clue << '"';
    }
    Type(*editor, "cat", "a pet");
    Click(*editor, ID_ADD_CUSTOM);
    EXPECT_EQ(kind.wordListColumns[0], editor->GetWordListView()->GetColumnWidth(0)) << "the word column keeps its width";
}

TEST_P(WordListEditorKindTest, ShowsEveryControlWholeInsideTheDialog)
{
    const EditorKind& kind = GetParam();
    TestSupport::WriteAll(folder.File(WordListFile::kDatabaseName), Bytes(kind.database));
    auto editor = kind.make();
    WordMap words = kind.words;
    editor->SetWordList(words);
    Type(*editor, "Saturn", "It has rings");
    const wxString look = TestSupport::LookDir() + "/" + wxString(kind.name).Lower() + "-word-list-editor.png";
    ASSERT_TRUE(TestSupport::SaveScreenLook(*editor, look));

    std::vector<std::pair<wxWindow*, wxRect>> controls;
    ShownControls(editor.get(), wxPoint(), controls);
    const wxRect client(wxPoint(), editor->GetClientSize());
    int buttons = 0;
    for (const auto& [control, rect] : controls)
    {
        const wxString what = control->GetClassInfo()->GetClassName() + wxString(" ") + control->GetLabel();
        EXPECT_TRUE(client.Contains(rect)) << what << " leaves the dialog";
        EXPECT_GT(rect.width, 0) << what;
        EXPECT_GT(rect.height, 0) << what;
        // A button or a check box narrower than its label cuts the label off.
        if (dynamic_cast<wxButton*>(control) || dynamic_cast<wxCheckBox*>(control))
        {
            ++buttons;
            EXPECT_GE(rect.width, control->GetBestSize().x) << what << " is cut off";
        }
    }
    EXPECT_EQ(kind.hasClueField ? 8 : 7, buttons) << "seven buttons, and the crossword's word bank box";
    EXPECT_EQ(words.size(), static_cast<size_t>(editor->GetWordListView()->GetItemCount()));
    EXPECT_EQ(3, editor->GetDatabaseView()->GetItemCount());
    // The lists are tall enough to show rows.
    EXPECT_GT(editor->GetWordListView()->GetSize().y, 150);
    EXPECT_GT(editor->GetDatabaseView()->GetSize().y, 100);
}

// The longest word the editor takes, of the widest letter, and a clue as long as the clue field
// takes: each column is as wide as its texts, and a list scrolls sideways to what its width
// cannot show. A clue cut short with "..." could be read nowhere else in the dialog.
TEST_P(WordListEditorKindTest, LongWordsAndCluesShowWholeAndScrollIntoView)
{
    const EditorKind& kind = GetParam();
    const size_t longest = kind.hasClueField ? 20 : 25;
    const wxString word('w', longest);
    const wxString clue = "Where photosynthesis happens: " + wxString('W', WordListEditor::kMaxClueLength - 30);
    const std::string line = word.ToStdString() + "\t" + clue.ToStdString() + "\r\n";
    TestSupport::WriteAll(folder.File(WordListFile::kDatabaseName), Bytes("\r\n" + line + "cat\ta pet\r\n"));
    auto editor = kind.make();
    // Preloaded, and typed one at a time: both ways size the columns.
    WordMap words = {{word, clue}, {"cat", "a pet"}};
    editor->SetWordList(words);
    Type(*editor, wxString('m', longest - 1), clue.Left(WordListEditor::kMaxClueLength - 1) + "M");
    Click(*editor, ID_ADD_CUSTOM);
    ASSERT_EQ(3u, editor->GetWordList().size());

    editor->Show();
    TestSupport::LetPaint();
    for (WordRowsView* list : {editor->GetWordListView(), editor->GetDatabaseView()})
    {
        SCOPED_TRACE(list == editor->GetWordListView() ? "Word List" : "Word Database");
        int columns = 0;
        for (int column = 0; column < list->GetColumnCount(); ++column)
        {
            columns += list->GetColumnWidth(column);
            for (long row = 0; row < list->GetItemCount(); ++row)
            {
                const wxString text = list->GetItemText(row, column);
                EXPECT_GT(list->GetColumnWidth(column), list->GetTextExtent(text).x) << text;
            }
        }
        if (columns > list->GetClientSize().x)
            EXPECT_GT(list->GetScrollRange(wxHORIZONTAL), list->GetScrollThumb(wxHORIZONTAL))
                << "the list scrolls sideways to the end of its columns";
    }
    editor->Hide();
}

INSTANTIATE_TEST_SUITE_P(Editors, WordListEditorKindTest, ::testing::ValuesIn(kKinds), KindName);
