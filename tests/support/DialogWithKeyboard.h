#pragma once

// A dialog a desktop test lets show for real is looked at only once the window manager has
// given it the keyboard: before that a key or a focus check would go to the window under it.
#include <wx/modalhook.h>
#include <wx/timer.h>

class wxDialog;
class wxWindow;

class DialogWithKeyboard : public wxModalDialogHook
{
public:
    // Looks every 100 ms, at most this many times, for the keyboard inside the dialog.
    explicit DialogWithKeyboard(int mostLooks);
    ~DialogWithKeyboard() override;

protected:
    // wxID_NONE lets the dialog show and be looked at; any other answer closes it at once.
    virtual int Admit(wxDialog* dialog) = 0;
    // The dialog once it has the keyboard, with the window that has it, or with null when the
    // looks ran out first; the dialog is closed with Cancel afterwards.
    virtual void Look(wxDialog* dialog, wxWindow* focus) = 0;

private:
    int Enter(wxDialog* dialog) final;
    void Exit(wxDialog*) final {}
    void Poll();

    const int mostLooks;
    wxTimer timer;
    wxDialog* current = nullptr;
    int looks = 0;
};
