#pragma once

// What a person sees of a window's controls, for tests that check a dialog's look instead of
// only photographing it: the labels of its controls, and the faults of a layout that hides or
// covers some of them.
#include <string>
#include <vector>

class wxTextCtrl;
class wxWindow;

namespace DialogCheck
{
// The labels of the shown buttons, check boxes, radio buttons, static texts and static boxes
// inside the window that carry words, in the order the controls were made.
std::vector<std::string> Labels(wxWindow& window);
// True when a shown control inside the window carries this label.
bool HasLabel(wxWindow& window, const std::string& label);

// The characters of a rich text field shown in bold, in their order.
std::string BoldText(wxTextCtrl& field);

// Lists, one a line, every text inside the window that the screen cannot show whole at the
// window's size: a label, button, check box or radio button narrower than its text needs, a
// list's column heading or row text wider than its column leaves room for (the list shortens it
// with "..."). Empty when every text shows whole.
std::string CutOffTexts(wxWindow& window);

// Lays the window out as showing it does and lists, one a line, every shown control that has
// no room, reaches outside its parent's client area or covers another shown control of the
// same parent (a static box may hold controls made beside it); empty when every control can be
// seen whole.
std::string LayoutFaults(wxWindow& window);
}
