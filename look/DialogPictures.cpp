// The dialogs as a teacher sees them on the screen, filled in, and the samples of the options
// dialogs drawn alone.
#include <map>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "kinds/algebra/EquationDialog.h"
#include "kinds/algebra/EquationEditDialog.h"
#include "kinds/algebra/EquationType.h"
#include "kinds/algebra/GraphLineEditDialog.h"
#include "kinds/algebra/GraphingLinesDialog.h"
#include "kinds/algebra/LinearEquationForm.h"
#include "kinds/basic/ArithmeticDialog.h"
#include "kinds/basic/DecimalDialog.h"
#include "kinds/basic/FactorizationDialog.h"
#include "kinds/basic/OptionEvents.h"
#include "kinds/basic/StatComputationDialog.h"
#include "look/Pictures.h"
#include "model/Document.h"
#include "model/Heading.h"
#include "model/RandomSource.h"
#include "model/RecordWriter.h"
#include "model/TextFormatCode.h"
#include "puzzles/CrosswordDialog.h"
#include "puzzles/WordListFile.h"
#include "puzzles/WordSearchDialog.h"
#include "quiz/CustomQuestion.h"
#include "quiz/CustomQuestionDialog.h"
#include "quiz/DatabaseDialog.h"
#include "quiz/MatchingDialog.h"
#include "quiz/MultipleChoiceDialog.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/TrueFalseDialog.h"
#include "quiz/TrueFalseQuestion.h"
#include "shell/TopicChooser.h"
#include "support/TestSupport.h"
#include "widgets/QuestionPreview.h"
#include "widgets/TextBox.h"

namespace
{
// Shorthand for OptionEvents' dialog holder, used by the Looks that construct their dialog with
// new.
template <class Dialog>
using DialogPtr = OptionEvents::DialogPtr<Dialog>;

bool SavePreview(QuestionPreview& preview, const wxString& path)
{
    // The bitmap matches the preview's client area, so the picture holds only the samples and none
    // of the dialog around them.
    const wxSize size = preview.GetClientSize();
    wxBitmap samples(size.x, size.y, 24);
    {
        // The memory DC lives in its own block so it releases the bitmap before ConvertToImage
        // reads it. wxWidgets needs the bitmap out of any DC before conversion.
        wxMemoryDC dc(samples);
        preview.Render(dc);
    }
    return samples.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG);
}

// The samples alone (name-samples.png) and the dialog on the screen (name.png).
bool SaveOptionsDialog(QuestionDialog& dialog, const wxString& folder, const wxString& name)
{
    // The samples are saved first and their result is kept. The screen look is the left operand of
    // &&, so it is always attempted even when the samples failed.
    const bool samples = SavePreview(*dialog.GetPreview(), folder + "/" + name + "-samples.png");
    return TestSupport::SaveScreenLook(dialog, folder + "/" + name + ".png") && samples;
}

bool ArithmeticLook(const wxString& folder)
{
    // A fixed seed makes the drawn sample problems the same on every run, so the pictures stay
    // comparable.
    RandomSource::Seed(3);
    auto dialog = OptionEvents::OpenFor<ArithmeticDialog>(3, "Divide.");
    // wxDynamicCast gives null if the window found under this id is not a checkbox.
    OptionEvents::Toggle(wxDynamicCast(dialog->FindWindow(ArithmeticDialog::kRemainderId), wxCheckBox));
    return SaveOptionsDialog(*dialog, folder, "arithmetic-dialog");
}

bool DecimalLook(const wxString& folder)
{
    RandomSource::Seed(3);
    auto dialog = OptionEvents::OpenFor<DecimalDialog>(2, "Multiply.");
    OptionEvents::Choose(dialog->GetPlacesButton(1));
    return SaveOptionsDialog(*dialog, folder, "decimal-dialog");
}

bool FactorizationLook(const wxString& folder)
{
    bool written = true;
    // Each pass takes a member-function pointer that turns on one kind, so the same steps produce
    // both the factor-tree and the GCF pictures.
    for (auto preset : {&FactorizationDialog::SetIsFactorTree, &FactorizationDialog::SetIsGCF})
    {
        // The seed is reset on each pass, and each pass builds a fresh dialog, so the GCF picture
        // does not depend on what the tree pass drew.
        RandomSource::Seed(17);
        DialogPtr<FactorizationDialog> dialog(new FactorizationDialog(wxTheApp->GetTopWindow()));
        (dialog.get()->*preset)(true);
        dialog->SetDirections("Create a factor tree for each number. If the number is prime, write PRIME.");
        dialog->GenerateSample();
        const wxString name = preset == &FactorizationDialog::SetIsGCF ? "gcf" : "tree";
        // The save is the left operand, so a failure in the first pass still lets the second
        // picture be written.
        written = SaveOptionsDialog(*dialog, folder, "factorization-dialog-" + name) && written;
    }
    return written;
}

