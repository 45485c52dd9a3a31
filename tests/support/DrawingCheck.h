#pragma once

// What a drawing shows a reader, for tests that check a picture instead of only saving it: the
// words a question draws (through the recording context, so the fonts do not matter) and where
// its red answer ink and its other ink fall on a real drawing.
#include <string>

#include <wx/gdicmn.h>
#include <wx/image.h>

class FixedMetricsDC;
class Question;
class QuestionPreview;

namespace DrawingCheck
{
// The texts drawn in the answer colour (pure red) and the others, each list joined by single
// spaces in the order drawn.
struct Words
{
    std::string question;
    std::string answer;
};
Words WordsOf(const FixedMetricsDC& dc);
// The words of the question drawn alone, with its answer shown or hidden.
Words WordsOf(Question& question, bool showAnswer);

// The question drawn alone on white at full scale, in the page's 12-point font, with its top
// left corner at Margin() from the picture's: ink outside its box still shows.
wxImage Picture(Question& question, bool showAnswer);
constexpr int Margin()
{
    return 100;
}
// The box the question says it takes, in Picture's coordinates.
wxRect BoxInPicture(Question& question);

// A pixel of the red answers are drawn in (antialiased edges and black are not).
bool IsRed(const wxImage& image, int x, int y);
// Dark enough to read, and not red.
bool IsInk(const wxImage& image, int x, int y);
// The smallest rectangles holding every red pixel, and every ink pixel; empty when there is none.
wxRect RedBox(const wxImage& image);
wxRect InkBox(const wxImage& image);
// The smallest rectangle holding every pure white pixel: the paper on a preview's canvas.
wxRect WhiteBox(const wxImage& image);
int CountRed(const wxImage& image);
// The pixels red in the key that are ink in the sheet: an answer written over the question.
int CountRedOverInk(const wxImage& sheet, const wxImage& key);

// The preview drawn on a bitmap of its client size, as its paint handler draws it.
wxImage PreviewPicture(QuestionPreview& preview);
// The words the preview draws.
Words PreviewWords(QuestionPreview& preview);
// Lists, one a line, what keeps a person from seeing the samples in the preview: a sample not
// placed, a sample without its answer, answers the preview does not draw as the samples draw them,
// a text placed outside the panel, no red ink on the real drawing; empty when all can be seen.
std::string PreviewFaults(QuestionPreview& preview, size_t samples);
}
