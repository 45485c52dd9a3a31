#pragma once

#include <wx/string.h>

// Opens a page in the desktop's web browser. Tests put their own in place.
class WebBrowser
{
public:
    virtual ~WebBrowser() = default;

    // False when no browser could be started.
    virtual bool Open(const wxString& address) = 0;

    static WebBrowser& Current();
    // NULL puts the system's back.
    static void SetForTesting(WebBrowser* browser);
};
