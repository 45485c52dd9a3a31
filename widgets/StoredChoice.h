#pragma once

#include <utility>
#include <vector>

class wxRadioButton;

// A group of radio buttons that shows a number stored in a file. GTK always checks one button of
// a group, so a number none of the buttons stands for (a record written by another program: a
// multiple-choice answer of 7) would come back as whichever button GTK checked, changing the
// record without a word. The stored number is given back until the user checks a button.
class StoredChoice
{
public:
    // Each button with the number it stands for.
    explicit StoredChoice(std::vector<std::pair<wxRadioButton*, int>> buttons);

    // Checks the button that stands for the number, when one does, and keeps the number.
    void Set(int value);
    // The number set, until the user checked a button (or Pick did); then the checked button's.
    int Get() const;
    // Checks the button for the number on the user's behalf (a choice taken away from her moves
    // her answer to another).
    void Pick(int value);

private:
    wxRadioButton* Checked() const;

    std::vector<std::pair<wxRadioButton*, int>> buttons;
    int stored = 0;
    wxRadioButton* checkedAtSet = nullptr;
    bool picked = false;
};
