#pragma once

// Reads back what the typesetter drew on a recording drawing context as one line of calculator
// text, from the drawn texts, lines, dots and curves and their positions alone:
// - a horizontal line with drawing both above and below it, within its length, is a fraction
//   bar: "((numerator)/(denominator))"; any other line is a minus sign;
// - drawing in a smaller font than its line, or in the same font but raised well above it, is
//   an exponent of what stands before it: "^(...)";
// - a dot is '*', a curve bulging left '(' and one bulging right ')';
// - texts are read as drawn, without the blanks that pad operator signs.
#include <string>

class FixedMetricsDC;

namespace TypesetReading
{
// charWidth and lineHeight are the context's fixed metrics; pointSize is the font the drawing
// started in.
std::string Read(const FixedMetricsDC& dc, int charWidth, int lineHeight, int pointSize);
}
