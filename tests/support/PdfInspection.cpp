#include "support/PdfInspection.h"

#include <cstdio>

#include <wx/filename.h>

#include "support/TestSupport.h"

namespace PdfInspection
{
namespace
{
std::string Quoted(const wxString& path)
{
    std::string quoted = "'";
    for (char c : path.ToStdString(wxConvUTF8))
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
}

std::string Run(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    pclose(pipe);
    return output;
}

std::string Info(const wxString& pdfPath)
{
    return Run("pdfinfo " + Quoted(pdfPath) + " 2>&1");
}

std::string Fonts(const wxString& pdfPath)
{
    return Run("pdffonts " + Quoted(pdfPath) + " 2>&1");
}

std::string Text(const wxString& pdfPath)
{
    return Run("pdftotext -enc UTF-8 -layout " + Quoted(pdfPath) + " - 2>&1");
}

wxImage Render(const wxString& pdfPath, int page, int dpi, const wxString& lookName)
{
    const wxString prefix = wxFileName::CreateTempFileName("slatewise-page");
    Run("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " + std::to_string(page) +
        " -singlefile -png " + Quoted(pdfPath) + " " + Quoted(prefix));
    wxImage image;
    const wxString png = prefix + ".png";
    if (wxFileExists(png))
    {
        image.LoadFile(png, wxBITMAP_TYPE_PNG);
        if (!lookName.empty())
            wxCopyFile(png, TestSupport::LookDir() + "/" + lookName + wxString::Format("-%d.png", page));
        wxRemoveFile(png);
    }
    wxRemoveFile(prefix);
    return image;
}
}
