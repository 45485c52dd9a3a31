#include "platform/WebBrowser.h"

#include <wx/log.h>
#include <wx/utils.h>

namespace
{
class SystemWebBrowser : public WebBrowser
{
public:
    bool Open(const wxString& address) override
    {
        // The program tells the user itself when no browser starts; the toolkit's own error box
        // would come on top of that.
        wxLogNull quiet;
        return wxLaunchDefaultBrowser(address);
    }
};

SystemWebBrowser systemBrowser;
WebBrowser* current = &systemBrowser;
}

WebBrowser& WebBrowser::Current()
{
    return *current;
}

void WebBrowser::SetForTesting(WebBrowser* browser)
{
    current = browser ? browser : &systemBrowser;
}
