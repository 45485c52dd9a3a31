#pragma once

#include <functional>
#include <memory>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;
class FixedMetricsDC;

// The one place where items measure their texts when they are built. Measurements are taken on the
// page's own basis (PageText) through a page context over a small picture, with the font set
// explicitly: never with the screen's fonts, scale or hinting, so a document lays out the same on
// every machine and in every output.
//
// Tests swap in fixed metrics for every measurement of the program:
//     TextMeasure::FixedMetrics fixed(10, 16);   // 10 pixels a character, 16 high
// until the object goes out of scope.
class TextMeasure
{
public:
    // The measuring context with the font selected. Items that must measure in the way they draw
    // (changing fonts as they go) may draw on it; nothing drawn there is ever seen. The context is
    // shared: select the font again after calling anything else that measures.
    static wxDC& Context(const wxFont& font);

    // The extent of a one-line text in the font.
    static wxSize Extent(const wxString& text, const wxFont& font);
    static int Width(const wxString& text, const wxFont& font) { return Extent(text, font).x; }
    static int Height(const wxString& text, const wxFont& font) { return Extent(text, font).y; }
    // The width unrounded, so that the widths of the parts of a text add up to the whole.
    static double ExactWidth(const wxString& text, const wxFont& font);
    // The width Width gives, measured without keeping it: for texts measured once or twice and
    // never drawn (a wrapping's candidate lines), which the kept measures would have to hash
    // whole and hold.
    static int UnkeptWidth(const wxString& text, const wxFont& font);
    // Where the one-line text puts ink, from the point it is drawn at; empty when it draws
    // nothing. Under fixed metrics, its extent.
    static wxRect Ink(const wxString& text, const wxFont& font);

    // The box of everything the drawing draws on the measuring context, which starts in the
    // font the page's cells draw in; an empty box at (0, 0) when it draws nothing. Items measure
    // what their drawing needs this way.
    static wxRect Drawn(const std::function<void(wxDC&)>& draw);

    // The font an item measures with where the program selects none (a label's height): 12
    // points, sans-serif, normal.
    static wxFont DefaultFont();

    // Changes whenever fixed metrics are swapped in or out, so that what was measured and kept
    // under one set of metrics is not used under another.
    static unsigned MetricsVersion();
    // Lets go of every measure kept (the words' widths, the texts' extents and layouts), as at
    // the program's start: for measuring what a text costs the first time it is met.
    static void ForgetKept();

    // While alive, every text measures charWidth per character and lineHeight high, whatever its
    // font. Not nestable.
    class FixedMetrics
    {
    public:
        FixedMetrics(int charWidth, int lineHeight);
        ~FixedMetrics();
        FixedMetrics(const FixedMetrics&) = delete;
        FixedMetrics& operator=(const FixedMetrics&) = delete;

        // The context that stands in for the real one; it remembers what was drawn on it.
        FixedMetricsDC& GetDC() { return *dc; }

    private:
        std::unique_ptr<FixedMetricsDC> dc;
    };
};
