#pragma once

#include <wx/string.h>

class wxTextCtrl;

// Why an edit dialog does not take what was typed: the message, which names the field and the
// rule it breaks, and the field to put right. An empty message means the edit is taken.
struct FieldRefusal
{
    wxString message;
    wxTextCtrl* field = nullptr;

    explicit operator bool() const { return !message.empty(); }
};
