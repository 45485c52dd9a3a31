// Editing never changes what the teacher did not change: an item read from a file, opened in its
// edit dialog from the page view and confirmed with OK as it stands, saves the very bytes it saved
// before, whatever its texts hold. Every kind the page view edits (its kind table) and the heading
// are tried with every kind of text a file may give them: control bytes, NULs, format codes, a
// text of 20,000 characters, right-to-left text, stacked accents, an older file's Windows-1252 and
// bytes that are not UTF-8.
#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/testing.h>
#include <wx/textdlg.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/Expression.h"
#include "kinds/KindTable.h"
#include "kinds/algebra/GraphLineEditDialog.h"
#include "kinds/algebra/GraphingLines.h"
#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/MixedNumbers.h"
#include "kinds/basic/StatComputation.h"
#include "model/Document.h"
#include "model/Heading.h"
#include "model/KindFactory.h"
#include "model/Label.h"
#include "model/Page.h"
#include "model/QuestionCell.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "quiz/CustomQuestion.h"
#include "quiz/DatabaseDialog.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceDialog.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/TrueFalseQuestion.h"
#include "shell/ChangeRecorder.h"
#include "shell/MainFrame.h"
#include "shell/Viewer.h"
#include "shell/ViewerCommandId.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"
#include "tests/shell/FrameDriver.h"

using SampleDocuments::Owned;
using Bytes = std::vector<unsigned char>;

