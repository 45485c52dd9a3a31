#pragma once

#include <functional>

#include <wx/string.h>

// Opens a page in the desktop's web browser. Tests put their own in place.
class WebBrowser
{
public:
    // Told once whether the page was opened.
    using Done = std::function<void(bool opened)>;

    virtual ~WebBrowser() = default;

    // Starts opening the page and tells done the outcome: false when no browser could show it.
    // The desktop's opener may take a moment to answer, so done may run after Open returned,
    // from the event loop.
    virtual void Open(const wxString& address, Done done) = 0;

    static WebBrowser& Current();
    // NULL puts the system's back.
    static void SetForTesting(WebBrowser* browser);
};
