#pragma once

#include <memory>

class wxAcceleratorTable;
class wxMenu;

// The page view's popup menus, one for each thing a right click can land on (a picture, a text,
// a question, several chosen items), and the keys that run their commands without a menu.
class ViewerMenus
{
public:
    ViewerMenus();
    ~ViewerMenus();

    wxMenu* ImageMenu() const { return imageMenu.get(); }
    wxMenu* LabelMenu() const { return labelMenu.get(); }
    wxMenu* QuestionMenu() const { return questionMenu.get(); }
    wxMenu* GroupMenu() const { return groupMenu.get(); }

    // The page view's own keys for the menus' commands.
    static wxAcceleratorTable Keys();

private:
    std::unique_ptr<wxMenu> imageMenu;
    std::unique_ptr<wxMenu> labelMenu;
    std::unique_ptr<wxMenu> questionMenu;
    std::unique_ptr<wxMenu> groupMenu;
};
