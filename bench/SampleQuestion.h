#pragma once

#include <wx/dc.h>

#include "model/Question.h"

// A question of the benchmarks: its number, the two lines of an addition, the answer line and an
// answer box, 200 by 200 page pixels like a generated math question.
class SampleQuestion : public Question
{
public:
    SampleQuestion()
    {
        questionType = QT_ARITHMETIC;
        width = 200;
        height = 200;
    }
    void Draw(wxDC& dc, double scale, int px, int py) override
    {
        DrawQuestionNumber(dc, scale, px, py);
        dc.DrawText("  347", px + 60, py + 20);
        dc.DrawText("+ 589", px + 60, py + 40);
        dc.DrawLine(px + 60, py + 62, px + 120, py + 62);
        dc.DrawRectangle(px + 60, py + 70, 60, 24);
    }
};
