#include "platform/WebBrowser.h"

#include <wx/utils.h>

namespace
{
class SystemWebBrowser : public WebBrowser
{
public:
    bool Open(const wxString& address) override { return wxLaunchDefaultBrowser(address); }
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
