/*
 * Tracks a radio group's number apart from which button is checked. Set checks the button for a
 * number and remembers which button ended up checked. Get gives that number back while the same
 * button stays checked and no choice was made, and a click or Pick makes Get read the checked
 * button instead.
 */
#include "widgets/StoredChoice.h"

#include <wx/radiobut.h>

StoredChoice::StoredChoice(std::vector<std::pair<wxRadioButton*, int>> group) : buttons(std::move(group))
{
    // A click on the button GTK had checked for a number none stands for is a choice too.
    for (const auto& button : buttons)
        button.first->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& event) {
            event.Skip();
            picked = true;
        });
    checkedAtSet = Checked();
    for (const auto& [button, stands] : buttons)
        if (button == checkedAtSet)
            stored = stands;
}

void StoredChoice::Set(int value)
{
    for (const auto& [button, stands] : buttons)
        if (stands == value)
            button->SetValue(true);
    stored = value;
    checkedAtSet = Checked();
    picked = false;
}

int StoredChoice::Get() const
{
    wxRadioButton* checked = Checked();
    // With a stored 7 that no button stands for, the button left checked is unchanged, so 7 comes
    // back.
    if (!picked && checked == checkedAtSet)
        return stored;
    for (const auto& [button, stands] : buttons)
        if (button == checked)
            return stands;
    return stored;
}

void StoredChoice::Pick(int value)
{
    for (const auto& [button, stands] : buttons)
        if (stands == value)
            button->SetValue(true);
    picked = true;
}

wxRadioButton* StoredChoice::Checked() const
{
    for (const auto& button : buttons)
        if (button.first->GetValue())
            return button.first;
    return nullptr;
}
