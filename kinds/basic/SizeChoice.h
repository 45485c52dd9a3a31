#pragma once

class wxRadioButton;

// The number-size radio groups ("Small", "Medium", "Large") of the options dialogs.
namespace SizeChoice
{
// The index of the first checked of the buttons, or the last one when none is checked.
int FirstChecked(wxRadioButton* const* buttons, int count);
}
