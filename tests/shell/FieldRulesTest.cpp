// Every field of every dialog that takes typing, against one table of texts a person types: a
// number with blanks before or after it, letters, "1e3", "0x10", nothing, a number out of range,
// "café" and more. Each text must either be taken exactly as typed (what the program keeps reads
// back as the value the text means under the field's rule) or be refused with one message that
// states that rule; a field that takes a text as something else, or refuses it without a word,
// fails. The rules below are read from the messages the fields show, so a message that says one
// thing while the field does another fails too. A typing limit may cut what is typed (the person
// sees the cut); it never changes it.
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include "kinds/KindTable.h"
#include "kinds/algebra/EquationDialog.h"
#include "kinds/algebra/EquationEditDialog.h"
#include "kinds/algebra/EquationPuzzleDialog.h"
#include "kinds/algebra/GraphLineEditDialog.h"
#include "kinds/algebra/GraphingLines.h"
#include "kinds/algebra/GraphingLinesDialog.h"
#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/ArithmeticDialog.h"
#include "kinds/basic/DecimalDialog.h"
#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/EditDialogParts.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/FactorizationDialog.h"
#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/FractionOperationDialog.h"
#include "kinds/basic/MixedNumbers.h"
#include "kinds/basic/MixedNumbersDialog.h"
#include "kinds/basic/StatComputation.h"
#include "kinds/basic/StatComputationDialog.h"
#include "model/Label.h"
#include "model/NumberParser.h"
#include "model/RandomSource.h"
#include "platform/LoadedSymbol.h"
#include "puzzles/CrosswordDialog.h"
#include "puzzles/WordListEditor.h"
#include "puzzles/WordSearchDialog.h"
#include "quiz/CustomQuestion.h"
#include "quiz/CustomQuestionDialog.h"
#include "quiz/MatchingDialog.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceDialog.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TextQuestionDialogParts.h"
#include "quiz/TrueFalseDialog.h"
#include "quiz/TrueFalseQuestion.h"
#include "shell/HeadingDialog.h"
#include "shell/NewWorksheetDialog.h"
#include "shell/PreferencesDialog.h"
#include "shell/PrintingOptionsDialog.h"
#include "shell/ProjectOptions.h"
#include "support/FixedPrinterList.h"
#include "support/TestSupport.h"
#include "widgets/QuestionDialog.h"
#include "widgets/TextBox.h"
#include "widgets/TextInputBox.h"

