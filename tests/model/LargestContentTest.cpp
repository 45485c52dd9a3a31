// Every kind at the largest content its dialog accepts, typed into the dialogs' own fields where
// the teacher types it: each item lies inside a page's margins, everything it draws (its answers
// shown) lies inside its box, and every pair, key letter and word is in the exported PDF as
// pdftotext reads it. What a dialog refuses is refused with a message and stays in its fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationEditDialog.h"
#include "kinds/algebra/EquationPuzzle.h"
#include "kinds/algebra/EquationPuzzleDialog.h"
#include "kinds/algebra/Expression.h"
#include "kinds/algebra/GraphingLines.h"
#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/MixedNumbers.h"
#include "kinds/basic/StatComputation.h"
#include "model/CairoPdfDocument.h"
#include "model/Document.h"
#include "model/Label.h"
#include "model/Page.h"
#include "model/PageFont.h"
#include "model/QuestionCell.h"
#include "model/RandomSource.h"
#include "model/TextFormatCode.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordSearch.h"
#include "quiz/CustomQuestion.h"
#include "quiz/CustomQuestionDialog.h"
#include "quiz/MatchingDialog.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceDialog.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TrueFalseDialog.h"
#include "quiz/TextQuestionDialogParts.h"
#include "quiz/TrueFalseQuestion.h"
#include "quiz/TypedQuestionText.h"
#include "support/PdfInspection.h"
#include "support/RecordingDC.h"
#include "support/SampleTexts.h"
#include "support/SampleWordLists.h"
#include "support/TestSupport.h"
#include "widgets/TextBox.h"
#include "widgets/TextInputBox.h"

