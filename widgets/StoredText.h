#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxTextCtrl;
class wxWindow;

// How a stored text goes into a text field and comes back out. A field cannot hold every
// character a file may (GTK takes no NUL), and a field with a typing limit would cut a longer
// text: the field shows what it can of the text, whole, and while the user leaves what it shows
// as it was, it hands back the stored text exactly as it was put in. Once the user changes it,
// the field hands back what it shows.
namespace StoredText
{
// The text as a field can hold it: every character but NUL.
wxString Showable(const wxString& text);
// Puts the text into the field without a text event; a multi-line field takes it in its default
// style, as typed text. typingLimit (one-line fields; 0 for none) is the most that can be typed:
// a longer text still shows whole, and cannot be made longer.
void Put(wxTextCtrl& field, const wxString& text, unsigned typingLimit = 0);
// The stored text while the field shows what Put put there; otherwise what the field shows.
wxString Get(const wxTextCtrl& field);
// Whether the field shows something other than what Put put there; a field never put counts as
// changed once it holds any text.
bool IsChanged(const wxTextCtrl& field);
// Whether the field was changed while its stored text held what the field could not show, so
// that taking what it shows leaves that out.
bool LosesUnshown(const wxTextCtrl& field);
// How long a text Put showed (0 for none): no typing limit cuts what was put below that.
long ShownLength(const wxTextCtrl& field);

// Before an edit is taken that leaves out what some fields could not show (their names, such as
// "question"), asks the user whether to keep it. True when there is nothing to ask about or the
// user keeps the edit; false sends her back to the dialog, with everything as she typed it.
bool KeepEditWithout(wxWindow* dialog, const wxArrayString& fields);
}
