#include "platform/FileDisplayName.h"

#include <glib.h>

namespace
{
// The path as the toolkit hands it to the system (its bytes), made fit to show by convert.
wxString Shown(const wxString& path, gchar* (*convert)(const gchar*))
{
    if (path.empty())
        return path;
    const wxCharBuffer bytes = path.fn_str();
    if (!bytes.data())
        return path;
    gchar* shown = convert(bytes.data());
    const wxString result = wxString::FromUTF8(shown);
    g_free(shown);
    return result;
}
}

namespace FileDisplayName
{
wxString Of(const wxString& path)
{
    return Shown(path, &g_filename_display_name);
}

wxString BaseOf(const wxString& path)
{
    return Shown(path, &g_filename_display_basename);
}
}
