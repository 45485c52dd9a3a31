#include "platform/TextFieldHeight.h"

#include <cstdint>

#include <wx/font.h>
#include <wx/textctrl.h>

#include "platform/LoadedSymbol.h"

namespace
{
using LoadedSymbol::Look;

// The room kept above and below the text line, inside the field's padding and border: what the
// toolkit gives a field at a text scale of 1.
constexpr int kMargin = 4;

// GTK's border: four sides of 16 bits.
struct Border
{
    std::int16_t left;
    std::int16_t right;
    std::int16_t top;
    std::int16_t bottom;
};
}

namespace TextFieldHeight
{
int Needed(wxWindow& field)
{
    static const auto styleOf = Look<void* (*)(void*)>("gtk_widget_get_style_context");
    static const auto stateOf = Look<int (*)(void*)>("gtk_style_context_get_state");
    static const auto paddingOf = Look<void (*)(void*, int, Border*)>("gtk_style_context_get_padding");
    static const auto borderOf = Look<void (*)(void*, int, Border*)>("gtk_style_context_get_border");
    static const auto fontFrom = Look<void* (*)(const char*)>("pango_font_description_from_string");
    static const auto screenContext = Look<void* (*)()>("gdk_pango_context_get");
    static const auto metricsOf = Look<void* (*)(void*, const void*, const void*)>("pango_context_get_metrics");
    static const auto ascentOf = Look<int (*)(void*)>("pango_font_metrics_get_ascent");
    static const auto descentOf = Look<int (*)(void*)>("pango_font_metrics_get_descent");
    static const auto unrefMetrics = Look<void (*)(void*)>("pango_font_metrics_unref");
    static const auto freeFont = Look<void (*)(void*)>("pango_font_description_free");
    static const auto unref = Look<void (*)(void*)>("g_object_unref");
    void* widget = field.GetHandle();
    if (!widget || !styleOf || !stateOf || !paddingOf || !borderOf || !fontFrom || !screenContext || !metricsOf ||
        !ascentOf || !descentOf || !unrefMetrics || !freeFont || !unref)
        return 0;
    void* style = styleOf(widget);
    const int state = stateOf(style);
    Border padding{};
    Border border{};
    paddingOf(style, state, &padding);
    borderOf(style, state, &border);
    // A line of the field's font as GTK measures a field's text: the font's ascent and descent at
    // the screen's resolution, which carries the text scale. The font is the toolkit's, which GTK
    // takes up only once the window shows.
    void* font = fontFrom(field.GetFont().GetNativeFontInfoDesc().utf8_str());
    void* context = screenContext();
    void* metrics = font && context ? metricsOf(context, font, nullptr) : nullptr;
    constexpr int kPangoScale = 1024;
    const int line = metrics ? (ascentOf(metrics) + descentOf(metrics) + kPangoScale - 1) / kPangoScale : 0;
    if (metrics)
        unrefMetrics(metrics);
    if (context)
        unref(context);
    if (font)
        freeFont(font);
    return line ? line + 2 * kMargin + padding.top + padding.bottom + border.top + border.bottom : 0;
}

void GiveEachItsHeight(wxWindow& window)
{
    if (auto* field = dynamic_cast<wxTextCtrl*>(&window); field && !field->IsMultiLine())
    {
        const int needed = Needed(*field);
        if (needed > field->GetBestSize().y && needed > field->GetMinSize().y)
        {
            field->SetMinSize(wxSize(field->GetMinSize().x, needed));
        }
    }
    for (wxWindow* child : window.GetChildren())
        if (!child->IsTopLevel())
            GiveEachItsHeight(*child);
}
}