namespace
{
// A text as a file holds it: raw bytes, NULs included.
struct StoredCase
{
    const char* name;
    std::string bytes;
};

std::string TwentyThousandCharacters()
{
    std::string text;
    for (int i = 1; text.size() < 20000; ++i)
        text += "Sentence " + std::to_string(i) + " of a long text. ";
    text.resize(20000);
    return text;
}

const std::vector<StoredCase>& Texts()
{
    static const std::vector<StoredCase> texts = {
        {"control bytes", std::string("\ttab\x03" "etx\x1b[1mesc\x7f" "del\r\nline\nbreak\x0b\x0c\x1f  ")},
        {"NUL", std::string("Before\0After", 12)},
        {"format codes", std::string("\x02" "bBold\x02" "/b \x02" "iitalic\x02" "/i \x02" "uunder\x02" "/u \x02"
                                     "xodd\x02" "b\x02" "b twice \x02")},
        {"20,000 characters", TwentyThousandCharacters()},
        {"right-to-left", "\xE2\x80\xAB\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D\xE2\x80\xAC "
                          "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xE2\x80\x8F" "123"},
        {"stacked accents", "Z\xCD\x91\xCD\x97\xCC\x91\xCC\x80\xCC\x81\xCC\x82" "a\xCC\x80\xCC\x81\xCC\x82\xCC\x83"
                            "\xCC\x84\xCC\x86\xCC\x87\xCC\x88lgo e\xCC\xB8\xCC\xB5"},
        {"Windows-1252", "\x93Quoted\x94 \x96 caf\xE9 \x80" "5 \x85"},
        {"not UTF-8",
         "over\xC0\xAFlong sur\xED\xA0\x80rogate big\xF4\x90\x80\x80 lone\x80 undefined\x81\x8D\x8F\x90\x9D"},
    };
    return texts;
}

// A font description the reader takes: the text itself, unless it is longer than a description
// may be.
std::string FontDescriptionFor(const std::string& text)
{
    return text.size() <= Question::kFontDescriptionLimit ? text : std::string("Liberation Serif Bold Italic 14");
}

Bytes RecordOf(Question& item)
{
    RecordWriter record;
    item.Save(record);
    return record.GetBytes();
}

// Where the texts after a record's head begin: after the six numbers and the font description.
size_t HeadEnd(const Bytes& record)
{
    constexpr size_t kNumbers = 24;
    return static_cast<size_t>(std::find(record.begin() + kNumbers, record.end(), 0x01) - record.begin()) + 1;
}

void Splice(Bytes& record, size_t from, size_t to, const std::string& text)
{
    record.erase(record.begin() + static_cast<long>(from), record.begin() + static_cast<long>(to));
    record.insert(record.begin() + static_cast<long>(from), text.begin(), text.end());
}

void SetFontDescription(Bytes& record, const std::string& text)
{
    Splice(record, 24, HeadEnd(record) - 1, FontDescriptionFor(text));
}

// Every text of the record that is exactly marker becomes text.
void ReplaceMarker(Bytes& record, const std::string& marker, const std::string& text)
{
    const std::string whole = marker + '\x01';
    for (size_t at = 0;;)
    {
        const auto found =
            std::search(record.begin() + static_cast<long>(at), record.end(), whole.begin(), whole.end());
        if (found == record.end())
            return;
        at = static_cast<size_t>(found - record.begin());
        Splice(record, at, at + marker.size(), text);
        at += text.size() + 1;
    }
}

// The texts that close a record, skip bytes of numbers after its head, become texts.
void ReplaceClosingTexts(Bytes& record, size_t skip, const std::vector<std::string>& texts)
{
    size_t at = HeadEnd(record) + skip;
    for (const std::string& text : texts)
    {
        const size_t end = static_cast<size_t>(std::find(record.begin() + static_cast<long>(at), record.end(), 0x01) -
                                               record.begin());
        Splice(record, at, end, text);
        at += text.size() + 1;
    }
}

// An item of one kind, its texts marked so that a record can be given any texts.
struct KindCase
{
    const char* name;
    int type;
    // The item's record, every text of it the stored text.
    std::function<Bytes(const std::string& text)> record;
};

const char kMarkA[] = "ZqAqZ";
const char kMarkB[] = "ZqBqZ";
const char kMarkC[] = "ZqCqZ";

// A text of this many characters or more goes into the first three marked fields of an item only,
// the others taking its beginning: a matching question of six 20,000-character pairs takes half
// a minute to wrap under the sanitizers, and each field of a kind takes its text the same way.
constexpr size_t kLongText = 1000;
constexpr size_t kLongFields = 3;

// Each marker of the made item's texts becomes the stored text followed by its suffix, so that
// texts a kind keeps apart (the clues of a matching question) stay apart, and so do the
// descriptions the question bank lists its questions by.
template <typename Make>
std::function<Bytes(const std::string&)> Marked(Make make, std::vector<std::pair<const char*, std::string>> suffixes)
{
    return [make, suffixes](const std::string& text) {
        std::unique_ptr<Question> item(make());
        Bytes record = RecordOf(*item);
        SetFontDescription(record, text);
        for (size_t i = 0; i < suffixes.size(); ++i)
        {
            const std::string stored = text.size() >= kLongText && i >= kLongFields ? text.substr(0, 100) : text;
            ReplaceMarker(record, suffixes[i].first, stored + suffixes[i].second);
        }
        return record;
    };
}

template <typename Make>
std::function<Bytes(const std::string&)> Closing(Make make, size_t skip, size_t count)
{
    return [make, skip, count](const std::string& text) {
        std::unique_ptr<Question> item(make());
        Bytes record = RecordOf(*item);
        SetFontDescription(record, text);
        ReplaceClosingTexts(record, skip, std::vector<std::string>(count, text));
        return record;
    };
}

template <typename Make>
std::function<Bytes(const std::string&)> FontOnly(Make make)
{
    return Closing(make, 0, 0);
}

const std::vector<KindCase>& Kinds()
{
    static const std::vector<KindCase> kinds = {
        {"instructions", QT_LABEL,
         Marked([] { return new Label(kMarkA, Question::DefaultFont(), wxSize(770, 30)); }, {{kMarkA, ""}})},
        {"integers", QT_ARITHMETIC,
         FontOnly([] { return new Arithmetic(ArithmeticOptions().Operation(OPERATION_SUBTRACTION).Min(10).Max(99)); })},
        {"decimals", QT_DECIMAL,
         Closing(
             [] {
                 return new DecimalOperation(DecimalOperationOptions().Operation(OPERATION_MULTIPLICATION).Max(99)
                     .Min(10).MaxMantissa(100).MinMantissa(10));
             },
             8 + 8 + 4, 1)},
        {"factor tree", QT_FACTORING,
         FontOnly([] {
             return new FactoringIntegers(
                 FactoringIntegersOptions().Exercise(EXERCISE_PRIME_FACTORING).Min(10).Max(99));
         })},
        {"common factor", QT_FACTORING,
         FontOnly([] {
             return new FactoringIntegers(
                 FactoringIntegersOptions().Exercise(EXERCISE_GCF).Three(true).Min(10).Max(99));
         })},
        {"fractions", QT_FRACTION,
         FontOnly([] {
             return new FractionOperation(
                 FractionOperationOptions().Operation(OPERATION_ADDITION).MaxTop(9).MinTop(1).MaxBottom(12)
                     .MinBottom(2));
         })},
        {"mixed to fraction", QT_MIXEDNUMBERS,
         FontOnly([] {
             return new MixedNumbers(MixedNumbersOptions().Exercise(MixedNumbers::MIXED_TO_FRACTION).Min(1).Max(12));
         })},
        {"reducing", QT_MIXEDNUMBERS,
         FontOnly([] {
             return new MixedNumbers(MixedNumbersOptions().Exercise(MixedNumbers::REDUCING).Min(1).Max(12));
         })},
        {"comparing", QT_MIXEDNUMBERS,
         FontOnly([] {
             return new MixedNumbers(MixedNumbersOptions().Exercise(MixedNumbers::COMPARING).Min(1).Max(12));
         })},
        {"statistics", QT_STATISTICS,
         FontOnly([] {
             return new StatComputation(StatComputationOptions().Count(6).Min(1).Max(20).Mean(true).Range(true));
         })},
        {"generated equation", QT_EQUATION,
         Closing([] { return new Equation(EquationOptions().Type(3).Min(1).Max(12)); }, 5 * 4 + 3 * 4, 3)},
        {"custom equation", QT_EQUATION,
         Closing([] { return new Equation(Expression::CheckSyntax("2x+1=7"), Expression::CheckSyntax("x=3")); },
                 5 * 4 + 3 * 4, 3)},
        {"graphing", QT_GRAPHING,
         Closing([] { return new GraphingLines(GraphingLinesOptions().Form(2).Min(1).Max(8).Fractions(true)); },
                 3 * 4 + 4 + 4 * 4, 1)},
        {"open-ended", QT_CUSTOM,
         Marked([] { return new CustomQuestion(TextQuestionFields().Text(kMarkA).Description(kMarkB), kMarkC); },
                {{kMarkA, ""}, {kMarkB, "1"}, {kMarkC, ""}})},
        {"true/false", QT_TRUEFALSE,
         Marked([] { return new TrueFalseQuestion(TextQuestionFields().Text(kMarkA).Description(kMarkB), false); },
                {{kMarkA, ""}, {kMarkB, "2"}})},
        {"multiple choice", QT_MULTIPLECHOICE,
         Marked(
             [] {
                 std::vector<wxString> choices = {"ZqC0qZ", "ZqC1qZ", "ZqC2qZ", "ZqC3qZ", "ZqC4qZ"};
                 return new MultipleChoiceQuestion(TextQuestionFields().Text(kMarkA).Description(kMarkB),
                                                   MultipleChoiceAnswers().Choices(choices).Correct(2));
             },
             {{kMarkA, ""}, {kMarkB, "3"}, {"ZqC0qZ", "A"}, {"ZqC1qZ", "B"}, {"ZqC2qZ", "C"}, {"ZqC3qZ", "D"},
              {"ZqC4qZ", "E"}})},
        {"multiple choice without E", QT_MULTIPLECHOICE,
         Marked(
             [] {
                 std::vector<wxString> choices = {"ZqC0qZ", "ZqC1qZ", "ZqC2qZ", "ZqC3qZ", "ZqC4qZ"};
                 return new MultipleChoiceQuestion(
                     TextQuestionFields().Text(kMarkA).Description(kMarkB),
                     MultipleChoiceAnswers().Choices(choices).Correct(3).DisableE(true));
             },
             {{kMarkA, ""}, {kMarkB, "4"}, {"ZqC0qZ", "A"}, {"ZqC1qZ", "B"}, {"ZqC2qZ", "C"}, {"ZqC3qZ", "D"},
              {"ZqC4qZ", "E"}})},
        {"matching", QT_MATCHING,
         Marked(
             [] {
                 MatchingQuestion::Pairs pairs = {{"ZqP1qZ", "ZqQ1qZ"}, {"ZqP2qZ", "ZqQ2qZ"}, {"ZqP3qZ", "ZqQ3qZ"}};
                 return new MatchingQuestion(TextQuestionFields().Text(kMarkA).Description(kMarkB), pairs);
             },
             {{kMarkA, ""}, {kMarkB, "5"}, {"ZqP1qZ", "1"}, {"ZqP2qZ", "2"}, {"ZqP3qZ", "3"}, {"ZqQ1qZ", "a"},
              {"ZqQ2qZ", "b"}, {"ZqQ3qZ", "c"}})},
    };
    return kinds;
}

Question* ReadRecord(const Bytes& record)
{
    RecordReader reader(record);
    std::int32_t type = 0;
    if (!reader.ReadInt32(type))
        return nullptr;
    return KindFactory::Read(reader, type);
}

// Confirms whatever edit dialog opens with its own OK, as the user's click does, and notes
// whether the dialog took it.
class PressOk : public wxExpectModalBase<wxDialog, PressOk>
{
public:
    // change: what the user does in the dialog first; nothing by default.
    explicit PressOk(std::string* opened, std::function<void(wxDialog&)> change = {})
        : opened(opened), change(std::move(change))
    {
    }

protected:
    int OnInvoked(wxDialog* dialog) const override
    {
        *opened = wxString(dialog->GetClassInfo()->GetClassName()).ToStdString();
        if (change)
            change(*dialog);
        // The one-line prompts are the toolkit's: OK gives back the text they show.
        if (dynamic_cast<wxTextEntryDialog*>(dialog))
            return wxID_OK;
        wxButton* ok = FindOk(dialog);
        if (!ok)
        {
            ADD_FAILURE() << *opened << " has no OK button";
            return wxID_CANCEL;
        }
        TestSupport::ClickButton(dialog, ok->GetId());
        if (dialog->GetReturnCode() != wxID_OK)
        {
            ADD_FAILURE() << *opened << " did not take OK on what it was given";
            return wxID_CANCEL;
        }
        return wxID_OK;
    }

private:
    static wxButton* FindOk(wxWindow* window)
    {
        for (wxWindow* child : window->GetChildren())
        {
            if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabelText() == "OK")
                return button;
            if (wxButton* found = FindOk(child))
                return found;
        }
        return nullptr;
    }

