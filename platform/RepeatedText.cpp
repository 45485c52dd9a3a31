#include "platform/RepeatedText.h"

#include <map>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>

#ifdef __WXGTK3__
#include <pango/pangocairo.h>
#endif

namespace
{
#ifdef __WXGTK3__
// The cairo context under a drawing context that draws through cairo, or null.
cairo_t* CairoOf(wxDC& dc)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc || gc->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer())
        return nullptr;
    return static_cast<cairo_t*>(gc->GetNativeContext());
}
#endif
}

bool RepeatedText::Stamps(wxDC& dc)
{
#ifdef __WXGTK3__
    // What the toolkit's own text drawing does beyond laying out and showing the text (a solid
    // background, another logical function, underlining) keeps to DrawText.
    const wxFont& font = dc.GetFont();
    return CairoOf(dc) && font.IsOk() && !font.GetUnderlined() && !font.GetStrikethrough() &&
           dc.GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT && dc.GetLogicalFunction() == wxCOPY;
#else
    return false;
#endif
}

void RepeatedText::Draw(wxDC& dc) const
{
#ifdef __WXGTK3__
    if (Stamps(dc))
    {
        cairo_t* cr = CairoOf(dc);
        const wxFont& font = dc.GetFont();
        const wxColour colour = dc.GetTextForeground();
        std::map<wxString, PangoLayout*> layouts;
        cairo_save(cr);
        // As the toolkit draws a text: a layout of the text in the font, shown in the text
        // colour with its top-left corner at the current point.
        cairo_set_source_rgba(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                              colour.Alpha() / 255.0);
        for (const auto& [text, at] : texts)
        {
            if (text.empty())
                continue;
            PangoLayout*& layout = layouts[text];
            if (!layout)
            {
                layout = pango_cairo_create_layout(cr);
                pango_layout_set_font_description(layout, font.GetNativeFontInfo()->description);
                const wxScopedCharBuffer utf8 = text.utf8_str();
                pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.length()));
            }
            cairo_move_to(cr, at.x, at.y);
            pango_cairo_show_layout(cr, layout);
        }
        cairo_restore(cr);
        for (auto& entry : layouts)
            g_object_unref(entry.second);
        return;
    }
#endif
    for (const auto& [text, at] : texts)
        dc.DrawText(text, at);
}
