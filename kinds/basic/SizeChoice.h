#pragma once

class wxPanel;
class wxRadioButton;
class wxWindow;

// The number-size radio groups ("Small", "Medium", "Large") of the options dialogs.
namespace SizeChoice
{
// The index of the first checked of the buttons, or the last one when none is checked.
int FirstChecked(wxRadioButton* const* buttons, int count);

// A panel on parent holding the vertical "Number Size" box with "Small" (first of its group and
// checked), "Medium" and "Large", each with the id and a 5-pixel border; the buttons are handed
// back in that order.
wxPanel* CreateSizeBox(wxWindow* parent, int id, wxRadioButton* (&buttons)[3]);
}