    std::string* opened;
    std::function<void(wxDialog&)> change;
};

// Lays the document out again after a change, as the main window does.
struct Relayout : ChangeRecorder
{
    Document* document = nullptr;
    Viewer* viewer = nullptr;
    void RecordChangeAndShow() override
    {
        document->SetLayout();
        viewer->SetDocument(document);
    }
};

// A click on the item where the page view shows it.
void ClickItem(Viewer& viewer, Document& document, const Question* item)
{
    for (int p = 1; p <= document.GetNumPages(); ++p)
        for (int c = 1; c <= document.GetPage(p)->GetNumCells(); ++c)
        {
            const QuestionCell* cell = document.GetPage(p)->GetCell(c);
            if (cell->GetQuestion() != item)
                continue;
            const Page* page = document.GetPage(p);
            const wxPoint at = viewer.CalcScrolledPosition(
                wxPoint(page->GetX() + cell->GetX() + 10, page->GetY() + cell->GetY() + 10));
            for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
            {
                wxMouseEvent event(type);
                event.m_x = at.x;
                event.m_y = at.y;
                event.SetEventObject(&viewer);
                viewer.ProcessWindowEvent(event);
            }
            return;
        }
    ADD_FAILURE() << "the item is on no page";
}

void PutInt32(Bytes& record, size_t at, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    for (size_t i = 0; i < 4; ++i)
        record[at + i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

// A record as another program may write it: a height and a width no layout of the program's gives,
// a font none of its dialogs offers, and, where the kind has one, a number beyond what its dialog
// offers (a multiple-choice answer past E, a form of line none of the buttons stands for).
Bytes FromElsewhere(const KindCase& kind)
{
    Bytes record = kind.record("Plain words");
    SetFontDescription(record, "Liberation Serif Bold Italic 17");
    constexpr size_t kHeight = 4;
    constexpr size_t kWidth = 8;
    PutInt32(record, kHeight, 777);
    PutInt32(record, kWidth, 333);
    if (kind.type == QT_MULTIPLECHOICE || kind.type == QT_GRAPHING)
        PutInt32(record, HeadEnd(record), 7);
    return record;
}

// The first byte where two files differ, for the failure message.
std::string FirstDifference(const Bytes& before, const Bytes& after)
{
    const auto mismatch = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    const size_t at = static_cast<size_t>(mismatch.first - before.begin());
    return "sizes " + std::to_string(before.size()) + " and " + std::to_string(after.size()) +
           ", first difference at byte " + std::to_string(at);
}

// The page view, in a window of its own, shared by every case.
class UnchangedEditTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        host = new wxFrame(nullptr, wxID_ANY, "Page view", wxPoint(0, 0), wxSize(1000, 800));
        viewer = new Viewer(host, nullptr);
        host->Show();
        wxYield();
    }
    static void TearDownTestSuite()
    {
        host->Destroy();
        wxYield();
    }

    // Opens the item's editor as the page view does (the heading's with a null item), confirms it
    // unchanged, and notes a document that then saves other bytes than before.
    void EditUnchanged(Owned& owned, Question* item, const std::string& what)
    {
        SCOPED_TRACE(what);
        Document& document = *owned.document;
        document.SetLayout();
        Relayout recorder;
        recorder.document = &document;
        recorder.viewer = viewer;
        viewer->SetChangeRecorder(&recorder);
        viewer->SetDocument(&document);
        const Bytes before = SampleDocuments::FileBytes(document);

        std::string opened;
        const int reported = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        try
        {
            if (item)
            {
                Click(document, item);
                EXPECT_EQ(item, viewer->Interaction().selectedItem) << "the page view did not select the item";
                wxCommandEvent edit(wxEVT_MENU, ID_VIEWER_EDIT);
                wxTEST_DIALOG(viewer->ProcessWindowEvent(edit), PressOk(&opened));
            }
            else
            {
                wxTEST_DIALOG(viewer->ModifyHeading(), PressOk(&opened));
            }
        }
        catch (const std::exception& error)
        {
            // A refusal or an unexpected message ends this case, not the table.
            failures.push_back(what + " (" + opened + "): " + error.what());
            viewer->SetDocument(nullptr);
            viewer->SetChangeRecorder(nullptr);
            return;
        }
        const Bytes after = SampleDocuments::FileBytes(document);
        viewer->SetDocument(nullptr);
        viewer->SetChangeRecorder(nullptr);
        if (before != after)
            failures.push_back(what + " (" + opened + "): " + FirstDifference(before, after));
        else if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > reported)
            failures.push_back(what + " (" + opened + "): reported above");
    }

    // A click on the item where the page view shows it.
    void Click(Document& document, const Question* item) { ClickItem(*viewer, document, item); }

    std::string Failures() const
    {
        std::string joined = std::to_string(failures.size()) + " of " + std::to_string(Texts().size()) +
                             " edits confirmed unchanged changed the file:\n";
        for (const std::string& line : failures)
            joined += "  " + line + "\n";
        return joined;
    }

    static wxFrame* host;
    static Viewer* viewer;
    TestSupport::TempWorkingDir folder;
    std::vector<std::string> failures;
};

