// Feeds arbitrary bytes to the expression engine as typed equation text: the normaliser, the tree
// built from its result and from the raw text, and the typesetter on a memory drawing context.
// Normalised text stays within the parsed length and never holds a division followed by an
// operator or ending the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "fuzz/FuzzToolkit.h"
#include "kinds/algebra/Expression.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartToolkitForFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString typed(reinterpret_cast<const char*>(data), wxConvISO8859_1, size);
    const wxString normalised = Expression::CheckSyntax(typed);
    if (!normalised.empty())
    {
        if (normalised.length() > size_t(Expression::kMaxParsedLength))
            std::abort();
        if (normalised.Last() == '/')
            std::abort();
        for (size_t i = 0; i + 1 < normalised.length(); ++i)
            if (normalised[i] == '/' && normalised[i + 1].IsAscii() &&
                Expression::IsKeySymbol(static_cast<char>(normalised[i + 1].GetValue())))
                std::abort();
    }

    static wxBitmap* bitmap = new wxBitmap(400, 200, 24);
    wxMemoryDC dc(*bitmap);
    for (const wxString& text : {normalised, typed})
    {
        Expression tree(text);
        dc.SetFont(wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS)));
        tree.Draw(dc, 1.0, 10, 50);
        tree.GetSize(dc);
    }
    return 0;
}
