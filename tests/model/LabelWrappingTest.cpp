// Wrapping works out its widths from each font's character widths instead of measuring every
// candidate: it must give exactly the lines that measuring every candidate gives, with the real
// fonts, for every kind of text a teacher types.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <wx/font.h>

#include "model/Label.h"
#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/TextFormatCode.h"
#include "model/TextMeasure.h"
#include "model/WordWidths.h"

namespace
{
wxString TrimmedRight(wxString text)
{
    text.Trim(true);
    return text;
}

// The wrapping as it measured every candidate on the measuring context.
std::vector<wxString> PlainLines(wxString const& text, int maxWidth, wxFont const& font)
{
    std::vector<wxString> result;
    const size_t length = text.length();
    if (length == 0)
    {
        result.push_back(wxString());
        return result;
    }
    size_t start = 0;
    for (size_t end = 1; end <= length; ++end)
    {
        const wxString candidate = TrimmedRight(text.Mid(start, end - start));
        const int w = TextMeasure::Width(candidate, font);
        if (w > maxWidth - 30 && text[end - 1] == ' ')
        {
            result.push_back(candidate);
            start = end;
        }
        else if (w >= maxWidth)
        {
            bool broken = false;
            for (size_t i = std::min(end, length - 1) + 1; i-- > start;)
            {
                if (text[i] == ' ')
                {
                    result.push_back(text.Mid(start, i - start));
                    start = i + 1;
                    broken = true;
                    break;
                }
            }
            if (!broken)
            {
                result.push_back(candidate);
                start = end;
            }
        }
    }
    if (start < length)
        result.push_back(TrimmedRight(text.Mid(start)));
    return result;
}

// Words a teacher types, with the pairs fonts kern most ("AV", "To", "Wa", "y.") and letters
// some fonts join ("ffi").
const char* const kWords[] = {"the",   "AVOID",  "To",       "Ta",      "office", "affluent",  "WAVE",  "Yachts",
                              "x",     "3x + 5", "= 20?",    "(paren)", "1,234.56", "\"Quoted\"", "L'T",   "y.",
                              "Wa",    "baffle", "staffing", "iiii",   "Mississippi", "photosynthesis", "r.",  "F.",        "P.",    "-7"};

// Letters, digits and signs running on without a blank, length of them.
wxString Run(int length)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,;-";
    wxString run;
    for (int k = 0; k < length; ++k)
        run += kLetters[k % (sizeof(kLetters) - 1)];
    return run;
}

// The character, count times.
wxString Repeated(wxUniChar c, int count)
{
    return wxString(c, static_cast<size_t>(count));
}

// A text of about length characters of those words, sometimes with two blanks in a row.
wxString Words(int length, int seed)
{
    RandomSource::Seed(static_cast<unsigned>(seed));
    wxString text;
    while (static_cast<int>(text.length()) < length)
    {
        if (!text.empty())
            text += RandomSource::Next() % 9 == 0 ? "  " : " ";
        text += kWords[RandomSource::Next() % (sizeof(kWords) / sizeof(kWords[0]))];
    }
    return text;
}

std::vector<wxString> Texts()
{
    const wxString b = TextFormatCode::On('b');
    const wxString endB = TextFormatCode::Off('b');
    std::vector<wxString> texts = {
        "",
        " ",
        "Add.",
        b + "Directions:" + endB + " Solve each equation and use the letter-solution pairs to reveal the message.",
        wxString('W', 200),
        "   leading blanks and trailing blanks   ",
        "two  blanks  between  every  word  of  this  sentence  to  see  where  lines  begin  with  one",
        wxString::FromUTF8("Accents: élève, garçon, Straße, naïve, déjà vu, À la carte; ¿Qué? ¡Sí! £5 ½ ¼ ×÷ ±"),
        wxString::FromUTF8("Tabs\tand\tnew\nlines\rare measured by the context itself, as are Ελληνικά, кириллица and €5"),
        b + "Question: " + endB + wxString('M', 40) + " " + wxString('m', 60) + " end",
        // Runs far longer than a line without a blank: cut where they reach the width, line after
        // line, alone or after words, and ending in a blank.
        Run(400),
        "Copy this: " + Run(300) + " and then " + Run(120) + " ",
        // Blanks running on for longer than a line, between words and at the end.
        "start" + Repeated(' ', 300) + "end" + Repeated(' ', 80),
        // Characters that take no room: lines that never fill.
        Repeated(wxUniChar(0x200B), 300) + " then words after them",
        // Characters measured by the context itself (NULs and other control characters, tabs,
        // soft hyphens, a script shaped across its letters), in runs longer than a line.
        Repeated(wxUniChar(0), 300),
        "a" + Repeated(wxUniChar(0), 150) + " b " + Repeated(wxUniChar(0), 150) + " c " + Run(200),
        Repeated('\t', 60) + "x " + Run(150) + Repeated(wxUniChar(0x07), 40) + Run(150),
        Run(150) + wxUniChar(0xAD) + Run(150) + " " + wxUniChar(0xAD),
        Repeated(wxUniChar(0x05E9), 120) + " " + Repeated(wxUniChar(0x05DC), 120),
    };
    for (int seed = 1; seed <= 5; ++seed)
        texts.push_back(Words(seed == 5 ? 250 : 130, seed));
    return texts;
}

TEST(LabelWrappingTest, GivesExactlyTheLinesOfMeasuringEveryCandidate)
{
    // The font the program wraps in, and one that joins more letters.
    const wxFont fonts[] = {PageFont::Sans(12, wxFONTWEIGHT_BOLD),
                            PageFont::Make(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC)};
    // Widths the program wraps at (clues, questions), a narrow one where most words are cut, and
    // one where every blank ends a line (the narrowest a text is wrapped at to fit its room).
    const int widths[] = {20, 40, 325, 725};
    int lines = 0;
    for (const wxFont& font : fonts)
        for (const wxString& text : Texts())
            for (int width : widths)
            {
                const std::vector<wxString> plain = PlainLines(text, width, font);
                EXPECT_EQ(plain, Label::SetLines(text, width, font))
                    << "\"" << text << "\" at " << width << " in " << font.GetNativeFontInfoDesc();
                lines += static_cast<int>(plain.size());
            }
    EXPECT_GT(lines, 300);
    // Every font's widths were worked out, not measured again after a difference was found.
    for (const wxFont& font : fonts)
        EXPECT_NE(nullptr, WordWidths::For(font)) << font.GetNativeFontInfoDesc();
}

TEST(LabelWrappingTest, FixedMetricsWrapAsTheyMeasure)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    const wxFont font(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
    for (const wxString& text : Texts())
        for (int width : {20, 40, 300, 760})
            EXPECT_EQ(PlainLines(text, width, font), Label::SetLines(text, width, font)) << text << " at " << width;
}
}
