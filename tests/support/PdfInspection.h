#pragma once

#include <string>

#include <wx/image.h>
#include <wx/string.h>

// Reads a PDF file back with the poppler tools, as a person opening it would see it.
namespace PdfInspection
{
// The standard output of a command run through the shell.
std::string Run(const std::string& command);
std::string Info(const wxString& pdfPath);
std::string Fonts(const wxString& pdfPath);
std::string Text(const wxString& pdfPath);
// Page `page` (from 1) rendered at `dpi`; at 72 one pixel is one point. Also kept as
// <lookName>-<page>.png under the look folder when lookName is given.
wxImage Render(const wxString& pdfPath, int page, int dpi, const wxString& lookName = wxString());
}
