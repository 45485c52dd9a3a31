#include "model/PageText.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include <cairo.h>
#include <pango/pangocairo.h>
#include <wx/fontutil.h>
#include <wx/hashmap.h>

#include "model/PageFont.h"

namespace
{
// Larger or smaller sizes come only from damaged files; Pango would lay them out for ages.
constexpr double kSmallestPoints = 0.5;
constexpr double kLargestPoints = 300.0;

PangoContext* MakeContext()
{
    // A font map of our own: the toolkit sets the desktop's resolution on the default one.
    PangoFontMap* fonts = pango_cairo_font_map_new();
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fonts), PageText::kResolution);
    PangoContext* context = pango_font_map_create_context(fonts);
    g_object_unref(fonts);
    pango_cairo_context_set_resolution(context, PageText::kResolution);
    // Hinted metrics would round every advance to the pixels of one particular size on one
    // particular device, and a zoomed preview or a 600-dpi printer would then break lines
    // elsewhere than the page view.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_base_dir(context, PANGO_DIRECTION_LTR);
    return context;
}

// One layout for the measurements, made once: laying out is the costly part, not the layout.
PangoLayout* MeasuringLayout()
{
    static PangoLayout* layout = pango_layout_new(PageText::Context());
    return layout;
}

// A font as the toolkit describes it, its description in its page face, and what was measured in
// it. A repaint measures the same few texts in the same few fonts over and over, and each font is
// made anew for every text it draws: turning it into its page face and laying the text out again
// costs more than drawing it. The page face and every measure follow from the toolkit's
// description and the underline alone, and the context never changes, so what was found once
// holds for good.
struct Face
{
    Face(const PangoFontDescription* source, bool underlined, PangoFontDescription* described)
        : source(pango_font_description_copy(source)), underlined(underlined), described(described)
    {
    }
    ~Face()
    {
        DropLayouts();
        pango_font_description_free(source);
        pango_font_description_free(described);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    PangoFontDescription* source;
    bool underlined;
    PangoFontDescription* described;
    bool baselineKnown = false;
    double baseline = 0.0;
    std::unordered_map<wxString, wxSize, wxStringHash, wxStringEqual> extents;
    // Texts laid out for drawing: shaping a text again costs more than drawing its glyphs.
    std::unordered_map<wxString, PangoLayout*, wxStringHash, wxStringEqual> layouts;

    void DropLayouts()
    {
        for (auto& each : layouts)
            g_object_unref(each.second);
        layouts.clear();
    }
};

// The faces met so far, by the hash of the toolkit's description. A page uses a few fonts; a
// program that met very many (every zoom of a preview) starts over rather than grow for good, as
// it does past the texts of a few pages of items (a regenerate measures every text of its items
// once, and keeping them all would hold on to a large sheet's worth).
constexpr size_t kMostFaces = 512;
constexpr size_t kMostExtents = 20000;
constexpr size_t kMostLayouts = 4000;
std::unordered_multimap<guint, std::unique_ptr<Face>> faces;
size_t extentsKept = 0;
size_t layoutsKept = 0;
size_t charactersLaidOut = 0;

PangoFontDescription* DescribeAnew(const wxFont& font);

Face& FaceOf(const wxFont& font)
{
    if (!font.IsOk())
    {
        // Every invalid font is drawn in the same default face.
        static std::unique_ptr<Face> invalid;
        if (!invalid)
        {
            PangoFontDescription* none = pango_font_description_new();
            invalid = std::make_unique<Face>(none, false, DescribeAnew(font));
            pango_font_description_free(none);
        }
        return *invalid;
    }
    const wxNativeFontInfo* native = font.GetNativeFontInfo();
    const guint hash = pango_font_description_hash(native->description);
    const bool underlined = font.GetUnderlined();
    auto [first, last] = faces.equal_range(hash);
    for (auto it = first; it != last; ++it)
        if (it->second->underlined == underlined && pango_font_description_equal(it->second->source, native->description))
            return *it->second;
    if (faces.size() >= kMostFaces)
    {
        faces.clear();
        extentsKept = 0;
        layoutsKept = 0;
    }
    auto face = std::make_unique<Face>(native->description, underlined, DescribeAnew(font));
    return *faces.emplace(hash, std::move(face))->second;
}

PangoFontDescription* DescribeAnew(const wxFont& font)
{
    const wxFont face = PageFont::InFace(font);
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, face.GetFaceName().utf8_str());
    pango_font_description_set_weight(description,
                                      face.GetWeight() >= wxFONTWEIGHT_BOLD ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    const bool slanted = face.GetStyle() == wxFONTSTYLE_ITALIC || face.GetStyle() == wxFONTSTYLE_SLANT;
    pango_font_description_set_style(description, slanted ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    double points = face.GetFractionalPointSize();
    if (!std::isfinite(points))
        points = 12.0;
    points = std::clamp(points, kSmallestPoints, kLargestPoints);
    pango_font_description_set_size(description, static_cast<int>(std::lround(points * PANGO_SCALE)));
    return description;
}

void SetUpIn(PangoLayout* layout, const wxString& text, const Face& face)
{
    pango_layout_set_font_description(layout, face.described);
    PangoAttrList* attributes = nullptr;
    if (face.underlined)
    {
        attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    pango_layout_set_attributes(layout, attributes);
    if (attributes)
        pango_attr_list_unref(attributes);
    charactersLaidOut += text.length();
    const wxScopedCharBuffer utf8 = text.utf8_str();
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.length()));
}
}

