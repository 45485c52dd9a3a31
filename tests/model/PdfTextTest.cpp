// What the teacher sees on the page is what the PDF holds: every character, in the face the
// screen measured it in, broken into the same lines.
#include <gtest/gtest.h>
#include <wx/filename.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "kinds/basic/Arithmetic.h"
#include "model/CairoPdfDocument.h"
#include "model/Document.h"
#include "model/Heading.h"
#include "model/HeadingFields.h"
#include "model/Label.h"
#include "model/PageFont.h"
#include "model/QuestionType.h"
#include "model/RandomSource.h"
#include "model/RecordWriter.h"
#include "model/TextFormatCode.h"
#include "model/TextMeasure.h"
#include "support/PdfInspection.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

namespace
{
// The words of a text, joined by single blanks, as pdftotext gives a line.
std::string Words(const wxString& text)
{
    // Format codes are stripped first, then the stream's >> splits on any run of whitespace, so "a
    // b\n c" comes back as "a b c", the form a line of pdftotext output takes.
    std::istringstream in(std::string(TextFormatCode::Strip(text).utf8_str()));
    std::string words;
    for (std::string word; in >> word;)
        words += (words.empty() ? "" : " ") + word;
    return words;
}

wxString Exported(Document& document, TestSupport::TempDir& dir, const wxString& name)
{
    // The layout is run before export so that the pages, and the lines each label wrapped into,
    // match what the document now holds.
    document.SetLayout();
    CairoPdfDocument pdf;
    // EXPECT rather than ASSERT keeps the helper returning the path even when export or saving
    // fails, so the caller goes on to report what the file lacks.
    EXPECT_TRUE(document.ExportToPDF(&pdf));
    const wxString path = dir.File(name);
    wxString error;
    EXPECT_TRUE(pdf.SaveAsFile(path, &error)) << error.ToStdString();
    return path;
}

// A label record as a version that wrote its texts' bytes unconverted left it.
void WriteLabel(RecordWriter& out, const std::string& bytes)
{
    // The head of a label record is written field by field as raw integers, followed by the font
    // and text as raw bytes with no conversion, so the reader has to recognise and convert the
    // encoding itself.
    for (int value : {static_cast<int>(QT_LABEL), 30, 770, 0, 1, 0})
        out.WriteInt32(value);
    out.WriteRawText("Sans 12");
    out.WriteRawText(bytes);
}

TEST(PdfTextTest, EveryCharacterOfTheWorksheetIsInThePdfInEmbeddedFonts)
{
    // Used twice: as the heading's title here, and as the exact byte sequence searched for in the
    // PDF's extracted text.
    const char* const title = "G\xC3\xA9om\xC3\xA9trie \xE2\x80\x93 \xCF\x80";
    const char* const texts[] = {
        "\xCF\x80 \xE2\x89\x88 3.14, x\xC2\xB2 \xE2\x88\x92 1 \xE2\x89\xA4 \xE2\x88\x9A" "2, \xC5\x81\xC3\xB3" "d\xC5\xBA, "
        "\xCE\xA9mega",
        "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC: \xCE\xB1\xCE\xB2\xCE\xB3 \xCE\xB4\xCE\xB5\xCE\xB6",
        "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9: \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, "
        "\xD0\xBC\xD0\xB8\xD1\x80",
        "\xC3\x87" "a va! O\xC3\xB9 est l'\xC3\xA9l\xC3\xA8ve, na\xC3\xAFve fa\xC3\xA7" "ade, \xC3\x85ngstr\xC3\xB6m, "
        "\xC3\x98re, \xC3\x91" "and\xC3\xBA",
        "Signs: 5 \xE2\x88\x92 3 \xE2\x89\xA4 4 \xE2\x89\xA5 1, 2 \xE2\x89\x88 2.01, \xE2\x88\x9A" "9 = 3, \xCF\x80r\xC2\xB2, 2\xC2\xB3 = 8, 6 \xC3\xB7 2 \xC3\x97 3 = 9",
    };
    // Typed in an older version on Windows: curly quotes, euro, dashes, an ellipsis.
    const std::string windows1252 = "\x93Price: \x80" "5\x94 \x96 it\x92s \x85 \x97 done";
    // The UTF-8 form the reader is expected to turn the raw windows1252 bytes into; it is looked
    // for in the PDF text, not the raw bytes.
    const char* const windows1252Shown =
        "\xE2\x80\x9CPrice: \xE2\x82\xAC" "5\xE2\x80\x9D \xE2\x80\x93 it\xE2\x80\x99s \xE2\x80\xA6 \xE2\x80\x94 done";

    // A whole document file is built by hand (the file magic, the project, a name, the counts, the
    // heading, then the labels) so that SampleDocuments::Read goes through the same path an old
    // file on disk would.
    RecordWriter out;
    for (int magic : DocumentBase::DocumentFileMagic)
        out.WriteInt32(magic);
    out.WriteInt32(PROJECT_TEST);
    out.WriteRawText("legacy.swd");
    // The value size+2 matches the records written after it: the heading, one label per text, and
    // the windows1252 label.
    for (int value : {0, static_cast<int>(std::size(texts)) + 2, 0, 1, 1, 10})
        out.WriteInt32(value);
    Heading heading;
    heading.SetTitle(wxString::FromUTF8(title));
    heading.SetCourse("Math 7");
    heading.Save(out);
    for (const char* text : texts)
        WriteLabel(out, text);
    WriteLabel(out, windows1252);

    SampleDocuments::Owned owned;
    ASSERT_TRUE(SampleDocuments::Read(out.GetBytes(), owned));
    TestSupport::TempDir dir;
    const wxString path = Exported(*owned.document, dir, "characters.pdf");

    // Each string is found with a plain substring search, so a character lost or swapped anywhere
    // in a label fails its own expectation and prints the whole extracted text.
    const std::string text = PdfInspection::Text(path);
    EXPECT_NE(std::string::npos, text.find(title)) << text;
    for (const char* expected : texts)
        EXPECT_NE(std::string::npos, text.find(expected)) << expected << " in\n" << text;
    EXPECT_NE(std::string::npos, text.find(windows1252Shown)) << text;
    // None of the inputs contains '?', so any '?' in the extracted text is a character that was
    // replaced when no face could show it.
    EXPECT_EQ(std::string::npos, text.find('?')) << text;

    const std::vector<PdfInspection::Font> fonts = PdfInspection::FontList(path);
    // Guards the loop below, which would pass with nothing to check if the font list came back
    // empty.
    EXPECT_FALSE(fonts.empty());
    for (const PdfInspection::Font& font : fonts)
        EXPECT_TRUE(font.embedded) << font.name << " in\n" << PdfInspection::Fonts(path);
}

// The width the screen gives a drawn line: its runs, bold where a code makes them bold, in the
// 12-point sans-serif a cell draws labels in.
int ScreenWidth(const wxString& line)
{
    // Bold state carries across runs: a bold code stays in force until a matching off code ends
    // it.
    int width = 0;
    bool bold = false;
    wxString run;
    // Measures the pending run in the weight in force, then empties it; every switch of weight
    // goes through here.
    auto measure = [&] {
        width += TextMeasure::Width(run, PageFont::Sans(12, bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL));
        run.clear();
    };
    for (size_t i = 0; i < line.length();)
    {
        // At reports length 0 when no format code starts at i, so plain characters pile up in run
        // until the next code.
        const TextFormatCode::Code code = TextFormatCode::At(line, i);
        if (code.length == 0)
        {
            run += line[i++];
            continue;
        }
        // The text before a code is measured in the weight in force before the code changes it.
        measure();
        if (code.letter == 'b')
            bold = code.on;
        i += code.length;
    }
    // Only the final run is trimmed on the right, because trailing blanks leave no ink and add
    // nothing to the printed line's extent. For example, "word " is measured as "word".
    wxString trimmed = run;
    run = trimmed.Trim(true);
    measure();
    return width;
}

TEST(PdfTextTest, WrappedLabelsBreakInThePdfWhereTheScreenBrokeThem)
{
    const wxString texts[] = {
        "Write each fraction in lowest terms, then add the two fractions and write the sum as a mixed "
        "number wherever you can; check every answer by subtracting.",
        wxString::FromUTF8("G\xC3\xA9om\xC3\xA9trie \xE2\x80\x93 \xCF\x80 \xE2\x89\x88 3.14: measure the radius of "
                           "each circle, then find its circumference and its area to the nearest tenth of a "
                           "centim\xC3\xA8tre, and round \xE2\x80\x9Cup\xE2\x80\x9D only when told."),
        wxString::FromUTF8("\xD0\x9F\xD1\x80\xD0\xBE\xD1\x87\xD0\xB8\xD1\x82\xD0\xB0\xD0\xB9\xD1\x82\xD0\xB5 "
                           "\xD0\xB7\xD0\xB0\xD0\xB4\xD0\xB0\xD1\x87\xD1\x83 \xD0\xB2\xD0\xBD\xD0\xB8\xD0\xBC\xD0\xB0"
                           "\xD1\x82\xD0\xB5\xD0\xBB\xD1\x8C\xD0\xBD\xD0\xBE \xD0\xB8 \xD0\xB7\xD0\xB0\xD0\xBF\xD0\xB8"
                           "\xD1\x88\xD0\xB8\xD1\x82\xD0\xB5 \xD0\xBE\xD1\x82\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBF\xD0\xBE"
                           "\xD0\xBB\xD0\xBD\xD1\x8B\xD0\xBC \xD0\xBF\xD1\x80\xD0\xB5\xD0\xB4\xD0\xBB\xD0\xBE\xD0\xB6"
                           "\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xB5\xD0\xBC, \xD1\x83\xD0\xBA\xD0\xB0\xD0\xB7\xD0\xB0\xD0\xB2 "
                           "\xD0\xB5\xD0\xB4\xD0\xB8\xD0\xBD\xD0\xB8\xD1\x86\xD1\x8B \xD0\xB8\xD0\xB7\xD0\xBC\xD0\xB5"
                           "\xD1\x80\xD0\xB5\xD0\xBD\xD0\xB8\xD1\x8F \xD0\xB8 \xD0\xBE\xD0\xBA\xD1\x80\xD1\x83\xD0\xB3"
                           "\xD0\xBB\xD0\xB8\xD0\xB2 \xD0\xB4\xD0\xBE \xD1\x86\xD0\xB5\xD0\xBB\xD1\x8B\xD1\x85."),
        TextFormatCode::Bold("Directions:") +
            " read every question twice before you answer it, show all of your work in the space below each "
            "question, and circle your final answer so your teacher can find it quickly.",
        "Mmmm WWWW mmmm wwww MMMM Wwww Mwmw wMwM MMWW wwmm mWmW WmWm MMMM wwww WWWW mmmm MmMm WwWw mMmM wWwW "
        "MWMW mwmw",
    };
    Document document("wrap.swd", 1);
    document.SetProjID(PROJECT_TEST);
    // The heading carries no date, so no extra line stands between the heading and the labels in
    // the extracted text.
    HeadingFields undated{"Wrapping", "Math 7"};
    undated.showDate = false;
    document.AddHeading(undated);
    // Pointers are kept only for reading GetLines after layout; the document owns the labels once
    // Add takes them.
    std::vector<const Label*> labels;
    for (const wxString& text : texts)
    {
        auto* label = new Label(text, PageFont::Sans(12), wxSize(770, 30));
        document.Add(label);
        labels.push_back(label);
    }
    TestSupport::TempDir dir;
    const wxString path = Exported(document, dir, "wrap.pdf");
    // Each TextLine holds a line's joined words and its horizontal extent, and both are used for
    // every screen line below.
    const std::vector<PdfInspection::TextLine> pdfLines = PdfInspection::TextLines(path);
    std::ostringstream shown;
    for (const PdfInspection::TextLine& line : pdfLines)
        shown << line.words << "\n";

    for (const Label* label : labels)
    {
        const std::vector<wxString>& lines = label->GetLines();
        ASSERT_GE(lines.size(), 2u) << "each text wraps on the screen";
        size_t found = pdfLines.size();
        // The loop stops at the first PDF line that matches a label's opening line, and the
        // label's remaining lines must follow it in order.
        for (size_t i = 0; i < pdfLines.size() && found == pdfLines.size(); ++i)
            if (pdfLines[i].words == Words(lines[0]))
                found = i;
        ASSERT_LT(found, pdfLines.size()) << Words(lines[0]) << " in\n" << shown.str();
        // Checked before indexing, so a label whose later lines fell off the end of the PDF output
        // stops the test instead of reading past the vector.
        ASSERT_LE(found + lines.size(), pdfLines.size());
        for (size_t k = 0; k < lines.size(); ++k)
        {
            const PdfInspection::TextLine& printed = pdfLines[found + k];
            EXPECT_EQ(Words(lines[k]), printed.words) << "line " << k << " in\n" << shown.str();
            // And each line ends in the PDF where it ends on the screen.
            const double printedWidth = (printed.xMax - printed.xMin) * 4.0 / 3.0;
            const int screenWidth = ScreenWidth(lines[k]);
            // The tolerance is 1 plus 1% of the screen width. For example, a 600-wide line may be
            // off by 7, which is enough to catch a line drawn in a different face or with a word
            // moved.
            EXPECT_NEAR(screenWidth, printedWidth, 1.0 + screenWidth * 0.01) << printed.words;
        }
    }
}

TEST(PdfTextTest, ATwoPageWorksheetMakesASmallFile)
{
    // A fixed seed makes the 50 random sums the same on every run, so the page count and the file
    // size are reproducible.
    RandomSource::Seed(7);
    Document document("small.swd", 1);
    document.SetProjID(PROJECT_MATH);
    document.AddHeading({"Adding Integers", "Math 7", "Friday, March 6, 2026"});
    document.AddDirections("Add.");
    for (int i = 0; i < 50; ++i)
        document.Add(new Arithmetic(ArithmeticOptions().Operation(OPERATION_ADDITION).Min(100).Max(999)));
    document.SetLayout();
    // Asserted before export, so the size limit is always checked against a two-page file.
    ASSERT_EQ(2, document.GetNumPages());
    TestSupport::TempDir dir;
    const wxString path = Exported(document, dir, "two-pages.pdf");
    const wxULongLong size = wxFileName::GetSize(path);
    // The byte count is recorded in the test report, so the size can be followed over time even
    // while it stays under the limit.
    RecordProperty("bytes", std::to_string(size.GetValue()));
    EXPECT_LT(size.GetValue(), 150u * 1024u);
    // Confirms the small file still holds its text and is not small because its content went
    // missing.
    EXPECT_NE(std::string::npos, PdfInspection::Text(path).find("Adding Integers"));
}
}
