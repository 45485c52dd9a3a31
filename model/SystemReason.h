#pragma once

#include <wx/string.h>

// What the system says of an error number (errno), as the teacher is told it.
wxString SystemReason(int err);