namespace
{
// What became of one typed text.
struct Outcome
{
    enum Kind
    {
        Taken,
        Refused,
        // The button that takes the field stays disabled: the person cannot press it.
        Held
    };
    Kind kind = Refused;
    // What the program took, read back from what it made.
    wxString value;
    std::vector<wxString> messages;
    // What the field showed once the text was typed into it.
    wxString shown;
};

// What the field's rule says of a text.
struct Expected
{
    Outcome::Kind kind;
    wxString value;
    wxString message;
};

Expected Taken(const wxString& value)
{
    return {Outcome::Taken, value, {}};
}

Expected Refused(const wxString& message)
{
    return {Outcome::Refused, {}, message};
}

Expected Held()
{
    return {Outcome::Held, {}, {}};
}

using Rule = std::function<Expected(const std::string& shown)>;

// The texts typed into every number field; a field adds the edges of its own range.
const std::vector<std::string> kNumberTexts = {
    "7", " 7", "7 ", "", "   ", "abc", "1e3", "0x10", "caf\xC3\xA9", "-3", "99999999999", "3/4", "1 2", "12,5",
    "2.5", "+4", "0"};
// The texts typed into every field of free text.
const std::vector<std::string> kTexts = {"Unit 7", "  blanks before", "blanks after  ", "", "caf\xC3\xA9",
                                         "1e3",    "0x10",            "3/4"};

// The free texts typed into every field that takes any text whose dialog is slow to open: blanks
// at both ends, nothing, a letter beyond a to z and a number's look.
const std::vector<std::string> kFreeTexts = {"  blanks both  ", "", "caf\xC3\xA9", "1e3"};

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string TrimmedRight(const std::string& text)
{
    const size_t end = text.find_last_not_of(" \t\r\n");
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string Trimmed(const std::string& text)
{
    const std::string right = TrimmedRight(text);
    const size_t start = right.find_first_not_of(" \t\r\n");
    return start == std::string::npos ? std::string() : right.substr(start);
}

// A whole number as the rules say: blanks may lead it, then a sign and digits, nothing after them.
std::optional<long long> WholeOf(const std::string& text)
{
    static const std::regex whole("[ \t]*([+-]?[0-9]{1,18})");
    std::smatch match;
    if (!std::regex_match(text, match, whole))
        return std::nullopt;
    return std::stoll(match[1]);
}

// "numerator/denominator", each a whole number as above.
std::optional<std::pair<long long, long long>> FractionOf(const std::string& text)
{
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        return std::nullopt;
    const auto top = WholeOf(text.substr(0, slash));
    const auto bottom = WholeOf(text.substr(slash + 1));
    if (!top || !bottom)
        return std::nullopt;
    return std::make_pair(*top, *bottom);
}

std::string Range(long long low, long long high)
{
    return high == INT_MAX && low != INT_MIN ? "of at least " + std::to_string(low)
                                             : "from " + std::to_string(low) + " to " + std::to_string(high);
}

// "The first number must be a whole number from 1 to 30, with nothing after its digits."
Rule Whole(const std::string& name, long long low, long long high)
{
    const std::string rule = "The " + name + " must be a whole number " + Range(low, high) +
                             ", with nothing after its digits.";
    return [=](const std::string& shown) {
        const auto value = WholeOf(shown);
        return value && *value >= low && *value <= high ? Taken(std::to_string(*value)) : Refused(rule);
    };
}

std::string FractionRule(const std::string& name, int leastTop, int most)
{
    return "The " + name + " must be a fraction such as 3/4: a whole numerator from " + std::to_string(leastTop) +
           " to " + std::to_string(most) + ", a slash (/) and a whole denominator from 1 to " + std::to_string(most) +
           ", with nothing after its digits.";
}

Rule Fraction(const std::string& name, int most)
{
    return [=](const std::string& shown) {
        const auto f = FractionOf(shown);
        if (f && f->first >= 1 && f->first <= most && f->second >= 1 && f->second <= most)
            return Taken(std::to_string(f->first) + "/" + std::to_string(f->second));
        return Refused(FractionRule(name, 1, most));
    };
}

// A fraction edit's third fraction: none when left empty or 0.
Rule ThirdFraction(int most)
{
    return [=](const std::string& shown) {
        static const std::regex zero("[ \t]*0");
        if (Trimmed(shown).empty() || std::regex_match(shown, zero))
            return Taken("0/1");
        const auto f = FractionOf(shown);
        if (f && f->first >= 0 && f->first <= most && f->second >= 1 && f->second <= most)
            return Taken(f->first == 0 ? std::string("0/1")
                                       : std::to_string(f->first) + "/" + std::to_string(f->second));
        return Refused(FractionRule("third fraction", 0, most) + " Leave the third fraction empty, or 0, for none.");
    };
}

// A decimal operand: digits with at most one point, an exponent allowed (the message says so).
Rule Decimal(const std::string& name)
{
    const std::string rule = "The " + name +
                             " must be a decimal number from -1000000000 to 1000000000 with at most 6 decimal "
                             "places, such as 2.5, -0.75 or 1e3 (which is 1000), with nothing after it.";
    return [=](const std::string& shown) {
        static const std::regex decimal("[ \t]*([+-]?([0-9]+\\.?([0-9]*)|\\.([0-9]+))([eE]([+-]?[0-9]+))?)");
        std::smatch match;
        if (!std::regex_match(shown, match, decimal))
            return Refused(rule);
        const double value = std::strtod(match[1].str().c_str(), nullptr);
        const long long places = static_cast<long long>(match[3].length() + match[4].length()) -
                                 (match[6].matched ? std::stoll(match[6]) : 0);
        if (std::fabs(value) > 1e9 || places > 6)
            return Refused(rule);
        return Taken(NumberParser::FormatFixed(value, 6));
    };
}

// A graphing line's slope or intercept: a whole number or a fraction, the sign on top.
Rule SlopeRule(const std::string& name)
{
    const std::string rule = "The " + name +
                             " must be a whole number or a fraction such as 3/4, with numbers from -999999 to "
                             "999999 and a denominator other than 0, with nothing after its digits.";
    return [=](const std::string& shown) {
        auto f = FractionOf(shown);
        if (!f)
            if (const auto whole = WholeOf(shown))
                f = std::make_pair(*whole, 1LL);
        if (!f || std::llabs(f->first) > 999999 || std::llabs(f->second) > 999999 || f->second == 0)
            return Refused(rule);
        if (f->second < 0)
            f = std::make_pair(-f->first, -f->second);
        return Taken(std::to_string(f->first) + "/" + std::to_string(f->second));
    };
}

// Data points separated by commas, blanks around them not counting.
Rule DataPoints()
{
    return [](const std::string& shown) {
        if (Trimmed(shown).empty())
            return Refused("There are no data points: type at least one, separating data points with a comma (,).");
        std::string taken;
        size_t start = 0;
        for (int number = 1;; ++number)
        {
            const size_t comma = shown.find(',', start);
            const std::string piece =
                Trimmed(shown.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (number > 30)
                return Refused("There are more than 30 data points.");
            if (piece.empty())
                return Refused("Data point " + std::to_string(number) +
                               " is missing: two commas stand together, or a comma stands at the start or the end.");
            const auto value = WholeOf(piece);
            if (!value || *value < INT_MIN || *value > INT_MAX)
                return Refused("The data point " + std::to_string(number) +
                               " must be a whole number from -2147483648 to 2147483647, with nothing after its "
                               "digits.");
            taken += (taken.empty() ? "" : " ") + std::to_string(*value);
            if (comma == std::string::npos)
                return Taken(taken);
            start = comma + 1;
        }
    };
}

// A word of a puzzle's list: the letters a to z, spaces dropped, as the messages say.
Rule Word(int mostLetters)
{
    return [=](const std::string& shown) {
        const std::string word = Trimmed(shown);
        if (word.empty())
            return Held();
        if (word.size() < 2)
            return Refused("Words must be atleast 2 characters");
        std::string letters;
        for (char c : Lower(word))
            if (c >= 'a' && c <= 'z')
                letters += c;
            else if (c != ' ')
                return Refused("Words must only contain alphabetical characters: the letters a to z, without "
                               "accents.");
        if (static_cast<int>(letters.size()) > mostLetters)
            return Refused("Words can have at most " + std::to_string(mostLetters) + " letters.");
        return Taken(letters);
    };
}

// Free text, kept exactly as typed.
Rule Exact()
{
    return [](const std::string& shown) { return Taken(wxString::FromUTF8(shown)); };
}

// Free text whose trailing blanks are dropped (a formatted text box, a trimmed description).
Rule WithoutTrailingBlanks()
{
    return [](const std::string& shown) { return Taken(wxString::FromUTF8(TrimmedRight(shown))); };
}

// Free text that must hold something besides blanks, else the commit button stays disabled;
// taken without blanks at either end.
Rule TrimmedOrHeld()
{
    return [](const std::string& shown) {
        return Trimmed(shown).empty() ? Held() : Taken(wxString::FromUTF8(Trimmed(shown)));
    };
}

// Types into a field as a person does and returns what the field then shows: a text field takes
// the text with the events typing sends; the field of a spin control takes it in its own text and
// then loses the keyboard to OK, where GTK reads it.
wxString TypeInto(wxWindow* field, const wxString& text)
{
    if (auto* spin = dynamic_cast<wxSpinCtrl*>(field))
    {
        static const auto setText = LoadedSymbol::Look<void (*)(void*, const char*)>("gtk_entry_set_text");
        static const auto update = LoadedSymbol::Look<void (*)(void*)>("gtk_spin_button_update");
        if (!setText || !update)
        {
            ADD_FAILURE() << "GTK's spin button cannot be reached";
            return wxString();
        }
        setText(spin->GetHandle(), text.utf8_str());
        const wxString shown = spin->GetTextValue();
        update(spin->GetHandle());
        return shown;
    }
    auto* entry = dynamic_cast<wxTextCtrl*>(field);
    if (!entry)
    {
        ADD_FAILURE() << "no text field to type into";
        return wxString();
    }
    entry->SetValue(text);
    return entry->GetValue();
}

// Answers every dialog that opens while it lives, typing the texts in turn. A message is noted
// against the text just tried and closed with OK. The dialog under test gets one text after the
// other typed into its field, each followed by a press on its OK, until OK takes one and ends it
// (it ends with Cancel when none is taken); a text prompt, asked again after each refusal, gets the
// next text each time. A dialog is opened once for all the texts it refuses.
class TypingAnswers : public wxModalDialogHook
{
public:
    using Finder = std::function<wxWindow*(wxDialog&)>;
    using Step = std::function<void(wxDialog&)>;

    TypingAnswers(std::vector<wxString> texts, Finder field, int okId, Step prepare = {})
        : texts(std::move(texts)), field(std::move(field)), okId(okId), prepare(std::move(prepare))
    {
        Register();
    }
    ~TypingAnswers() override { Unregister(); }

    // One for each text tried, in order; the last one may have been taken.
    std::vector<Outcome> outcomes;
    // Whether the dialog ended with OK.
    bool confirmed = false;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
        {
            if (!outcomes.empty())
                outcomes.back().messages.push_back(box->GetMessage());
            return wxID_OK;
        }
        if (auto* prompt = dynamic_cast<wxTextEntryDialog*>(dialog))
        {
            if (next >= texts.size())
                return wxID_CANCEL;
            prompt->SetValue(texts[next]);
            outcomes.push_back(Outcome());
            outcomes.back().shown = texts[next++];
            confirmed = true;
            return wxID_OK;
        }
        if (opened++)
            return wxID_CANCEL;
        if (prepare)
            prepare(*dialog);
        wxWindow* target = field(*dialog);
        while (next < texts.size())
        {
            outcomes.push_back(Outcome());
            outcomes.back().shown = TypeInto(target, texts[next++]);
            wxWindow* ok = dialog->FindWindow(okId);
            if (!ok || !ok->IsEnabled())
            {
                outcomes.back().kind = Outcome::Held;
                continue;
            }
            dialog->SetReturnCode(0);
            TestSupport::ClickButton(dialog, okId);
            if (dialog->GetReturnCode() == wxID_OK)
            {
                confirmed = true;
                return wxID_OK;
            }
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    std::vector<wxString> texts;
    Finder field;
    int okId;
    Step prepare;
    size_t next = 0;
    int opened = 0;
};

// One field of one dialog: how typed texts reach it and what the program kept of the one taken.
struct Field
{
    std::string name;
    Rule rule;
    std::vector<std::string> texts;
    // Tries the texts in turn until one is taken; an outcome for each text tried.
    std::function<std::vector<Outcome>(const std::vector<wxString>& texts)> attempt;
};

wxWindow* Parent()
{
    return wxTheApp->GetTopWindow();
}

TypingAnswers::Finder ById(int id)
{
    return [id](wxDialog& dialog) { return dialog.FindWindow(id); };
}

// The index-th one-line or multi-line text field of the dialog, shown or not, in the order made.
wxTextCtrl* NthText(wxWindow& root, int& index)
{
    for (wxWindow* child : root.GetChildren())
    {
        if (auto* text = dynamic_cast<wxTextCtrl*>(child); text && text->IsEditable() && index-- == 0)
            return text;
        if (wxTextCtrl* inner = NthText(*child, index))
            return inner;
    }
    return nullptr;
}

TypingAnswers::Finder NthTextOf(int n)
{
    return [n](wxDialog& dialog) {
        int index = n;
        return static_cast<wxWindow*>(NthText(dialog, index));
    };
}

// The field of a dialog of a known class.
template <class Dialog>
TypingAnswers::Finder Of(std::function<wxWindow*(Dialog&)> field)
{
    return [field](wxDialog& dialog) -> wxWindow* {
        auto* shown = dynamic_cast<Dialog*>(&dialog);
        return shown ? field(*shown) : nullptr;
    };
}

// A field of a question's edit dialog or prompt: the question is edited as the page view edits
// it, and what is taken is read from the question that comes back.
Field Edit(const std::string& name, Rule rule, std::vector<std::string> extra,
           std::function<std::unique_ptr<Question>()> make, TypingAnswers::Finder field, int okId,
           std::function<wxString(Question&)> read)
{
    std::vector<std::string> texts = kNumberTexts;
    texts.insert(texts.end(), extra.begin(), extra.end());
    return {name, std::move(rule), texts, [=](const std::vector<wxString>& typed) {
                std::unique_ptr<Question> question = make();
                TypingAnswers answers(typed, field, okId);
                Question* result = KindTable::Edit(*question, Parent());
                if (result && result != question.get())
                {
                    std::unique_ptr<Question> edited(result);
                    answers.outcomes.back().kind = Outcome::Taken;
                    answers.outcomes.back().value = read(*edited);
                }
                // Typed as it stood and confirmed: the question keeps itself, which is what was typed.
                else if (result == question.get() && answers.confirmed && answers.outcomes.back().messages.empty())
                {
                    answers.outcomes.back().kind = Outcome::Taken;
                    answers.outcomes.back().value = read(*question);
                }
                return answers.outcomes;
            }};
}

// A field of a dialog built and shown here, the way its one caller builds and shows it.
template <class Dialog>
Field Shown(const std::string& name, Rule rule, std::vector<std::string> texts,
            std::function<Dialog*()> make, TypingAnswers::Finder field, int okId,
            std::function<wxString(Dialog&)> read, TypingAnswers::Step prepare = {})
{
    return {name, std::move(rule), std::move(texts), [=](const std::vector<wxString>& typed) {
                std::unique_ptr<Dialog> dialog(make());
                TypingAnswers answers(typed, field, okId, prepare);
                if (dialog->ShowModal() == wxID_OK)
                {
                    answers.outcomes.back().kind = Outcome::Taken;
                    answers.outcomes.back().value = read(*dialog);
                }
                return answers.outcomes;
            }};
}

// Types one text into several fields of the dialog that opens, then presses OK; a message is
// noted against every one of them.
class TypingAll : public wxModalDialogHook
{
public:
    TypingAll(const wxString& text, std::vector<TypingAnswers::Finder> fields, int okId, TypingAnswers::Step prepare)
        : outcomes(fields.size()), text(text), fields(std::move(fields)), okId(okId), prepare(std::move(prepare))
    {
        Register();
    }
    ~TypingAll() override { Unregister(); }

    std::vector<Outcome> outcomes;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
        {
            for (Outcome& outcome : outcomes)
                outcome.messages.push_back(box->GetMessage());
            return wxID_OK;
        }
        if (opened++)
            return wxID_CANCEL;
        if (prepare)
            prepare(*dialog);
        for (size_t i = 0; i < fields.size(); ++i)
            outcomes[i].shown = TypeInto(fields[i](*dialog), text);
        dialog->SetReturnCode(0);
        TestSupport::ClickButton(dialog, okId);
        return dialog->GetReturnCode() == wxID_OK ? wxID_OK : wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    wxString text;
    std::vector<TypingAnswers::Finder> fields;
    int okId;
    TypingAnswers::Step prepare;
    int opened = 0;
};

// One of the fields of a dialog typed together: its name, its rule, where it is and how what it
// gave reads back from what the dialog made.
template <class Made>
struct Part
{
    std::string name;
    Rule rule;
    TypingAnswers::Finder field;
    std::function<wxString(Made&)> read;
};

// The fields of one dialog whose every text is taken, typed together: each text goes into all of
// them before OK, so one opening of the dialog serves them all. show() opens the dialog and gives
// what it made on OK, or null.
template <class Made>
std::vector<Field> Together(const std::vector<Part<Made>>& parts, const std::vector<std::string>& texts, int okId,
                            std::function<std::unique_ptr<Made>()> show, TypingAnswers::Step prepare = {})
{
    auto done = std::make_shared<std::map<wxString, std::vector<Outcome>>>();
    std::vector<TypingAnswers::Finder> fields;
    for (const Part<Made>& part : parts)
        fields.push_back(part.field);
    std::vector<Field> together;
    for (size_t k = 0; k < parts.size(); ++k)
        together.push_back({parts[k].name, parts[k].rule, texts, [=](const std::vector<wxString>& typed) {
                                const wxString& text = typed.front();
                                if (!done->count(text))
                                {
                                    TypingAll answers(text, fields, okId, prepare);
                                    if (std::unique_ptr<Made> made = show())
                                        for (size_t i = 0; i < parts.size(); ++i)
                                        {
                                            answers.outcomes[i].kind = Outcome::Taken;
                                            answers.outcomes[i].value = parts[i].read(*made);
                                        }
                                    (*done)[text] = answers.outcomes;
                                }
                                return std::vector<Outcome>{(*done)[text][k]};
                            }});
    return together;
}

// What a question's edit made, when it made a new question.
std::function<std::unique_ptr<Question>()> Edited(std::function<std::unique_ptr<Question>()> make)
{
    return [make]() -> std::unique_ptr<Question> {
        std::unique_ptr<Question> question = make();
        Question* result = KindTable::Edit(*question, Parent());
        return std::unique_ptr<Question>(result == question.get() ? nullptr : result);
    };
}

// The dialog itself after OK.
template <class Dialog>
std::function<std::unique_ptr<Dialog>()> Confirmed(std::function<Dialog*()> make)
{
    return [make]() {
        std::unique_ptr<Dialog> dialog(make());
        return dialog->ShowModal() == wxID_OK ? std::move(dialog) : nullptr;
    };
}

std::vector<std::string> With(std::vector<std::string> texts, const std::vector<std::string>& extra)
{
    texts.insert(texts.end(), extra.begin(), extra.end());
    return texts;
}

// Types every text into every field and reports each one not taken as typed nor refused by its
// rule; returns the number of texts typed.
size_t CheckAll(const std::vector<Field>& fields)
{
    size_t typed = 0;
    for (const Field& field : fields)
    {
        std::vector<wxString> texts;
        for (const std::string& text : field.texts)
            texts.push_back(wxString::FromUTF8(text));
        std::vector<Outcome> outcomes;
        while (outcomes.size() < texts.size())
        {
            const std::vector<wxString> rest(texts.begin() + static_cast<long>(outcomes.size()), texts.end());
            const std::vector<Outcome> tried = field.attempt(rest);
            if (tried.empty())
            {
                ADD_FAILURE() << field.name << ": the dialog did not show";
                break;
            }
            outcomes.insert(outcomes.end(), tried.begin(), tried.end());
        }
        for (size_t i = 0; i < outcomes.size(); ++i)
        {
            const Outcome& outcome = outcomes[i];
            const wxString& utf8 = texts[i];
            SCOPED_TRACE(field.name + ", typed \"" + field.texts[i] + "\"");
            ++typed;
            // A typing limit may cut what is typed; nothing may change it.
            EXPECT_TRUE(utf8.StartsWith(outcome.shown))
                << "the field shows \"" << outcome.shown << "\", which is not what was typed";
            const Expected expected = field.rule(outcome.shown.ToStdString(wxConvUTF8));
            switch (expected.kind)
            {
            case Outcome::Taken:
                EXPECT_EQ(Outcome::Taken, outcome.kind) << "refused, though the rule takes it"
                                                        << (outcome.messages.empty() ? ", without a word"
                                                                                     : ": " + outcome.messages[0]);
                if (outcome.kind == Outcome::Taken)
                    EXPECT_EQ(expected.value.ToStdString(wxConvUTF8), outcome.value.ToStdString(wxConvUTF8))
                        << "taken as something else than typed";
                EXPECT_TRUE(outcome.messages.empty()) << "taken with a message: " << outcome.messages[0];
                break;
            case Outcome::Refused:
                EXPECT_NE(Outcome::Taken, outcome.kind) << "taken as \"" << outcome.value
                                                        << "\", though the rule refuses it: " << expected.message;
                if (outcome.messages.size() != 1)
                    ADD_FAILURE() << "refused with " << outcome.messages.size() << " messages instead of one";
                else
                    EXPECT_EQ(expected.message.ToStdString(wxConvUTF8), outcome.messages[0].ToStdString(wxConvUTF8))
                        << "the refusal does not state the field's rule";
                break;
            case Outcome::Held:
                EXPECT_EQ(Outcome::Held, outcome.kind) << "the button that takes it was not disabled";
                EXPECT_TRUE(outcome.messages.empty());
                break;
            }
        }
    }
    return typed;
}

void Report(const char* family, const std::vector<Field>& fields, size_t typed)
{
    fprintf(stderr, "%s: %zu fields, %zu texts typed\n", family, fields.size(), typed);
}

// The questions the edit dialogs open on, with values every field takes.
std::unique_ptr<Question> Integers()
{
    RandomSource::Seed(4);
    return std::make_unique<Arithmetic>(ArithmeticOptions().Operation(OPERATION_ADDITION).Min(10).Max(99));
}

std::unique_ptr<Question> Decimals()
{
    RandomSource::Seed(4);
    return std::make_unique<DecimalOperation>(
        DecimalOperationOptions().Operation(OPERATION_ADDITION).Max(9).Min(1).MaxMantissa(10).MinMantissa(1));
}

std::unique_ptr<Question> Factors(int exercise)
{
    RandomSource::Seed(4);
    return std::make_unique<FactoringIntegers>(
        FactoringIntegersOptions().Exercise(exercise).Max(99).Min(10).Three(true));
}

// Three fractions, so that a third field left empty is a change: an edit confirmed unchanged
// keeps the question's own record, whatever the rule would make of what its fields show.
std::unique_ptr<Question> Fractions()
{
    RandomSource::Seed(4);
    return std::make_unique<FractionOperation>(
        FractionOperationOptions().Operation(0).MaxTop(9).MinTop(1).MaxBottom(12).MinBottom(2).Three(true));
}

std::unique_ptr<Question> Mixed(int exercise)
{
    RandomSource::Seed(4);
    return std::make_unique<MixedNumbers>(MixedNumbersOptions().Exercise(exercise).Min(1).Max(9));
}

std::unique_ptr<Question> Stats()
{
    return std::make_unique<StatComputation>(StatComputationOptions().Min(1).Max(35).Mean(true),
                                             std::vector<int>{9, 3, 5});
}

std::unique_ptr<Question> Line()
{
    auto line = std::make_unique<GraphingLines>();
    line->SetSlope(2, 1);
    line->SetYIntercept(-3, 4);
    return line;
}

wxString Number(int value)
{
    return wxString::Format("%d", value);
}

wxString Ratio(long long top, long long bottom)
{
    return wxString::Format("%lld/%lld", top, bottom);
}
}

TEST(FieldRules, EveryNumberOfTheMathEditsIsTakenAsTypedOrRefusedByItsRule)
{
    const int field0 = EditDialogParts::kFirstFieldId;
    const int ok = EditDialogParts::kOkId;
    auto integer = [](Question& q) { return Number(dynamic_cast<Arithmetic&>(q).GetFirstNum()); };
    auto integer2 = [](Question& q) { return Number(dynamic_cast<Arithmetic&>(q).GetSecondNum()); };
    auto decimal = [](Question& q) {
        return NumberParser::FormatFixed(dynamic_cast<DecimalOperation&>(q).GetFirstNum(), 6);
    };
    auto decimal2 = [](Question& q) {
        return NumberParser::FormatFixed(dynamic_cast<DecimalOperation&>(q).GetSecondNum(), 6);
    };
    auto factor = [](int i) {
        return [i](Question& q) {
            auto& f = dynamic_cast<FactoringIntegers&>(q);
            return Number(i == 0 ? f.GetFirstNum() : i == 1 ? f.GetSecondNum() : f.GetThirdNum());
        };
    };
    auto fraction = [](int i) {
        return [i](Question& q) {
            auto& f = dynamic_cast<FractionOperation&>(q);
            return i == 0 ? Ratio(f.GetFirstNumTop(), f.GetFirstNumBottom())
                   : i == 1 ? Ratio(f.GetSecondNumTop(), f.GetSecondNumBottom())
                            : Ratio(f.GetThirdNumTop(), f.GetThirdNumBottom());
        };
    };
    auto mixed = [](int i) {
        return [i](Question& q) {
            auto& m = dynamic_cast<MixedNumbers&>(q);
            return i == 0 ? Number(m.GetWhole())
                   : i == 1 ? Ratio(m.GetTopNumber(), m.GetBottomNumber())
                            : Ratio(m.GetTopNumber2(), m.GetBottomNumber2());
        };
    };
    auto line = [](bool slope) {
        return [slope](Question& q) {
            auto& g = dynamic_cast<GraphingLines&>(q);
            return slope ? Ratio(g.GetSlopeNum(), g.GetSlopeDen()) : Ratio(g.GetInterceptNum(), g.GetInterceptDen());
        };
    };
    auto stats = [](Question& q) {
        wxString text;
        for (int value : dynamic_cast<StatComputation&>(q).GetNumbers())
            text += (text.empty() ? "" : " ") + Number(value);
        return text;
    };
    const std::vector<std::string> int32Edges = {"2147483647", "-2147483648", "2147483648"};
    const std::vector<std::string> fractionTexts = {"3/4", " 3/4", "3/4 ", "3 /4", "3/ 4", "0/4", "3/0", "-3/4",
                                                    "999999/999999", "1000000/2", "3/4/5", "/4", "3/"};
    const std::vector<Field> fields = {
        Edit("integer edit, first number", Whole("first number", INT_MIN, INT_MAX), int32Edges, Integers,
             ById(field0), ok, integer),
        Edit("integer edit, second number", Whole("second number", INT_MIN, INT_MAX), int32Edges, Integers,
             ById(field0 + 1), ok, integer2),
        Edit("decimal edit, first number", Decimal("first number"), {"1e-6", "1e-7", "1e9", "2e9", ".5", "5.", "1.2.3"},
             Decimals, ById(field0), ok, decimal),
        Edit("decimal edit, second number", Decimal("second number"), {"-0.75", "nan", "inf"}, Decimals,
             ById(field0 + 1), ok, decimal2),
        Edit("prime factoring prompt", Whole("number", 2, INT_MAX), {"1", "2", "2147483647"},
             [] { return Factors(EXERCISE_PRIME_FACTORING); }, nullptr, wxID_OK, factor(0)),
        Edit("GCF edit, first number", Whole("first number", 1, INT_MAX), {"1"}, [] { return Factors(EXERCISE_GCF); },
             ById(field0), ok, factor(0)),
        Edit("GCF edit, second number", Whole("second number", 1, INT_MAX), {}, [] { return Factors(EXERCISE_GCF); },
             ById(field0 + 1), ok, factor(1)),
        Edit("LCM edit, third number", Whole("third number (0 for none)", 0, INT_MAX), {},
             [] { return Factors(EXERCISE_LCM); }, ById(field0 + 2), ok, factor(2)),
        Edit("fraction edit, first fraction", Fraction("first fraction", 999999), fractionTexts, Fractions,
             ById(field0), ok, fraction(0)),
        Edit("fraction edit, second fraction", Fraction("second fraction", 999999), {"1/1"}, Fractions,
             ById(field0 + 1), ok, fraction(1)),
        Edit("fraction edit, third fraction", ThirdFraction(999999), fractionTexts, Fractions, ById(field0 + 2), ok,
             fraction(2)),
        Edit("mixed number edit, whole part", Whole("whole part", 0, 999999), {"999999", "1000000"},
             [] { return Mixed(MixedNumbers::MIXED_TO_FRACTION); }, ById(field0), ok, mixed(0)),
        Edit("mixed number edit, fraction", Fraction("fraction", 999999), fractionTexts,
             [] { return Mixed(MixedNumbers::MIXED_TO_FRACTION); }, ById(field0 + 1), ok, mixed(1)),
        Edit("fraction comparison edit, first fraction", Fraction("first fraction", 999999), {"2/5"},
             [] { return Mixed(MixedNumbers::COMPARING); }, ById(field0), ok, mixed(1)),
        Edit("fraction comparison edit, second fraction", Fraction("second fraction", 999999), {"2/5"},
             [] { return Mixed(MixedNumbers::COMPARING); }, ById(field0 + 1), ok, mixed(2)),
        Edit("reducing prompt", Fraction("fraction", 999999), fractionTexts,
             [] { return Mixed(MixedNumbers::REDUCING); }, nullptr, wxID_OK, mixed(1)),
        Edit("data points prompt", DataPoints(), {"9, 3, 5", " 8 , -4 ,8 ", "1,,2", "1,2,", "1 2,3", "1;2"}, Stats,
             nullptr, wxID_OK, stats),
        Edit("graphing edit, slope", SlopeRule("slope"), {"5/2", " 5/2", "5/2 ", "3/-4", "1/0", "999999", "1000000"},
             Line, Of<GraphLineEditDialog>([](GraphLineEditDialog& d) -> wxWindow* { return d.GetSlopeBox(); }),
             GraphLineEditDialog::kOkId, line(true)),
        Edit("graphing edit, y-intercept", SlopeRule("y-intercept"), {"-3/4", "-3/4 "}, Line,
             Of<GraphLineEditDialog>([](GraphLineEditDialog& d) -> wxWindow* { return d.GetInterceptBox(); }),
             GraphLineEditDialog::kOkId, line(false)),
    };
    const size_t typed = CheckAll(fields);
    Report("math edits", fields, typed);
}

TEST(FieldRules, EveryNumberOfTheProgramsOwnDialogsIsTakenAsTypedOrRefusedByItsRule)
{
    FixedPrinterList printers({"Office Laser"});
    const std::vector<std::string> versions = With(kNumberTexts, {"100", "101", "1", "05"});
    const std::vector<std::string> counts = With(kNumberTexts, {"1", "2", "50", "51"});
    const std::vector<std::string> sizes = With(kNumberTexts, {"9", "10", "30", "31", "15 ", " 15"});
    auto preferences = [] {
        auto* dialog = new PreferencesDialog(Parent());
        dialog->Init();
        return dialog;
    };
    auto held = [](bool height) {
        return [height](PreferencesDialog& dialog) {
            dialog.SetData();
            return Number(height ? dialog.GetData().wordSearchHeight : dialog.GetData().wordSearchWidth);
        };
    };
    const std::vector<Field> fields = {
        Shown<NewWorksheetDialog>(
            "New Project, version number", Whole("version number", 0, 100), versions,
            [] { return new NewWorksheetDialog(Parent()); },
            [](wxDialog& d) { return static_cast<wxWindow*>(static_cast<NewWorksheetDialog&>(d).GetVersionControl()); },
            NewWorksheetDialog::ID_CREATE, [](NewWorksheetDialog& d) { return Number(d.GetVersion()); },
            [](wxDialog& d) {
                static_cast<NewWorksheetDialog&>(d).GetProjectList()->SetItemState(1, wxLIST_STATE_SELECTED,
                                                                                     wxLIST_STATE_SELECTED);
            }),
        Shown<HeadingDialog>(
            "Modify Heading, version number", Whole("version number", 0, 100), versions,
            [] { return new HeadingDialog(Parent()); },
            [](wxDialog& d) { return static_cast<wxWindow*>(static_cast<HeadingDialog&>(d).GetVersionControl()); },
            HeadingDialog::kOkId, [](HeadingDialog& d) { return Number(d.GetVersionNumber()); }),
        Shown<PrintingOptionsDialog>(
            "Multiple Version Printing, number of versions", Whole("number of versions", 2, 50), counts,
            [] { return new PrintingOptionsDialog(Parent()); },
            Of<PrintingOptionsDialog>([](PrintingOptionsDialog& d) -> wxWindow* { return d.GetVersionCount(); }),
            PrintingOptionsDialog::ID_PRINT, [](PrintingOptionsDialog& d) { return Number(d.GetNumVersions()); },
            [](wxDialog& d) {
                static_cast<PrintingOptionsDialog&>(d).GetPrinterList()->SetItemState(0, wxLIST_STATE_SELECTED,
                                                                                        wxLIST_STATE_SELECTED);
            }),
        Shown<PreferencesDialog>("Preferences, word search height", Whole("word search height", 10, 30), sizes,
                                 preferences, NthTextOf(0), PreferencesDialog::ID_OK, held(true)),
        Shown<PreferencesDialog>("Preferences, word search width", Whole("word search width", 10, 30), sizes,
                                 preferences, NthTextOf(1), PreferencesDialog::ID_OK, held(false)),
    };
    const size_t typed = CheckAll(fields);
    Report("the program's own dialogs", fields, typed);
}

namespace
{
// Notes every message shown while it lives, against the last outcome, and closes it with OK.
class NotedMessages : public wxModalDialogHook
{
public:
    explicit NotedMessages(std::vector<Outcome>& outcomes) : outcomes(outcomes) { Register(); }
    ~NotedMessages() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (!box)
            return wxID_NONE;
        if (!outcomes.empty())
            outcomes.back().messages.push_back(box->GetMessage());
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    std::vector<Outcome>& outcomes;
};

// A field whose text a button adds to the dialog's list while the dialog stays open: each text is
// typed (before() fills the other fields the button needs) and added; it is taken when the list
// gains one entry, whose part value() gives back.
template <class Dialog>
Field Added(const std::string& name, Rule rule, std::vector<std::string> texts, std::function<Dialog*()> make,
            std::function<wxWindow*(Dialog&)> field, std::function<void(Dialog&, size_t)> before, int addId,
            std::function<std::map<wxString, wxString>(Dialog&)> entries,
            std::function<wxString(const std::pair<const wxString, wxString>&)> value)
{
    return {name, std::move(rule), std::move(texts), [=](const std::vector<wxString>& typed) {
                std::unique_ptr<Dialog> dialog(make());
                std::vector<Outcome> outcomes;
                NotedMessages noted(outcomes);
                for (size_t i = 0; i < typed.size(); ++i)
                {
                    outcomes.push_back(Outcome());
                    before(*dialog, i);
                    outcomes.back().shown = TypeInto(field(*dialog), typed[i]);
                    if (!dialog->FindWindow(addId)->IsEnabled())
                    {
                        outcomes.back().kind = Outcome::Held;
                        continue;
                    }
                    const std::map<wxString, wxString> listed = entries(*dialog);
                    TestSupport::ClickButton(dialog.get(), addId);
                    const std::map<wxString, wxString> now = entries(*dialog);
                    if (now.size() == listed.size() + 1)
                        for (const auto& entry : now)
                            if (!listed.count(entry.first))
                            {
                                outcomes.back().kind = Outcome::Taken;
                                outcomes.back().value = value(entry);
                            }
                }
                return outcomes;
            }};
}

wxString KeyOf(const std::pair<const wxString, wxString>& entry)
{
    return entry.first;
}

wxString ValueOf(const std::pair<const wxString, wxString>& entry)
{
    return entry.second;
}

// The directions of an option dialog of the generated kinds, as its topic shows it. The eight
// dialogs share the one field of their common frame, so each but the first gets one text.
template <class Dialog>
Field Directions(const std::string& kind, const std::vector<std::string>& texts = {"  blanks both  "})
{
    return Shown<Dialog>(
        kind + " options, directions", Exact(), texts, [] { return new Dialog(Parent()); },
        [](wxDialog& d) { return static_cast<wxWindow*>(static_cast<QuestionDialog&>(d).GetDirectionsField()); },
        QuestionDialog::kOkId, [](Dialog& d) { return d.GetDirections(); });
}

wxWindow* BoxText(TextBox* box)
{
    return box->GetTextCtrl();
}

// A word for each text typed beside it, so that no word is refused as listed already.
wxString NthWord(size_t i)
{
    wxString word = "word";
    for (size_t n = i + 1; n > 0; n /= 26)
        word += static_cast<char>('a' + n % 26);
    return word;
}

void Append(std::vector<Field>& fields, const std::vector<Field>& more)
{
    fields.insert(fields.end(), more.begin(), more.end());
}

void SelectMath(wxDialog& dialog)
{
    static_cast<NewWorksheetDialog&>(dialog).GetProjectList()->SetItemState(1, wxLIST_STATE_SELECTED,
                                                                             wxLIST_STATE_SELECTED);
}
}

TEST(FieldRules, EveryTextOfTheProgramsOwnDialogsIsKeptAsTypedOrRefusedByItsRule)
{
    TestSupport::TempWorkingDir folder;
    const std::vector<std::string> words =
        With(kTexts, {"Ice Cream", "a", " b ", "c4t", "ice-cream", "abcdefghijklmnopqrstuvwxyz"});
    std::vector<Field> fields;
    Append(fields, Together<HeadingDialog>(
                       {{"Modify Heading, heading label", Exact(),
                         Of<HeadingDialog>([](HeadingDialog& d) -> wxWindow* { return d.GetCourseField(); }),
                         [](HeadingDialog& d) { return d.GetCourse(); }},
                        {"Modify Heading, project name", Exact(),
                         Of<HeadingDialog>([](HeadingDialog& d) -> wxWindow* { return d.GetTitleField(); }),
                         [](HeadingDialog& d) { return d.GetTitle(); }}},
                       kTexts, HeadingDialog::kOkId,
                       Confirmed<HeadingDialog>([] { return new HeadingDialog(Parent()); })));
    // An emptied heading label takes the name of the project's kind.
    Append(fields,
           Together<NewWorksheetDialog>(
               {{"New Project, heading label",
                 [](const std::string& shown) { return shown.empty() ? Taken("Math Worksheet") : Exact()(shown); },
                 Of<NewWorksheetDialog>([](NewWorksheetDialog& d) -> wxWindow* { return d.GetHeadingLabelField(); }),
                 [](NewWorksheetDialog& d) { return d.GetCourse(); }},
                {"New Project, project name", Exact(),
                 Of<NewWorksheetDialog>([](NewWorksheetDialog& d) -> wxWindow* { return d.GetProjectNameField(); }),
                 [](NewWorksheetDialog& d) { return d.GetTitle(); }}},
               kTexts, NewWorksheetDialog::ID_CREATE,
               Confirmed<NewWorksheetDialog>([] { return new NewWorksheetDialog(Parent()); }), SelectMath));
    fields.push_back(Shown<TextInputBox>(
        "Enter Instructions", WithoutTrailingBlanks(), kTexts,
        [] {
            auto* box = new TextInputBox(Parent(), "Enter Instructions", "Enter the instructions:");
            box->SetCheck(&Label::RefusalOf);
            return box;
        },
        [](wxDialog& d) { return BoxText(static_cast<TextInputBox&>(d).GetTextBox()); }, TextInputBox::kOkId,
        [](TextInputBox& d) { return d.GetText(); }));
    fields.push_back(Added<CrosswordDialog>(
        "crossword word list, word", Word(20), words, [] { return new CrosswordDialog(Parent()); },
        [](CrosswordDialog& d) { return static_cast<wxWindow*>(d.GetCustomWordField()); },
        [](CrosswordDialog& d, size_t) { d.GetCustomClueField()->SetValue("a clue"); }, ID_ADD_CUSTOM,
        [](CrosswordDialog& d) { return d.GetWordList(); }, KeyOf));
    fields.push_back(Added<CrosswordDialog>(
        "crossword word list, clue", TrimmedOrHeld(), kTexts, [] { return new CrosswordDialog(Parent()); },
        [](CrosswordDialog& d) { return static_cast<wxWindow*>(d.GetCustomClueField()); },
        [](CrosswordDialog& d, size_t i) { d.GetCustomWordField()->SetValue(NthWord(i)); }, ID_ADD_CUSTOM,
        [](CrosswordDialog& d) { return d.GetWordList(); }, ValueOf));
    fields.push_back(Added<WordSearchDialog>(
        "word search word list, word", Word(25), words, [] { return new WordSearchDialog(Parent()); },
        [](WordSearchDialog& d) { return static_cast<wxWindow*>(d.GetCustomWordField()); },
        [](WordSearchDialog&, size_t) {}, ID_ADD_CUSTOM, [](WordSearchDialog& d) { return d.GetWordList(); }, KeyOf));
    const size_t typed = CheckAll(fields);
    Report("texts of the program's own dialogs", fields, typed);
}

TEST(FieldRules, EveryTextOfTheQuestionDialogsIsKeptAsTypedOrRefusedByItsRule)
{
    TestSupport::TempWorkingDir folder;
    auto custom = [] {
        return std::unique_ptr<Question>(
            new CustomQuestion(TextQuestionFields().Text("Why?").Description("Reasons"), "Because."));
    };
    auto trueFalse = [] {
        return std::unique_ptr<Question>(
            new TrueFalseQuestion(TextQuestionFields().Text("The sun is a star.").Description("Sun"), true));
    };
    auto multipleChoice = [] {
        std::vector<wxString> choices = {"Mars", "Venus", "Earth", "Pluto", "Ceres"};
        return std::unique_ptr<Question>(
            new MultipleChoiceQuestion(TextQuestionFields().Text("Which is red?").Description("Planets"),
                                       MultipleChoiceAnswers().Choices(choices).Correct(0)));
    };
    auto matching = [] {
        MatchingQuestion::Pairs pairs = {{"cat", "kitten"}};
        return std::unique_ptr<Question>(
            new MatchingQuestion(TextQuestionFields().Text("Match the young.").Description("Animals"), pairs));
    };
    // The question dialogs, as the page view edits a question. A description loses its trailing
    // blanks where its kind trims it, a formatted text where its text box does.
    std::vector<Field> fields;
    Append(fields,
           Together<Question>(
               {{"open-ended question, description", WithoutTrailingBlanks(),
                 Of<CustomQuestionDialog>([](CustomQuestionDialog& d) -> wxWindow* { return d.GetDescriptionBox(); }),
                 [](Question& q) { return q.GetDescription(); }},
                {"open-ended question, question", WithoutTrailingBlanks(),
                 Of<CustomQuestionDialog>([](CustomQuestionDialog& d) { return BoxText(d.GetQuestionBox()); }),
                 [](Question& q) { return dynamic_cast<CustomQuestion&>(q).GetQuestion(); }},
                {"open-ended question, answer", Exact(),
                 Of<CustomQuestionDialog>([](CustomQuestionDialog& d) -> wxWindow* { return d.GetAnswerBox(); }),
                 [](Question& q) { return dynamic_cast<CustomQuestion&>(q).GetAnswer(); }}},
               kFreeTexts, TEXT_QUESTION_OK, Edited(custom)));
    Append(fields,
           Together<Question>(
               {{"true/false question, description", Exact(),
                 Of<TrueFalseDialog>([](TrueFalseDialog& d) -> wxWindow* { return d.GetDescriptionBox(); }),
                 [](Question& q) { return q.GetDescription(); }},
                {"true/false question, statement", WithoutTrailingBlanks(),
                 Of<TrueFalseDialog>([](TrueFalseDialog& d) { return BoxText(d.GetQuestionBox()); }),
                 [](Question& q) { return dynamic_cast<TrueFalseQuestion&>(q).GetMainText(); }}},
               kFreeTexts, TEXT_QUESTION_OK, Edited(trueFalse)));
    std::vector<Part<Question>> choiceParts = {
        {"multiple-choice question, description", Exact(),
         Of<MultipleChoiceDialog>([](MultipleChoiceDialog& d) -> wxWindow* { return d.GetDescriptionBox(); }),
         [](Question& q) { return q.GetDescription(); }},
        {"multiple-choice question, question", WithoutTrailingBlanks(),
         Of<MultipleChoiceDialog>([](MultipleChoiceDialog& d) { return BoxText(d.GetQuestionBox()); }),
         [](Question& q) { return dynamic_cast<MultipleChoiceQuestion&>(q).GetMainText(); }}};
    for (int choice = 0; choice < 5; ++choice)
        choiceParts.push_back(
            {"multiple-choice question, choice " + std::string(1, static_cast<char>('A' + choice)), Exact(),
             Of<MultipleChoiceDialog>(
                 [choice](MultipleChoiceDialog& d) -> wxWindow* { return d.GetChoiceBox(choice); }),
             [choice](Question& q) { return dynamic_cast<MultipleChoiceQuestion&>(q).GetAnswerText(choice); }});
    Append(fields, Together<Question>(choiceParts, kFreeTexts, MultipleChoiceDialog::ID_OK, Edited(multipleChoice)));
    Append(fields,
           Together<Question>(
               {{"matching question, description", Exact(),
                 Of<MatchingDialog>([](MatchingDialog& d) -> wxWindow* { return d.GetDescriptionBox(); }),
                 [](Question& q) { return q.GetDescription(); }},
                {"matching question, instructions", WithoutTrailingBlanks(),
                 Of<MatchingDialog>([](MatchingDialog& d) { return BoxText(d.GetInstructionsBox()); }),
                 [](Question& q) { return dynamic_cast<MatchingQuestion&>(q).GetMainText(); }}},
               kFreeTexts, MatchingDialog::ID_OK, Edited(matching)));
    fields.push_back(Added<MatchingDialog>(
        "matching question, clue", TrimmedOrHeld(), kTexts, [] { return new MatchingDialog(Parent()); },
        [](MatchingDialog& d) { return static_cast<wxWindow*>(d.GetClueBox()); },
        [](MatchingDialog& d, size_t i) { d.GetAnswerBox()->SetValue(NthWord(i)); }, MatchingDialog::ID_ADD,
        [](MatchingDialog& d) { return *d.GetList(); }, KeyOf));
    fields.push_back(Added<MatchingDialog>(
        "matching question, answer", TrimmedOrHeld(), kTexts, [] { return new MatchingDialog(Parent()); },
        [](MatchingDialog& d) { return static_cast<wxWindow*>(d.GetAnswerBox()); },
        [](MatchingDialog& d, size_t i) { d.GetClueBox()->SetValue(NthWord(i)); }, MatchingDialog::ID_ADD,
        [](MatchingDialog& d) { return *d.GetList(); }, ValueOf));
    // The option dialogs of the generated kinds, each with the directions of its questions.
    fields.push_back(Directions<ArithmeticDialog>("integer operations", kFreeTexts));
    fields.push_back(Directions<DecimalDialog>("decimal operations"));
    fields.push_back(Directions<FractionOperationDialog>("fraction operations"));
    fields.push_back(Directions<MixedNumbersDialog>("fraction basics"));
    fields.push_back(Directions<FactorizationDialog>("factorization"));
    fields.push_back(Directions<StatComputationDialog>("statistics"));
    fields.push_back(Directions<EquationDialog>("equations"));
    fields.push_back(Directions<GraphingLinesDialog>("graphing"));
    Append(fields, Together<EquationPuzzleDialog>(
                       {{"hidden message puzzle, directions", Exact(),
                         Of<EquationPuzzleDialog>(
                             [](EquationPuzzleDialog& d) -> wxWindow* { return d.GetDirectionsText(); }),
                         [](EquationPuzzleDialog& d) { return d.GetDirections(); }}},
                       kFreeTexts, ID_PUZZLE_OK,
                       Confirmed<EquationPuzzleDialog>([] { return new EquationPuzzleDialog(Parent()); }),
                       [](wxDialog& d) { static_cast<EquationPuzzleDialog&>(d).SetMessage("secret"); }));
    fields.push_back(Shown<EquationPuzzleDialog>(
        "hidden message puzzle, message",
        [](const std::string& shown) {
            for (char c : Lower(shown))
                if (c >= 'a' && c <= 'z')
                    return Taken(wxString::FromUTF8(shown));
            return Refused("The hidden message needs at least one letter from a to z.");
        },
        With(kFreeTexts, {"12", "   "}), [] { return new EquationPuzzleDialog(Parent()); },
        [](wxDialog& d) { return static_cast<wxWindow*>(static_cast<EquationPuzzleDialog&>(d).GetMessageText()); },
        ID_PUZZLE_OK, [](EquationPuzzleDialog& d) { return d.GetMessage(); }));
    fields.push_back(Shown<EquationEditDialog>(
        "Equation Editor, equation",
        [](const std::string& shown) {
            return Trimmed(shown).empty()
                       ? Refused("The equation is empty: type it as you would into a graphing calculator, such as "
                                 "3(x - 2) = 12, or press Cancel.")
                       : Taken(wxString::FromUTF8(shown));
        },
        {"", "   ", "2x = 4", " 2x = 4", "2x = 4 ", "x/2 = 3"}, [] { return new EquationEditDialog(Parent(), 1); },
        [](wxDialog& d) { return static_cast<wxWindow*>(static_cast<EquationEditDialog&>(d).GetEquationBox()); },
        EquationEditDialog::kOkId, [](EquationEditDialog& d) { return d.GetEquationSyntax(); }));
    fields.push_back(Shown<EquationEditDialog>(
        "Equation Editor, solution", Exact(), {"", "x = 2", " x = 2", "x = 2 "},
        [] {
            auto* editor = new EquationEditDialog(Parent(), 1);
            editor->SetEquationSyntax("2x = 4");
            return editor;
        },
        [](wxDialog& d) { return static_cast<wxWindow*>(static_cast<EquationEditDialog&>(d).GetSolutionBox()); },
        EquationEditDialog::kOkId, [](EquationEditDialog& d) { return d.GetSolution(); }));
    const size_t typed = CheckAll(fields);
    Report("texts of the question dialogs", fields, typed);
}