bool StatisticsLook(const wxString& folder)
{
    RandomSource::Seed(23);
    // No options are changed here, so Setup's defaults show: all four statistics checked, 5 data
    // points, negatives off and values unordered.
    DialogPtr<StatComputationDialog> dialog(new StatComputationDialog(wxTheApp->GetTopWindow()));
    dialog->SetDirections("For each set of data, compute the indicated statistics.");
    dialog->GenerateSample();
    return SaveOptionsDialog(*dialog, folder, "statistics-dialog");
}

bool EquationLook(const wxString& folder)
{
    // Fixed seed, so the sample equations repeat between runs.
    RandomSource::Seed(2026);
    DialogPtr<EquationDialog> dialog(new EquationDialog(wxTheApp->GetTopWindow()));
    dialog->SetType(EQUATION_DOUBLE2);
    dialog->SetDirections("Solve for the unknown.");
    dialog->GenerateSample();
    OptionEvents::Toggle(OptionEvents::Find<wxCheckBox>(*dialog, "Fractions Allowed"));
    OptionEvents::Toggle(OptionEvents::Find<wxCheckBox>(*dialog, "Negative Answers Allowed"));
    return SaveOptionsDialog(*dialog, folder, "equation-dialog");
}

bool GraphingLook(const wxString& folder)
{
    RandomSource::Seed(17);
    DialogPtr<GraphingLinesDialog> dialog(new GraphingLinesDialog(wxTheApp->GetTopWindow()));
    dialog->SetDirections("Graph each equation.");
    dialog->GenerateSample();
    OptionEvents::Toggle(OptionEvents::Find<wxCheckBox>(*dialog, "Fractions Allowed"));
    bool written = true;
    // One sample picture is saved per form. The dialog's own picture is taken after the loop, so
    // it shows the last form chosen, Slope-Intercept Form.
    for (const char* form : {"Given the slope and y-intercept", "Standard Form", "Slope-Intercept Form"})
    {
        OptionEvents::Choose(OptionEvents::Find<wxRadioButton>(*dialog, form));
        wxString name = wxString("/graphing-sample-") + form + ".png";
        // For example, "Standard Form" becomes "/graphing-sample-Standard_Form.png".
        name.Replace(" ", "_");
        written = SavePreview(*dialog->GetPreview(), folder + name) && written;
    }
    return TestSupport::SaveScreenLook(*dialog, folder + "/graphing-dialog.png") && written;
}

bool GraphLineEditLook(const wxString& folder)
{
    DialogPtr<GraphLineEditDialog> dialog(new GraphLineEditDialog(wxTheApp->GetTopWindow()));
    dialog->SetFormA(FORM_STANDARD);
    dialog->SetSlope(-3, 4);
    dialog->SetYIntercept(2, 1);
    return TestSupport::SaveScreenLook(*dialog, folder + "/graphing-edit-dialog.png");
}

bool EquationEditLook(const wxString& folder)
{
    // One editor is reused for all four cases. Each case replaces the equation and solution before
    // its preview is saved.
    DialogPtr<EquationEditDialog> editor(new EquationEditDialog(wxTheApp->GetTopWindow(), 12));
    bool written = true;
    // The second equation has an extra closing parenthesis. The fourth is long and deeply nested.
    const struct
    {
        const char *equation, *solution, *name;
    } cases[] = {{"(2x + 1)/3 - x^2 = 4(x - 1)", "x = -1/2", "equation-editor-typeset"},
                 {"3(x - 2) = 12)", "x = 6", "equation-editor-refused"},
                 {"1/((x/2)^2 + 1) = x/1/2 + 2^(2^(2^x))", "x = -64", "equation-editor-nested"},
                 {"3xy^2 - 2x^2y + 7(x - 2y)(x + 2y)^3 - (4x^3 - 5y^3)/(x^2 + y^2) = 0.125(x + y)^4 - 6.75(x - y)^(1/2)",
                  "x = 1", "equation-editor-too-large"}};
    for (const auto& c : cases)
    {
        editor->SetEquationSyntax(c.equation);
        editor->SetSolution(c.solution);
        written = SavePreview(*editor->GetPreview(), folder + "/" + c.name + ".png") && written;
    }
    // Taken after the loop, so the dialog picture shows the last case's equation.
    return TestSupport::SaveScreenLook(*editor, folder + "/equation-editor.png") && written;
}

