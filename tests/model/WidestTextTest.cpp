#include "model/WidestText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The widest of many rows is found by measuring each character once and only the few rows
// estimated widest whole, wherever they stand; nothing is kept for each row noted.
TEST(WidestTextTest, TheWidestRowIsFoundWhereverItStandsMeasuringAFewWhole)
{
    // Each letter is as wide as its place in the alphabet; a whole text is one narrower than its
    // letters, as kerning makes it.
    int wholeMeasures = 0;
    auto measure = [&wholeMeasures](const wxString& text) {
        int width = 0;
        for (wxUniChar c : text)
            width += static_cast<int>(c.GetValue()) - 'a' + 1;
        if (text.length() > 1)
        {
            ++wholeMeasures;
            --width;
        }
        return width;
    };
    const int rows = 20000;
    for (int widestAt : {0, 7, 8, 12345, rows - 1})
    {
        SCOPED_TRACE(widestAt);
        std::vector<std::string> texts(rows, "abc");
        texts[widestAt] = "zzzzz";
        // Rows estimated alike, more than are measured whole.
        for (int i = 100; i < 120; ++i)
            texts[i] = "zzzz";
        WidestText widest(measure);
        for (int i = 0; i < rows; ++i)
            widest.AddUtf8(static_cast<size_t>(i), texts[static_cast<size_t>(i)]);
        wholeMeasures = 0;
        EXPECT_EQ(5 * 26 - 1, widest.Widest([&texts](size_t row) { return wxString(texts[row]); }));
        EXPECT_LE(wholeMeasures, 8);
    }
}
