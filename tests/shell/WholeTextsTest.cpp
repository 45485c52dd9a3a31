// Every text of every window the program opens shows whole at the window's own size: labels,
// buttons, check boxes, the headings and rows of lists. Each dialog is looked at as it opens,
// reached the way a teacher reaches it, filled as a teacher fills it; the main window at its
// default size in both views with each kind of project.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include "kinds/KindTable.h"
#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationPuzzle.h"
#include "kinds/algebra/GraphingLines.h"
#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/MixedNumbers.h"
#include "kinds/basic/StatComputation.h"
#include "model/Document.h"
#include "model/Label.h"
#include "model/RandomSource.h"
#include "puzzles/CrosswordDialog.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/LeftOutWordsDialog.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordSearch.h"
#include "puzzles/WordSearchDialog.h"
#include "quiz/CustomQuestion.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/TrueFalseQuestion.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"
#include "shell/SpacingDialog.h"
#include "shell/StartPrompt.h"
#include "shell/TopicChooser.h"
#include "shell/TopicCommands.h"
#include "shell/TopicList.h"
#include "shell/TopicTable.h"
#include "support/DialogCheck.h"
#include "support/FixedPrinterList.h"
#include "support/TestSupport.h"
#include "tests/shell/FrameDriver.h"
#include "widgets/QuestionDialog.h"

namespace
{
// Looks at every dialog the program opens, as it opens, and answers it with Cancel; the
// option dialogs of generated questions may be answered with OK instead, so their questions
// join the document.
class OpeningDialogs : public wxModalDialogHook
{
public:
    OpeningDialogs() { Register(); }
    ~OpeningDialogs() override { Unregister(); }

    bool confirmOptions = false;
    std::vector<std::string> seen;
    std::string cuts;

protected:
    int Enter(wxDialog* dialog) override
    {
        const std::string name = wxString(dialog->GetClassInfo()->GetClassName()).ToStdString();
        seen.push_back(name);
        // The toolkit's own file and message dialogs lay out and wrap their texts themselves.
        if (!dialog->IsKindOf(wxCLASSINFO(wxFileDialog)) && !dialog->IsKindOf(wxCLASSINFO(wxMessageDialog)))
        {
            const std::string found = DialogCheck::CutOffTexts(*dialog);
            if (!found.empty())
                cuts += name + " \"" + dialog->GetTitle().ToStdString(wxConvUTF8) + "\":\n" + found;
        }
        return confirmOptions && dynamic_cast<QuestionDialog*>(dialog) ? wxID_OK : wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// Texts as long as teachers write them in the lists the program fills from files.
const std::vector<std::pair<const char*, const char*>> kWords = {
    {"cherry", "Small red stone fruit"},
    {"photosynthesis", "How plants make their food from sunlight"},
    {"Mississippi", "The longest river of North America"},
    {"oak", "A tree"},
};

class WholeTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxSetEnv("XDG_DATA_HOME", folder.Path());
        RandomSource::Seed(11);
        frame = FrameDriver::NewMainFrame();
    }
    void TearDown() override
    {
        frame->Destroy();
        wxYield();
        wxUnsetEnv("XDG_DATA_HOME");
    }

    // A new document of the kind open in the main window, holding its heading (and a puzzle of
    // the words for puzzle kinds).
    Document* Open(int kind)
    {
        // The topic list is built for a project's kind when a document comes after none.
        frame->CloseCurrentFile();
        auto* document = new Document("", 1);
        document->SetProjID(kind);
        document->AddHeading(
            {"Unit 3: Fractions and Decimals", "Put a custom label here", "Wednesday, September 30, 2026"});
        std::map<wxString, wxString> words;
        for (const auto& word : kWords)
            words[word.first] = word.second;
        if (kind == PROJECT_CROSSWORD)
        {
            CrosswordPuzzle::WordList list(words.begin(), words.end());
            document->AddCrossword(
                new CrosswordPuzzle(list, CrosswordOptions().MinAttempts(2).MaxAttempts(50).GiveHints(true)));
        }
        else if (kind == PROJECT_WORDSEARCH)
        {
            auto* puzzle = new WordSearch(
                words, WordSearchOptions().Columns(20).Rows(15).BackwardsUpDown(true).BackwardsDiagonal(true));
            document->Add(puzzle);
            document->Add(WordBank::Of(puzzle->GetWords()));
        }
        FrameDriver::OpenInFrame(*frame, document);
        return document;
    }
    void Command(int id) { FrameDriver::Command(*frame, id); }
    // Double-clicks every row of the topic list that opens something.
    void ActivateEveryRow(int kind)
    {
        TopicList* list = frame->GetTopicPanel()->GetTopicList();
        const bool puzzle = kind == PROJECT_CROSSWORD || kind == PROJECT_WORDSEARCH;
        for (const TopicRow& row : TopicTable::Rows(kind))
        {
            if (!row.route)
                continue;
            // A puzzle's list shows its words, each of which opens the word-list editor.
            const long index = puzzle ? 0 : list->FindItem(-1, TopicTable::ShownText(row));
            ASSERT_NE(-1, index) << row.label;
            FrameDriver::ActivateRow(*list, index);
        }
    }
    // The main window as the user sees it in both views.
    std::string MainWindowCuts(const std::string& what)
    {
        std::string cuts;
        for (int view = 0; view < 2; ++view)
        {
            frame->SendSizeEvent();
            for (int i = 0; i < 5; ++i)
                wxYield();
            const std::string found = DialogCheck::CutOffTexts(*frame);
            if (!found.empty())
                cuts += what + (view == 0 ? " above the pages" : " beside the pages") + ":\n" + found;
            Command(ID_VERTICAL_VIEW);
        }
        return cuts;
    }