wxFrame* UnchangedEditTest::host = nullptr;
Viewer* UnchangedEditTest::viewer = nullptr;

class UnchangedEditOfKind : public UnchangedEditTest, public ::testing::WithParamInterface<KindCase>
{
};

std::string CaseName(const ::testing::TestParamInfo<KindCase>& info)
{
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += name.empty() || c[-1] != ' ' ? *c : static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    return name;
}
}

TEST(UnchangedEdit, EveryKindThePageViewEditsHasItsCases)
{
    std::set<int> covered;
    for (const KindCase& kind : Kinds())
        covered.insert(kind.type);
    for (const KindInfo& info : KindFactory::Kinds())
        EXPECT_EQ(info.editable, covered.count(info.type) == 1) << "kind " << info.type;
}

TEST_P(UnchangedEditOfKind, OkGivesBackEveryStoredTextByteForByte)
{
    const KindCase& kind = GetParam();
    RandomSource::Seed(21);
    for (const StoredCase& text : Texts())
    {
        Owned owned;
        owned.document->SetProjID(kind.type >= QT_CUSTOM ? PROJECT_TEST : PROJECT_MATH);
        owned.Add(new Heading());
        Question* item = ReadRecord(kind.record(text.bytes));
        ASSERT_NE(nullptr, item) << text.name << ": the record does not read";
        owned.Add(item);
        EditUnchanged(owned, item, std::string(kind.name) + ", " + text.name);
    }
    EXPECT_TRUE(failures.empty()) << Failures();
}

