// Every kind that wraps its texts or lays them out on a line lays out about as many characters as
// its texts hold, however they run: a long run without a blank (a pasted address, a row of
// dashes, what a damaged file holds), blanks for longer than a line, characters that take no room
// (a line that never fills), or characters only the measuring context itself can measure. Wrapping
// that measured its candidate line again for every character it added laid out a square of the
// run's length: seconds of work for a few thousand characters, at every layout and every draw.
//
// The work is counted, not timed: the characters laid out on the page's basis, to be measured or
// drawn, while an item is built and drawn once, for a text and for one ten times as long: the
// longer may lay out no more for each of its characters, whatever the machine's speed.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/Heading.h"
#include "model/Label.h"
#include "model/PageFont.h"
#include "model/PageText.h"
#include "model/RandomSource.h"
#include "model/TextMeasure.h"
#include "puzzles/WordBank.h"
#include "quiz/CustomQuestion.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TrueFalseQuestion.h"

namespace
{
// Two lengths ten times apart: where the cost grows with the square of a run's length, the
// longer lays out ten times as much for each of its characters.
constexpr size_t kShort = 2000;
constexpr size_t kLong = 20000;

// The text's shapes, each of the length asked for.
struct Shape
{
    const char* name;
    wxString piece;
};

wxString Repeat(const wxString& piece, size_t length)
{
    wxString text;
    while (text.length() < length)
        text += piece;
    return text.Left(length);
}

const Shape kShapes[] = {
    {"words and blanks", "Measure the sides of each triangle, then find its perimeter. "},
    {"a run of letters without a blank", "abcdefghijklmnopqrstuvwxyz0123456789"},
    {"one letter repeated", "W"},
    {"blanks", " "},
    {"characters that take no room", wxString(wxUniChar(0x200B))},
    {"NULs", wxString(wxUniChar(0))},
    {"NULs between blanks", wxString(wxUniChar(0)) + " "},
    {"words with tabs", "Measure\tthe sides\tof each triangle. "},
    {"letters with control characters", wxString("abcdefgh") + wxUniChar(0x07)},
};

// The characters laid out while the work runs.
size_t LaidOut(const std::function<void()>& work)
{
    const size_t before = PageText::CharactersLaidOut();
    work();
    return PageText::CharactersLaidOut() - before;
}

// Whether the longer text laid out at most twice as much for each of its characters as the
// shorter, give or take one character for each of its own.
bool Flat(size_t shortLaidOut, size_t longLaidOut)
{
    return longLaidOut <= 2 * (kLong / kShort) * shortLaidOut + kLong;
}

// The characters of the text that are not blanks, tabs or line breaks.
size_t Visible(const wxString& text)
{
    size_t visible = 0;
    for (wxUniChar c : text)
        visible += !wxIsspace(c);
    return visible;
}

// Builds an item of the kind around the text and draws it on the measuring context, as the page
// view and the PDF draw it.
struct Kind
{
    const char* name;
    std::function<Question*(const wxString&)> build;
};

const Kind kKinds[] = {
    {"instructions", [](const wxString& text) { return Label::Instructions(text, PageFont::Sans(12)); }},
    {"an open-ended question and its answer",
     [](const wxString& text) { return new CustomQuestion(TextQuestionFields().Text(text), text); }},
    {"a true/false statement",
     [](const wxString& text) { return new TrueFalseQuestion(TextQuestionFields().Text(text), true); }},
    {"a multiple-choice question and a choice",
     [](const wxString& text) {
         return new MultipleChoiceQuestion(TextQuestionFields().Text(text),
                                           MultipleChoiceAnswers().Choices({text, "B", "C", "D", ""}).Correct(0));
     }},
    {"a matching row's clue and answer",
     [](const wxString& text) {
         RandomSource::Seed(1);
         return new MatchingQuestion(TextQuestionFields().Text("Match."), {{text, text}, {"x", "y"}});
     }},
    {"a word bank's words",
     [](const wxString& text) {
         std::map<wxString, wxString> words;
         for (size_t start = 0; start < text.length(); start += 40)
             words[text.Mid(start, 40) + wxString::Format("%zu", start)] = "clue";
         return WordBank::Of(words);
     }},
    {"a heading's title and course",
     [](const wxString& text) {
         auto* heading = new Heading();
         heading->SetTitle(text);
         heading->SetCourse(text);
         return heading;
     }},
};
}

TEST(WrapLengthTest, EveryKindLaysOutAboutAsManyCharactersAsItsTextHolds)
{
    for (const Kind& kind : kKinds)
        for (const Shape& shape : kShapes)
        {
            auto buildAndDraw = [&](size_t length) {
                return LaidOut([&]() {
                    std::unique_ptr<Question> item(kind.build(Repeat(shape.piece, length)));
                    item->SetShowAnswer(true);
                    item->Draw(TextMeasure::Context(TextMeasure::DefaultFont()), 1.0, 0, 0);
                });
            };
            const size_t shortLaidOut = buildAndDraw(kShort);
            const size_t longLaidOut = buildAndDraw(kLong);
            EXPECT_TRUE(Flat(shortLaidOut, longLaidOut))
                << kind.name << " with " << shape.name << ": " << shortLaidOut << " characters laid out for "
                << kShort << ", " << longLaidOut << " for " << kLong;
        }
}

// Wrapping alone, in fonts not measured before (nothing kept from an earlier wrap), at the widths
// the program wraps at.
TEST(WrapLengthTest, WrappingLaysOutAboutAsManyCharactersAsTheTextHolds)
{
    int points = 7;
    for (const Shape& shape : kShapes)
        for (int width : {20, 160, 700})
        {
            const wxFont font = PageFont::Make(points++, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
            std::vector<wxString> lines;
            const size_t shortLaidOut = LaidOut([&]() { Label::SetLines(Repeat(shape.piece, kShort), width, font); });
            const wxString text = Repeat(shape.piece, kLong);
            const size_t longLaidOut = LaidOut([&]() { lines = Label::SetLines(text, width, font); });
            EXPECT_TRUE(Flat(shortLaidOut, longLaidOut))
                << shape.name << " at " << width << ": " << shortLaidOut << " characters laid out for " << kShort
                << ", " << longLaidOut << " for " << kLong;
            // Nothing of the text is lost but the blanks the lines end at.
            size_t kept = 0;
            for (const wxString& line : lines)
                kept += Visible(line);
            EXPECT_EQ(Visible(text), kept) << shape.name << " at " << width;
        }
}