namespace PageText
{
PangoContext* Context()
{
    static PangoContext* context = MakeContext();
    return context;
}

PangoFontDescription* Describe(const wxFont& font)
{
    return pango_font_description_copy(FaceOf(font).described);
}

void SetUp(PangoLayout* layout, const wxString& text, const wxFont& font)
{
    SetUpIn(layout, text, FaceOf(font));
}

PangoLayout* NewLayout(const wxString& text, const wxFont& font)
{
    PangoLayout* layout = pango_layout_new(Context());
    SetUp(layout, text, font);
    return layout;
}

double Width(const wxString& text, const wxFont& font)
{
    if (text.empty())
        return 0.0;
    PangoLayout* layout = MeasuringLayout();
    SetUp(layout, text, font);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

wxSize Extent(const wxString& text, const wxFont& font)
{
    Face& face = FaceOf(font);
    auto kept = face.extents.find(text);
    if (kept != face.extents.end())
        return kept->second;
    PangoLayout* layout = MeasuringLayout();
    // An empty text is as tall as a line of the font: labels count the height of empty lines.
    SetUpIn(layout, text.empty() ? wxString(" ") : text, face);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const int width = text.empty() ? 0 : static_cast<int>(std::lround(static_cast<double>(logical.width) / PANGO_SCALE));
    // Rounded as a screen rounds a line (12 points: 18 pixels), which the items were drawn for.
    const int height = static_cast<int>(std::lround(static_cast<double>(logical.height) / PANGO_SCALE));
    if (++extentsKept > kMostExtents)
    {
        for (auto& each : faces)
            each.second->extents.clear();
        extentsKept = 1;
    }
    return face.extents.emplace(text, wxSize(width, height)).first->second;
}

PangoLayout* LaidOut(const wxString& text, const wxFont& font)
{
    Face& face = FaceOf(font);
    auto kept = face.layouts.find(text);
    if (kept != face.layouts.end())
        return kept->second;
    if (++layoutsKept > kMostLayouts)
    {
        for (auto& each : faces)
            each.second->DropLayouts();
        layoutsKept = 1;
    }
    PangoLayout* layout = pango_layout_new(Context());
    SetUpIn(layout, text, face);
    return face.layouts.emplace(text, layout).first->second;
}

wxRect Ink(const wxString& text, const wxFont& font)
{
    if (text.empty())
        return wxRect();
    PangoLayout* layout = MeasuringLayout();
    SetUp(layout, text, font);
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0)
        return wxRect();
    // Outward to whole pixels: the antialiased edge of a pixel partly inked is ink too.
    const int left = static_cast<int>(std::floor(static_cast<double>(ink.x) / PANGO_SCALE));
    const int top = static_cast<int>(std::floor(static_cast<double>(ink.y) / PANGO_SCALE));
    const int right = static_cast<int>(std::ceil(static_cast<double>(ink.x + ink.width) / PANGO_SCALE));
    const int bottom = static_cast<int>(std::ceil(static_cast<double>(ink.y + ink.height) / PANGO_SCALE));
    return wxRect(left, top, right - left, bottom - top);
}

double Baseline(const wxFont& font)
{
    Face& face = FaceOf(font);
    if (!face.baselineKnown)
    {
        PangoLayout* layout = MeasuringLayout();
        SetUpIn(layout, " ", face);
        face.baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
        face.baselineKnown = true;
    }
    return face.baseline;
}

void ForgetKept()
{
    for (auto& each : faces)
    {
        each.second->extents.clear();
        each.second->DropLayouts();
    }
    extentsKept = 0;
    layoutsKept = 0;
}

size_t CharactersLaidOut()
{
    return charactersLaidOut;
}

void Report(const wxString& text, const wxFont& font, int* width, int* height, int* descent, int* externalLeading)
{
    const wxSize extent = Extent(text, font);
    if (width)
        *width = extent.x;
    if (height)
        *height = extent.y;
    if (descent)
        *descent = extent.y - static_cast<int>(std::lround(Baseline(font)));
    if (externalLeading)
        *externalLeading = 0;
}
}
