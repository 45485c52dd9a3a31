#pragma once

#include <wx/progdlg.h>
#include <wx/toplevel.h>

// The progress dialog among the top-level windows, or NULL when there is none.
inline wxProgressDialog* ShownProgress()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxProgressDialog*>(window))
            return dialog;
    return nullptr;
}