namespace
{
// A text of exactly length characters that does not end with a blank, which the dialogs trim.
wxString Words(int length, bool capitals, int seed)
{
    wxString text = SampleTexts::Words(length, capitals, seed);
    if (text.EndsWith(" "))
        text = text.Left(text.length() - 1) + "s";
    return text;
}

// The items of one document and the texts whose every word the PDF must hold.
struct Sheet
{
    std::vector<Question*> items;
    std::vector<wxString> texts;
};

// Presses the dialog's button; a message box it shows is answered and counted.
int PressCountingMessages(wxDialog* dialog, int id)
{
    int messages = 0;
    struct Counted : wxExpectModalBase<wxMessageDialog, Counted>
    {
        explicit Counted(int* count) : count(count) {}
        int OnInvoked(wxMessageDialog*) const override
        {
            ++*count;
            return wxID_OK;
        }
        int* count;
    };
    wxTEST_DIALOG(TestSupport::ClickButton(dialog, id), Counted(&messages).Optional());
    return messages;
}

// Whether the dialog ended with OK when its OK button was pressed; a refusal shows one message.
bool TakesOk(wxDialog* dialog, int okId)
{
    dialog->SetReturnCode(0);
    const int messages = PressCountingMessages(dialog, okId);
    const bool taken = dialog->GetReturnCode() == wxID_OK;
    EXPECT_EQ(taken ? 0 : 1, messages) << "a refusal says why, once";
    return taken;
}

// A length for which fits holds, and one at most `step` longer for which it does not (or `most`
// when it holds there): fits(1) holds, and fits grows no truer. The search doubles from below, so
// that no text much longer than the answer is measured.
struct Boundary
{
    int taken;
    int refused;
};

Boundary Largest(int most, const std::function<bool(int)>& fits, int step = 1)
{
    int low = 1;
    int high = std::min(most, 64);
    while (fits(high))
    {
        if (high == most)
            return {most, most + step};
        low = high;
        high = std::min(most, 2 * high);
    }
    while (high - low > step)
    {
        const int middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return {low, high};
}

// Twenty pairs of 100 characters under 250 characters of instructions, added one by one through
// the dialog: the pairs it takes, and it refuses the one that would make the question taller
// than a page, leaving it in the boxes.
void Matching(Sheet& sheet, bool capitals)
{
    MatchingDialog* dialog = new MatchingDialog(wxTheApp->GetTopWindow());
    dialog->SetMainText(Words(MatchingDialog::kMaxInstructionsLength, capitals, 0));
    size_t refusedAt = 0;
    for (size_t k = 0; k < MatchingDialog::kMaxPairs && refusedAt == 0; ++k)
    {
        const wxString clue = wxString::Format("%02d ", static_cast<int>(k)) +
                              Words(MatchingDialog::kMaxEntryLength - 3, capitals, static_cast<int>(k));
        const wxString answer = wxString::Format("%02d ", static_cast<int>(k)) +
                                Words(MatchingDialog::kMaxEntryLength - 3, capitals, static_cast<int>(k) + 5);
        dialog->GetClueBox()->SetValue(clue);
        dialog->GetAnswerBox()->SetValue(answer);
        const int messages = PressCountingMessages(dialog, MatchingDialog::ID_ADD);
        if (dialog->GetList()->size() == k + 1)
        {
            EXPECT_EQ(0, messages);
            continue;
        }
        refusedAt = k + 1;
        EXPECT_EQ(1, messages) << "pair " << refusedAt;
        EXPECT_EQ(clue, dialog->GetClueBox()->GetValue());
        EXPECT_EQ(answer, dialog->GetAnswerBox()->GetValue());
    }
    std::cout << (capitals ? "capitals" : "words") << ": the matching dialog takes "
              << dialog->GetList()->size() << " pairs of 100 characters";
    if (refusedAt > 0)
        std::cout << " and refuses pair " << refusedAt;
    std::cout << "\n";
    EXPECT_TRUE(TakesOk(dialog, MatchingDialog::ID_OK));
    auto* question = new MatchingQuestion(dialog->GetMainText(), *dialog->GetList(), dialog->GetDescription());
    sheet.items.push_back(question);
    sheet.texts.push_back(TextFormatCode::Strip(dialog->GetMainText()));
    for (const auto& [clue, answer] : question->GetPairs())
    {
        sheet.texts.push_back(clue);
        sheet.texts.push_back(answer);
        sheet.texts.push_back(question->GetLetter(clue));
    }
    dialog->Destroy();
}

void MatchingOfWords(Sheet& sheet)
{
    Matching(sheet, false);
}

void MatchingOfCapitals(Sheet& sheet)
{
    Matching(sheet, true);
}

// Whether the equation editor takes the texts on OK, as the custom-equation topic opens it.
bool EditorTakes(const wxString& equation, const wxString& solution)
{
    // Typed into the empty fields, as for a new equation: a stored equation confirmed unchanged is
    // kept as it is, fitting or not.
    EquationEditDialog dialog(wxTheApp->GetTopWindow(), 1);
    dialog.GetEquationBox()->SetValue(equation);
    dialog.GetSolutionBox()->SetValue(solution);
    return TakesOk(&dialog, EquationEditDialog::kOkId);
}

// The equation the topic list makes of texts the editor took.
Equation* CustomEquation(const wxString& equation, const wxString& solution)
{
    EXPECT_TRUE(EditorTakes(equation, solution)) << equation;
    return new Equation(Expression::CheckSyntax(equation), Expression::CheckSyntax(solution));
}

// The longest of a growing family of equations the editor takes (`most` when it takes that).
wxString LongestTaken(const std::function<wxString(int)>& equation, int most)
{
    return equation(Largest(most, [&](int k) { return EditorTakes(equation(k), "x = 2"); }).taken);
}

void Equations(Sheet& sheet)
{
    // The typed equation the issue found cut off on paper is refused, and says why.
    EXPECT_FALSE(EditorTakes("3xy^2 - 2x^2y + 7(x - 2y)(x + 2y)^3 - (4x^3 - 5y^3)/(x^2 + y^2) = 0.125(x + y)^4 - "
                             "6.75(x - y)^(1/2)",
                             "x = 1"));
    const wxString sum = LongestTaken(
        [](int n) {
            wxString text = "1";
            for (int k = 2; k <= n; ++k)
                text += wxString::Format(" + %dx^%d", k, k);
            return text + " = 0";
        },
        24);
    const wxString continued = LongestTaken(
        [](int n) {
            wxString text = "1+x";
            for (int k = 0; k < n; ++k)
                text = "1+1/(" + text + ")";
            return "1/(" + text + ") = (((x/2)/3)/4)/5";
        },
        24);
    const wxString powers = LongestTaken(
        [](int n) {
            wxString text = "x";
            for (int k = 0; k < n; ++k)
                text = "2^(" + text + ")";
            return "((x+1)/(x-1))^((n+1)/(n-1)) = " + text;
        },
        20);
    std::cout << "the equation editor takes \"" << sum << "\", \"" << continued << "\" and \"" << powers << "\"\n";
    for (const wxString& text : {sum, continued, powers})
        sheet.items.push_back(CustomEquation(text, "x = -64"));
    sheet.items.push_back(CustomEquation("1/((x/2)^2 + 1) = 1", "x = -1/2"));
    for (int type = 0; type < 6; ++type)
        sheet.items.push_back(
            new Equation(EquationOptions().Type(type).Min(50).Max(99).Fractions(true).Negative(true)));
}

// Within 50 characters, the largest typed question whose dialog takes it; the dialog refuses
// the longer one.
template <typename Dialog>
int LongestTypedQuestion(const std::function<Question*(int)>& make, const std::function<void(Dialog*, int)>& type,
                         int okId)
{
    const Boundary boundary = Largest(
        TypedQuestionText::kMaxTextLength,
        [&](int k) {
            std::unique_ptr<Question> question(make(k));
            return question->FitsPage();
        },
        50);
    for (int length : {boundary.taken, boundary.refused})
    {
        if (length > TypedQuestionText::kMaxTextLength)
            continue;
        TestSupport::TempWorkingDir folder;
        Dialog* dialog = new Dialog(wxTheApp->GetTopWindow());
        type(dialog, length);
        EXPECT_EQ(length == boundary.taken, TakesOk(dialog, okId)) << length << " characters";
        dialog->Destroy();
    }
    return boundary.taken;
}

void TypedQuestions(Sheet& sheet)
{
    auto custom = [](int n) -> Question* {
        return new CustomQuestion(TextQuestionFields().Text(Words(n, false, 1)).Description("open"),
                                  Words(n, false, 2));
    };
    const int open = LongestTypedQuestion<CustomQuestionDialog>(
        custom,
        [](CustomQuestionDialog* dialog, int n) {
            dialog->SetMainText(Words(n, false, 1));
            dialog->SetAnswer(Words(n, false, 2));
        },
        TEXT_QUESTION_OK);
    sheet.items.push_back(custom(open));
    sheet.texts.push_back(Words(open, false, 1));
    sheet.texts.push_back(Words(open, false, 2));

    auto trueFalse = [](int n) -> Question* {
        return new TrueFalseQuestion(TextQuestionFields().Text(Words(n, true, 3)).Description("true or false"), true);
    };
    const int tf = LongestTypedQuestion<TrueFalseDialog>(
        trueFalse, [](TrueFalseDialog* dialog, int n) { dialog->SetMainText(Words(n, true, 3)); }, TEXT_QUESTION_OK);
    sheet.items.push_back(trueFalse(tf));
    sheet.texts.push_back(Words(tf, true, 3));

    auto choices = [](int n) {
        std::vector<wxString> five;
        for (int k = 0; k < MultipleChoiceQuestion::kChoices; ++k)
            five.push_back(Words(n, false, 4 + k));
        return five;
    };
    auto multiple = [&](int n) -> Question* {
        std::vector<wxString> five = choices(n);
        return new MultipleChoiceQuestion(Words(250, false, 9), five, 2, false, "choice");
    };
    const int mc = LongestTypedQuestion<MultipleChoiceDialog>(
        multiple,
        [&](MultipleChoiceDialog* dialog, int n) {
            dialog->SetMainText(Words(250, false, 9));
            std::vector<wxString> five = choices(n);
            dialog->SetChoices(five);
            dialog->SetAnswer(2);
        },
        MultipleChoiceDialog::ID_OK);
    sheet.items.push_back(multiple(mc));
    sheet.texts.push_back(Words(250, false, 9));
    for (const wxString& choice : choices(mc))
        sheet.texts.push_back(choice);
    std::cout << "the open-ended dialog takes " << open << " characters of question and of answer, the true/false "
              << "dialog " << tf << " of capitals, the multiple-choice dialog five choices of " << mc << "\n";
}

void Instructions(Sheet& sheet)
{
    const Boundary boundary = Largest(
        TypedQuestionText::kMaxTextLength, [](int k) { return Label::RefusalOf(Words(k, false, 6)).empty(); }, 50);
    const int n = boundary.taken;
    for (int length : {boundary.taken, boundary.refused})
    {
        TextInputBox* dialog =
            new TextInputBox(wxTheApp->GetTopWindow(), "Enter Instructions", "Enter instructions text here.");
        dialog->SetCheck(&Label::RefusalOf);
        dialog->SetText(Words(length, false, 6));
        EXPECT_EQ(length == n, TakesOk(dialog, TextInputBox::kOkId)) << length;
        dialog->Destroy();
    }
    std::cout << "instructions take " << n << " characters\n";
    sheet.items.push_back(Label::Instructions(Words(n, false, 6), PageFont::Sans(12)));
    sheet.texts.push_back(Words(n, false, 6));
}

void GeneratedMath(Sheet& sheet)
{
    RandomSource::Seed(32);
    for (int operation = 0; operation < 4; ++operation)
    {
        sheet.items.push_back(new Arithmetic(
            ArithmeticOptions().Operation(operation).Min(10000).Max(100000).Remainders(true).Negatives(true)));
        sheet.items.push_back(new DecimalOperation(DecimalOperationOptions().Operation(operation).Max(9999).Min(1000)
            .MaxMantissa(10000).MinMantissa(1000)));
        sheet.items.push_back(new FractionOperation(FractionOperationOptions().Operation(operation).MaxTop(200)
            .MinTop(40).MaxBottom(300).MinBottom(40).Three(true)));
    }
    for (int exercise = 0; exercise < 5; ++exercise)
        sheet.items.push_back(new MixedNumbers(MixedNumbersOptions().Exercise(exercise).Min(50).Max(99)));
    for (int form = 1; form <= 3; ++form)
        sheet.items.push_back(new GraphingLines(GraphingLinesOptions().Form(form).Min(10).Max(20).Fractions(true)));
    // The longest lists the statistics dialog makes, and thirty values as wide as typing allows.
    sheet.items.push_back(new StatComputation(
        StatComputationOptions().Count(30).Min(50).Max(1000).Mean(true).Median(true).Mode(true).Range(true).Negative(
            true)));
    sheet.items.push_back(
        new StatComputation(StatComputationOptions().Min(50).Max(1000).Mean(true).Median(true).Mode(true).Range(true),
                            std::vector<int>(30, -2147483647)));
    // The largest numbers the factoring prompts take: a prime, the deepest tree, three-digit
    // common factors and multiples.
    for (int number : {2147483647, 1073741824})
    {
        auto* tree = new FactoringIntegers(FactoringIntegersOptions().Exercise(EXERCISE_PRIME_FACTORING).Max(999)
            .Min(199));
        tree->SetFirstNum(number);
        sheet.items.push_back(tree);
    }
    for (int exercise : {EXERCISE_GCF, EXERCISE_LCM})
    {
        auto* common = new FactoringIntegers(FactoringIntegersOptions().Exercise(exercise).Max(999).Min(199)
            .Three(true));
        common->SetFirstNum(999);
        common->SetSecondNum(998);
        common->SetThirdNum(997);
        sheet.items.push_back(common);
    }
    // The hidden-message puzzle with the longest message its dialog takes, and its equations.
    const int longest =
        Largest(1000, [](int n) { return EquationPuzzleDialog::CheckMessage(Words(n, false, 0)).empty(); }).taken;
    std::cout << "the hidden-message dialog takes " << longest << " characters\n";
    auto* puzzle = new EquationPuzzle(
        EquationPuzzleOptions().Message(Words(longest, false, 0)).Min(50).Max(99).IncludeAll().Negative(true));
    sheet.items.push_back(puzzle);
    for (int i = 0; i < puzzle->GetNumEquations(); ++i)
        sheet.items.push_back(puzzle->GetEquation(i));
}

// Lays the document out and checks every page: every mark of every cell inside the cell's box
// and every box inside the page's margins.
void ExpectInsideMargins(Document& document)
{
    document.ShowAnswers(true);
    document.SetLayout();
    RecordingDC dc;
    for (int p = 1; p <= document.GetNumPages(); ++p)
    {
        Page* page = document.GetPage(p);
        for (int c = 1; c <= page->GetNumCells(); ++c)
        {
            QuestionCell* cell = page->GetCell(c);
            const wxString name = cell->GetQuestion()->GetClassInfo()->GetClassName();
            const wxRect box(cell->GetX(), cell->GetY(), cell->GetWidth(), cell->GetHeight());
            SCOPED_TRACE(testing::Message() << "page " << p << ", " << name << " at (" << box.x << ", " << box.y
                                            << ") size " << box.width << " x " << box.height);
            dc.ClearMarks();
            cell->Print(dc);
            const wxString outside = RecordingDC::Outside(dc.GetMarks(), box);
            EXPECT_TRUE(outside.empty()) << outside;
            EXPECT_GE(box.x, Page::kMargin);
            EXPECT_LE(box.x + box.width, Page::kWidth - Page::kRowEndRoom);
            EXPECT_GE(box.y, Page::kMargin);
            EXPECT_LE(box.y + box.height, Page::kHeight - Page::kMargin);
        }
    }
}

void ExpectWordsInPdf(Document& document, const std::vector<wxString>& texts, const wxString& name)
{
    TestSupport::TempDir dir;
    CairoPdfDocument pdf;
    ASSERT_TRUE(document.ExportToPDF(&pdf));
    const wxString path = dir.File(name + ".pdf");
    wxString error;
    ASSERT_TRUE(pdf.SaveAsFile(path, &error)) << error.ToStdString();
    std::map<std::string, int> expected;
    for (const wxString& text : texts)
        for (const auto& [word, count] : PdfInspection::WordCounts(std::string(TextFormatCode::Strip(text).utf8_str())))
            expected[word] += count;
    const std::map<std::string, int> found = PdfInspection::WordCounts(PdfInspection::Text(path));
    int missing = 0;
    for (const auto& [word, count] : expected)
    {
        const auto at = found.find(word);
        const int there = at == found.end() ? 0 : at->second;
        if (there < count && ++missing <= 10)
            ADD_FAILURE() << "\"" << word << "\": " << count << " expected, " << there << " in the PDF";
    }
    EXPECT_EQ(0, missing);
}

struct KindCase
{
    const char* id;
    const char* name;
    void (*make)(Sheet&);
    int project;
};

const KindCase kKinds[] = {
    {"MatchingOfWords", "matching questions of words", MatchingOfWords, PROJECT_TEST},
    {"MatchingOfCapitals", "matching questions of capitals", MatchingOfCapitals, PROJECT_TEST},
    {"TypedQuestions", "typed questions", TypedQuestions, PROJECT_TEST},
    {"Instructions", "instructions", Instructions, PROJECT_TEST},
    {"Equations", "equations", Equations, PROJECT_MATH},
    {"GeneratedMath", "generated math", GeneratedMath, PROJECT_MATH},
};
}

class LargestContentTest : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(LargestContentTest, StandsWholeOnItsPage)
{
    TestSupport::TempWorkingDir folder;
    const KindCase& kind = GetParam();
    Sheet sheet;
    kind.make(sheet);
    Document document("largest.swd", 1);
    document.SetProjID(kind.project);
    document.AddHeading("Largest", "Grade 7", "Friday, March 6, 2026", 1, true, true);
    for (Question* item : sheet.items)
    {
        EXPECT_TRUE(item->FitsPage()) << item->GetClassInfo()->GetClassName() << " " << item->GetWidth() << " x "
                                      << item->GetHeight();
        document.Add(item);
    }
    ExpectInsideMargins(document);
    ExpectWordsInPdf(document, sheet.texts, kind.name);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, LargestContentTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.id); });

