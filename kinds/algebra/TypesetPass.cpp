#include "kinds/algebra/TypesetPass.h"

#include <algorithm>
#include <map>
#include <vector>
#include <wx/dc.h>

#include "model/PageFont.h"
#include "model/TextMeasure.h"

namespace
{
unsigned layoutPass = 0;
int layoutDepth = 0;

// The fonts met in the pass, each with the context it was set on. A pass keeps a copy of every
// font it met, so that no font's data is freed and its address given to another font while the
// pass looks fonts up by that address. Fonts alike on the same context share one number, and the
// extents of the texts measured in them.
struct FontDescription
{
    const wxDC* dc;
    int pointSize;
    int family;
    int style;
    int weight;
    bool underlined;
    wxString face;

    bool operator==(const FontDescription& other) const
    {
        return dc == other.dc && pointSize == other.pointSize && family == other.family && style == other.style &&
               weight == other.weight && underlined == other.underlined && face == other.face;
    }
};

struct FontMet
{
    const wxDC* dc;
    wxFont font;
    int number;
};

std::vector<FontMet> fontsMet;
std::vector<FontDescription> fontDescriptions;
std::vector<std::map<wxString, wxSize>> extentsMeasured;
}

TypesetPass::TypesetPass()
{
    if (layoutDepth++ == 0)
    {
        ++layoutPass;
        fontsMet.clear();
        fontDescriptions.clear();
        extentsMeasured.clear();
    }
}

TypesetPass::~TypesetPass()
{
    --layoutDepth;
}

unsigned TypesetPass::Current()
{
    return layoutPass;
}

int TypesetPass::FontNumber(wxDC& dc)
{
    const wxFont font = dc.GetFont();
    for (const FontMet& met : fontsMet)
        if (met.dc == &dc && met.font.GetRefData() == font.GetRefData())
            return met.number;
    FontDescription description{&dc, PointSize(dc), 0, 0, 0, false, wxString()};
    if (font.IsOk())
    {
        description.family = font.GetFamily();
        description.style = font.GetStyle();
        description.weight = font.GetNumericWeight();
        description.underlined = font.GetUnderlined();
        description.face = font.GetFaceName();
    }
    int number = 0;
    while (number < static_cast<int>(fontDescriptions.size()) && !(fontDescriptions[number] == description))
        ++number;
    if (number == static_cast<int>(fontDescriptions.size()))
    {
        fontDescriptions.push_back(description);
        extentsMeasured.emplace_back();
    }
    fontsMet.push_back({&dc, font, number});
    return number;
}

wxSize TypesetPass::Extent(wxDC& dc, const wxString& text)
{
    std::map<wxString, wxSize>& extents = extentsMeasured[FontNumber(dc)];
    const auto found = extents.find(text);
    if (found != extents.end())
        return found->second;
    const wxSize extent = dc.GetTextExtent(text);
    extents.emplace(text, extent);
    return extent;
}

int TypesetPass::PointSize(wxDC& dc)
{
    const wxFont font = dc.GetFont();
    const int size = font.IsOk() ? font.GetPointSize() : TextMeasure::DefaultFont().GetPointSize();
    return std::max(size, 1);
}

const wxFont& TypesetPass::PlainFont(int pointSize)
{
    static auto* fonts = new std::map<int, wxFont>;
    auto found = fonts->find(pointSize);
    if (found == fonts->end())
        found = fonts->emplace(pointSize, PageFont::Sans(pointSize)).first;
    return found->second;
}

TypesetPass::MinusSign TypesetPass::Minus(wxDC& dc)
{
    const wxSize plus = Extent(dc, "+");
    return {std::max(plus.x, 4), plus.y / 2};
}
