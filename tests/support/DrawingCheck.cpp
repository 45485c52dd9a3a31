/*
 * Reads back what a question draws in two ways: as words, from the texts a FixedMetricsDC records,
 * split by colour into question and answer words; and as a bitmap drawn on white, scanned for red
 * and dark ink. PreviewFaults applies both to a QuestionPreview: each placed sample must show an
 * answer, the preview's answer words must be the samples' in placement order, every text must
 * start inside the preview, and some red must be painted.
 */
#include "support/DrawingCheck.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/arrstr.h>
#include <wx/dcmemory.h>

#include "model/FixedMetricsDC.h"
#include "model/PageFont.h"
#include "model/Question.h"
#include "widgets/QuestionPreview.h"

namespace
{
void Append(std::string& words, const wxString& text)
{
    // Spaces only place texts; a reader sees words.
    for (const wxString& word : wxSplit(text, ' ', 0))
    {
        if (word.empty())
            continue;
        // Appending "x = 3" to "Solve" gives "Solve x = 3".
        if (!words.empty())
            words += " ";
        words += word.ToStdString(wxConvUTF8);
    }
}

template <class Test>
wxRect BoxOf(const wxImage& image, Test test)
{
    // The edges start inverted, left at the width and right at -1, so the first match sets all
    // four.
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (test(image, x, y))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // No matching pixel gives an empty rectangle.
    if (right < 0)
        return wxRect();
    // The two-point form includes both corners: a match at x 2 through 5 gives a width of 4.
    return wxRect(wxPoint(left, top), wxPoint(right, bottom));
}
}

namespace DrawingCheck
{
Words WordsOf(const FixedMetricsDC& dc)
{
    Words words;
    for (const auto& text : dc.GetDrawnTexts())
    {
        // Only exact pure red counts as answer text; any other colour, or none, is question text.
        const bool red = text.colour.IsOk() && text.colour.Red() == 255 && text.colour.Green() == 0 &&
                         text.colour.Blue() == 0;
        Append(red ? words.answer : words.question, text.text);
    }
    return words;
}

Words WordsOf(Question& question, bool showAnswer)
{
    // Draws at scale 1 at 0,0, and leaves the question's show-answer flag set to showAnswer.
    FixedMetricsDC dc(10, 16);
    dc.SetFont(PageFont::Sans(12));
    question.SetShowAnswer(showAnswer);
    question.Draw(dc, 1.0, 0, 0);
    return WordsOf(dc);
}

wxImage Picture(Question& question, bool showAnswer)
{
    // The bitmap is the question's size plus a margin on each side, and the question is drawn at
    // Margin(), Margin() inside it.
    wxBitmap bitmap(question.GetWidth() + 2 * Margin(), question.GetHeight() + 2 * Margin(), 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        // Cleared to white so IsInk, IsRed and WhiteBox see only what the question drew.
        dc.Clear();
        dc.SetFont(PageFont::Sans(12));
        question.SetShowAnswer(showAnswer);
        question.Draw(dc, 1.0, Margin(), Margin());
    }
    return bitmap.ConvertToImage();
}

wxRect BoxInPicture(Question& question)
{
    return wxRect(Margin(), Margin(), question.GetWidth(), question.GetHeight());
}

bool IsRed(const wxImage& image, int x, int y)
{
    // A pixel is red with red above 200 and green and blue below 80, as 230,40,40; it is ink when
    // all three are below 128.
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80;
}

bool IsInk(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128;
}

wxRect RedBox(const wxImage& image)
{
    return BoxOf(image, IsRed);
}

wxRect InkBox(const wxImage& image)
{
    return BoxOf(image, IsInk);
}

wxRect WhiteBox(const wxImage& image)
{
    // Only exact white, the background Picture clears to, counts.
    return BoxOf(image, [](const wxImage& picture, int x, int y) {
        return picture.GetRed(x, y) == 255 && picture.GetGreen(x, y) == 255 && picture.GetBlue(x, y) == 255;
    });
}

int CountRed(const wxImage& image)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += IsRed(image, x, y) ? 1 : 0;
    return count;
}

int CountRedOverInk(const wxImage& sheet, const wxImage& key)
{
    int count = 0;
    // Only the area both images cover is compared.
    for (int y = 0; y < std::min(sheet.GetHeight(), key.GetHeight()); ++y)
        for (int x = 0; x < std::min(sheet.GetWidth(), key.GetWidth()); ++x)
            count += IsInk(sheet, x, y) && IsRed(key, x, y) ? 1 : 0;
    return count;
}

wxImage PreviewPicture(QuestionPreview& preview)
{
    const wxSize size = preview.GetClientSize();
    // At least 1x1, so a preview with an empty client area still gives a bitmap.
    wxBitmap bitmap(std::max(size.x, 1), std::max(size.y, 1), 24);
    {
        wxMemoryDC dc(bitmap);
        preview.Render(dc);
    }
    return bitmap.ConvertToImage();
}

Words PreviewWords(QuestionPreview& preview)
{
    FixedMetricsDC dc(10, 16);
    preview.Render(dc);
    return WordsOf(dc);
}

std::string PreviewFaults(QuestionPreview& preview, size_t samples)
{
    std::string faults;
    // A count short of samples means the preview placed fewer samples than it was given.
    if (preview.GetNumPlaced() != samples)
        faults += "placed " + std::to_string(preview.GetNumPlaced()) + " of " + std::to_string(samples) +
                  " samples\n";
    std::string answers;
    for (size_t i = 0; i < preview.GetNumPlaced(); ++i)
    {
        Question& sample = *preview.GetPlaced(i);
        const bool shown = sample.GetShowAnswer();
        // WordsOf is given the sample's own answer state, so the words are those it draws as it
        // stands.
        const Words alone = WordsOf(sample, shown);
        // An answer may be drawn rather than written (a line on a grid): look for red ink.
        if (!shown || CountRed(Picture(sample, true)) == 0)
            faults += "sample " + std::to_string(i + 1) + " (" + alone.question + ") shows no answer\n";
        // Collected in placement order, to be compared with the preview's own answer words.
        Append(answers, alone.answer);
    }
    FixedMetricsDC dc(10, 16);
    preview.Render(dc);
    const Words shown = WordsOf(dc);
    // Samples answering "4" and "9" must give the preview's answer words "4 9" exactly.
    if (shown.answer != answers)
        faults += "the preview's answers are \"" + shown.answer + "\", the samples' \"" + answers + "\"\n";
    const wxSize size = preview.GetClientSize();
    const double scale = preview.GetScale();
    for (const auto& text : dc.GetDrawnTexts())
    {
        // Texts are recorded in the preview's unscaled units and scaled to client pixels: x 300 at
        // scale 0.5 is 150; only a text's start is checked.
        const wxPoint at(static_cast<int>(text.x * scale), static_cast<int>(text.y * scale));
        if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y)
            faults += "\"" + text.text.ToStdString(wxConvUTF8) + "\" is drawn at " + std::to_string(at.x) + "," +
                      std::to_string(at.y) + ", outside the " + std::to_string(size.x) + "x" +
                      std::to_string(size.y) + " preview\n";
    }
    // A pixel check as well, since an answer may be a drawing with no text.
    if (CountRed(PreviewPicture(preview)) == 0)
        faults += "no red answer is seen in the preview\n";
    return faults;
}
}
