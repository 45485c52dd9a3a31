#pragma once

#include "model/Question.h"

class wxDC;

// The fraction operations question.
class FractionOperation : public Question
{
public:
    // Draws top over bottom as a stacked fraction with the context's current font, text colour
    // and pen; with wholeIfDivisible a fraction that is a whole number is drawn as that number,
    // 10 pixels lower. A negative fraction gets an 8-pixel minus line in front and moves 18
    // pixels right (that shift is not part of the returned width). Nothing is drawn when top or
    // bottom is 0. Returns the wider of the two texts, as measured with their signs, plus 5.
    static int DrawFraction(wxDC& dc, int top, int bottom, int x, int y, bool wholeIfDivisible);
};