// Opens the file in a main window, does what act says there (an edit confirmed without a change),
// and checks that the window took it for no change: no undo step, the same title (no
// "(unsaved)"), the document still saved, and its bytes as they were.
void ExpectNoChange(const wxString& path, const std::function<void(MainFrame&, Document&)>& act)
{
    MainFrame* frame = FrameDriver::NewMainFrame();
    ASSERT_TRUE(frame->OpenFile(path));
    Document& document = *frame->GetDocument();
    const wxString title = frame->GetTitle();
    EXPECT_FALSE(title.Contains("(unsaved)")) << title;
    const size_t steps = frame->GetHistory().Size();
    const size_t position = frame->GetHistory().Position();
    const Bytes before = SampleDocuments::FileBytes(document);
    try
    {
        act(*frame, document);
    }
    catch (const std::exception& error)
    {
        ADD_FAILURE() << error.what();
    }
    EXPECT_EQ(title, frame->GetTitle());
    EXPECT_EQ(steps, frame->GetHistory().Size()) << "an undo step was added";
    EXPECT_EQ(position, frame->GetHistory().Position());
    EXPECT_TRUE(document.IsSaved()) << "the document was marked changed";
    const Bytes after = SampleDocuments::FileBytes(document);
    EXPECT_TRUE(before == after) << FirstDifference(before, after);
    frame->CloseCurrentFile();
    frame->Destroy();
    wxYield();
}

