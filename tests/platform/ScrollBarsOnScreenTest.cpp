// A list whose texts run past its right edge shows the bar that scrolls to them, on the screen, as
// the desktop draws it: GTK's overlay bars stayed hidden until the pointer passed over the list,
// and a long clue looked cut off with nothing to say there was more.
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/listctrl.h>

#include "model/RecordWriter.h"
#include "puzzles/CrosswordDialog.h"
#include "puzzles/WordListFile.h"
#include "quiz/CustomQuestion.h"
#include "quiz/DatabaseDialog.h"
#include "quiz/QuestionDatabase.h"
#include "support/TestSupport.h"

namespace
{
// A row of the bar's slider: a run of one even grey, darker than the trough and the rows.
bool ShowsASlider(const wxImage& image)
{
    constexpr int kLeastRun = 30;
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        int run = 0;
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            const bool grey = std::max({r, g, b}) - std::min({r, g, b}) <= 8 && r >= 90 && r <= 170;
            run = grey ? run + 1 : 0;
            if (run >= kLeastRun)
                return true;
        }
    }
    return false;
}

// The bottom band of the list as the screen shows it, where a horizontal bar is drawn.
wxImage BottomOf(wxListView& list)
{
    const wxRect rect = list.GetScreenRect();
    const int band = list.FromDIP(24);
    return TestSupport::ScreenImage(wxRect(rect.x, rect.GetBottom() - band, rect.width, band));
}

int ColumnsWidth(wxListView& list)
{
    int width = 0;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        width += list.GetColumnWidth(column);
    return width;
}

struct ListCase
{
    const char* name;
    // Opens the dialog holding the list, with a text longer than the list is wide.
    std::function<wxDialog*()> open;
    std::function<wxListView*(wxDialog*)> list;
};

const wxString kLongClue = "Where photosynthesis happens in the cells of green leaves and stems of plants";

const ListCase kLists[] = {
    {"CrosswordWordList",
     [] {
         auto* editor = new CrosswordDialog(wxTheApp->GetTopWindow());
         std::map<wxString, wxString> words = {{"chloroplast", kLongClue}, {"nucleus", "Holds the genes"}};
         editor->SetWordList(words);
         return static_cast<wxDialog*>(editor);
     },
     [](wxDialog* dialog) -> wxListView* { return static_cast<CrosswordDialog*>(dialog)->GetWordListView(); }},
    {"CrosswordWordDatabase",
     [] {
         const std::string line = "chloroplast\t" + kLongClue.ToStdString() + "\r\n";
         TestSupport::WriteAll(WordListFile::kDatabaseName, std::vector<unsigned char>(line.begin(), line.end()));
         return static_cast<wxDialog*>(new CrosswordDialog(wxTheApp->GetTopWindow()));
     },
     [](wxDialog* dialog) -> wxListView* { return static_cast<CrosswordDialog*>(dialog)->GetDatabaseView(); }},
    {"QuestionBank",
     [] {
         CustomQuestion question(
             TextQuestionFields().Text("Question").Description(kLongClue + ", and why leaves are green in summer"),
             "Answer");
         RecordWriter record;
         question.Save(record);
         TestSupport::WriteAll(QuestionDatabase::kFileName, record.GetBytes());
         return static_cast<wxDialog*>(new DatabaseDialog(wxTheApp->GetTopWindow()));
     },
     [](wxDialog* dialog) -> wxListView* { return static_cast<DatabaseDialog*>(dialog)->GetBankList(); }},
};

class ScrollBarsOnScreenTest : public ::testing::TestWithParam<ListCase>
{
protected:
    TestSupport::TempWorkingDir folder;
};

std::string ListName(const ::testing::TestParamInfo<ListCase>& info)
{
    return info.param.name;
}

// A failure names the list, not the bytes of its case.
void PrintTo(const ListCase& list, std::ostream* out)
{
    *out << list.name;
}
}

TEST_P(ScrollBarsOnScreenTest, ALongTextShowsTheBarThatScrollsToIt)
{
    wxDialog* dialog = GetParam().open();
    wxListView* list = GetParam().list(dialog);
    dialog->Show();
    TestSupport::LetPaint();
    TestSupport::LetPaint();
    ASSERT_GT(ColumnsWidth(*list), list->GetClientSize().x) << "the text runs past the list's edge";
    EXPECT_TRUE(ShowsASlider(BottomOf(*list))) << "no scroll bar shows under the list";
    dialog->Hide();
    dialog->Destroy();
    wxYield();
}

INSTANTIATE_TEST_SUITE_P(Lists, ScrollBarsOnScreenTest, ::testing::ValuesIn(kLists), ListName);