    TestSupport::TempWorkingDir folder;
    MainFrame* frame = nullptr;
};

void WriteWordDatabase(const wxString& path)
{
    wxString lines;
    for (const auto& word : kWords)
        lines += wxString(word.first) + "\t" + word.second + "\n";
    const wxScopedCharBuffer bytes = lines.utf8_str();
    TestSupport::WriteAll(path, std::vector<unsigned char>(bytes.data(), bytes.data() + bytes.length()));
}
}

TEST_F(WholeTextsTest, TheMainWindowShowsEveryTextWholeInBothViews)
{
    std::string cuts = MainWindowCuts("no document");
    for (int kind : {PROJECT_TEST, PROJECT_MATH, PROJECT_CROSSWORD, PROJECT_WORDSEARCH})
    {
        Open(kind);
        cuts += MainWindowCuts("project " + std::to_string(kind));
    }
    // A puzzle made in its word-list editor, as the teacher makes it.
    std::map<wxString, wxString> words;
    for (const auto& word : kWords)
        words[word.first] = word.second;
    OpeningDialogs warnings;
    {
        Open(PROJECT_CROSSWORD);
        CrosswordDialog editor(frame);
        editor.SetWordList(words);
        frame->GetTopicPanel()->GetTopicList()->GetCommands().CreateCrossword(&editor);
        cuts += MainWindowCuts("a crossword made");
    }
    {
        Open(PROJECT_WORDSEARCH);
        WordSearchDialog editor(frame);
        editor.SetWordList(words);
        frame->GetTopicPanel()->GetTopicList()->GetCommands().CreateWordSearch(&editor);
        cuts += MainWindowCuts("a word search made");
    }
    EXPECT_EQ("", cuts);
}

TEST_F(WholeTextsTest, EveryDialogOfEveryTopicShowsEveryTextWhole)
{
    // The question bank holds one question of each kind, the word database a few words.
    std::vector<wxString> choices = {"2", "3", "4", "6", "9"};
    MatchingQuestion::Pairs pairs = {{"France", "Paris"}, {"Chile", "Santiago"}};
    std::vector<std::unique_ptr<Question>> filed;
    filed.emplace_back(new CustomQuestion(
        TextQuestionFields().Text("Explain how a seed becomes a plant.").Description("Seeds and plants"), ""));
    filed.emplace_back(
        new TrueFalseQuestion(TextQuestionFields().Text("The sun is a star.").Description("The sun"), true));
    filed.emplace_back(new MultipleChoiceQuestion(TextQuestionFields().Text("Which is a prime number?").Description("Primes"),
                                                  MultipleChoiceAnswers().Choices(choices).Correct(1)));
    filed.emplace_back(new MatchingQuestion(TextQuestionFields().Text("Match each country with its capital.").Description("Capitals"),
                                            pairs));
    for (auto& question : filed)
        ASSERT_TRUE(QuestionDatabase().Append(*question));
    WriteWordDatabase(folder.File("database.swwl"));

    OpeningDialogs dialogs;
    for (int kind : {PROJECT_TEST, PROJECT_MATH, PROJECT_CROSSWORD, PROJECT_WORDSEARCH})
    {
        Open(kind);
        ActivateEveryRow(kind);
    }
    // The word-list editors with an empty word database, which they say in a row of their own.
    wxRemoveFile(folder.File("database.swwl"));
    for (int kind : {PROJECT_CROSSWORD, PROJECT_WORDSEARCH})
    {
        Open(kind);
        ActivateEveryRow(kind);
    }
    EXPECT_GE(dialogs.seen.size(), 37u);
    EXPECT_EQ("", dialogs.cuts);
}