INSTANTIATE_TEST_SUITE_P(EditableKinds, UnchangedEditOfKind, ::testing::ValuesIn(Kinds()), CaseName);

// An item of every kind, read from a file another program wrote (a size, a font and, where the
// kind has one, a number no dialog of the program's offers), edited in the main window and
// confirmed without a change, is no change at all.
TEST_P(UnchangedEditOfKind, OkWithoutAChangeIsNoChangeInTheMainWindow)
{
    const KindCase& kind = GetParam();
    RandomSource::Seed(21);
    Owned owned;
    owned.document->SetProjID(kind.type >= QT_CUSTOM ? PROJECT_TEST : PROJECT_MATH);
    owned.Add(new Heading());
    Question* stored = ReadRecord(FromElsewhere(kind));
    ASSERT_NE(nullptr, stored);
    owned.Add(stored);
    const wxString path = folder.File("elsewhere.swd");
    TestSupport::WriteAll(path, SampleDocuments::FileBytes(*owned.document));
    ExpectNoChange(path, [&](MainFrame& frame, Document& document) {
        Question* item = nullptr;
        for (int i = 1; i <= document.GetNumItems(); ++i)
            if (document.GetQuestion(i)->GetQuestionType() == kind.type)
                item = document.GetQuestion(i);
        ASSERT_NE(nullptr, item);
        ClickItem(*frame.GetViewer(), document, item);
        ASSERT_EQ(item, frame.GetViewer()->Interaction().selectedItem) << "the page view did not select the item";
        std::string opened;
        wxCommandEvent edit(wxEVT_MENU, ID_VIEWER_EDIT);
        wxTEST_DIALOG(frame.GetViewer()->ProcessWindowEvent(edit), PressOk(&opened));
    });
}

