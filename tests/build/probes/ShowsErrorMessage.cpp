// Shows the program's message box by a declaration of its own, as a file would that meant to slip
// past the include walls: it links only in a room that the message box's room is under.
#include <wx/string.h>

class wxWindow;
namespace ErrorMessage
{
void Show(const wxString& message, const wxString& caption, wxWindow* parent);
}

void TellOfAFailedSave()
{
    ErrorMessage::Show("The file could not be saved.", "Save", nullptr);
}