bool MatchingLook(const wxString& folder)
{
    TestSupport::TempWorkingDir working;
    DialogPtr<MatchingDialog> dialog(new MatchingDialog(wxTheApp->GetTopWindow()));
    dialog->SetDescription("Capitals");
    // The question text starts with a bold lead-in built by TextFormatCode, followed by the plain
    // instruction.
    dialog->SetMainText(TextFormatCode::Bold("Matching.") + "  Match each country with its capital.");
    std::map<wxString, wxString> pairs = {{"France", "Paris"}, {"Chile", "Santiago"}};
    // Two pairs go into the list. Norway and Oslo are typed into the entry boxes but not added, so
    // they show as pending input.
    dialog->SetList(pairs);
    dialog->GetClueBox()->SetValue("Norway");
    dialog->GetAnswerBox()->SetValue("Oslo");
    return TestSupport::SaveScreenLook(*dialog, folder + "/matching-dialog.png");
}

bool MultipleChoiceLook(const wxString& folder)
{
    TestSupport::TempWorkingDir working;
    DialogPtr<MultipleChoiceDialog> dialog(new MultipleChoiceDialog(wxTheApp->GetTopWindow()));
    dialog->SetDescription("Planets");
    dialog->SetMainText("Which planet is the largest?");
    std::vector<wxString> choices = {"Mars", "Jupiter", "Venus", "Earth", "Pluto"};
    dialog->SetChoices(choices);
    dialog->SetAnswer(1);
    // Answer index 1 is Jupiter, the second choice. The fifth choice, Pluto, is still passed in
    // while SetEDisabled(true) is called.
    dialog->SetEDisabled(true);
    return TestSupport::SaveScreenLook(*dialog, folder + "/multiple-choice-dialog.png");
}

bool CustomQuestionLook(const wxString& folder)
{
    TestSupport::TempWorkingDir working;
    DialogPtr<CustomQuestionDialog> dialog(new CustomQuestionDialog(wxTheApp->GetTopWindow()));
    dialog->SetDescription("What is a cell?");
    dialog->SetMainText(TextFormatCode::Bold("Name") + " the smallest unit of life.");
    // The answer contains a newline, so it spans two lines in the answer box.
    dialog->SetAnswer("A cell: the smallest unit\nthat can live on its own.");
    return TestSupport::SaveScreenLook(*dialog, folder + "/custom-question-dialog.png");
}

bool TrueFalseLook(const wxString& folder)
{
    TestSupport::TempWorkingDir working;
    DialogPtr<TrueFalseDialog> dialog(new TrueFalseDialog(wxTheApp->GetTopWindow()));
    dialog->SetDescription("Bats and birds");
    dialog->SetMainText(TextFormatCode::Bold("True or False?") + "  Bats are birds.");
    dialog->SetAnswer(false);
    return TestSupport::SaveScreenLook(*dialog, folder + "/true-false-dialog.png");
}

bool QuestionBankLook(const wxString& folder)
{
    TestSupport::TempWorkingDir working;
    CustomQuestion moon(TextQuestionFields()
                            .Text(TextFormatCode::Bold("Explain") + " why the moon shows phases.")
                            .Description("Moon phases"),
                        "The sunlit half of the moon is seen from changing angles as it orbits the earth.");
    TrueFalseQuestion mars(TextQuestionFields()
                               .Text(TextFormatCode::Bold("True or False?") + "  Mars has two moons.")
                               .Description("Mars has two moons."),
                           true);
    CustomQuestion leaves(TextQuestionFields().Text("Question about Photosynthesis").Description("Photosynthesis"),
                          "an answer");
    // All three questions go into one RecordWriter, in order, and become the contents of the bank
    // file.
    RecordWriter records;
    for (Question* q : std::initializer_list<Question*>{&moon, &mars, &leaves})
        q->Save(records);
    // The file is written before the DatabaseDialog is constructed, so it already exists when the
    // dialog is created.
    TestSupport::WriteAll(QuestionDatabase::kFileName, records.GetBytes());
    DialogPtr<DatabaseDialog> dialog(new DatabaseDialog(wxTheApp->GetTopWindow()));
    // Selects the first row, so the picture shows an entry highlighted.
    dialog->GetBankList()->Select(0);
    return TestSupport::SaveScreenLook(*dialog, folder + "/question-bank.png");
}