// The heading, edited through Modify Heading. Its three texts differ, each with blanks at its end,
// so that a text given back from another field, or compared with another's, shows.
TEST_F(UnchangedEditTest, HeadingOkGivesBackEveryStoredTextByteForByte)
{
    for (const StoredCase& text : Texts())
    {
        Heading marked;
        marked.SetTitle(kMarkA);
        marked.SetCourse(kMarkB);
        marked.SetDate(kMarkC);
        Bytes record = RecordOf(marked);
        SetFontDescription(record, text.bytes);
        for (const auto& [marker, ending] : {std::pair<const char*, const char*>{kMarkA, " title  "},
                                             {kMarkB, " course "}, {kMarkC, " date   "}})
            ReplaceMarker(record, marker, text.bytes + ending);
        Owned owned;
        owned.document->SetProjID(PROJECT_TEST);
        Question* heading = ReadRecord(record);
        ASSERT_NE(nullptr, heading) << text.name;
        owned.Add(heading);
        EditUnchanged(owned, nullptr, std::string("heading, ") + text.name);
    }
    EXPECT_TRUE(failures.empty()) << Failures();
}

// The question bank keeps what it read: a bank of every typed kind's record, each text the stored
// text, hands out questions that save their records byte for byte, and its OK writes the file
// back as it was.
TEST_F(UnchangedEditTest, TheBankHandsOutEveryRecordAndWritesItBackWhole)
{
    for (const StoredCase& text : Texts())
    {
        SCOPED_TRACE(text.name);
        std::vector<Bytes> records;
        Bytes file;
        for (const KindCase& kind : Kinds())
            if (QuestionDatabase::IsFiledKind(kind.type))
            {
                records.push_back(kind.record(text.bytes));
                file.insert(file.end(), records.back().begin(), records.back().end());
            }
        TestSupport::WriteAll(QuestionDatabase().GetPath(), file);

        auto* bank = new DatabaseDialog(wxTheApp->GetTopWindow());
        wxListView* list = bank->GetBankList();
        ASSERT_EQ(static_cast<int>(records.size()), list->GetItemCount());
        for (long row = 0; row < list->GetItemCount(); ++row)
        {
            list->Select(row);
            wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
            selected.SetEventObject(list);
            selected.m_itemIndex = row;
            list->ProcessWindowEvent(selected);
            TestSupport::ClickButton(bank, DatabaseDialog::ID_ADD);
        }
        TestSupport::ClickButton(bank, DatabaseDialog::ID_OK);
        EXPECT_EQ(wxID_OK, bank->GetReturnCode());
        std::vector<std::unique_ptr<Question>> taken;
        for (Question* question : bank->GetQuestionsToAdd())
            taken.emplace_back(question);
        bank->Destroy();
        wxYield();

        EXPECT_TRUE(file == TestSupport::ReadAll(QuestionDatabase().GetPath())) << "OK rewrote the bank otherwise";
        ASSERT_EQ(records.size(), taken.size());
        for (size_t i = 0; i < taken.size(); ++i)
        {
            // Saved again as any question read from a file saves (texts as UTF-8).
            const std::unique_ptr<Question> read(ReadRecord(records[i]));
            ASSERT_NE(nullptr, read);
            const Bytes expected = RecordOf(*read);
            Bytes handedOut = RecordOf(*taken[i]);
            // The preview numbers what it shows; the document's layout numbers it again.
            constexpr size_t kNumber = 12;
            ASSERT_GT(handedOut.size(), kNumber + 4);
            std::copy(expected.begin() + kNumber, expected.begin() + kNumber + 4, handedOut.begin() + kNumber);
            EXPECT_TRUE(expected == handedOut) << "question " << i << ": " << FirstDifference(expected, handedOut);
        }
    }
}

