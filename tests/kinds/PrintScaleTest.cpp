// An item printed alone draws as it draws at its kind's print scale: full size for the kinds laid
// out to the pixel, a little under for every other.
#include <algorithm>
#include <functional>
#include <set>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "model/Question.h"
#include "model/QuestionType.h"
#include "support/KindSamples.h"
#include "support/SampleDocuments.h"

namespace
{
wxImage Drawn(const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(850, 1100, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

bool Same(const wxImage& a, const wxImage& b)
{
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}
}

TEST(PrintScaleTest, EveryKindPrintsAsItDrawsAtItsPrintScale)
{
    const std::set<int> fullSize = {QT_ARITHMETIC, QT_DECIMAL, QT_FRACTION, QT_FACTORING,
                                    QT_HEADING,    QT_IMAGE,   QT_WORDBANK};
    std::set<int> seen;
    int reducedDiffering = 0;
    for (const KindSamples::Sample& sample : KindSamples::Documents())
    {
        SampleDocuments::Owned owned;
        sample.fill(owned);
        for (Question* item : owned.items)
        {
            const int type = item->GetQuestionType();
            if (!seen.insert(type).second)
                continue;
            const double scale = fullSize.count(type) ? 1.0 : 0.96;
            const wxImage printed = Drawn([&](wxDC& dc) { item->Print(dc, 10, 10); });
            const wxImage drawn = Drawn([&](wxDC& dc) { item->Draw(dc, scale, 10, 10); });
            EXPECT_TRUE(Same(printed, drawn)) << sample.name << ": kind " << type;
            if (scale < 1.0 && !Same(drawn, Drawn([&](wxDC& dc) { item->Draw(dc, 1.0, 10, 10); })))
                ++reducedDiffering;
        }
    }
    EXPECT_TRUE(seen.count(QT_ARITHMETIC) && seen.count(QT_HEADING) && seen.count(QT_MATCHING));
    // The two scales must draw differently somewhere, or the check above proves nothing.
    EXPECT_GT(reducedDiffering, 0);
}
