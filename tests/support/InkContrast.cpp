/*
 * Computes contrast as WCAG defines it. Each sRGB channel is made linear and weighted into a
 * relative luminance, and two luminances are compared as (lighter + 0.05) / (darker + 0.05). Of
 * counts every exact colour in a picture, takes the most frequent one as the background, and takes
 * as ink the colour whose ratio against it is highest.
 */
#include "support/InkContrast.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <wx/image.h>

namespace
{
// A channel of sRGB, 0 to 255, made linear.
double Linear(unsigned char channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const wxColour& colour)
{
    return 0.2126 * Linear(colour.Red()) + 0.7152 * Linear(colour.Green()) + 0.0722 * Linear(colour.Blue());
}
}

namespace InkContrast
{
double Ratio(const wxColour& a, const wxColour& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Black on white gives luminances 0 and 1, so (1 + 0.05) / (0 + 0.05) = 21; two equal colours
    // give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Measure Of(const wxImage& area)
{
    Measure measure;
    // An invalid or empty picture returns the defaults: default colours and a ratio of 1.
    if (!area.IsOk() || area.GetWidth() == 0 || area.GetHeight() == 0)
        return measure;
    // Each colour is packed as red << 16 | green << 8 | blue, so every distinct colour gets
    // exactly one key in the map.
    std::map<unsigned long, int> counts;
    for (int y = 0; y < area.GetHeight(); ++y)
        for (int x = 0; x < area.GetWidth(); ++x)
            ++counts[(static_cast<unsigned long>(area.GetRed(x, y)) << 16) |
                     (static_cast<unsigned long>(area.GetGreen(x, y)) << 8) | area.GetBlue(x, y)];
    // When two colours have the same count, max_element keeps the first, which is the smaller
    // packed value.
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    auto colourOf = [](unsigned long rgb) {
        return wxColour(static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>((rgb >> 8) & 0xFF),
                        static_cast<unsigned char>(rgb & 0xFF));
    };
    measure.background = colourOf(most->first);
    measure.ink = measure.background;
    for (const auto& [rgb, count] : counts)
    {
        const wxColour colour = colourOf(rgb);
        const double ratio = Ratio(colour, measure.background);
        // The test is strictly greater, so a picture of a single colour keeps ink equal to
        // background and the ratio at 1.
        if (ratio > measure.ratio)
        {
            measure.ratio = ratio;
            measure.ink = colour;
        }
    }
    return measure;
}
}