TEST_F(WholeTextsTest, EveryCommandsDialogAndEveryEditDialogShowsEveryTextWhole)
{
    FixedPrinterList printers({"Office Laser", "Art Room Inkjet (second floor)"});
    OpeningDialogs dialogs;
    Command(ID_NEW);
    Document* document = Open(PROJECT_MATH);
    for (int id : {ID_MODIFY_HEADING, ID_PREFERENCES, ID_PRINT_MULTIPLE, ID_ABOUT})
        Command(id);

    // One item of every kind, each edited in turn.
    std::vector<wxString> choices = {"Mercury", "Venus", "Earth", "Mars", "Jupiter"};
    MatchingQuestion::Pairs pairs = {{"France", "Paris"}, {"Chile", "Santiago"}};
    std::vector<Question*> items = {
        new Label("Add.", Question::DefaultFont(), wxSize(770, 20)),
        new Arithmetic(ArithmeticOptions().Operation(OPERATION_ADDITION).Min(10).Max(99)),
        new DecimalOperation(DecimalOperationOptions().Operation(0).Max(99).Min(10).MaxMantissa(100).MinMantissa(10)),
        new FractionOperation(
            FractionOperationOptions().Operation(0).MaxTop(20).MinTop(1).MaxBottom(25).MinBottom(1).Three(true)),
        new FactoringIntegers(FactoringIntegersOptions().Exercise(0).Max(100).Min(10)),
        new FactoringIntegers(FactoringIntegersOptions().Exercise(1).Max(100).Min(10).Three(true)),
        new StatComputation(
            StatComputationOptions().Count(5).Min(1).Max(35).Mean(true).Median(true).Mode(true).Range(true)),
        new Equation(EquationOptions().Type(3).Min(1).Max(12).Fractions(true).Negative(true)),
        new GraphingLines(GraphingLinesOptions().Form(2).Min(1).Max(10).Fractions(true)),
        new CustomQuestion(TextQuestionFields().Text("Explain how a seed becomes a plant.").Description("Seeds"),
                           "It grows."),
        new TrueFalseQuestion(TextQuestionFields().Text("The sun is a star.").Description("The sun"), true),
        new MultipleChoiceQuestion(TextQuestionFields().Text("Which planet is closest to the sun?").Description("Planets"),
                                   MultipleChoiceAnswers().Choices(choices).Correct(0)),
        new MatchingQuestion(TextQuestionFields().Text("Match each country with its capital.").Description("Capitals"),
                             pairs),
    };
    for (int exercise = 0; exercise < 5; ++exercise)
        items.push_back(new MixedNumbers(MixedNumbersOptions().Exercise(exercise).Min(1).Max(9)));
    items.push_back(new EquationPuzzle(
        EquationPuzzleOptions().Message("Grade eight is my favorite class!").Min(1).Max(99).IncludeAll()));
    for (Question* item : items)
    {
        document->Add(item);
        KindTable::Edit(*item, frame);
    }
    frame->RecordChangeAndShow();

    // The start prompt, the spacing window and the crossword warning, made as the program makes them.
    {
        StartPrompt prompt(frame);
        const std::string found = DialogCheck::CutOffTexts(prompt);
        dialogs.cuts += found.empty() ? "" : "StartPrompt:\n" + found;
    }
    Command(ID_DOCUMENT_SPACING);
    if (SpacingDialog* spacing = frame->GetSpacingDialog())
    {
        const std::string found = DialogCheck::CutOffTexts(*spacing);
        dialogs.cuts += found.empty() ? "" : "SpacingDialog:\n" + found;
        spacing->Hide();
    }
    {
        std::map<wxString, wxString> words;
        for (const auto& word : kWords)
            words[word.first] = word.second;
        LeftOutWordsDialog warning(frame, words);
        const std::string found = DialogCheck::CutOffTexts(warning);
        dialogs.cuts += found.empty() ? "" : "LeftOutWordsDialog:\n" + found;
    }
    EXPECT_GE(dialogs.seen.size(), 20u);
    EXPECT_EQ("", dialogs.cuts);
}
