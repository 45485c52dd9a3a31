#pragma once

#include <cstdint>

#include <wx/string.h>

#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "model/RandomSource.h"

// A math sheet of `questions` integer questions of the four operations, with operands up to 999,
// written to path as a teacher saves it; false with the reason in error when it was not.
inline bool SaveIntegerSheet(const wxString& path, int questions, std::uint32_t seed, wxString& error)
{
    RandomSource::Seed(seed);
    Document sheet(path.AfterLast('/'), 1);
    sheet.SetProjID(PROJECT_MATH);
    sheet.AddHeading({"Review", "Math 7", ""});
    for (int i = 0; i < questions; ++i)
        sheet.Add(new Arithmetic(ArithmeticOptions().Operation(i % 4).Min(10).Max(999)));
    return sheet.Save(path, &error);
}