template <class Editor>
bool WordListLook(const wxString& folder, const char* database, std::map<wxString, wxString> words,
                  const wxString& name)
{
    TestSupport::TempWorkingDir working;
    // The text is copied byte for byte into the word-list file. Its lines end in CRLF, a tab
    // splits word from clue, and it begins with an empty line.
    const std::string bytes = database;
    TestSupport::WriteAll(WordListFile::kDatabaseName, std::vector<unsigned char>(bytes.begin(), bytes.end()));
    // The database file is in place before the editor is constructed.
    DialogPtr<Editor> dialog(new Editor(wxTheApp->GetTopWindow()));
    dialog->SetWordList(words);
    dialog->GetCustomWordField()->SetValue("Saturn");
    // A null clue field is skipped, so the same template serves an editor without a custom clue
    // box.
    if (dialog->GetCustomClueField())
        dialog->GetCustomClueField()->SetValue("It has rings");
    return TestSupport::SaveScreenLook(*dialog, folder + "/" + name + ".png");
}

bool CrosswordLook(const wxString& folder)
{
    return WordListLook<CrosswordDialog>(
        folder,
        "\r\nplanet\tIt goes round a star\r\ncomet\tA ball of ice with a tail\r\norbit\tThe path around the sun\r\n",
        {{"mercury", "Closest to the sun"}, {"venus", "The morning star"}, {"mars", "The red planet"},
         {"jupiter", "The largest planet"}},
        "crossword-word-list-editor");
}

// Clues as long as the clue field takes: the list scrolls sideways to their ends.
bool CrosswordLongCluesLook(const wxString& folder)
{
    return WordListLook<CrosswordDialog>(
        folder,
        "\r\nchloroplast\tWhere photosynthesis happens in the cells of green leaves and stems of plants\r\n",
        {{"chloroplast", "Where photosynthesis happens in the cells of green leaves and stems of plants"},
         {"mitochondrion", "The part of a cell that releases energy from food by respiration, day and night"},
         {"nucleus", "Holds the cell's genetic material"}},
        "crossword-word-list-editor-long-clues");
}

bool WordSearchLook(const wxString& folder)
{
    // Every clue, in both the file and the list, is empty except orbit's in the file.
    return WordListLook<WordSearchDialog>(folder, "\r\nplanet\t\r\ncomet\t\r\norbit\tThe path around the sun\r\n",
                                          {{"mercury", ""}, {"venus", ""}, {"mars", ""}, {"jupiter", ""}},
                                          "word-search-word-list-editor");
}

bool TopicPanelLook(const wxString& folder)
{
    // A frame of its own, so the panel is on screen at its working size.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "topic panel", wxPoint(0, 0), wxSize(1000, 260));
    auto* panel = new TopicChooser(frame, nullptr, nullptr, -1, wxHORIZONTAL);
    // The document is a local, so the panel must stop pointing to it before the function returns.
    Document document("", 2);
    document.SetProjID(PROJECT_MATH);
    document.Add(new Heading());
    document.AddPage();
    panel->SetDocument(&document);
    frame->Show();
    // Lets the shown frame paint before its screen look is taken.
    TestSupport::LetPaint();
    const bool written = TestSupport::SaveScreenLook(*frame, folder + "/topic-panel-math.png");
    // Detaches the panel from the stack document before the frame is destroyed and the document
    // goes out of scope.
    panel->SetDocument(nullptr);
    frame->Destroy();
    // Destroy on a top-level window is deferred, and wxYield lets pending events run before the
    // next picture starts.
    wxYield();
    return written;
}
}

std::vector<Picture> DialogPictures()
{
    // Each name pairs with the function that makes its pictures. Most functions write name.png,
    // but factorization appends -tree and -gcf to its name, and several also write -samples or
    // per-case previews.
    return {{"arithmetic-dialog", ArithmeticLook},
            {"decimal-dialog", DecimalLook},
            {"factorization-dialog", FactorizationLook},
            {"statistics-dialog", StatisticsLook},
            {"equation-dialog", EquationLook},
            {"graphing-dialog", GraphingLook},
            {"graphing-edit-dialog", GraphLineEditLook},
            {"equation-editor", EquationEditLook},
            {"matching-dialog", MatchingLook},
            {"multiple-choice-dialog", MultipleChoiceLook},
            {"custom-question-dialog", CustomQuestionLook},
            {"true-false-dialog", TrueFalseLook},
            {"question-bank", QuestionBankLook},
            {"crossword-word-list-editor", CrosswordLook},
            {"crossword-word-list-editor-long-clues", CrosswordLongCluesLook},
            {"word-search-word-list-editor", WordSearchLook},
            {"topic-panel-math", TopicPanelLook}};
}
