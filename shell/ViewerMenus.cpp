#include "shell/ViewerMenus.h"

#include <vector>

#include <wx/accel.h>
#include <wx/menu.h>

#include "shell/ViewerCommandId.h"

namespace
{
wxString Translated(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}
}

ViewerMenus::ViewerMenus()
    : imageMenu(std::make_unique<wxMenu>()), labelMenu(std::make_unique<wxMenu>()),
      questionMenu(std::make_unique<wxMenu>()), groupMenu(std::make_unique<wxMenu>())
{
    imageMenu->Append(ID_VIEWER_MOVE_IMAGE, Translated("Move Image"));
    imageMenu->Append(ID_VIEWER_RESIZE_IMAGE, Translated("Resize Image"));
    imageMenu->AppendSeparator();
    imageMenu->Append(ID_VIEWER_REMOVE, Translated("Remove Image\tdelete"));

    labelMenu->Append(ID_VIEWER_EDIT, Translated("Edit Text"));
    labelMenu->AppendSeparator();
    labelMenu->Append(ID_VIEWER_REMOVE, Translated("Remove Text"));

    // The keys of these commands are the page view's own (Keys). The toolkit would read a
    // text after a tab ("Press e") as a key to bind, show nothing of it and complain of it on the
    // error output at every start: the menu shows the same without it.
    questionMenu->Append(ID_VIEWER_EDIT, Translated("Edit Question"));
    questionMenu->Append(ID_VIEWER_REGENERATE, Translated("Regenerate Question"));
    questionMenu->Append(ID_VIEWER_SHOW_ANSWER, Translated("Show/Hide Answer"));
    questionMenu->AppendSeparator();
    questionMenu->Append(ID_VIEWER_MORE_SPACE, Translated("Increase Vertical Spacing"));
    questionMenu->Append(ID_VIEWER_LESS_SPACE, Translated("Decrease Vertical Spacing"));
    questionMenu->AppendSeparator();
    questionMenu->Append(ID_VIEWER_REMOVE, Translated("Remove Question\tdelete"));

    groupMenu->Append(ID_VIEWER_REGENERATE_GROUP, Translated("Regenerate Selected Questions"));
    groupMenu->AppendSeparator();
    groupMenu->Append(ID_VIEWER_REMOVE_GROUP, Translated("Remove Selected"));
}

ViewerMenus::~ViewerMenus() = default;

wxAcceleratorTable ViewerMenus::Keys()
{
    // "+" is typed with Shift on most keyboards, and the keypad has its own plus, minus and
    // delete keys: each answers as the plain key does.
    std::vector<wxAcceleratorEntry> keys = {
        {wxACCEL_NORMAL, 'r', ID_VIEWER_REGENERATE},
        {wxACCEL_NORMAL, 'e', ID_VIEWER_EDIT},
        {wxACCEL_NORMAL, WXK_DELETE, ID_VIEWER_REMOVE},
        {wxACCEL_NORMAL, 'a', ID_VIEWER_SHOW_ANSWER},
        {wxACCEL_NORMAL, '+', ID_VIEWER_MORE_SPACE},
        {wxACCEL_NORMAL, '-', ID_VIEWER_LESS_SPACE},
        {wxACCEL_SHIFT, '+', ID_VIEWER_MORE_SPACE},
        {wxACCEL_SHIFT, '=', ID_VIEWER_MORE_SPACE},
        {wxACCEL_NORMAL, WXK_NUMPAD_ADD, ID_VIEWER_MORE_SPACE},
        {wxACCEL_NORMAL, WXK_NUMPAD_SUBTRACT, ID_VIEWER_LESS_SPACE},
        {wxACCEL_NORMAL, WXK_NUMPAD_DELETE, ID_VIEWER_REMOVE},
    };
    return wxAcceleratorTable(static_cast<int>(keys.size()), keys.data());
}