// A heading another program wrote, its version beyond the 100 the dialog's box goes to and its
// three texts different, each with blanks at its end: Modify Heading confirmed without a change
// is no change at all, and the version stays.
TEST_F(UnchangedEditTest, HeadingOkWithoutAChangeIsNoChangeInTheMainWindow)
{
    Owned owned;
    owned.document->SetProjID(PROJECT_TEST);
    auto* heading = owned.Add(new Heading());
    heading->SetFields({"Unit 3 review  ", "Room 12 ", "Friday, May 1, 2026   ", 500});
    owned.document->SetVersion(500);
    owned.Add(new Label("Answer each question.", Question::DefaultFont(), wxSize(770, 30)));
    const wxString path = folder.File("version500.swd");
    TestSupport::WriteAll(path, SampleDocuments::FileBytes(*owned.document));
    ExpectNoChange(path, [](MainFrame& frame, Document& document) {
        std::string opened;
        wxTEST_DIALOG(frame.GetViewer()->ModifyHeading(), PressOk(&opened));
        EXPECT_EQ(500, document.GetHeading()->GetVersion());
    });
}

// A number a record holds beyond what its dialog offers (written by another program) stays through
// an edit of another field: the multiple-choice answer past E when the question's text is edited,
// the form of line none of the buttons stands for when the slope is.
TEST_F(UnchangedEditTest, ANumberBeyondTheDialogStaysWhenAnotherFieldIsEdited)
{
    struct Case
    {
        int type;
        std::function<void(wxDialog&)> change;
        std::function<int(Question&)> kept;
    };
    const Case cases[] = {
        {QT_MULTIPLECHOICE,
         [](wxDialog& dialog) { static_cast<MultipleChoiceDialog&>(dialog).SetMainText("Which one is it?"); },
         [](Question& item) { return static_cast<MultipleChoiceQuestion&>(item).GetAnswer(); }},
        {QT_GRAPHING, [](wxDialog& dialog) { static_cast<GraphLineEditDialog&>(dialog).GetSlopeBox()->SetValue("2"); },
         [](Question& item) { return static_cast<GraphingLines&>(item).GetForm(); }},
    };
    for (const Case& c : cases)
    {
        const auto kind = std::find_if(Kinds().begin(), Kinds().end(), [&](const KindCase& k) { return k.type == c.type; });
        ASSERT_NE(Kinds().end(), kind);
        SCOPED_TRACE(kind->name);
        std::unique_ptr<Question> stored(ReadRecord(FromElsewhere(*kind)));
        ASSERT_NE(nullptr, stored);
        ASSERT_EQ(7, c.kept(*stored));
        std::string opened;
        Question* edited = nullptr;
        wxTEST_DIALOG(edited = KindTable::Edit(*stored, wxTheApp->GetTopWindow()), PressOk(&opened, c.change));
        ASSERT_NE(nullptr, edited);
        ASSERT_NE(stored.get(), edited) << "the edit changed nothing";
        const std::unique_ptr<Question> owned(edited);
        EXPECT_EQ(7, c.kept(*edited));
    }
}