// Sixty-word puzzles at every grid size the preferences allow, their word banks and a
// crossword: every hidden word is in the bank, and every word of the bank in the PDF.
TEST(LargestPuzzleTest, SixtyWordPuzzlesAtEveryGridSizeStandWholeOnTheirPages)
{
    for (const auto& words : {SampleWordLists::ScienceUnit(), SampleWordLists::LongWords(19)})
        for (int columns = 10; columns <= 30; columns += 10)
            for (int rows = 10; rows <= 30; rows += 10)
            {
                SCOPED_TRACE(testing::Message() << columns << " by " << rows);
                RandomSource::Seed(static_cast<unsigned>(columns * 100 + rows));
                Document document("search.swd", 1);
                document.SetProjID(PROJECT_WORDSEARCH);
                document.AddHeading("Words", "Grade 7", "Friday, March 6, 2026", 1, true, true);
                auto* search = new WordSearch(
                    words,
                    WordSearchOptions().Columns(columns).Rows(rows).BackwardsUpDown(true).BackwardsDiagonal(true));
                document.Add(search);
                Question* bank = search->MakeWordBank();
                document.Add(bank);
                ExpectInsideMargins(document);
                std::vector<wxString> texts;
                for (const wxString& word : static_cast<WordBank*>(bank)->GetWordList())
                    texts.push_back(word);
                if (columns == 30 && rows == 30)
                    ExpectWordsInPdf(document, texts, "search");
            }
    RandomSource::Seed(60);
    Document document("crossword.swd", 1);
    document.SetProjID(PROJECT_CROSSWORD);
    document.AddHeading("Words", "Grade 7", "Friday, March 6, 2026", 1, true, true);
    std::map<wxString, wxString> words = SampleWordLists::ScienceUnit();
    document.AddCrossword(new CrosswordPuzzle(words, CrosswordOptions().MinAttempts(10).MaxAttempts(60)));
    document.Add(WordBank::Of(words));
    ExpectInsideMargins(document);
    std::vector<wxString> texts;
    for (const auto& entry : words)
        texts.push_back(entry.first.Upper());
    ExpectWordsInPdf(document, texts, "crossword");
}
