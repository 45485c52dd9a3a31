#pragma once

#include <wx/string.h>

class wxWindow;

// A save into a file of several names that was stopped part-way (a crash, a kill, a power cut)
// leaves the file holding part of each version and the complete new version beside it. Before
// the program reads such a file (a document, a word list, the word database, the question
// database), the user is told and chooses: finish that save, so the file holds the complete new
// version; open the file as it is and keep the complete version as a file of its own
// (NAME.new-XXXXXX); or cancel. Tests answer it with wxExpectModal<wxMessageDialog>: wxID_YES to
// finish, wxID_NO to open as it is, wxID_CANCEL.
namespace UnfinishedSaveOffer
{
// True when the file may be read now: no save of it was left unfinished, or the user finished it
// or kept its complete version aside. False when the user cancelled, or when what was chosen could
// not be done (which is said).
bool Offer(const wxString& path, wxWindow* parent);
}
