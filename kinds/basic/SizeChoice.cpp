#include "kinds/basic/SizeChoice.h"

#include <wx/radiobut.h>

namespace SizeChoice
{
int FirstChecked(wxRadioButton* const* buttons, int count)
{
    for (int i = 0; i < count - 1; ++i)
        if (buttons[i]->GetValue())
            return i;
    return count - 1;
}
}
